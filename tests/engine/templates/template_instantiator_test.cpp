/*
 * Builds game objects from JSON templates and scene documents and checks both the result and the
 * error texts. The fixture registers a Probe component with a callback that reads its fields,
 * keeps templates in an in-memory provider and gives world and provider to the instantiator. A
 * refused build has to leave no object behind, which the tests see from child or root counts and
 * from global counters that Probe raises when it wakes or is destroyed. The later tests cover the
 * validator, the reading of JSON files and the parsing of colours and vectors.
 */
#include "engine/templates/template_instantiator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/core_components.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_validator.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// Kept outside the component, because a test needs these numbers also when no Probe is left alive
// to ask.
struct Counters {
  int awake = 0, destroyed = 0;
  bool targetKnownAtAwake = false;
};
Counters g_counts;

// A component with one field of every common type and a reference to another node.
class Probe : public eng::Component {
 public:
  std::string_view TypeName() const override { return "Probe"; }
  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string label;
  eng::Vec2 offset;
  eng::Color tint;
  enum class Mode { Simple, Sliced } mode = Mode::Simple;
  eng::GameObject* target = nullptr;

 protected:
  void Awake() override {
    ++g_counts.awake;
    // Keeps the answer of the Probe that woke last: whether its node reference was already filled
    // in by then.
    g_counts.targetKnownAtAwake = target != nullptr;
  }
  void OnDestroy() override { ++g_counts.destroyed; }
};

// These are the names a template may write for "mode". An unknown value is answered with the same
// names, in this order, in the error text.
constexpr auto kModeNames = eng::MakeEnumNames<Probe::Mode>(
    {{Probe::Mode::Simple, "Simple"}, {Probe::Mode::Sliced, "Sliced"}});

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counters are global, so without this reset a test would start with the numbers of the
    // one before.
    g_counts = {};
    eng::RegisterCoreComponents();
    // Each key is named once, where it is read; the reader reports the rest.
    eng::ComponentRegistry::Register(
        "Probe", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
          auto* p = o.AddComponent<Probe>();
          read("speed", p->speed);
          read("count", p->count);
          read("flag", p->flag);
          read("label", p->label);
          read("offset", p->offset);
          read("tint", p->tint);
          read.Enum("mode", p->mode, kModeNames);
          // p is captured by value, so the callback stays valid if it runs after this function has
          // returned, once the named node exists.
          read.ReferenceNode("target", [p](eng::GameObject& t) { p->target = &t; });
          // "note" is taken only beside a label: known either way.
          read.Known({"note"});
          return p;
        });
    // Tests build under this object and count its children to see whether a refused build left
    // anything.
    parent = world.CreateObject("parent");
  }

  // world and assets have to stay declared before builder, which is constructed from both.
  eng::World world;
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator builder{world, assets};
  eng::GameObject* parent = nullptr;
};

const char* kUnit = R"({
  "root": {
    "name": "unit", "layer": 3, "tag": "Train",
    "transform": {"position": [1.5, -2], "rotation": 90, "scale": [2, 0.5]},
    "components": [{"type": "Probe", "speed": 2.5, "count": 7, "flag": true, "label": "head",
                    "offset": {"x": 1, "y": 2}, "tint": "#ff800080", "mode": "Sliced",
                    "target": "weapon/muzzle"}],
    "children": [
      {"name": "carriage", "active": false, "components": [{"type": "Marker", "label": "body"}]},
      {"name": "weapon", "children": [{"name": "muzzle", "transform": {"position": [0, 1]}}]}
    ]
  }
})";

TEST_F(TemplatesTest, RoundTripBuildsTheTreeAndFieldsAsWritten) {
  assets.AddTemplate("Assets/GameMain/Entities/Unit.json", json::parse(kUnit));
  eng::InstantiateResult r = builder.Instantiate("Assets/GameMain/Entities/Unit.json", parent);
  ASSERT_TRUE(r) << r.ErrorText();
  eng::GameObject* unit = r.root;
  EXPECT_EQ(unit->parent(), parent);
  EXPECT_EQ(unit->name(), "unit");
  EXPECT_EQ(unit->layer(), 3);
  EXPECT_EQ(unit->tag(), "Train");
  EXPECT_EQ(unit->transform().localPosition(), eng::Vec2(1.5f, -2));
  EXPECT_FLOAT_EQ(unit->transform().localRotation(), 90);
  EXPECT_EQ(unit->transform().localScale(), eng::Vec2(2, 0.5f));
  ASSERT_EQ(unit->childCount(), 2u);
  // Children keep the order they have in the document.
  EXPECT_EQ(unit->GetChild(0)->name(), "carriage");
  EXPECT_FALSE(unit->GetChild(0)->activeSelf());
  // An inactive node still gets its components built and filled.
  EXPECT_EQ(unit->GetChild(0)->GetComponent<eng::Marker>()->label, "body");
  EXPECT_TRUE(unit->activeInHierarchy());

  auto* p = unit->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "head");
  EXPECT_EQ(p->offset, eng::Vec2(1, 2));
  // Comparing the hex text avoids comparing float channels, where 80 in hex stands for 128 / 255.
  EXPECT_EQ(eng::ColorToHex(p->tint), "#ff800080");
  EXPECT_EQ(p->mode, Probe::Mode::Sliced);
  // The path starts below the template's root, so "unit" itself is not part of it.
  EXPECT_EQ(p->target, unit->Find("weapon/muzzle"));
  // References are resolved before any component wakes.
  EXPECT_EQ(g_counts.awake, 1);
  EXPECT_TRUE(g_counts.targetKnownAtAwake);
}

TEST_F(TemplatesTest, BrokenTemplatesAreRefusedWholeWithTheFileAndNodeNamed) {
  struct Case {
    const char* what;
    const char* doc;
    std::vector<std::string> expected;  // parts of the error text
  };
  // Node paths in the errors leave out the root's name: the root is '.' and a grandchild is 'b/c'.
  // Every part listed for a case must appear in the text, so the case with two mistakes checks
  // that the first one found does not hide the other.
  const Case cases[] = {
      {"missing node",
       R"({"root": {"name": "a", "children": [{"name": "b", "components": [
          {"type": "Probe", "target": "b/nowhere"}]}]}})",
       {"Template 'T.json', node 'b', component 'Probe'", "field 'target'", "no node 'b/nowhere'"}},
      {"missing nested template",
       R"({"root": {"name": "a", "children": [{"template": "Gone.json"}]}})",
       {"Template 'T.json'", "missing nested template 'Gone.json'"}},
      {"unknown component type",
       R"({"root": {"name": "a", "children": [{"name": "b", "children": [
          {"name": "c", "components": [{"type": "Prob"}]}]}]}})",
       {"node 'b/c'", "unknown component type 'Prob'"}},
      {"wrong field type",
       R"({"root": {"name": "a", "components": [{"type": "Probe", "speed": "fast"}]}})",
       {"node '.'", "field 'speed': expected a number, got a string"}},
      {"unknown enum value",
       R"({"root": {"name": "a", "components": [{"type": "Probe", "mode": "Tiled"}]}})",
       {"unknown value 'Tiled' (one of: Simple, Sliced)"}},
      {"misspelt field",
       R"({"root": {"name": "a", "components": [{"type": "Probe", "sped": 1}]}})",
       {"unknown field 'sped'"}},
      {"misspelt field beside a wrong type, each reported",
       R"({"root": {"name": "a", "components": [{"type": "Probe", "cont": 1, "count": "x", "note": 1}]}})",
       {"unknown field 'cont'", "field 'count': expected"}},
      {"misspelt node key",
       R"({"root": {"name": "a", "chidren": []}})",
       {"unknown node key 'chidren'"}},
      {"template containing itself",
       R"({"root": {"name": "a", "children": [{"template": "T.json"}]}})",
       {"template 'T.json' contains itself"}},
      {"no root", R"({"roots": []})", {"unknown key 'roots'", "missing \"root\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_counts = {};
    // Each case replaces the template stored under this name. The case of a template containing
    // itself relies on the name being "T.json".
    assets.AddTemplate("T.json", json::parse(c.doc));
    eng::InstantiateResult r = builder.Instantiate("T.json", parent);
    EXPECT_FALSE(r);
    std::string text = r.ErrorText();
    for (auto& part : c.expected) EXPECT_NE(text.find(part), std::string::npos) << text;
    // Objects of a refused build may still be waiting for their destruction, so the flush comes
    // before the children are counted.
    world.FlushDestroyed();
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(g_counts.awake, 0);
    // A Probe that never woke is not told of its destruction either, so this stays 0 even in the
    // cases that got as far as adding one.
    EXPECT_EQ(g_counts.destroyed, 0);
  }
}

TEST_F(TemplatesTest, AKeyTheComponentTakesWithoutReadingItIsNoUnknownField) {
  assets.AddTemplate("T.json", json::parse(R"({"root": {"name": "a", "components": [
      {"type": "Probe", "note": "kept for later"}]}})"));
  // No read call takes "note"; declaring it with Known is enough to keep it from being refused
  // like a misspelt field.
  eng::InstantiateResult r = builder.Instantiate("T.json", parent);
  EXPECT_TRUE(r) << r.ErrorText();
}

TEST_F(TemplatesTest, NestedTemplatesTakeOverridesAndResolveReferencesInTheirOwnScope) {
  assets.AddTemplate("Assets/GameMain/Res/Prefab/Gun.json", json::parse(R"({"root": {
      "name": "gun", "active": false, "transform": {"position": [5, 5], "rotation": 10},
      "components": [{"type": "Probe", "label": "inner", "target": "barrel"}],
      "children": [{"name": "barrel"}]}})"));
  // The same gun is nested twice, once with overrides and once plain. Overrides work value by
  // value: "left" gets a new position but keeps the rotation of 10. Components are added to those
  // of the nested template, so "left" ends up with a Probe and a Marker.
  assets.AddTemplate("Assets/GameMain/Entities/Tank.json", json::parse(R"({"root": {
      "name": "tank", "components": [{"type": "Probe", "label": "outer", "target": "left/barrel"}],
      "children": [
        {"template": "Assets/GameMain/Res/Prefab/Gun.json", "name": "left", "active": true,
         "transform": {"position": [-1, 0]}, "components": [{"type": "Marker"}]},
        {"template": "Assets/GameMain/Res/Prefab/Gun.json"}]}})"));
  eng::InstantiateResult r = builder.Instantiate("Assets/GameMain/Entities/Tank.json", parent);
  ASSERT_TRUE(r) << r.ErrorText();
  eng::GameObject* left = r.root->Find("left");
  eng::GameObject* plain = r.root->Find("gun");
  ASSERT_TRUE(left && plain);
  EXPECT_TRUE(left->activeSelf());
  EXPECT_FALSE(plain->activeSelf());  // the nested template's own default
  EXPECT_EQ(left->transform().localPosition(), eng::Vec2(-1, 0));
  EXPECT_FLOAT_EQ(left->transform().localRotation(), 10);  // kept where not overridden
  EXPECT_NE(left->GetComponent<eng::Marker>(), nullptr);
  // "barrel" is looked up from the gun's own root, so each copy points at its own barrel. The tank
  // reaches the same node from outside, through the overriding name in "left/barrel".
  EXPECT_EQ(left->GetComponent<Probe>()->target, left->Find("barrel"));
  EXPECT_EQ(plain->GetComponent<Probe>()->target, plain->Find("barrel"));
  EXPECT_EQ(r.root->GetComponent<Probe>()->target, left->Find("barrel"));
}

TEST_F(TemplatesTest, ADestroyedParentGetsNothingRatherThanARootObject) {
  assets.AddTemplate("Ok.json", json::parse(R"({"root": {"name": "ok"}})"));
  world.DestroyImmediate(parent);
  eng::InstantiateResult r = builder.Instantiate("Ok.json", parent);
  EXPECT_FALSE(r);
  EXPECT_NE(r.ErrorText().find("the parent 'parent' is destroyed"), std::string::npos)
      << r.ErrorText();
  // The fixture's parent was the one root in this scene, so zero roots shows that nothing was
  // built in its place.
  EXPECT_EQ(world.activeScene().roots().size(), 0u);
}

TEST_F(TemplatesTest, ANestedTemplateErrorNamesTheNestedFile) {
  assets.AddTemplate("Inner.json",
                     json::parse(R"({"root": {"name": "i", "components": [{"type": "Nope"}]}})"));
  assets.AddTemplate(
      "Outer.json",
      json::parse(R"({"root": {"name": "o", "children": [{"template": "Inner.json"}]}})"));
  eng::InstantiateResult r = builder.Instantiate("Outer.json", parent);
  EXPECT_FALSE(r);
  // The path starts afresh in the nested file: '.' is the root of "Inner.json", not that of
  // "Outer.json".
  EXPECT_NE(r.ErrorText().find("Template 'Inner.json', node '.': unknown component type 'Nope'"),
            std::string::npos)
      << r.ErrorText();
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(TemplatesTest, ScenesLoadEveryRootOrNone) {
  eng::Scene& scene = world.CreateScene("Battle");
  json good = json::parse(R"({"roots": [{"name": "camera"}, {"name": "ui", "active": false}]})");
  eng::SceneLoadResult ok =
      builder.LoadSceneDocument(good, "Assets/GameMain/Scenes/Battle/Battle.json", scene);
  ASSERT_TRUE(ok) << ok.ErrorText();
  ASSERT_EQ(scene.roots().size(), 2u);
  EXPECT_EQ(scene.roots()[0]->name(), "camera");
  EXPECT_TRUE(scene.roots()[0]->activeInHierarchy());
  EXPECT_FALSE(scene.roots()[1]->activeSelf());

  // The first root is valid and the second is not, so a refusal has to take back the first one as
  // well. The count of 1.5 is refused for an integer field, not cut to 1.
  json bad = json::parse(
      R"({"roots": [{"name": "a"}, {"name": "b", "components": [{"type": "Probe", "count": 1.5}]}]})");
  eng::SceneLoadResult refused =
      builder.LoadSceneDocument(bad, "Assets/GameMain/Scenes/X/X.json", scene);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.ErrorText().find(
                "Template 'Assets/GameMain/Scenes/X/X.json', node '.', component 'Probe': "
                "field 'count': expected an integer, got a number"),
            std::string::npos)
      << refused.ErrorText();
  world.FlushDestroyed();
  // The two roots of the earlier load are still there: a refused load leaves alone what the scene
  // already held.
  EXPECT_EQ(scene.roots().size(), 2u);
}

TEST_F(TemplatesTest, ValidatorReportsWhatInstantiationWouldWithoutTouchingTheWorld) {
  assets.AddTemplate("Ok.json",
                     json::parse(R"({"root": {"name": "ok", "components": [{"type": "Probe"}]}})"));
  // The nested template is looked up in the provider and checked along with the document; an empty
  // list means no errors.
  EXPECT_TRUE(eng::ValidateTemplateDocument(
                  json::parse(R"({"root": {"name": "x", "children": [{"template": "Ok.json"}]}})"),
                  "A.json", assets)
                  .empty());
  // A scene document with "roots" goes through the same check as a template with "root".
  auto errors = eng::ValidateTemplateDocument(
      json::parse(R"({"roots": [{"name": "x", "tag": 3}]})"), "S.json", assets);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "Template 'S.json', node '.': field 'tag': expected a string, got an integer");
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_EQ(g_counts.awake, 0);  // nothing checked wakes up
}

TEST(TemplateFiles, AFileThatIsNotJsonOrNestsTooDeepIsRefusedWithItsName) {
  TempDir dir("eng_template_files");
  struct Case {
    const char* file;
    std::string text;
    const char* error;
  };
  // The brackets of the first text balance, so its depth alone is the reason to refuse it; a
  // recursive parser without a limit could run out of stack at 100000 levels. The second text
  // breaks off where a value should follow.
  const Case cases[] = {
      {"Deep.json", std::string(100000, '[') + std::string(100000, ']'), "nested too deep"},
      {"Cut.json", "{\"root\": ", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    json doc;
    std::string error;
    EXPECT_FALSE(eng::ReadJsonFile(dir.Write(c.file, c.text), doc, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
  }
}

TEST(TemplateFields, ColoursAndVectorsParseFromEveryWrittenForm) {
  struct Case {
    const char* text;
    bool ok;
    // Compared only where ok is true. A colour written without alpha is opaque, so [0, 0, 1] gives
    // "#0000ffff".
    const char* hex;
  } cases[] = {
      {R"("#ff0000")", true, "#ff0000ff"},
      {R"("#00ff0080")", true, "#00ff0080"},
      {R"([0, 0, 1])", true, "#0000ffff"},
      {R"([1, 1, 1, 0])", true, "#ffffff00"},
      {R"({"r": 1, "g": 0, "b": 0})", true, "#ff0000ff"},
      {R"("#ff00")", false, ""},
      {R"("#gg0000")", false, ""},
      {R"([1, 1])", false, ""},
      {R"({"r": 1, "g": 0, "b": 0, "x": 1})", false, ""},
      {R"(7)", false, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    eng::Color col;
    EXPECT_EQ(eng::ParseColor(json::parse(c.text), col), c.ok);
    if (c.ok) {
      EXPECT_EQ(eng::ColorToHex(col), c.hex);
    }
  }
  eng::Vec2 v;
  EXPECT_TRUE(eng::ParseVec2(json::parse("[1, 2]"), v));
  EXPECT_EQ(v, eng::Vec2(1, 2));
  // A third number or a missing y is refused, not ignored or filled in with 0.
  EXPECT_FALSE(eng::ParseVec2(json::parse("[1, 2, 3]"), v));
  EXPECT_FALSE(eng::ParseVec2(json::parse(R"({"x": 1})"), v));
}

}  // namespace
