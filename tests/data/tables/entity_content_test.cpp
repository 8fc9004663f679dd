// The battle's entity content as the built game loads it: every Entity row's template (through its
// AssetsPath row) builds with the real component factories and holds the children, bodies and
// colliders its logic looks up, and every skeleton the tables or templates name has the clips,
// events and slots the battle plays, with attack clips that fit inside the cooldowns they serve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_entity.h"
#include "data/tables/dr_equip.h"
#include "data/tables/dr_equip_level.h"
#include "data/tables/dr_monster.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/templates/core_components.h"
#include "engine/templates/template_instantiator.h"
#include "engine/templates/template_validator.h"
#include "engine/ui/register_ui_components.h"
#include "engine/ui/text.h"
#include "support/compiled_tables.h"

namespace Ombrel {
namespace {

namespace fs = std::filesystem;
using test_support::RowsOf;

// Builds each entity template from the built assets with the real component factories and checks
// it for what the battle code looks up. The tables are loaded once for the suite, while each test
// has its own world and an asset provider whose loaders answer from the packed atlases and
// skeleton files. Build goes from an Entity row through its AssetsPath row to an inactive object,
// and the Expect helpers then examine its skeletons, body and sorting layers. The last two tests
// need no built objects: they set attack clips and projectile flights against cooldowns. All paths
// start from OMBREL_ASSETS.
fs::path GameMain() { return fs::path(std::getenv("OMBREL_ASSETS")) / "GameMain"; }

struct NamedFont : eng::Font {
  explicit NamedFont(std::string name) : eng::Font(std::move(name), "") {}
};

class EntityContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manager_ = new fw::DataTableManager();
    tables_ = test_support::LoadCompiledTables(
        *manager_, {"Entity", "AssetsPath", "Equip", "EquipLevel", "Monster"});
    // Templates name their components, so every family of factories is registered before the first
    // Build.
    eng::RegisterCoreComponents();
    eng::RegisterRenderComponents();
    eng::RegisterSkeletonComponents();
    eng::RegisterUiComponents();
    eng::RegisterPhysicsComponents();
  }
  static void TearDownTestSuite() {
    // The map holds raw pointers to tables made through the manager, so it is emptied before the
    // manager goes.
    tables_.clear();
    delete manager_;
    manager_ = nullptr;
  }

  void SetUp() override {
    world_.CreateScene("check");
    // Sprites "Atlas/name" from the packed atlases of the build.
    assets_.SetLoader<eng::Sprite>([this](std::string_view name) -> std::shared_ptr<eng::Sprite> {
      // Splits at the first slash: "SceneBattleElement/ui_xuetiao" is sprite ui_xuetiao of atlas
      // SceneBattleElement. A name without a slash gives null before any atlas is read.
      auto slash = name.find('/');
      if (slash == std::string_view::npos || !AtlasSprites(std::string(name.substr(0, slash)))
                                                  .count(std::string(name.substr(slash + 1))))
        return nullptr;
      // Only the name is filled in, which is all the checks below compare.
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = std::string(name);
      return sprite;
    });
    assets_.SetLoader<eng::Font>([](std::string_view name) -> std::shared_ptr<eng::Font> {
      // Any other font name resolves to null.
      if (name != "DejaVuSans" && name != "DejaVuSans-Bold") return nullptr;
      return std::make_shared<NamedFont>(std::string(name));
    });
    // Materials are not checked here: every name gets null.
    assets_.SetLoader<eng::Material>(
        [](std::string_view) -> std::shared_ptr<eng::Material> { return nullptr; });
    assets_.SetLoader<eng::SkeletonData>(
        [](std::string_view name) -> std::shared_ptr<eng::SkeletonData> {
          std::string error;
          auto data = eng::LoadSkeletonFile(
              GameMain() / "Res" / "Skeleton" / (std::string(name) + ".asset"), std::string(name),
              error);
          // The loader's own error text is recorded here, as callers see only a null and can
          // report no more than where it was needed.
          if (!data) ADD_FAILURE() << "skeleton '" << name << "': " << error;
          return data;
        });
  }

  // Returns the sprite names of one atlas, read on first use and kept for the rest of the test.
  // The returned reference stays valid when further atlases are added, since a std::map does not
  // move its elements.
  const std::set<std::string>& AtlasSprites(const std::string& atlas) {
    auto it = atlases_.find(atlas);
    if (it != atlases_.end()) return it->second;
    // The empty set is stored before the file is read, so a missing or malformed atlas is
    // remembered as having no sprites and is not read again.
    std::set<std::string>& names = atlases_[atlas];
    std::ifstream in(GameMain() / "Res" / "Atlas" / (atlas + ".atlas"));
    // With exceptions off, bad or missing input gives a discarded value, which fails the is_object
    // test below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_object())
      for (auto& [n, s] : doc["sprites"].items()) names.insert(n);
    return names;
  }

  std::shared_ptr<eng::SkeletonData> Skeleton(const std::string& name) {
    return assets_.Find<eng::SkeletonData>(name);
  }

  // The entity's template, built inactive; null (with a failure) when it does not build.
  eng::GameObject* Build(const DREntity& row) {
    const DRAssetsPath* path = nullptr;
    for (auto* p : RowsOf<DRAssetsPath>(tables_))
      if (p->Id() == row.AssetId()) path = p;
    if (!path) {
      ADD_FAILURE() << "Entity row " << row.Id() << ": no AssetsPath row " << row.AssetId();
      return nullptr;
    }
    // The root is cut off by length, without comparing it, so AssetPath has to begin with it.
    const std::string prefix(eng::kAssetRoot);
    fs::path file = GameMain() / path->AssetPath().substr(prefix.size());
    nlohmann::json doc;
    std::string error;
    if (!eng::ReadJsonFile(file, doc, error)) {
      ADD_FAILURE() << "Entity row " << row.Id() << ": " << error;
      return nullptr;
    }
    eng::TemplateInstantiator builder(world_, assets_);
    // The builder's messages are reported below together with the entity row, so it need not log
    // them too.
    builder.logErrors = false;
    // The root stays inactive, which is why later searches through its children must ask for
    // inactive objects as well.
    builder.activateRoots = false;
    auto made = builder.InstantiateDocument(doc, path->AssetPath(), nullptr);
    if (!made)
      ADD_FAILURE() << "Entity row " << row.Id() << " (" << row.Name() << "):\n"
                    << made.ErrorText();
    return made.root;
  }

  static fw::DataTableManager* manager_;
  static std::map<std::string, fw::DataTableBase*> tables_;
  eng::World world_;
  eng::MemoryAssetProvider assets_;
  std::map<std::string, std::set<std::string>> atlases_;
};
fw::DataTableManager* EntityContent::manager_ = nullptr;
std::map<std::string, fw::DataTableBase*> EntityContent::tables_;

// What a skeleton must hold for the code that plays it.
struct Needs {
  // Callers fill this struct by position, as in {{"attack", "idle"}, {"bullet"}, {}, true}, so the
  // order of the fields is part of its use.
  std::vector<std::string> clips;
  std::vector<std::string> slots;
  std::vector<std::string> skins;
  bool attackEvent = false;  // the "attack" clip carries at least one "attack" event
};

void ExpectSkeleton(const eng::SkeletonData* data, const Needs& needs, const std::string& where) {
  // A failed ASSERT returns from this helper only, not from the calling test, so a caller that
  // goes on to use the data must test for null itself.
  ASSERT_NE(data, nullptr) << where << ": no skeleton data";
  for (auto& c : needs.clips)
    EXPECT_NE(data->FindAnimation(c), nullptr)
        << where << ": skeleton '" << data->name() << "' has no clip '" << c << "'";
  // FindSlot gives an index, so 0 is a valid slot and only a negative value means it is missing.
  for (auto& s : needs.slots)
    EXPECT_GE(data->FindSlot(s), 0)
        << where << ": skeleton '" << data->name() << "' has no slot '" << s << "'";
  for (auto& s : needs.skins)
    EXPECT_NE(data->FindSkin(s), nullptr)
        << where << ": skeleton '" << data->name() << "' has no skin '" << s << "'";
  // One matching event is enough. The clip is looked up again because the clips check above
  // records a missing one without stopping.
  if (needs.attackEvent) {
    const eng::Animation* attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr) << where;
    EXPECT_TRUE(std::any_of(attack->events.begin(), attack->events.end(),
                            [](auto& e) { return e.name == "attack"; }))
        << where << ": skeleton '" << data->name() << "': its attack clip has no \"attack\" event";
  }
}

// The skeleton on a child, checked for what its code plays.
void ExpectSkeletonChild(eng::GameObject* root, const std::string& path, const Needs& needs,
                         const std::string& where) {
  // The path runs from the root through named children, parted by slashes.
  eng::GameObject* child = root->Find(path);
  ASSERT_NE(child, nullptr) << where << ": no child '" << path << "'";
  auto* skeleton = child->GetComponent<eng::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr) << where << ": '" << path << "' has no skeleton";
  // The child's path is added to the location, since one entity can have several skeletons
  // checked.
  ExpectSkeleton(skeleton->skeletonData().get(), needs, where + " '" + path + "'");
}

// A collider on the root with its body: a trigger, or solid when `solid`.
void ExpectBody(eng::GameObject* root, eng::RigidbodyType2D type, bool solid,
                const std::string& where) {
  // Body and collider are looked up on the root object, so one placed on a child does not count.
  auto* body = root->GetComponent<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr) << where << ": no body";
  EXPECT_EQ(body->bodyType(), type) << where;
  // Asked for by the base class, so a box or a circle is found alike; callers that need a certain
  // shape cast the result themselves.
  auto* collider = root->GetComponent<eng::Collider2D>();
  ASSERT_NE(collider, nullptr) << where << ": no collider";
  EXPECT_EQ(collider->isTrigger(), !solid) << where;
}

// Every world drawable under root lies on a sorting layer above the battle ground's (0), whose
// pieces use orders from -300 up: a monster's order follows its height, so on layer 0 it could sink
// under the ground.
void ExpectAboveTheGround(eng::GameObject* root, const std::string& where) {
  std::vector<eng::Drawable*> drawables;
  // The templates are built inactive, so without this flag the search could pass over what should
  // be checked.
  root->GetComponentsInChildren(drawables, /*includeInactive=*/true);
  for (auto* d : drawables) {
    // The rule concerns world space only; drawables in another space are passed over.
    if (d->drawSpace() != eng::DrawSpace::World) continue;
    // Drawable does not itself give access to the game object, so the message casts across to
    // Component. That expression is evaluated only when the check fails.
    EXPECT_GT(d->sortingLayer(), 0)
        << where << ": '" << dynamic_cast<eng::Component*>(d)->gameObject().name()
        << "' draws on the ground's sorting layer";
  }
}

// Picks the checks by entity id. An id that fits no branch is still built and has its sorting
// layers checked, so a broken template is found either way.
TEST_F(EntityContent, EveryEntityTemplateBuildsWithWhatItsLogicLooksUp) {
  std::map<int, const DRMonster*> monsters;
  // Keyed by entity id so the loop can tell monsters from other entities. Were two Monster rows to
  // share an entity, the later one would take the place of the earlier.
  for (auto* m : RowsOf<DRMonster>(tables_)) monsters[m->MonsterEntityId()] = m;
  // These shots must have no collider at all. Ids of the same family that are in neither set need
  // a kinematic trigger of any shape, and the beams need that trigger to be a box.
  const std::set<int> pointShots = {201050, 201060, 201090};
  const std::set<int> beams = {201070, 201071, 201072, 201080, 201081};
  // The exceptions to the usual "effect" clip. For 400006 both "effect" and "animation" are
  // required; an id that is not listed needs "effect" alone.
  const std::map<int, std::string> areaClips = {
      {400006, "animation"}, {400201, "attack"}, {400203, "effect2"}};
  auto rows = RowsOf<DREntity>(tables_);
  // Without rows the loop below would pass with nothing checked.
  ASSERT_FALSE(rows.empty());
  for (auto* row : rows) {
    const int id = row->Id();
    const std::string where = "entity " + std::to_string(id) + " " + row->Name();
    eng::GameObject* root = Build(*row);
    // Build has already recorded why, so the remaining entities still get their turn.
    if (!root) continue;
    ExpectAboveTheGround(root, where);
    if (id == 100001 || id == 100002) {
      // A kinematic trigger, in contrast to the dynamic solid body that monsters need.
      ExpectBody(root, eng::RigidbodyType2D::Kinematic, false, where);
      EXPECT_NE(dynamic_cast<eng::BoxCollider2D*>(root->GetComponent<eng::Collider2D>()), nullptr)
          << where << ": monsters measure to a box";
      ExpectSkeletonChild(root, "carriage_skeleton", {{"move", "idle"}, {}, {}, false}, where);
      ExpectSkeletonChild(root, "unit_skeleton", {{"attack", "idle"}, {"bullet"}, {}, true}, where);
      eng::GameObject* fill = root->Find("carriage_skeleton/health/fill");
      ASSERT_NE(fill, nullptr) << where;
      auto* bar = fill->GetComponent<eng::SpriteRenderer>();
      ASSERT_NE(bar, nullptr) << where;
      ASSERT_NE(bar->sprite, nullptr) << where;
      EXPECT_EQ(bar->sprite->name, "SceneBattleElement/ui_xuetiao") << where;
      // Only 100001 carries the drill, which hangs below the carriage skeleton and not below the
      // root.
      if (id == 100001)
        ExpectSkeletonChild(root, "carriage_skeleton/drill_skeleton",
                            {{"action", "idle"}, {}, {}, false}, where);
    } else if (id / 1000 == 201 || id == 210010) {
      // Integer division brings 201000 to 201999 into this branch: 201102 / 1000 is 201. The empty
      // needs ask only that the skeleton loads, with no particular clip.
      ExpectSkeletonChild(root, "bullet_skeleton", {}, where);
      EXPECT_NE(root->Find("bullet_skeleton/start_point"), nullptr) << where;
      EXPECT_NE(root->Find("bullet_skeleton/end_point"), nullptr) << where;
      if (id == 210010 || pointShots.count(id)) {
        EXPECT_EQ(root->GetComponent<eng::Collider2D>(), nullptr)
            << where << ": resolves at its point, touches nothing";
      } else {
        ExpectBody(root, eng::RigidbodyType2D::Kinematic, false, where);
        if (beams.count(id)) {
          EXPECT_NE(dynamic_cast<eng::BoxCollider2D*>(root->GetComponent<eng::Collider2D>()),
                    nullptr)
              << where << ": a beam is a box";
        }
      }
      if (id == 201100) {
        // The same child a second time, now for the two skins that this entity alone must have.
        ExpectSkeletonChild(root, "bullet_skeleton", {{}, {}, {"01", "02"}, false}, where);
        EXPECT_NE(root->Find("sub_bullet"), nullptr) << where << ": the second blade";
      }
    } else if (monsters.count(id)) {
      const DRMonster* m = monsters.at(id);
      EXPECT_EQ(root->tag(), "Monster") << where << ": shots find monsters by this tag";
      ExpectBody(root, eng::RigidbodyType2D::Dynamic, true, where);
      EXPECT_NE(dynamic_cast<eng::CircleCollider2D*>(root->GetComponent<eng::Collider2D>()),
                nullptr)
          << where;
      std::vector<std::string> slots;
      // The slot is required only of monsters with a projectile speed above 0; the others have
      // nothing to launch from it.
      if (m->ProjectileSpeed() > 0) slots.push_back("bullet_pos");
      ExpectSkeletonChild(root, "base_monster/monster_skeleton",
                          {{"move", "attack", "hit_die"}, slots, {}, true}, where);
      auto* skeleton =
          root->Find("base_monster/monster_skeleton")->GetComponent<eng::SkeletonAnimation>();
      if (skeleton && skeleton->skeletonData()) {
        // Ties the art to the table row and not to the entity: the entity of Monster row 5 must
        // show the skeleton "monster_5".
        EXPECT_EQ(skeleton->skeletonData()->name(), "monster_" + std::to_string(m->Id())) << where;
        const eng::Animation* attack = skeleton->skeletonData()->FindAnimation("attack");
        if (attack) {
          // AtkSpd is in milliseconds and the clip in seconds: 1500 becomes 1.5, and a clip of
          // exactly 1.5 seconds already fails.
          EXPECT_LT(attack->duration, m->AtkSpd() / 1000.0f)
              << where << ": an attack clip longer than the cooldown slows the strikes";
        }
      }
      for (const char* p : {"head_point", "tail_point", "be_hit_point"})
        EXPECT_NE(root->Find(std::string("base_monster/") + p), nullptr) << where << ": no " << p;
      // Maps each status child to the clip it must hold. The clip names are not uniform, so a new
      // status needs its own pair.
      const std::map<std::string, std::string> statuses = {
          {"freeze", "animation"}, {"palsy", "animation"}, {"stun", "effect"}, {"burn", "effect"}};
      for (auto& [status, clip] : statuses)
        ExpectSkeletonChild(root, "base_monster/monster_skeleton/effects/" + status,
                            {{clip}, {}, {}, false}, where);
    } else if (id / 100 == 4000) {
      // Reached by 400000 to 400099 through integer division. The clip falls back to "effect",
      // which then merely gets checked twice.
      std::string clip = areaClips.count(id) ? areaClips.at(id) : "effect";
      ExpectSkeletonChild(root, "boom_skeleton", {{"effect", clip}, {}, {}, false}, where);
    } else if (id / 100 == 4002) {
      std::string clip = areaClips.count(id) ? areaClips.at(id) : "effect";
      ExpectSkeletonChild(root, "trap_skeleton", {{"effect", clip}, {}, {}, false}, where);
    } else if (id == 400101) {
      ExpectSkeletonChild(root, "shock_skeleton", {{"animation"}, {}, {}, false}, where);
      EXPECT_NE(root->Find("head_point"), nullptr) << where;
      EXPECT_NE(root->Find("tail_point"), nullptr) << where;
    } else if (id == 410001) {
      // The number is a UI text component inside a battle entity, so building it relies on the UI
      // factories registered for the suite.
      eng::GameObject* text = root->Find("Animator/number_text");
      ASSERT_NE(text, nullptr) << where;
      EXPECT_NE(text->GetComponent<eng::ui::Text>(), nullptr) << where;
    }
    // Destroyed at once, so that the world holds one built entity at a time.
    world_.DestroyImmediate(root);
  }
}

TEST_F(EntityContent, EveryWeaponSkeletonFiresWithinItsShortestCooldownAndHasAPreview) {
  std::map<int, float> shortest;  // equipment id -> the shortest cooldown over its levels
  // Starts from the cooldown in the Equip row and is then lowered by any level with a shorter one:
  // 2.0 with levels of 1.8 and 1.5 ends at 1.5.
  for (auto* e : RowsOf<DREquip>(tables_)) shortest[e->Id()] = e->CD();
  for (auto* l : RowsOf<DREquipLevel>(tables_))
    if (shortest.count(l->EquipId()))
      shortest[l->EquipId()] = std::min(shortest[l->EquipId()], l->CD());
  auto equips = RowsOf<DREquip>(tables_);
  // Fixes the number of weapons, so adding or removing an Equip row needs a change here.
  ASSERT_EQ(equips.size(), 11u);
  for (auto* e : equips) {
    const std::string where = "Equip row " + std::to_string(e->Id());
    EXPECT_EQ(e->BattleSkeletonName(), "weapon_" + std::to_string(e->Id())) << where;
    auto data = Skeleton(e->BattleSkeletonName());
    ExpectSkeleton(data.get(), {{"attack", "idle"}, {"bullet"}, {}, true}, where);
    // The helper's ASSERT has only left the helper, so this skip keeps the lines below from using
    // null data.
    if (!data) continue;
    const eng::Animation* attack = data->FindAnimation("attack");
    // Both values are used as they stand, without the division by 1000 that a monster's AtkSpd
    // needs. A clip exactly as long as the cooldown passes.
    EXPECT_LE(attack->duration, shortest[e->Id()])
        << where << ": the attack clip outlasts the cooldown";
    // Applies to every event of the clip, not just those named "attack", and an event on the very
    // last moment fails.
    for (auto& ev : attack->events)
      EXPECT_LT(ev.time, attack->duration) << where << ": the shot leaves before the clip ends";
    // The army forms' preview plays its first clip.
    auto show = Skeleton(e->ShowSkeletonName());
    ExpectSkeleton(show.get(), {{"idle"}, {}, {}, false}, where + " ShowSkeletonName");
  }
}

// ProjectileSpeed is read as world units a second across: a spit from the monster's range must fly
// long enough to be seen (a quarter second) and land before the monster's next strike.
TEST_F(EntityContent, RangedMonstersSpitOnAVisibleArc) {
  // Counts the monsters that were really checked, so the test cannot pass on a table without any
  // ranged ones.
  int ranged = 0;
  for (auto* m : RowsOf<DRMonster>(tables_)) {
    // Skips monsters without a projectile and also keeps a speed of 0 out of the division below.
    if (m->ProjectileSpeed() <= 0) continue;
    ++ranged;
    // Range is in hundredths of a world unit: a range of 600 at speed 8 is 6 / 8 = 0.75 seconds.
    // That clears the quarter second and needs an AtkSpd above 750.
    const float flight = (m->Range() / 100.0f) / float(m->ProjectileSpeed());
    EXPECT_GE(flight, 0.25f) << "Monster row " << m->Id() << ": its spit lands almost at once";
    EXPECT_LT(flight, m->AtkSpd() / 1000.0f)
        << "Monster row " << m->Id() << ": its spit lands after its next strike";
  }
  EXPECT_GT(ranged, 0);
}

}  // namespace
}  // namespace Ombrel
