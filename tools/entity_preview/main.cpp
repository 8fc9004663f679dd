// entity_preview ASSETS_DIR OUT_DIR [WIDTH HEIGHT]: draws the battle's entity templates from the
// built assets, headless: "battle.png" (the train on a ground with monsters walking at it, shots,
// blasts, fields and numbers, at the battle camera's starting zoom), "train.png" (its head, close),
// "battle_far.png" (at the largest zoom) and "monsters.png" (every monster template, closer). For
// looking at the art; nothing reads the pictures.
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/host/game_host.h"
#include "app/host/host_assets.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/text.h"

namespace {

using Ombrel::App::GameHost;

constexpr int kShowFrames = 3;

struct Preview {
  GameHost& host;
  eng::Scene& scene;
  std::vector<eng::GameObject*> made;

  eng::GameObject* Show(const std::string& name, eng::Vec2 pos, float rotation = 0,
                        float scale = 1) {
    eng::TemplateInstantiator builder(host.world(), host.templateAssets());
    auto r = builder.Instantiate("Assets/GameMain/" + name + ".json", nullptr, &scene);
    if (!r) {
      std::fprintf(stderr, "%s\n", r.ErrorText().c_str());
      return nullptr;
    }
    r.root->transform().SetLocalPosition(pos);
    r.root->transform().SetLocalRotation(rotation);
    if (scale != 1) r.root->transform().SetLocalScale({scale, scale});
    made.push_back(r.root);
    return r.root;
  }
  void Play(eng::GameObject* root, const std::string& child, const std::string& clip, bool loop,
            float at = 0) {
    eng::GameObject* o = root ? (child.empty() ? root : root->Find(child)) : nullptr;
    auto* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!s || !s->animationState()) return;
    // The pose `at` seconds into the clip after the first kShowFrames frames.
    auto* entry = s->animationState()->SetAnimation(0, clip, loop);
    if (entry) entry->timeScale = at / (kShowFrames / 60.0f);
  }
  void Weapon(eng::GameObject* unit, const std::string& skeleton) {
    auto* s = unit->Find("unit_skeleton")->GetComponent<eng::SkeletonAnimation>();
    s->SetSkeletonData(host.templateAssets().Find<eng::SkeletonData>(skeleton));
    s->animationState()->SetAnimation(0, "idle", true);
  }
  void Clear() {
    for (auto* o : made) host.world().DestroyImmediate(o);
    made.clear();
  }
};

eng::Camera* MakeCamera(GameHost& host, eng::Scene& scene, float size) {
  eng::GameObject* cam = host.world().CreateObject("camera", nullptr, &scene);
  auto* c = cam->AddComponent<eng::Camera>();
  c->orthographicSize = size;
  c->backgroundColor = eng::Color::FromRgba8(60, 64, 52);
  return c;
}

void Frames(GameHost& host, int n) {
  for (int i = 0; i < n; ++i) {
    host.virtualClock()->Advance(1.0 / 60);
    host.Frame();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: entity_preview ASSETS_DIR OUT_DIR [WIDTH HEIGHT]\n");
    return 2;
  }
  Ombrel::App::HostOptions options;
  options.headless = true;
  options.assetsDir = argv[1];
  if (argc == 5) {
    options.screenWidth = std::stoi(argv[3]);
    options.screenHeight = std::stoi(argv[4]);
  }
  const std::string out = argv[2];
  GameHost host(options);
  eng::Scene& scene = host.world().CreateScene("preview");
  Preview p{host, scene, {}};
  eng::Camera* camera = MakeCamera(host, scene, 7.8f);

  // The battle at its starting zoom: the train heading left, monsters closing in from all sides.
  p.Show("Res/Prefab/BattleBg_3", {0, 0});
  const char* weapons[] = {"weapon_101", "weapon_103", "weapon_107", "weapon_110"};
  eng::GameObject* head = p.Show("Entities/TrainHead", {-3, 0}, -90);
  p.Play(head, "unit_skeleton", "attack", false, 0.1f);
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* c = p.Show("Entities/TrainCarriage", {-1.5f + 1.5f * i, 0}, -90);
    if (c) p.Weapon(c, weapons[i]);
  }
  int ids[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 115, 116, 118, 201, 202, 1001, 1002};
  for (int i = 0; i < 16; ++i) {
    float a = 6.2831853f * i / 16 + 0.3f;
    float r = 3.2f + (i % 3) * 0.7f;
    eng::Vec2 pos{std::cos(a) * r, std::sin(a) * r * 1.6f};
    float face = std::atan2(-pos.x, pos.y) * 57.29578f + 180;  // head towards the train's line
    eng::GameObject* m = p.Show("Entities/Monster_" + std::to_string(ids[i]), pos, face);
    if (m && i % 4 == 1) p.Play(m, "base_monster/monster_skeleton", "attack", false, 0.3f);
  }
  p.Show("Entities/Monster_Bullet_1", {1.6f, 3.4f});
  p.Show("Entities/Bullet_100", {-3.2f, 1.6f}, 10);
  p.Show("Entities/Bullet_103", {0.2f, -1.4f}, 180);
  p.Show("Entities/Bullet_105", {2.5f, -2.4f}, 150);
  p.Show("Entities/Bullet_106", {-2.4f, -2.6f});
  eng::GameObject* beam = p.Show("Entities/Bullet_107", {1.5f, 0}, -30);
  if (beam) beam->transform().SetLocalScale({1, 3.2f});
  p.Show("Entities/Bullet_110", {3.6f, 1.2f});
  eng::GameObject* boom = p.Show("Entities/Boom_101", {-1.2f, 3.2f});
  p.Play(boom, "boom_skeleton", "effect", false, 0.15f);
  eng::GameObject* trap = p.Show("Entities/Trap_109", {-3.4f, -4.4f});
  p.Play(trap, "trap_skeleton", "effect2", false, 0.6f);
  eng::GameObject* shock = p.Show("Entities/ElectricShock_104", {2.6f, -4.8f}, 60);
  p.Play(shock, "shock_skeleton", "animation", false, 0.1f);
  p.Show("Entities/MapCoin", {-0.5f, 5.6f});
  for (auto [x, y, text] : {std::tuple{2.0f, 4.3f, "27"}, std::tuple{-1.6f, -3.0f, "1.2K"}}) {
    eng::GameObject* number = p.Show("Entities/NumberWords", {x, y});
    auto* label =
        number ? number->Find("Animator/number_text")->GetComponent<eng::ui::Text>() : nullptr;
    if (label) label->SetText(text);
  }
  Frames(host, kShowFrames);
  host.renderer().SaveScreenshot(out + "/battle.png");

  // The head of the train, close.
  camera->orthographicSize = 2.6f;
  camera->gameObject().transform().SetLocalPosition({-2.6f, 0});
  Frames(host, 1);
  host.renderer().SaveScreenshot(out + "/train.png");
  camera->gameObject().transform().SetLocalPosition({0, 0});

  // The same at the zoom of the route's far end (the camera at its largest).
  camera->orthographicSize = 16;
  Frames(host, 1);
  host.renderer().SaveScreenshot(out + "/battle_far.png");

  // Every monster, closer.
  p.Clear();
  camera->orthographicSize = 5.2f;
  std::vector<int> all;
  for (int n = 101; n <= 122; ++n) all.push_back(n);
  for (int n = 201; n <= 222; ++n) all.push_back(n);
  for (int n = 1001; n <= 1009; ++n) all.push_back(n);
  // Normal and elite monsters five to a row; the bosses below at 0.6 of their size.
  for (size_t i = 0; i < all.size(); ++i) {
    const bool boss = all[i] > 1000;
    const size_t k = boss ? size_t(all[i] - 1001) : i;
    const float x = -2.0f + float(k % 5) * 1.0f;
    const float y = boss ? -3.2f - float(k / 5) * 1.2f : 4.6f - float(k / 5) * 0.85f;
    p.Show("Entities/Monster_" + std::to_string(all[i]), {x, y}, 0, boss ? 0.6f : 1);
  }
  Frames(host, 2);
  host.renderer().SaveScreenshot(out + "/monsters.png");
  p.Clear();
  return 0;
}
