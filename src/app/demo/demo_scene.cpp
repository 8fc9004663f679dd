#include "app/demo/demo_scene.h"

#include <string>

#include "app/demo/demo_components.h"
#include "app/host/game_host.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/log/log.h"

namespace Ombrel::App {
namespace {

eng::SpriteRenderer* AddSprite(eng::World& world, eng::GameObject* parent, const std::string& name,
                               const eng::SpriteAtlasPtr& atlas, const std::string& spriteName, eng::Vec2 at,
                               int order) {
  eng::GameObject* o = world.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  auto* sr = o->AddComponent<eng::SpriteRenderer>();
  if (atlas) sr->sprite = atlas->GetSprite(spriteName);
  sr->order = order;
  return sr;
}

}  // namespace

void BuildDemoScene(GameHost& host) {
  eng::World& world = host.world();
  if (world.scenes().empty()) world.CreateScene("Demo");

  eng::GameObject* camera = world.CreateObject("GameCamera");
  camera->SetTag("MainCamera");
  auto* cam = camera->AddComponent<eng::Camera>();
  // 7.5 world units across the portrait screen, whatever its size.
  cam->orthographicSize = 750.0f / float(host.screen().width()) * float(host.screen().height()) * 0.5f / 100.0f;
  cam->backgroundColor = eng::Color::FromRgba8(48, 56, 44);

  eng::SpriteAtlasPtr atlas = host.assets().LoadAtlas(host.AssetPath("Res/Atlas/Demo.atlas"));
  if (!atlas) fw::Log::Error("The demo atlas is missing; the demo shows text only.");

  eng::GameObject* field = world.CreateObject("Field");
  for (int y = -4; y <= 4; ++y)
    for (int x = -2; x <= 2; ++x)
      AddSprite(world, field, "ground", atlas, "ground", {x * 2.56f, y * 2.56f}, -10);

  eng::GameObject* train = world.CreateObject("Train", field);
  for (int i = 0; i < 3; ++i) {
    auto* c = AddSprite(world, train, "carriage_" + std::to_string(i), atlas, "carriage", {0, 1.5f - i * 2.3f}, 0);
    if (i == 2) c->material = eng::Material::Create("UIGray");
  }
  for (int i = 0; i < 4; ++i) {
    auto* m = AddSprite(world, field, "monster_" + std::to_string(i), atlas, "monster",
                        {-2.6f + float(i % 2) * 5.2f, 3.6f - float(i / 2) * 6.5f}, 1);
    m->gameObject().AddComponent<DemoSpin>()->degreesPerSecond = 20.0f + 15.0f * float(i);
  }
  AddSprite(world, field, "coin", atlas, "coin", {1.8f, 0}, 2)->gameObject().AddComponent<DemoSpin>();

  eng::FontPtr font = host.assets().LoadFont(host.AssetPath("Fonts/DejaVuSans-Bold.ttf"));
  eng::GameObject* title = world.CreateObject("Title");
  auto* label = title->AddComponent<DemoLabel>();
  label->font = font;
  label->text = "Ombrel";
  label->pixelSize = int(host.screen().height() * 0.045f);
  label->anchor = {host.screen().width() * 0.5f, host.screen().height() * 0.94f};

  eng::GameObject* counter = world.CreateObject("Counter");
  auto* count = counter->AddComponent<DemoLabel>();
  count->font = font;
  count->text = "Tap the button";
  count->pixelSize = int(host.screen().height() * 0.025f);
  count->color = eng::Color::FromRgba8(242, 194, 48);
  count->anchor = {host.screen().width() * 0.5f, host.screen().height() * 0.16f};

  auto* button = AddSprite(world, nullptr, "Accept", atlas, "button", {0, -6.6f}, 5);
  button->drawMode = eng::SpriteDrawMode::Sliced;
  button->size = {3.2f, 1.3f};
  auto* clicker = button->gameObject().AddComponent<DemoButton>();
  eng::Ref<DemoLabel> countRef(count);
  clicker->onClick = [countRef, clicker]() {
    if (auto* l = countRef.Get()) l->text = "Clicked " + std::to_string(clicker->clicks());
    fw::Log::Info("Demo button clicked {0} times.", clicker->clicks());
  };
}

}  // namespace Ombrel::App
