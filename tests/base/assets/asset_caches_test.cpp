/*
 * Drives the skeleton, sprite, prefab and font caches through a real resource manager that reads a
 * temporary folder. The fixture hands its manager to the caches, a test asks a cache for an asset
 * by its short name, and a Frame() call lets the load finish, after which the callbacks have run
 * and the readiness flags can be read. Request counts are compared with a value taken earlier in
 * the same test, so counts left by other tests do not matter. The path helper is checked on its
 * own, without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/assets/asset_utility.h"
#include "base/assets/prefab_load_manage.h"
#include "base/assets/skeleton_load_manage.h"
#include "base/assets/sprite_load_manage.h"
#include "framework/log/log.h"
#include "framework/resource/resource_manager.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class AssetCachesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "GameMain/Res/Skeleton");
    fs::create_directories(root / "GameMain/Res/Prefab");
    std::ofstream(root / "GameMain/Res/Skeleton/hero.asset")
        << R"({"bones": [{"name": "root"}], "slots": []})";
    // Still valid JSON, but with no bones in it, so the file passes the parser and is refused
    // later as a skeleton.
    std::ofstream(root / "GameMain/Res/Skeleton/broken.asset") << R"({"bones": []})";
    std::ofstream(root / "GameMain/Res/Prefab/BattleBg_1.json")
        << R"({"root": {"name": "BattleBg_1"}})";
    resources.SetReadOnlyPath(root.string());
    // Files ending in "asset" get the decoder already registered under "json". Find's result is
    // dereferenced, so that decoder has to exist by now.
    resources.decoders().Register("asset", fw::AssetKind::Json, *resources.decoders().Find("json"));
    Ombrel::SetCacheResources(&resources);
  }
  // The caches were given the address of this fixture's manager, so it is withdrawn before the
  // member is destroyed.
  void TearDown() override { Ombrel::SetCacheResources(nullptr); }
  void Frame() { resources.Update(1 / 60.0f, 1 / 60.0f); }

  TempDir root{"ombrel_caches"};
  fw::ResourceManager resources;
};

TEST(AssetUtility, PathPatterns) {
  EXPECT_EQ(Ombrel::AssetUtility::GetSceneAsset("Level"),
            "Assets/GameMain/Scenes/Level/Level.json");
  EXPECT_EQ(Ombrel::AssetUtility::GetConfigAsset("DefaultConfig", false),
            "Assets/GameMain/Configs/DefaultConfig.txt");
  EXPECT_EQ(Ombrel::AssetUtility::GetDataTableAsset("Buff", true),
            "Assets/GameMain/DataTables/Buff.bytes");
  EXPECT_EQ(Ombrel::AssetUtility::GetSkeletonDataAsset("hero"),
            "Assets/GameMain/Res/Skeleton/hero.asset");
  EXPECT_EQ(Ombrel::AssetUtility::GetUIAtlasAsset("UIMainForm"),
            "Assets/GameMain/Res/Atlas/UIMainForm.atlas");
}

TEST_F(AssetCachesTest, ThreeWaitsForOneSkeletonMakeOneLoadAndRunInOrder) {
  std::vector<int> order;
  std::shared_ptr<eng::SkeletonData> seen[4];
  size_t before = Ombrel::SkeletonLoadManage::Cache().RequestCount();
  // No frame runs between the three calls, so each one finds the load unfinished and returns null.
  // The callback captures i by value, which is what lets the order list show who was called when.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Ombrel::SkeletonLoadManage::Skeleton("hero",
                                                   [&, i](const auto& d) {
                                                     order.push_back(i);
                                                     seen[i] = d;
                                                   }),
              nullptr);
  EXPECT_EQ(Ombrel::SkeletonLoadManage::Cache().RequestCount(), before + 1);
  EXPECT_FALSE(Ombrel::SkeletonLoadManage::IsPreloadReady());
  EXPECT_TRUE(order.empty()) << "loads complete on a later frame";
  Frame();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[0]);
  bool ranAtOnce = false;
  auto data = Ombrel::SkeletonLoadManage::Skeleton(
      "hero", [&](const auto& d) { ranAtOnce = d == seen[0]; });
  EXPECT_TRUE(ranAtOnce) << "a fourth call after the load runs before Skeleton returns";
  EXPECT_EQ(data, seen[0]);
  EXPECT_TRUE(Ombrel::SkeletonLoadManage::IsPreloadReady());
}

TEST_F(AssetCachesTest, ABrokenOrMissingAssetLeavesTheCacheWaitingAndLogsThePath) {
  fw::LogCapture log;
  Ombrel::SkeletonLoadManage::LoadSKDataAssets("broken");
  Ombrel::SpriteLoadManage::LoadAtlas("Nowhere");
  Frame();
  // A failure does not count as done: both caches still report not ready after the frame that
  // logged the errors.
  EXPECT_FALSE(Ombrel::SkeletonLoadManage::IsPreloadReady());
  EXPECT_FALSE(Ombrel::SpriteLoadManage::IsPreloadReady());
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Assets/GameMain/Res/Skeleton/broken.asset"));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Assets/GameMain/Res/Atlas/Nowhere.atlas"));
  EXPECT_EQ(Ombrel::SpriteLoadManage::Sprite("Icons", "coin"), nullptr)
      << "an atlas never loaded gives nothing";
}

TEST_F(AssetCachesTest, PrefabLoadsOnceAndIsThereForTheRun) {
  int calls = 0;
  Ombrel::PrefabLoadManage::LoadPrefab("BattleBg_1", [&] { ++calls; });
  // The request is under way, but the lookup gives null until a frame has completed the load.
  EXPECT_EQ(Ombrel::PrefabLoadManage::Prefab("BattleBg_1"), nullptr);
  Frame();
  ASSERT_NE(Ombrel::PrefabLoadManage::Prefab("BattleBg_1"), nullptr);
  EXPECT_EQ((*Ombrel::PrefabLoadManage::Prefab("BattleBg_1"))["root"]["name"], "BattleBg_1");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Ombrel::PrefabLoadManage::IsPreloadReady());
}

}  // namespace

#include "base/assets/font_load_manage.h"

namespace {
TEST_F(AssetCachesTest, CachesWithNoRequestsAreReadyAndAFontIsRequestedOnce) {
  EXPECT_TRUE(Ombrel::FontLoadManage::IsPreloadReady());
  size_t before = Ombrel::FontLoadManage::FontCache().RequestCount();
  Ombrel::FontLoadManage::LoadFont("fontzipMin");
  // Comes while the first request is still pending and joins it, so the count rises by one and not
  // by two.
  Ombrel::FontLoadManage::LoadFont("fontzipMin");
  EXPECT_EQ(Ombrel::FontLoadManage::FontCache().RequestCount(), before + 1);
}
}  // namespace
