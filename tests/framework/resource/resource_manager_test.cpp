/*
 * Puts small files in a temporary folder and drives the resource manager over them frame by frame.
 * Requests only queue work, so the tests ask, run frames, and then read what the callbacks left in
 * an Outcome. UpdatableFixture adds a fetcher that serves from memory and goes through an update
 * in its required order: version list, resource check, group update, then loading. PacingFixture
 * adds a file kind whose background reads the test finishes by hand. Path checks and version list
 * parsing are tested without the fixture.
 */
#include "framework/resource/resource_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "framework/log/log.h"
#include "framework/resource/asset_path.h"
#include "framework/resource/crc32.h"
#include "framework/resource/version_list.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A fresh asset folder with a few files, removed after the test.
class ResourceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("ro/GameMain/Configs/DefaultConfig.txt", "a=1");
    Write("ro/GameMain/UI/UIForms/Form.json", R"({"name":"Form"})");
    Write("ro/GameMain/UI/UIForms/Broken.json", "{not json");
    // The brackets balance, so only the depth can be the reason to refuse this file.
    Write("ro/GameMain/UI/UIForms/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    Write("ro/GameMain/Sounds/beep.xyz", "?");
    // "ro" stands for the files shipped with the game, "rw" for what an update downloads. Nothing
    // is written to "rw" here, so a file found there later came from the manager.
    manager.SetReadOnlyPath((root / "ro").string());
    manager.SetReadWritePath((root / "rw").string());
  }
  void Write(const std::string& relative, const std::string& bytes) {
    fs::path p = root / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Loads are served inside Update, so no callback can be expected before this is called.
  void Frame() { manager.Update(0.1f, 0.1f); }

  // Declared before the manager and therefore destroyed after it, so the folder outlasts its user.
  TempDir root{"fw_resource"};
  fw::ResourceManager manager;
};

struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string error;
  // Starts as Success, so a failure test passes its status check only if the callback has really
  // set it.
  fw::LoadResourceStatus status = fw::LoadResourceStatus::Success;
  fw::AssetPtr asset;
  void* userData = nullptr;
};

// The callbacks keep a reference to the Outcome, which must therefore live until the load has been
// answered.
fw::LoadAssetCallbacks Record(Outcome& o) {
  fw::LoadAssetCallbacks c;
  c.success = [&o](const std::string&, const fw::AssetPtr& a, float, void* u) {
    ++o.successes;
    o.asset = a;
    o.userData = u;
  };
  c.failure = [&o](const std::string&, fw::LoadResourceStatus s, const std::string& e, void* u) {
    ++o.failures;
    o.status = s;
    o.error = e;
    o.userData = u;
  };
  return c;
}

TEST(AssetPath, RefusesNamesThatLeaveTheAssetFolder) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {{"GameMain/UI/a.json", true},
               {"../etc/passwd", false},
               {"GameMain/../../x", false},
               {"/etc/passwd", false},
               {"C:/x", false},
               {"GameMain\\a.json", false},
               {"GameMain//a.json", false},
               {"", false},
               {"GameMain/./a", false}};
  for (const auto& c : cases) EXPECT_EQ(fw::AssetPath::IsSafeRelative(c.name), c.safe) << c.name;
  std::string error;
  // Asset names carry an "Assets/" prefix that is not part of the path on disk. A name without it
  // is refused with an empty result, as the last check shows.
  EXPECT_EQ(fw::AssetPath::ToRelative("Assets/GameMain/UI/a.json"), "GameMain/UI/a.json");
  EXPECT_EQ(fw::AssetPath::ToRelative("Assets/../secret.json", &error), "");
  EXPECT_NE(error.find("Assets/../secret.json"), std::string::npos);
  EXPECT_EQ(fw::AssetPath::ToRelative("GameMain/a.json", &error), "");
}

TEST_F(ResourceFixture, LoadsCompleteOnALaterFrameNeverInsideTheCall) {
  Outcome json, text;
  int mine = 0;
  manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", 0, Record(json), &mine);
  manager.LoadAsset("Assets/GameMain/Configs/DefaultConfig.txt", Record(text));
  EXPECT_EQ(json.successes + text.successes, 0);
  Frame();
  ASSERT_EQ(json.successes, 1);
  ASSERT_EQ(text.successes, 1);
  EXPECT_EQ(json.userData, &mine);
  // The extension decides the class of the asset: .json arrives parsed, .txt as plain bytes.
  ASSERT_NE(json.asset->As<fw::JsonAsset>(), nullptr);
  EXPECT_EQ(json.asset->As<fw::JsonAsset>()->json()["name"], "Form");
  EXPECT_EQ(text.asset->As<fw::BytesAsset>()->text(), "a=1");

  // Even a cached asset, and a load asked from inside a callback, arrive a frame later.
  Outcome again, nested;
  fw::LoadAssetCallbacks chain = Record(again);
  // Replaces the recording success callback with one that asks for another load while the manager
  // is still serving this one. That load must wait for the next frame, so a chain of such requests
  // cannot keep a single frame busy forever.
  chain.success = [&](const std::string&, const fw::AssetPtr&, float, void*) {
    ++again.successes;
    manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", Record(nested));
  };
  manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", chain);
  EXPECT_EQ(again.successes, 0);
  Frame();
  EXPECT_EQ(again.successes, 1);
  EXPECT_EQ(nested.successes, 0);
  Frame();
  EXPECT_EQ(nested.successes, 1);
}

TEST_F(ResourceFixture, FailuresNameThePathAndTheirKind) {
  struct Case {
    const char* asset;
    fw::LoadResourceStatus status;
    const char* inMessage;
    // Unknown accepts whatever kind the file has. With another value the load fails if the file's
    // kind differs: DefaultConfig.txt exists and is readable, but it is not the Json asked for.
    fw::AssetKind expected;
  } cases[] = {
      {"Assets/GameMain/UI/UIForms/Missing.json", fw::LoadResourceStatus::NotExist,
       "GameMain/UI/UIForms/Missing.json", fw::AssetKind::Unknown},
      {"Assets/GameMain/UI/UIForms/Broken.json", fw::LoadResourceStatus::AssetError,
       "GameMain/UI/UIForms/Broken.json", fw::AssetKind::Unknown},
      {"Assets/GameMain/UI/UIForms/Deep.json", fw::LoadResourceStatus::AssetError, "nests too deep",
       fw::AssetKind::Unknown},
      {"Assets/GameMain/Sounds/beep.xyz", fw::LoadResourceStatus::TypeError,
       "GameMain/Sounds/beep.xyz", fw::AssetKind::Unknown},
      {"Assets/GameMain/Configs/DefaultConfig.txt", fw::LoadResourceStatus::TypeError,
       "Assets/GameMain/Configs/DefaultConfig.txt", fw::AssetKind::Json},
      {"Assets/../../etc/passwd.txt", fw::LoadResourceStatus::NotExist,
       "Assets/../../etc/passwd.txt", fw::AssetKind::Unknown},
  };
  for (const auto& c : cases) {
    // A new Outcome for each row keeps the count of failures at one.
    Outcome o;
    manager.LoadAsset(c.asset, 0, Record(o), {}, c.expected);
    Frame();
    EXPECT_EQ(o.failures, 1) << c.asset;
    EXPECT_EQ(o.status, c.status) << c.asset;
    EXPECT_NE(o.error.find(c.inMessage), std::string::npos) << o.error;
  }
  // With no failure callback the failure is logged with the path.
  fw::LogCapture capture;
  manager.LoadAsset("Assets/GameMain/Nothing.json", fw::LoadAssetCallbacks{});
  Frame();
  EXPECT_TRUE(capture.Contains(fw::LogLevel::Error, "GameMain/Nothing.json"));
}

TEST_F(ResourceFixture, HigherPrioritiesAreServedFirstAndUnloadDropsAfterTheLastLoad) {
  std::vector<int> order;
  // Asked for in the order 0, 5, 1 within one frame, and served as 5, 1, 0.
  for (int p : {0, 5, 1}) {
    fw::LoadAssetCallbacks c;
    // The priority is captured by value, since the loop variable is gone by the time the callback
    // runs.
    c.success = [&order, p](const std::string&, const fw::AssetPtr&, float, void*) {
      order.push_back(p);
    };
    manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", p, c);
  }
  Frame();
  EXPECT_EQ(order, (std::vector<int>{5, 1, 0}));
  // Three loads of one path share a single cached asset.
  EXPECT_EQ(manager.loadedAssetCount(), 1u);
  Outcome o;
  manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", Record(o));
  Frame();
  // Each load counts as one use. Three from the loop and one more make four, so three unloads
  // leave the asset in place and the fourth drops it.
  for (int i = 0; i < 3; ++i) manager.UnloadAsset(o.asset);
  EXPECT_EQ(manager.loadedAssetCount(), 1u);
  manager.UnloadAsset(o.asset);
  EXPECT_EQ(manager.loadedAssetCount(), 0u);
}

TEST_F(ResourceFixture, InitResourcesCompletesOnALaterFrame) {
  bool done = false;
  manager.InitResources([&] { done = true; });
  EXPECT_FALSE(done);
  Frame();
  EXPECT_TRUE(done);
}

// Serves files from a table; answers arrive at the fetcher's next update.
class TableFetcher : public fw::ResourceFetcher {
 public:
  std::map<std::string, std::string> files;
  std::vector<std::string> asked;
  // Only notes the request. Answering here would call back into the manager while it is still
  // making the call.
  void Fetch(const std::string& uri, Progress progress, Done done) override {
    asked.push_back(uri);
    queued_.push_back({uri, std::move(done)});
  }
  void Update() override {
    // Takes the queue away before answering, because a callback may ask for a file again, as a
    // retry does. That would add to the very list being walked and could invalidate the loop.
    auto queued = std::move(queued_);
    queued_.clear();
    for (auto& [uri, done] : queued) {
      // Looked up when answering, not when asked, so a test may change the table up to that
      // moment.
      auto it = files.find(uri);
      if (it == files.end())
        done(false, {}, "404 for '" + uri + "'");
      else
        done(true, it->second, {});
    }
  }

 private:
  std::vector<std::pair<std::string, Done>> queued_;
};

class UpdatableFixture : public ResourceFixture {
 protected:
  void SetUp() override {
    // The base must run first, as it writes the shipped files and sets the folders.
    ResourceFixture::SetUp();
    manager.SetResourceMode(fw::ResourceMode::Updatable);
    manager.SetFetcher(&fetcher);
    manager.SetUpdatePrefixUri("https://updates.example\\res\\");
  }
  // Publishes a version list naming the given files (name -> served bytes, listed bytes).
  std::string Publish(
      int version,
      const std::vector<std::tuple<std::string, std::string, std::string>>& resources) {
    fw::VersionList list;
    list.internalResourceVersion = version;
    for (const auto& [name, served, listed] : resources) {
      // Length and hash come from the listed bytes, while the fetcher gets the served ones. A test
      // that passes two different texts thus makes a download that does not match its list. All
      // resources go into group "0".
      list.resources.push_back({name, int64_t(listed.size()), fw::Crc32(listed), version, {"0"}});
      fetcher.files["https://updates.example/res/" + name] = served;
    }
    std::string text = list.Serialize();
    fetcher.files["https://updates.example/res/version_list.json"] = text;
    // The caller needs the exact text to work out the length and hash it must announce for the
    // list itself.
    return text;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  TableFetcher fetcher;
};

TEST_F(UpdatableFixture, DownloadsAreCheckedByLengthAndHashBeforeUse) {
  // "tampered" and "original" are both 8 bytes long, so the length check lets the bad file through
  // and only the hash can catch it.
  std::string list =
      Publish(7, {{"GameMain/UI/UIForms/Form.json", R"({"name":"New"})", R"({"name":"New"})"},
                  {"GameMain/Configs/Bad.txt", "tampered", "original"}});
  // A fresh manager has no saved list to compare with version 7, so it asks for an update.
  EXPECT_EQ(fw::ResourceManager().CheckVersionList(7), fw::CheckVersionListResult::NeedUpdate);
  EXPECT_EQ(manager.updatePrefixUri(), "https://updates.example/res");

  std::string savedPath;
  // The hash is unsigned, and the cast to int32_t keeps its bits even where the value turns
  // negative.
  manager.UpdateVersionList(
      int64_t(list.size()), int32_t(fw::Crc32(list)), 0, 0,
      {[&](const std::string& path, const std::string&) { savedPath = path; }, nullptr});
  Frames(2);
  ASSERT_FALSE(savedPath.empty());
  EXPECT_EQ(manager.CheckVersionList(7), fw::CheckVersionListResult::Updated);

  int updateCount = -1;
  // Both resources need an update. Form.json is among the shipped files, but its content differs
  // from what the list announces.
  manager.CheckResources([&](int, int, int count, int64_t, int64_t) { updateCount = count; });
  Frame();
  EXPECT_EQ(updateCount, 2);
  ASSERT_NE(manager.GetResourceGroup("0"), nullptr);
  EXPECT_FALSE(manager.GetResourceGroup("0")->Ready());

  std::vector<std::string> succeeded, failed;
  std::vector<int> retries;
  fw::ResourceUpdateListener listener;
  listener.success = [&](const std::string& name, const std::string&, const std::string&, int64_t,
                         int64_t) { succeeded.push_back(name); };
  listener.failure = [&](const std::string& name, const std::string&, int retry, int,
                         const std::string& error) {
    failed.push_back(error);
    retries.push_back(retry);
  };
  manager.SetUpdateListener(listener);
  bool finished = false, success = true;
  // Completion is reported once the group has nothing left to try, with false if any of its files
  // failed.
  manager.UpdateResources("0", [&](const fw::ResourceGroup&, bool ok) {
    finished = true;
    success = ok;
  });
  Frames(20);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(success);
  EXPECT_EQ(succeeded, (std::vector<std::string>{"GameMain/UI/UIForms/Form.json"}));
  // Only Bad.txt fails, and it does so on three attempts before the manager gives up; Form.json
  // succeeds at once.
  EXPECT_EQ(retries, (std::vector<int>{1, 2, 3}));
  ASSERT_FALSE(failed.empty());
  EXPECT_NE(failed[0].find("GameMain/Configs/Bad.txt"), std::string::npos);
  // The refused bytes must not stay under the resource's name, where a later load would find them.
  EXPECT_FALSE(fs::exists(root / "rw/GameMain/Configs/Bad.txt"));
  // One of the two is ready, so the good file counts even though the group's update has failed.
  EXPECT_EQ(manager.GetResourceGroup("0")->readyCount, 1);

  // The checked download is what loads now; the refused one still reads the shipped file.
  Outcome form;
  manager.LoadAsset("Assets/GameMain/UI/UIForms/Form.json", Record(form));
  Frame();
  ASSERT_EQ(form.successes, 1);
  EXPECT_EQ(form.asset->As<fw::JsonAsset>()->json()["name"], "New");
}

TEST_F(UpdatableFixture, AVersionListWithAWrongHashOrAnEscapingNameIsRefused) {
  std::string list = Publish(2, {{"GameMain/a.txt", "a", "a"}});
  std::string error;
  // The announced length is right and the hash is off by one, so the refusal must come from the
  // hash.
  manager.UpdateVersionList(
      int64_t(list.size()), int32_t(fw::Crc32(list) + 1), 0, 0,
      {nullptr, [&](const std::string&, const std::string& e) { error = e; }});
  Frames(2);
  EXPECT_NE(error.find("hash"), std::string::npos) << error;
  // A refused list is not saved either; otherwise a later check could take it for a valid one.
  EXPECT_FALSE(fs::exists(root / "rw/version_list.json"));

  for (const char* name : {"../../outside.txt", "/etc/passwd"}) {
    // Written by hand, with its own true length and hash passed along below, so the list gets
    // through those checks and only the resource name can stop it.
    std::string evil = R"({"InternalResourceVersion":2,"Resources":[{"Name":")" +
                       std::string(name) + R"(","Length":1,"Hash":0,"Groups":["0"]}]})";
    fetcher.files["https://updates.example/res/version_list.json"] = evil;
    // Emptied so that the message of an earlier round cannot satisfy this one.
    error.clear();
    manager.UpdateVersionList(
        int64_t(evil.size()), int32_t(fw::Crc32(evil)), 0, 0,
        {nullptr, [&](const std::string&, const std::string& e) { error = e; }});
    Frames(2);
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(root / "rw/version_list.json"));
  }
}

// Every member of a listed resource that is there but of the wrong kind fails the parse with its
// message; none throws past it. Nesting beyond the JSON limit is refused too.
TEST(VersionListTest, AResourceMemberOfTheWrongKindFailsTheParse) {
  // Adds the given members after a valid resource start and closes the brackets. The members must
  // begin with a comma, and an empty text leaves the resource with its three required members.
  auto listWith = [](const std::string& members) {
    return R"({"InternalResourceVersion": 2, "Resources": [{"Name": "GameMain/a.txt", "Length": 1, "Hash": 0)" +
           members + "}]}";
  };
  struct Case {
    std::string text;
    const char* error;  // "" when it parses
  };
  // The 'Version' rows fail in three ways: a text, a fraction, and a whole number too large for 32
  // bits. The last row has balanced brackets but nests 100000 deep.
  const Case cases[] = {
      {listWith(R"(, "Version": 3, "Groups": ["0"])"), ""},
      {listWith(""), ""},  // Version and Groups may be left out
      {listWith(R"(, "Version": "3")"), "Resource 'GameMain/a.txt' has no valid 'Version'."},
      {listWith(R"(, "Version": 2.5)"), "Resource 'GameMain/a.txt' has no valid 'Version'."},
      {listWith(R"(, "Version": 99999999999)"),
       "Resource 'GameMain/a.txt' has no valid 'Version'."},
      {listWith(R"(, "Groups": "0")"),
       "Resource 'GameMain/a.txt' has 'Groups' that are not a list."},
      {R"({"InternalResourceVersion": "2", "Resources": []})",
       "Version list has no integer 'InternalResourceVersion'."},
      {std::string(100000, '[') + std::string(100000, ']'), "Version list is not a JSON object."},
  };
  for (const Case& c : cases) {
    // Cut to 120 characters, since the last row is 200000 characters long.
    SCOPED_TRACE(c.text.substr(0, 120));
    std::string error;
    std::optional<fw::VersionList> list;
    ASSERT_NO_THROW(list = fw::VersionList::Parse(c.text, &error));
    // An empty expected message means that the text parses, so a result must be there exactly when
    // the message is empty.
    EXPECT_EQ(list.has_value(), !*c.error);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_asset_provider.h"

namespace {

TEST_F(ResourceFixture, TheTemplateProviderFindsTemplatesAndSpritesByAtlas) {
  // The content does not matter, because the decoder below ignores it. The file only has to exist
  // for the manager to call the decoder.
  Write("ro/GameMain/Res/Atlas/UIMainForm.atlas", "{}");
  int atlasLoads = 0;
  manager.decoders().Register(
      "atlas", fw::AssetKind::Atlas,
      [&](const std::string& name, const std::string&, std::string&) -> fw::AssetPtr {
        ++atlasLoads;
        auto atlas = std::make_shared<eng::SpriteAtlas>("UIMainForm");
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = "btn";
        atlas->Add(sprite);
        return std::make_shared<fw::AtlasAsset>(name, fw::AssetKind::Atlas, atlas);
      });
  fw::ResourceAssetProvider provider(&manager);
  // The part of a sprite name before the slash takes the place of {0}: "UIMainForm/btn" leads to
  // UIMainForm.atlas, in which "btn" is then looked up.
  provider.SetSpriteAtlasPattern("Assets/GameMain/Res/Atlas/{0}.atlas");
  auto sprite = provider.Find<eng::Sprite>("UIMainForm/btn");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "btn");
  EXPECT_EQ(provider.Find<eng::Sprite>("UIMainForm/none"), nullptr);
  EXPECT_EQ(provider.Find<eng::Sprite>("Missing/btn"), nullptr);
  // Two lookups reached this atlas and the second used the loaded one. "Missing" has no file, so
  // its decoder never ran.
  EXPECT_EQ(atlasLoads, 1);                             // cached
  EXPECT_EQ(provider.Find<eng::Font>("any"), nullptr);  // no resolver for fonts

  // No frame runs between the request and the result: unlike LoadAsset, the provider must answer
  // within the call.
  auto doc = provider.FindTemplate("Assets/GameMain/UI/UIForms/Form.json");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ((*doc)["name"], "Form");
  EXPECT_EQ(provider.FindTemplate("Assets/GameMain/UI/UIForms/Nope.json"), nullptr);
}

}  // namespace

namespace {

// Gives textures for files whose name has "ok" in it, nothing for the rest.
class FakeLoader : public eng::AssetLoader {
 public:
  struct FakeTexture : eng::Texture {
    FakeTexture() : eng::Texture("fake", 4, 4, false) {}
  };
  eng::TexturePtr LoadTexture(const std::string& path, int, int) override {
    // The decision rests on the path alone, so the test files need no real image data.
    return path.find("ok") != std::string::npos ? std::make_shared<FakeTexture>() : nullptr;
  }
  eng::SpritePtr LoadSprite(const std::string&, eng::Vec2, float, int, int) override {
    return nullptr;
  }
  eng::SpriteAtlasPtr LoadAtlas(const std::string&) override { return nullptr; }
  eng::FontPtr LoadFont(const std::string&) override { return nullptr; }
  std::shared_ptr<eng::SoundClip> LoadSound(const std::string& path) override {
    // Sounds go through the engine's null audio, which lets the test get a clip for a file that
    // holds no real sound.
    return audio.LoadClip(path);
  }
  std::shared_ptr<eng::MusicClip> LoadMusic(const std::string&) override { return nullptr; }
  eng::NullAudio audio;
};

TEST_F(ResourceFixture, EngineKindsLoadThroughTheEngineLoaderByExtension) {
  FakeLoader loader;
  // The decoders are handed the loader and call it during later frames, so it must outlive the
  // loads.
  fw::RegisterEngineAssetDecoders(manager.decoders(), loader);
  Write("ro/GameMain/Res/ok.png", "png");
  Write("ro/GameMain/Res/bad.svg", "svg");
  Write("ro/GameMain/Sounds/hit.ogg", "ogg");
  // Kinds are looked up by extension without the dot, before any such file is loaded.
  EXPECT_EQ(manager.decoders().KindOf("svg"), fw::AssetKind::Texture);
  EXPECT_EQ(manager.decoders().KindOf("ttf"), fw::AssetKind::Font);
  EXPECT_EQ(manager.decoders().KindOf("atlas"), fw::AssetKind::Atlas);
  Outcome png, svg, ogg;
  manager.LoadAsset("Assets/GameMain/Res/ok.png", 0, Record(png), nullptr, fw::AssetKind::Texture);
  manager.LoadAsset("Assets/GameMain/Res/bad.svg", Record(svg));
  manager.LoadAsset("Assets/GameMain/Sounds/hit.ogg", Record(ogg));
  Frame();
  ASSERT_EQ(png.successes, 1);
  EXPECT_EQ(png.asset->As<fw::TextureAsset>()->value()->width(), 4);
  EXPECT_EQ(svg.failures, 1);
  // The loader returned nothing for this file. That must become a failure naming the path, not a
  // success with an empty asset.
  EXPECT_EQ(svg.status, fw::LoadResourceStatus::AssetError);
  EXPECT_NE(svg.error.find("GameMain/Res/bad.svg"), std::string::npos) << svg.error;
  ASSERT_EQ(ogg.successes, 1);
  EXPECT_EQ(ogg.asset->kind(), fw::AssetKind::Sound);
}

}  // namespace

// A kind read in the background: the test says when each file's read has finished.
struct FakeBackground {
  std::vector<std::string> started;
  // Keyed by file name without its folder. Asking for a name that is not there yet adds it as
  // false, so a read counts as unfinished until the test says otherwise.
  std::map<std::string, bool> done;
  fw::AssetPrefetch Prefetch() {
    // The first function is called to start a read, the second to ask whether it has finished.
    // Both refer to this object, which must outlive their use.
    return {
        [this](const std::string& path) { started.push_back(fs::path(path).filename().string()); },
        [this](const std::string& path) { return done[fs::path(path).filename().string()]; }};
  }
};

class PacingFixture : public ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    for (const char* name : {"a", "b", "c", "d"})
      Write(std::string("ro/GameMain/Res/") + name + ".pix", name);
    manager.decoders().Register(
        "pix", fw::AssetKind::Bytes,
        [this](const std::string& name, const std::string&, std::string&) -> fw::AssetPtr {
          // Noted when the decoder runs, so the list gives the order in which loads are served,
          // not the order of their requests.
          served.push_back(fs::path(name).stem().string());
          return std::make_shared<fw::BytesAsset>(name, std::string());
        },
        background.Prefetch());
  }
  void LoadAll() {
    for (const char* name : {"a", "b", "c", "d"})
      manager.LoadAsset(std::string("Assets/GameMain/Res/") + name + ".pix",
                        fw::LoadAssetCallbacks{});
  }
  FakeBackground background;
  std::vector<std::string> served;
};

TEST_F(PacingFixture, BackgroundReadsStartWhenAskedAndTheirLoadsWaitForThem) {
  LoadAll();
  // No frame has run yet: the reads begin with the LoadAsset calls themselves, in the order asked.
  EXPECT_EQ(background.started, (std::vector<std::string>{"a.pix", "b.pix", "c.pix", "d.pix"}));
  background.done["b.pix"] = background.done["d.pix"] = true;
  Frame();
  EXPECT_EQ(served, (std::vector<std::string>{"b", "d"}))
      << "what is read is served, the rest waits";
  background.done["a.pix"] = background.done["c.pix"] = true;
  Frame();
  // Once ready, a and c are served in the order they were asked for, behind the two that overtook
  // them.
  EXPECT_EQ(served, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(PacingFixture, ALoadLimitSpreadsTheLoadsOverFramesInOrder) {
  // Waiting for the background keeps the order whatever finishes first: the same frames every run.
  manager.SetPacing({0, 3, true});
  LoadAll();
  // Only the last file is marked as read, yet a, b and c are served first and d has to wait for
  // the second frame. With overtaking allowed, d would have come first.
  background.done["d.pix"] = true;
  Frame();
  EXPECT_EQ(served, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(manager.loadingAssetCount(), 1u);
  Frame();
  EXPECT_EQ(served, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(PacingFixture, ATimeBudgetStillServesOneLoadAFrame) {
  // All reads are finished beforehand, so the time budget is the only thing left that can hold a
  // load back.
  for (const char* name : {"a.pix", "b.pix", "c.pix", "d.pix"}) background.done[name] = true;
  // A budget this small is used up by the first load of a frame. One load must still get through
  // each time, or the queue would never empty. The 0 sets no limit on the number of loads.
  manager.SetPacing({1e-12, 0, false});
  LoadAll();
  for (size_t frame = 1; frame <= 4; ++frame) {
    Frame();
    EXPECT_EQ(served.size(), frame);
  }
  EXPECT_EQ(served, (std::vector<std::string>{"a", "b", "c", "d"}));
}
