#pragma once
// A battle to test units, shots and monsters on: the real game headless (BattleGame: real
// physics, the built tables and templates, 1/64 s frames) with a fixed step of 1/64 s too, the
// random streams seeded, and a battle started but parked before Battling (no display announces
// itself), so the route, the waves and the input stand still while the entities live, move,
// collide and animate. Units, monsters and shots are placed by hand with stats and skeletons of
// the test's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/battling_monster.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_monster.h"
#include "battle/records/entity_data_unit.h"
#include "battle/records/enum_entity.h"
#include "battle/route/camera_control.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/monster_data.h"
#include "engine/random/random_streams.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_data.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_loader.h"
#include "support/battle_game.h"

namespace Ombrel::Testing {

// A monster that stands where it is placed: it neither walks nor strikes, and takes hits as
// every monster does.
class StandingMonster : public EntityMonsterLogicBase {
 public:
  void OnUpdate(float, float) override {}
  void FixedUpdate(float) override {}
};

class BattleFixture {
 public:
  static constexpr float kStep = 1.0f / 64.0f;
  static constexpr int kSeed = 7;

  explicit BattleFixture(BattleGame& game) : game_(game) {
    game_.host().world().time().fixedDeltaTime = kStep;
    eng::RandomStreams::SetMasterSeed(kSeed);
    if (control())
      control()->battleEventSink = [this](const std::string& line) { OnBattleEvent(line); };
  }
  ~BattleFixture() {
    End();
    if (control()) control()->battleEventSink = nullptr;
  }

  // The battle's event lines so far, and the battle times of the shot hits on one monster.
  const std::vector<std::string>& events() const { return events_; }
  std::vector<double> HitTimes(int monsterId) const {
    auto it = hitTimes_.find(monsterId);
    return it == hitTimes_.end() ? std::vector<double>{} : it->second;
  }

  LevelControl* control() const { return game_.Control(); }
  BattleGame& game() const { return game_; }
  double now() const { return frames_ * double(kStep); }

  // Starts stage 1 and waits until the captain's head stands; the battle stays parked.
  EntityUnitLogicBase* Park(int stage = 1) {
    LevelControl* c = control();
    if (c->battleState != BattleState::Stop) game_.Quit();
    c->BattlingInit();  // forget a parked start that never reached Battling
    c->Resume();
    game_.Start(stage);
    for (int i = 0; i < 64 * 5 && c->Units().empty(); ++i) Frame();
    EXPECT_FALSE(c->Units().empty()) << "the head did not stand";
    return c->Units().empty() ? nullptr : c->Units().front();
  }
  // Hides every unit of the train (the head fires at whatever it sees).
  void HideTrain() {
    for (EntityUnitLogicBase* unit : control()->Units()) control()->HideEntity(unit->Id());
    Frame();
  }
  // Settles the parked battle and clears the monsters placed by hand.
  void End() {
    if (!control()) return;
    control()->levelBattlingData.dicMonsters.clear();
    if (control()->currentStage) game_.Quit();
  }

  void Frame() {
    game_.Frame();
    ++frames_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { Frames(int(s * 64 + 0.5)); }
  // Frames until done() holds or the limit passes; false at the limit.
  bool FramesUntil(const std::function<bool()>& done, int limit = 64 * 10) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // The view's centre and half size in world units.
  eng::Vec2 ViewCentre() const {
    return control()->cameraControl->mainCamera->transform().position();
  }
  eng::Vec2 ViewHalfSize() const {
    const eng::Camera* camera = control()->cameraControl->mainCamera;
    eng::Vec2 a = camera->ScreenToWorldPoint({0, 0});
    eng::Vec2 b = camera->ScreenToWorldPoint(
        {float(game_.host().screen().width()), float(game_.host().screen().height())});
    return {std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2};
  }

  // Shows an entity with logic T and a record and waits for its show; the logic or none.
  template <class T>
  T* Show(int entityId, void* record, int* serial = nullptr) {
    T* shown = nullptr;
    int id = control()->entityLoader->ShowEntity(
        entityId, fw::EntityLogicType::Of<T>(),
        [&shown](fw::Entity* e) { shown = dynamic_cast<T*>(e->Logic()); }, record);
    if (serial) *serial = id;
    FramesUntil([&] { return shown != nullptr || !IsShownOrLoading(id); }, 64 * 3);
    return shown;
  }
  // Whether the entity of that serial id is shown (or still loading) in the entity manager.
  static bool IsShownOrLoading(int serial) {
    return GameEntry::Entity->HasEntity(serial) || GameEntry::Entity->IsLoadingEntity(serial);
  }

  // A monster of the given template standing at pos, entered in the battle's monster table.
  template <class T = StandingMonster>
  T* PlaceMonster(eng::Vec2 pos, int entityId = int(EnumEntity::Monster_101)) {
    LevelControl* c = control();
    const Data::MonsterData* data = nullptr;
    for (const Data::MonsterData* row : c->dataMonster->GetAllData().Values())
      if (row->MonsterEntityId() == entityId) data = row;
    EXPECT_NE(data, nullptr) << "the monster table has no row for entity " << entityId;
    if (!data) return nullptr;
    auto battling = std::make_shared<BattlingMonster>(*data);
    auto* record = EntityDataMonster::Create(battling, {pos.x, pos.y, 0}, c, nullptr);
    T* monster = Show<T>(entityId, record);
    if (!monster) return nullptr;
    c->levelBattlingData.dicMonsters[monster->Id()] = monster;
    return monster;
  }

  // The captain's weapon's fresh shot context, with the shot entity, speed, pierce and fly type
  // the test asks for.
  BallisticContextPtr ShotContext(int entityId = int(EnumEntity::Bullet_100), float speed = 8,
                                  int hits = 1,
                                  BulletFlyType flyType = BulletFlyType::Normal) const {
    BallisticContextPtr context = control()->GetEquipBallisticContext(100);
    context->BallisticEntityId = entityId;
    context->BulletSpeed = speed;
    context->LastHitNum = hits;
    context->BulletFlyType = flyType;
    context->DamageContext->sourceAtk = BIorF(1.f);
    context->DamageContext->criticalChance = 0;
    return context;
  }
  // Shows a shot of logic T from start to target; the logic or none.
  template <class T>
  T* ShowShot(const BallisticContextPtr& context, eng::Vec2 start, eng::Vec2 target,
              int* serial = nullptr) {
    auto* record = EntityDataBallisticObject::Create(control(), context, start, target, nullptr);
    return Show<T>(context->BallisticEntityId, record, serial);
  }

  // A unit of the test's own stats and weapon skeleton, shown as a carriage with logic T; it joins
  // the train when shown.
  template <class T = EntityUnitLogicBase>
  T* PlaceUnit(BattlingUnitPtr unit, const nlohmann::json& weaponSkeleton) {
    std::string error;
    auto skeleton = eng::SkeletonData::Parse(weaponSkeleton, "test_weapon", error);
    EXPECT_TRUE(skeleton) << error;
    LevelControl* c = control();
    auto* record = EntityDataUnit::Create(unit, {0, 0, 0}, 0, c,
                                          [c](EntityUnitLogicBase* u) { c->OnTrainShowed(u); });
    record->SetUnitSkeletonData(skeleton);
    return Show<T>(int(EnumEntity::TrainCarriage), record);
  }
  // A weapon's stats for a test unit: the captain's weapon record with the given cooldown and
  // health.
  BattlingUnitPtr UnitStats(float cdBase, float maxHp = 10) const {
    auto unit = std::make_shared<BattlingUnit>();
    unit->EquipData = control()->dataEquip->GetEquipData(100);
    unit->EquipId = 100;
    unit->AttackBase = 1;
    unit->AttackRate = 1;
    unit->CDBase = cdBase;
    unit->CDRate = 1;
    unit->MaxHp = unit->CurrentHp = maxHp;
    unit->RangeRate = 1;
    unit->ProjectileSpeed = 8;
    unit->BallisticEntityId = int(EnumEntity::Bullet_100);
    return unit;
  }
  // A weapon skeleton with a "bullet" muzzle slot, an idle clip and an attack clip of the given
  // length whose "attack" event comes at eventTime.
  static nlohmann::json WeaponSkeleton(float attackClip, float eventTime) {
    return {{"format", "ombrel-skeleton/1"},
            {"bones", {{{"name", "root"}}, {{"name", "muzzle"}, {"parent", "root"}, {"y", 0.5}}}},
            {"slots", {{{"name", "bullet"}, {"bone", "muzzle"}}}},
            {"animations",
             {{{"name", "idle"}, {"duration", 1}},
              {{"name", "attack"},
               {"duration", attackClip},
               {"events", {{{"name", "attack"}, {"time", eventTime}}}}}}}};
  }
  // A damage context that deals exactly `damage`.
  static DamageContextPtr Damage(float damage) {
    auto context = std::make_shared<DamageContext>();
    context->sourceAtk = BIorF(damage);
    context->damageRate = BIorF(1.f);
    return context;
  }

 private:
  void OnBattleEvent(const std::string& line) {
    events_.push_back(line);
    int monsterId = 0;
    if (std::sscanf(line.c_str(), "hit %d", &monsterId) == 1) hitTimes_[monsterId].push_back(now());
  }

  BattleGame& game_;
  long frames_ = 0;
  std::vector<std::string> events_;
  std::map<int, std::vector<double>> hitTimes_;
};

// A test suite on one headless game, made once for the suite.
class BattleGameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game = new BattleGame(); }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  static inline BattleGame* game = nullptr;
};

// Each test gets a battle parked afresh with the train hidden.
class ParkedBattleTest : public BattleGameTest {
 protected:
  void SetUp() override {
    ASSERT_NE(game->Control(), nullptr) << "the level procedure was not reached";
    battle = std::make_unique<BattleFixture>(*game);
    ASSERT_NE(battle->Park(), nullptr);
    battle->HideTrain();
  }
  void TearDown() override { battle.reset(); }

  std::unique_ptr<BattleFixture> battle;
};

}  // namespace Ombrel::Testing
