/*
 * Runs the scene manager against scene files in a temporary folder and a real world, then checks
 * which events, errors and objects come out. The fixture writes a battle scene that refers to a
 * camera prefab, hands the world to the manager and subscribes a tagged handler to each of five
 * event types. LoadScene just queues work: the files are read, the objects built and the results
 * recorded once Frame updates the modules, so a test requests, calls Frame, then asserts.
 */
#include "framework/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// TearDown runs before the members are destroyed, so the modules shut down while the world they
// point to and the vectors their handlers write to still exist.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "GameMain/Scenes/Battle");
    fs::create_directories(folder / "GameMain/Res/Prefab");
    std::ofstream(folder / "GameMain/Res/Prefab/Camera.json")
        << R"({"root": {"name": "GameCamera"}})";
    std::ofstream(folder / "GameMain/Scenes/Battle/Battle.json")
        << R"({"roots": [{"name": "LevelManager"}, {"template": "Assets/GameMain/Res/Prefab/Camera.json"}]})";
    // Asset names map onto this folder without their "Assets/" prefix:
    // "Assets/GameMain/Res/Prefab/Camera.json" is read from GameMain/Res/Prefab/Camera.json below
    // it.
    fw::ModuleRegistry::Get<fw::ResourceManager>().SetReadOnlyPath(folder.string());
    scenes().SetWorld(&world);
    // A scene that was there before any load, so the tests can check that it stays active and
    // count scenes from one.
    world.CreateScene("Launcher");
    auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
    // The tag is part of the key, which keeps the five subscriptions of this one owner distinct.
    auto record = [this](int tag) {
      return fw::EventHandler::Keyed(this, tag, [this, tag](void*, fw::GameEventArgs& e) {
        got.push_back({tag, &e});
        Seen(tag, e);
      });
    };
    events.Subscribe(fw::LoadSceneSuccessEventArgs::EventId, record(0));
    events.Subscribe(fw::LoadSceneFailureEventArgs::EventId, record(1));
    events.Subscribe(fw::LoadSceneUpdateEventArgs::EventId, record(2));
    events.Subscribe(fw::LoadSceneDependencyAssetEventArgs::EventId, record(3));
    events.Subscribe(fw::UnloadSceneSuccessEventArgs::EventId, record(4));
  }
  // The tag alone decides the static_cast, so these case numbers must match the ones subscribed in
  // SetUp. The payload is copied out here, during delivery, because the event object may not
  // outlive the handler.
  void Seen(int tag, fw::GameEventArgs& e) {
    switch (tag) {
      case 0:
        userData.push_back(static_cast<fw::LoadSceneSuccessEventArgs&>(e).UserData);
        break;
      case 1: {
        auto& f = static_cast<fw::LoadSceneFailureEventArgs&>(e);
        userData.push_back(f.UserData);
        errors.push_back(f.ErrorMessage);
        break;
      }
      case 2:
        userData.push_back(static_cast<fw::LoadSceneUpdateEventArgs&>(e).UserData);
        break;
      case 3: {
        auto& d = static_cast<fw::LoadSceneDependencyAssetEventArgs&>(e);
        userData.push_back(d.UserData);
        dependencies.push_back(d.DependencyAssetName + " " + std::to_string(d.LoadedCount) + "/" +
                               std::to_string(d.TotalCount));
        break;
      }
      case 4:
        userData.push_back(static_cast<fw::UnloadSceneSuccessEventArgs&>(e).UserData);
        break;
    }
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
  fw::SceneManager& scenes() { return fw::ModuleRegistry::Get<fw::SceneManager>(); }
  void Frame() {
    fw::ModuleRegistry::Update(0.02f, 0.02f);
    world.FlushDestroyed();
  }
  // Reads just the tags; the stored event pointers are not followed.
  std::vector<int> Tags() const {
    std::vector<int> tags;
    for (auto& [tag, e] : got) tags.push_back(tag);
    return tags;
  }

  eng::World world;
  TempDir folder{"fw_scene"};
  std::vector<std::pair<int, void*>> got;
  std::vector<void*> userData;
  std::vector<std::string> errors, dependencies;
};

TEST_F(SceneFixture, LoadingBuildsANewSceneAndReportsWithTheCallersUserData) {
  const std::string battle = "Assets/GameMain/Scenes/Battle/Battle.json";
  int procedure = 0;
  scenes().LoadScene(battle, 0, &procedure);
  EXPECT_TRUE(scenes().SceneIsLoading(battle));
  // A scene that is still loading can't be requested again. The refused call leaves the first
  // request intact, as the single set of events below shows.
  EXPECT_THROW(scenes().LoadScene(battle), fw::FrameworkException);
  EXPECT_TRUE(got.empty());
  Frame();
  EXPECT_EQ(Tags(), (std::vector<int>{3, 2, 0}));  // dependency, update, success
  for (void* u : userData) EXPECT_EQ(u, &procedure);
  EXPECT_EQ(dependencies, (std::vector<std::string>{"Assets/GameMain/Res/Prefab/Camera.json 1/1"}));
  EXPECT_EQ(scenes().GetLoadedSceneAssetNames(), std::vector<std::string>{battle});
  ASSERT_NE(scenes().GetScene(battle), nullptr);
  EXPECT_NE(world.FindObject("LevelManager"), nullptr);
  EXPECT_NE(world.FindObject("GameCamera"), nullptr);
  // The loaded scene is added beside the launcher scene and does not become the active one.
  EXPECT_EQ(&world.activeScene(), world.FindScene("Launcher"));

  got.clear();
  userData.clear();
  // Unload and load again in one call, as the scene-loading step does.
  for (const std::string& name : scenes().GetLoadedSceneAssetNames())
    scenes().UnloadScene(name, &procedure);
  // Unloading acts on the world at once, before any Frame, and the name is free again: a second
  // unload throws, while a new load is accepted.
  EXPECT_EQ(world.FindObject("LevelManager"), nullptr);
  EXPECT_THROW(scenes().UnloadScene(battle), fw::FrameworkException);
  scenes().LoadScene(battle, 0, &procedure);
  Frame();
  EXPECT_EQ(Tags(), (std::vector<int>{4, 3, 2, 0}));
  EXPECT_EQ(userData[0], &procedure);
  EXPECT_EQ(scenes().GetLoadedSceneAssetNames(), std::vector<std::string>{battle});
  EXPECT_NE(world.FindObject("LevelManager"), nullptr);
  // The launcher plus one battle scene; a leftover from the first load would make it three.
  EXPECT_EQ(world.scenes().size(), 2u);
}

TEST_F(SceneFixture, AMissingOrBrokenSceneFailsWithItsPath) {
  // This file is valid JSON with an unknown component type, so it fails while the scene is being
  // built, unlike the missing file, which fails earlier.
  std::ofstream(folder / "GameMain/Scenes/Battle/Bad.json")
      << R"({"roots": [{"components": [{"type": "Nope"}]}]})";
  int mine = 0;
  // Neither call throws; both failures arrive as events within one Frame, in request order, which
  // is why errors[0] belongs to the missing file.
  scenes().LoadScene("Assets/GameMain/Scenes/Nowhere/Nowhere.json", 0, &mine);
  scenes().LoadScene("Assets/GameMain/Scenes/Battle/Bad.json", 0, &mine);
  Frame();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("GameMain/Scenes/Nowhere/Nowhere.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Nope"), std::string::npos) << errors[1];
  EXPECT_TRUE(scenes().GetLoadedSceneAssetNames().empty());
  EXPECT_EQ(world.scenes().size(), 1u);  // the half-built scene is gone
}

}  // namespace
