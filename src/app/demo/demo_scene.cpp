/*
 * Fills the world with a small moving scene and a HUD over it. BuildDemoScene makes sure there is
 * a scene, fetches the atlas once and hands it to BuildWorld for the sprites and the turret, then
 * to BuildHud for the title, the counter and the button. The atlas may be null, and each use of it
 * is tested, so objects are still made without their sprites. After building, motion comes from
 * DemoSpin, a tween and the turret's template, and the counter changes through the button's
 * listener.
 */
#include "app/demo/demo_scene.h"

#include <string>

#include "app/demo/demo_components.h"
#include "app/host/game_host.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template_instantiator.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/log/log.h"

namespace Ombrel::App {
namespace {

// The position is local to the parent, and a higher order is meant to draw in front: ground -10,
// carriages 0, monsters 1, coin 2. With no atlas the renderer is still returned, without a sprite,
// so callers can use the result untested.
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

// A UI rect anchored at one point of its parent.
eng::ui::RectTransform& Place(eng::GameObject& o, eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 at, eng::Vec2 size) {
  // Both anchors are the same point, so the size delta is the rect's own size. Compare Fill, where
  // the anchors span the parent.
  auto& rt = eng::ui::RectTransform::Of(o);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(at);
  rt.SetSizeDelta(size);
  return rt;
}

// Stretches the rect over its whole parent: with the anchors at opposite corners the size delta is
// added to the parent's size, so zero means exactly as large.
void Fill(eng::GameObject& o) {
  auto& rt = eng::ui::RectTransform::Of(o);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
}

eng::ui::Text* AddText(eng::GameObject& o, const eng::FontPtr& font, const std::string& text, int size, eng::Color color) {
  auto* t = o.AddComponent<eng::ui::Text>();
  t->SetFont(font);
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  t->SetColor(color);
  // Text takes no part in pointer hits, so a label lying over a button does not catch the tap
  // meant for the button's image.
  t->raycastTarget = false;
  return t;
}

void BuildWorld(GameHost& host, const eng::SpriteAtlasPtr& atlas) {
  eng::World& world = host.world();
  eng::GameObject* camera = world.CreateObject("GameCamera");
  camera->SetTag("MainCamera");
  // The size set below is half the visible height, at 100 pixels a unit. On a 750 x 1560 screen it
  // is 750 / 750 * 1560 * 0.5 / 100 = 7.8, so 15.6 units high and 7.5 wide. The casts to float
  // keep the division from being done in whole numbers.
  auto* cam = camera->AddComponent<eng::Camera>();
  // 7.5 world units across the portrait screen, whatever its size.
  cam->orthographicSize = 750.0f / float(host.screen().width()) * float(host.screen().height()) * 0.5f / 100.0f;
  cam->backgroundColor = eng::Color::FromRgba8(48, 56, 44);

  eng::GameObject* field = world.CreateObject("Field");
  // Nine rows of five tiles, 2.56 units apart and centred on the origin: x runs from -5.12 to 5.12
  // and y from -10.24 to 10.24, more than the 7.5 by 15.6 units seen on a 750 x 1560 screen.
  for (int y = -4; y <= 4; ++y)
    for (int x = -2; x <= 2; ++x) AddSprite(world, field, "ground", atlas, "ground", {x * 2.56f, y * 2.56f}, -10);

  eng::GameObject* train = world.CreateObject("Train", field);
  for (int i = 0; i < 3; ++i) {
    // The carriages stand in a column going down, at y = 0.5, -1.8 and -4.1.
    auto* c = AddSprite(world, train, "carriage_" + std::to_string(i), atlas, "carriage", {0, 0.5f - i * 2.3f}, 0);
    if (i == 2) c->material = eng::Material::Create("UIGray");  // a locked carriage
  }
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and the whole-number i / 2 the row, giving (-2.6, 3.6), (2.6, 3.6),
    // (-2.6, -2.9) and (2.6, -2.9).
    auto* m = AddSprite(world, field, "monster_" + std::to_string(i), atlas, "monster",
                        {-2.6f + float(i % 2) * 5.2f, 3.6f - float(i / 2) * 6.5f}, 1);
    // The position is already set when DemoSpin is added, so its Start takes the right origin to
    // bob around. The speeds are 20, 35, 50 and 65 degrees a second.
    m->gameObject().AddComponent<DemoSpin>()->degreesPerSecond = 20.0f + 15.0f * float(i);
  }
  // A coin that floats to and fro: a tween.
  auto* coin = AddSprite(world, field, "coin", atlas, "coin", {1.8f, 0}, 2);
  host.tweens()
      .LocalMove(coin->transform(), {1.8f, 1.2f}, 1.2f)
      .SetEase(eng::Ease::InOutQuart)
      .SetLoops(-1, eng::LoopType::Yoyo);

  // The turret skeleton from its template, playing its idle clip.
  eng::TemplateInstantiator templates(world, host.templateAssets());
  // The result tests false when the template fails, and root is used on success alone. A failure
  // costs the turret and a warning; the rest of the scene stays.
  auto turret = templates.Instantiate("Assets/GameMain/Res/Prefab/DemoTurret.json", train);
  if (turret) turret.root->transform().SetLocalPosition({0, 2.8f});
  else fw::Log::Warning("The demo turret did not load: {0}", turret.ErrorText());
}

void BuildHud(GameHost& host, const eng::SpriteAtlasPtr& atlas) {
  eng::World& world = host.world();
  eng::FontPtr font = host.assets().LoadFont(host.AssetPath("Fonts/DejaVuSans-Bold.ttf"));
  eng::GameObject* hud = world.CreateObject("DemoHud");
  hud->AddComponent<eng::ui::Canvas>()->SetSortingOrder(10);
  auto* scaler = hud->AddComponent<eng::ui::CanvasScaler>();
  // The same 750 as in the camera's size, so the HUD and the world are laid out for one design
  // width.
  scaler->referenceResolution = {750, 1560};
  scaler->matchWidthOrHeight = 0;
  hud->AddComponent<eng::ui::GraphicRaycaster>();

  eng::GameObject* title = world.CreateObject("title", hud);
  Place(*title, {0.5f, 1}, {0.5f, 1}, {0, -90}, {700, 110});
  AddText(*title, font, "Ombrel", 72, eng::Color::White())->SetOutline(3, eng::Color::FromRgba8(20, 22, 30));

  eng::GameObject* panel = world.CreateObject("counter_panel", hud);
  Place(*panel, {0.5f, 0}, {0.5f, 0}, {0, 260}, {460, 90});
  auto* panelImage = panel->AddComponent<eng::ui::Image>();
  if (atlas) panelImage->SetSprite(atlas->GetSprite("panel"));
  panelImage->SetType(eng::ui::Image::Type::Sliced);
  panelImage->raycastTarget = false;
  eng::GameObject* counter = world.CreateObject("counter", panel);
  Fill(*counter);
  eng::ui::Text* counterText = AddText(*counter, font, "Tap the button", 36, eng::Color::FromRgba8(242, 194, 48));

  eng::GameObject* accept = world.CreateObject("Accept", hud);
  // The button covers 110 to 230 above the bottom edge, which leaves 30 units below the counter
  // panel that starts at 260.
  Place(*accept, {0.5f, 0}, {0.5f, 0}, {0, 110}, {320, 120});
  auto* image = accept->AddComponent<eng::ui::Image>();
  if (atlas) image->SetSprite(atlas->GetSprite("button"));
  image->SetType(eng::ui::Image::Type::Sliced);
  auto* button = accept->AddComponent<eng::ui::Button>();
  button->transition = eng::ui::Selectable::Transition::Scale;
  button->SetTargetGraphic(image);
  eng::GameObject* label = world.CreateObject("label", accept);
  Fill(*label);
  AddText(*label, font, "Accept", 44, eng::Color::FromRgba8(43, 36, 24));

  // The listener outlives this function, so the count lives on the heap and is shared with it by
  // value.
  auto clicks = std::make_shared<int>(0);
  // The listener keeps a Ref and asks it for the text on each click. If the text is gone, the
  // click is still counted and logged.
  eng::Ref<eng::ui::Text> textRef(counterText);
  button->onClick.AddListener([clicks, textRef]() {
    ++*clicks;
    if (auto* t = textRef.Get()) t->SetText("Clicked " + std::to_string(*clicks));
    fw::Log::Info("Demo button clicked {0} times.", *clicks);
  });
}

}  // namespace

void BuildDemoScene(GameHost& host) {
  // A scene already in the world is used as it is; "Demo" is made just for an empty world, before
  // the first object is created.
  if (host.world().scenes().empty()) host.world().CreateScene("Demo");
  eng::SpriteAtlasPtr atlas = host.templateAssets().Atlas("Demo");
  if (!atlas) fw::Log::Error("The demo atlas is missing; the demo shows text only.");
  BuildWorld(host, atlas);
  BuildHud(host, atlas);
}

}  // namespace Ombrel::App
