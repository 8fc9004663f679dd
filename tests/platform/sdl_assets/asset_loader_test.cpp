/*
 * Loads textures and atlases through a headless renderer, from files written to a temp folder or
 * from the build's packed assets. SDL is started once for the whole suite, while the renderer,
 * text renderer and loader are built anew for each test. Logged errors are caught in a list, so a
 * test can check that a refused file gives null and also exactly one message naming it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/debug_log.h"
#include "platform/sdl_assets/sdl_asset_loader.h"
#include "platform/sdl_text/sdl_text_renderer.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "platform/sdl_video/sdl_system.h"
#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;

class AssetLoaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdl = new plat::SdlSystem(true); }
  static void TearDownTestSuite() {
    delete sdl;
    sdl = nullptr;
  }
  void SetUp() override {
    // Built in order of need: the text renderer takes the renderer, and the loader takes both.
    renderer = plat::SdlRenderer::CreateHeadless(32, 32);
    text = std::make_unique<plat::SdlTextRenderer>(*renderer);
    loader = std::make_unique<plat::SdlAssetLoader>(*renderer, *text, audio);
    // Messages below Error are ignored, so a mere warning does not upset the counts in the tests.
    eng::DebugLog::SetSink([this](eng::LogLevel l, std::string_view m) {
      if (l >= eng::LogLevel::Error) errors.emplace_back(m);
    });
  }
  void TearDown() override {
    // The sink captured this, so it goes first. The objects then go in the reverse of the order
    // they were built.
    eng::DebugLog::SetSink(nullptr);
    loader.reset();
    text.reset();
    renderer.reset();
  }
  void Write(const std::string& name, const std::string& body) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the loader reads it.
    std::ofstream(dir / name) << body;
  }

  static plat::SdlSystem* sdl;
  std::unique_ptr<plat::SdlRenderer> renderer;
  std::unique_ptr<plat::SdlTextRenderer> text;
  // Stands in for a sound device, which these tests do not need.
  eng::NullAudio audio;
  std::unique_ptr<plat::SdlAssetLoader> loader;
  TempDir dir{"ombrel_assets"};
  std::vector<std::string> errors;
};
plat::SdlSystem* AssetLoaderTest::sdl = nullptr;

const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10' "
    "fill='#f00'/></svg>";

TEST_F(AssetLoaderTest, TheBuildsPackedDemoAtlasLoads) {
  // The variable must name the folder of built assets. It is checked first because building a
  // std::string from null is undefined.
  const char* assets = std::getenv("OMBREL_ASSETS");
  ASSERT_NE(assets, nullptr);
  auto atlas = loader->LoadAtlas(std::string(assets) + "/GameMain/Res/Atlas/Demo.atlas");
  ASSERT_NE(atlas, nullptr);
  auto button = atlas->GetSprite("button");
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->border.left, 40);
  EXPECT_EQ(atlas->GetSprite("carriage")->texture, button->texture);  // one page, one batch
  EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
}

TEST_F(AssetLoaderTest, SvgIsRasterisedAtTheAskedSize) {
  Write("a.svg", kSquare);
  // Twice the picture's own 20 by 10, so a loader that ignored the asked size would be noticed.
  auto t = loader->LoadTexture((dir / "a.svg").string(), 40, 20);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 40);
  EXPECT_EQ(t->height(), 20);
}

TEST_F(AssetLoaderTest, APrefetchedAtlasIsTheSameAsOneLoadedAtOnce) {
  const char* assets = std::getenv("OMBREL_ASSETS");
  ASSERT_NE(assets, nullptr);
  std::string path = std::string(assets) + "/GameMain/Res/Atlas/Demo.atlas";
  auto direct = loader->LoadAtlas(path);
  loader->Prefetch(path);
  // The prefetch finishes in its own time, so this polls for up to 2000 waits of 1 ms.
  for (int i = 0; i < 2000 && !loader->IsPrefetched(path); ++i) SDL_Delay(1);
  EXPECT_TRUE(loader->IsPrefetched(path));
  auto prefetched = loader->LoadAtlas(path);
  ASSERT_TRUE(direct && prefetched);
  ASSERT_NE(prefetched->GetSprite("button"), nullptr);
  // The two loads are compared by their contents, not by pointer, as they need not share one
  // texture.
  EXPECT_EQ(prefetched->GetSprite("button")->rect, direct->GetSprite("button")->rect);
  EXPECT_EQ(prefetched->GetSprite("button")->texture->width(),
            direct->GetSprite("button")->texture->width());
  // A broken atlas asked ahead fails when it is loaded, with its reason.
  Write("garbage.atlas", "{ not json");
  // No waiting this time: LoadAtlas has to give the right result whether or not the prefetch is
  // done.
  loader->Prefetch((dir / "garbage.atlas").string());
  EXPECT_EQ(loader->LoadAtlas((dir / "garbage.atlas").string()), nullptr);
  // Exactly one message, so the failure is not reported by both the prefetch and the load.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("garbage.atlas"), std::string::npos) << errors[0];
}

TEST_F(AssetLoaderTest, BrokenAtlasesAreRefusedWithAReason) {
  // A valid picture, so that outside.atlas can fail only for its rectangle: 500 by 500 does not
  // fit into 20 by 10.
  Write("a.svg", kSquare);
  Write("garbage.atlas", "{ not json");
  // Here the sprites are a list, where the other files have an object keyed by name.
  Write("list.atlas", R"({"sprites": [{"name": "x", "file": "a.svg"}]})");
  Write("missing.atlas", R"({"texture": "nothing.png", "sprites": {"x": {"rect": [0, 0, 1, 1]}}})");
  // The path climbs out of the atlas's own folder with "../".
  Write("escape.atlas", R"({"texture": "../a.svg", "sprites": {"x": {"rect": [0, 0, 1, 1]}}})");
  Write("outside.atlas", R"({"texture": "a.svg", "sprites": {"x": {"rect": [0, 0, 500, 500]}}})");
  for (const char* f : {"garbage.atlas", "list.atlas", "missing.atlas", "escape.atlas",
                        "outside.atlas", "absent.atlas"}) {
    // Cleared for each file, so the count below belongs to this one alone. The last name,
    // absent.atlas, was not written at all.
    errors.clear();
    EXPECT_EQ(loader->LoadAtlas((dir / f).string()), nullptr) << f;
    ASSERT_EQ(errors.size(), 1u) << f;
    EXPECT_NE(errors[0].find(f), std::string::npos) << errors[0];
  }
}

}  // namespace
