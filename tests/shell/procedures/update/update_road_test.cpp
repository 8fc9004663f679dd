// The version and resource update road against a server on 127.0.0.1: version information, the
// version list and the resources of group "0", each download checked before it is used.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_driver.h"
#include "framework/core/framework_module.h"
#include "framework/download/download_manager.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/resource/crc32.h"
#include "framework/resource/resource_component.h"
#include "framework/resource/resource_manager.h"
#include "framework/resource/version_list.h"
#include "framework/webrequest/web_request_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/forms/startup_forms.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "shell/procedures/update/platform_path.h"
#include "shell/procedures/update/procedure_check_resources.h"
#include "shell/procedures/update/procedure_check_version.h"
#include "shell/procedures/update/procedure_update_resources.h"
#include "shell/procedures/update/procedure_update_version.h"
#include "support/loopback_http_server.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace Ombrel;

// Serves fixed bodies by path (404 otherwise); the paths asked for are kept.
class FileServer {
 public:
  std::string Root() const { return http_.Root(); }
  void Put(const std::string& path, std::string body) {
    // Answer takes the same lock, so a body can be added or replaced while the server is
    // answering.
    std::lock_guard<std::mutex> lock(mutex_);
    files_[path] = std::move(body);
  }
  std::vector<std::string> Requested() {
    std::vector<std::string> paths;
    for (const auto& r : http_.Requests()) paths.push_back(r.path);
    return paths;
  }

 private:
  // The path must equal one given to Put, character for character; a file that no test has put
  // gives 404 instead of an empty 200, so the client sees it as a failed fetch.
  std::optional<std::string> Answer(const testsupport::LoopbackHttpServer::Request& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(r.path);
    return it == files_.end() ? testsupport::HttpReply(404, "Not Found", "")
                              : testsupport::HttpReply(200, "OK", it->second);
  }
  std::mutex mutex_;
  std::map<std::string, std::string> files_;
  // Declared last, so it is built after mutex_ and files_ and destroyed before them. Its handler
  // uses both, and a request must never find them gone.
  testsupport::LoopbackHttpServer http_{
      [this](const testsupport::LoopbackHttpServer::Request& r) { return Answer(r); }};
};

// The end of the road in these tests: entering it only counts, and it asks for no further change,
// so the procedure manager stays here once the update has finished.
class FakePreload : public fw::ProcedureBase {
 public:
  // One count for the whole class, so a test can read it without a pointer to the object. It
  // outlives each test, which is why SetUp sets it back to 0.
  static inline int entries = 0;

 protected:
  void OnEnter(fw::ProcedureOwner&) override { ++entries; }
};

// Wires the real procedures, resource manager and download manager to a local server and a
// temporary directory. A test publishes what the server offers, writes local files if it needs
// them, starts ProcedureCheckVersion and then runs frames until the road reaches the state it
// waits for.
class UpdateRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakePreload::entries = 0;
    fs::create_directories(root / "assets" / "GameMain");
    fw::Paths::SetUserDataDir((root / "user").string());
    fw::ClassRegistry::Register<ProcedureCheckVersion>("Ombrel.ProcedureCheckVersion");
    fw::ClassRegistry::Register<ProcedureUpdateVersion>("Ombrel.ProcedureUpdateVersion");
    fw::ClassRegistry::Register<ProcedureCheckResources>("Ombrel.ProcedureCheckResources");
    fw::ClassRegistry::Register<ProcedureUpdateResources>("Ombrel.ProcedureUpdateResources");
    // FakePreload is registered under the preload step's name, so a lookup of that name yields the
    // counting class.
    fw::ClassRegistry::Register<FakePreload>("Ombrel.ProcedurePreload");
    // The form template further down names its component "UIUpdateResourceForm" by text, so the
    // startup form components are registered before any form is made from it.
    RegisterStartupFormComponents();

    // Both paths lie under this test's own temporary directory, so files written by one test are
    // not seen by the next.
    resources().SetReadOnlyPath((root / "assets").string());
    resources().SetReadWritePath((root / "user" / "Resources").string());
    resources().SetFetcher(&fw::ModuleRegistry::Get<fw::DownloadManager>());
    // Keeps the number of tries low, so a resource that fails each time comes to its final error
    // well inside RunUntil's time limit.
    resources().updateRetryCount = 1;

    auto* o = world.CreateObject("GameFramework");
    GameEntry::Event = o->AddComponent<fw::EventComponent>();
    GameEntry::Resource = o->AddComponent<fw::ResourceComponent>();
    GameEntry::Resource->resourceModeSetting = fw::ResourceMode::Updatable;
    GameEntry::WebRequest = o->AddComponent<fw::WebRequestComponent>();
    GameEntry::BuiltinData = o->AddComponent<BuiltinDataComponent>();
    resources().SetResourceMode(fw::ResourceMode::Updatable);
    // The {0} in the address is filled with the platform's path name; on Linux that gives
    // "/version/Linux.json", the path Publish serves. The text has to be in place before
    // InitBuildInfo reads it.
    GameEntry::BuiltinData->m_BuildInfoTextAsset =
        R"({"GameVersion": "1.0.0", "InternalGameVersion": 1, "CheckVersionUrl": ")" +
        server.Root() + R"(/version/{0}.json"})";
    GameEntry::BuiltinData->InitBuildInfo();
    GameEntry::BuiltinData->m_UpdateResourceFormTemplate.assetPath =
        "Assets/GameMain/Launcher/UIUpdateResourceForm.json";
    // The smallest form document that works here: one object with the form component and no slider
    // or text below it.
    GameEntry::BuiltinData->m_UpdateResourceFormTemplate.document =
        std::make_shared<nlohmann::json>(nlohmann::json::parse(
            R"({"root": {"name": "Screen", "components": [{"type": "UIUpdateResourceForm"}]}})"));

    // The order here does not choose where the road begins; each test names its first procedure in
    // StartProcedure.
    std::vector<std::unique_ptr<fw::ProcedureBase>> list;
    list.push_back(std::make_unique<ProcedureCheckVersion>());
    list.push_back(std::make_unique<ProcedureUpdateVersion>());
    list.push_back(std::make_unique<ProcedureCheckResources>());
    list.push_back(std::make_unique<ProcedureUpdateResources>());
    list.push_back(std::make_unique<FakePreload>());
    procedures().Initialize(std::move(list));
  }
  void TearDown() override {
    // The modules shut down while the world and its components still exist, because the fixture's
    // members are destroyed only after TearDown. The GameEntry pointers are cleared next, or they
    // would point into a destroyed world when another test begins.
    fw::ModuleRegistry::ShutdownAll();
    GameEntry::Event = nullptr;
    GameEntry::Resource = nullptr;
    GameEntry::WebRequest = nullptr;
    GameEntry::BuiltinData = nullptr;
  }
  static fw::ResourceManager& resources() { return fw::ModuleRegistry::Get<fw::ResourceManager>(); }
  static fw::ProcedureManager& procedures() {
    return fw::ModuleRegistry::Get<fw::ProcedureManager>();
  }
  template <class T>
  bool In() {
    // Compares the exact dynamic type, so a class derived from T does not count. With no current
    // procedure the answer is false.
    auto* p = procedures().CurrentProcedure();
    return p && typeid(*p) == typeid(T);
  }
  // Frames until done() or about ten seconds.
  template <class Done>
  bool RunUntil(Done done) {
    // done() is asked before the first frame, so a condition that already holds runs no frame at
    // all. The sleep gives the network real time to work: 2000 frames of 5 ms are the ten seconds,
    // while the modules are told 1/60 s each time.
    for (int i = 0; i < 2000; ++i) {
      if (done()) return true;
      fw::ModuleRegistry::Update(1 / 60.f, 1 / 60.f);
      world.FlushDestroyed();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked once more, since the last frame may have been the one that fulfilled it.
    return done();
  }
  void RunFor(int frames) {
    // The condition counts down as it is asked: with 10 it sees 10, 9, down to 1 and a frame
    // follows each, then sees 0 and stops, which makes ten frames. More than 2000 would be cut off
    // by RunUntil's own limit.
    RunUntil([&] { return frames-- <= 0; });
  }

  // The server's version information for resource version `version` and the list it names.
  void Publish(int version, const std::string& list) {
    // The length and hash below are taken from this same text, so the list passes its download
    // check unless a test changes the body afterwards.
    server.Put("/update/version_list.json", list);
    // Doubled braces are literal ones for fmt. The list is served uncompressed, so its plain and
    // zip fields share the same values. The hash is written as a signed number: a CRC of
    // 0xFFFFFFFF appears as -1. The raw string keeps two backslashes, which JSON reads as one, so
    // the prefix arrives with a backslash before "update".
    std::string info = fmt::format(
        R"({{"ForceUpdateGame": true, "LatestGameVersion": "1.1.0", "InternalGameVersion": 2, "InternalResourceVersion": {0},
            "UpdatePrefixUri": "{1}\\update", "VersionListLength": {2}, "VersionListHashCode": {3},
            "VersionListZipLength": {2}, "VersionListZipHashCode": {3}}})",
        version, server.Root(), list.size(), static_cast<int32_t>(fw::Crc32(list)));
    server.Put("/version/Linux.json", info);
  }
  static std::string ListOf(int version, const std::string& name, const std::string& bytes,
                            uint32_t hash) {
    fw::VersionList list;
    // The list and its single resource carry the same version, and the resource belongs to group
    // "0", the group the road downloads. The length comes from the bytes, while the hash is
    // whatever the caller passes.
    list.internalResourceVersion = version;
    list.resources.push_back({name, static_cast<int64_t>(bytes.size()), hash, version, {"0"}});
    return list.Serialize();
  }
  fs::path ReadWrite() const { return root / "user" / "Resources"; }

  // Destroyed in reverse order after TearDown: the world and its components go first and the
  // server last.
  FileServer server;
  TempDir root{"ombrel_update"};
  eng::World world;
};

TEST_F(UpdateRoadTest, AnUpToDateListAndReadyResourcesGoStraightToThePreload) {
  const std::string bytes = "rows of the monster table";
  const std::string list = ListOf(3, "GameMain/DataTables/Monster.bytes", bytes, fw::Crc32(bytes));
  Publish(3, list);
  fs::create_directories(ReadWrite() / "GameMain" / "DataTables");
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // on disk before the first procedure looks at them.
  std::ofstream(ReadWrite() / "version_list.json") << list;
  std::ofstream(ReadWrite() / "GameMain" / "DataTables" / "Monster.bytes") << bytes;

  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(RunUntil([&] { return FakePreload::entries == 1; }));
  // The first pair comes from Publish's version information, the second from the build info that
  // SetUp wrote.
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Info,
                   "Latest game version is '1.1.0 (2)', local game version is '1.0.0 (1)'."));
  EXPECT_TRUE(log.Contains(
      fw::LogLevel::Info,
      "Check resources complete, '0' resources need to update,  unzip length is '0'."));
  EXPECT_EQ(resources().updatePrefixUri(), server.Root() + "/update")
      << "back slashes become forward slashes";
  // The forced-update flag changes nothing, and no list or resource was fetched.
  std::vector<std::string> asked = server.Requested();
  EXPECT_EQ(asked, std::vector<std::string>{"/version/Linux.json"});
}

// No local list exists here, so the road has to pass through all four procedures: version check,
// list update, resource check and resource download.
TEST_F(UpdateRoadTest, AStaleListIsFetchedAndTheResourcesOfGroupZeroDownloaded) {
  const std::string bytes = "new rows of the monster table";
  Publish(4, ListOf(4, "GameMain/DataTables/Monster.bytes", bytes, fw::Crc32(bytes)));
  server.Put("/update/GameMain/DataTables/Monster.bytes", bytes);

  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(
      RunUntil([&] { return In<ProcedureUpdateResources>() || FakePreload::entries == 1; }));
  auto* update = static_cast<ProcedureUpdateResources*>(procedures().CurrentProcedure());
  ASSERT_TRUE(RunUntil([&] { return FakePreload::entries == 1; }));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Update version list from '" + server.Root() +
                                                   "/update/version_list.json' success."));
  // The one resource counts with its full 29 bytes, since nothing of it is on disk yet.
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Info,
                   "Check resources complete, '1' resources need to update,  unzip length is '" +
                       std::to_string(bytes.size()) + "'."));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info,
                           "Update resource 'GameMain/DataTables/Monster.bytes' success."));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Update resources complete with no errors."));
  // Read after the road has moved on to FakePreload. The procedure still holds its finished entry,
  // so the sum is 29 of 29 bytes.
  EXPECT_FLOAT_EQ(update->Progress(), 1.0f);
  std::ifstream written(ReadWrite() / "GameMain" / "DataTables" / "Monster.bytes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), bytes);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

// A local list that is there but older than the server's is replaced, and what it no longer
// matches is downloaded.
TEST_F(UpdateRoadTest, AnOlderLocalListIsUpdatedWithItsResources) {
  const std::string oldBytes = "old rows";
  const std::string newBytes = "new rows of the monster table";
  fs::create_directories(ReadWrite() / "GameMain" / "DataTables");
  // The local list and the local file agree with each other at version 3, so it is the server's
  // version 4 that makes them out of date. The file then fails the new list on both length, 8
  // bytes against 29, and hash.
  std::ofstream(ReadWrite() / "version_list.json")
      << ListOf(3, "GameMain/DataTables/Monster.bytes", oldBytes, fw::Crc32(oldBytes));
  std::ofstream(ReadWrite() / "GameMain" / "DataTables" / "Monster.bytes") << oldBytes;
  const std::string list =
      ListOf(4, "GameMain/DataTables/Monster.bytes", newBytes, fw::Crc32(newBytes));
  Publish(4, list);
  server.Put("/update/GameMain/DataTables/Monster.bytes", newBytes);

  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(RunUntil([&] { return FakePreload::entries == 1; }));
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Update version list from '" + server.Root() +
                                                   "/update/version_list.json' success."));
  // Reading the list back from disk shows that the new one was saved and not just used in memory;
  // otherwise the next start would fetch it again.
  std::ifstream localList(ReadWrite() / "version_list.json");
  std::optional<fw::VersionList> local =
      fw::VersionList::Parse(std::string(std::istreambuf_iterator<char>(localList), {}), nullptr);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->internalResourceVersion, 4);
  // The new bytes must replace the old file as a whole, with nothing of "old rows" left over.
  std::ifstream written(ReadWrite() / "GameMain" / "DataTables" / "Monster.bytes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), newBytes);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);
}

TEST_F(UpdateRoadTest, AResourceWithAWrongHashIsRefusedAndTheRoadWaits) {
  const std::string bytes = "rows as the list promises";
  Publish(4, ListOf(4, "GameMain/DataTables/Monster.bytes", bytes, fw::Crc32(bytes)));
  // Both texts are 25 bytes long, so a check of the length alone would let this body through; the
  // CRC-32 has to tell them apart.
  server.Put("/update/GameMain/DataTables/Monster.bytes",
             "rows tampered on the way!");  // same length, other bytes

  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(RunUntil(
      [&] { return log.Contains(fw::LogLevel::Error, "Update resources complete with errors."); }));
  // Ten more frames after the error give the road the chance to move on, so that the checks below
  // show it really stays.
  RunFor(10);
  EXPECT_TRUE(In<ProcedureUpdateResources>());
  EXPECT_EQ(FakePreload::entries, 0);
  // Bytes that fail the check must not remain under the resource's final name, where a later start
  // could take them for the real file.
  EXPECT_FALSE(fs::exists(ReadWrite() / "GameMain" / "DataTables" / "Monster.bytes"));
}

TEST_F(UpdateRoadTest, AListNamingAPathOutsideTheAssetsIsRefused) {
  const std::string bytes = "x";
  // Publish computes length and hash from this very list, so the download itself is in order and
  // the refusal can only come from the path inside it.
  Publish(4, ListOf(4, "../outside.txt", bytes, fw::Crc32(bytes)));
  // The body is on offer, so a missing file is not simply the result of the server having nothing
  // to send.
  server.Put("/update/../outside.txt", bytes);

  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(
      RunUntil([&] { return log.Contains(fw::LogLevel::Warning, "Update version list from '"); }));
  RunFor(10);
  EXPECT_TRUE(In<ProcedureUpdateVersion>());
  // From the read-write directory user/Resources, "../outside.txt" leads to this place one level
  // up.
  EXPECT_FALSE(fs::exists(root / "user" / "outside.txt"));
}

TEST_F(UpdateRoadTest, AnUnreadableVersionReplyIsLoggedAndWaits) {
  // The server answers 200, so the request succeeds and the failure comes from parsing the body as
  // JSON.
  server.Put("/version/Linux.json", "<html>maintenance</html>");
  fw::LogCapture log;
  procedures().StartProcedure<ProcedureCheckVersion>();
  ASSERT_TRUE(
      RunUntil([&] { return log.Contains(fw::LogLevel::Error, "Parse VersionInfo failure."); }));
  RunFor(10);
  EXPECT_TRUE(In<ProcedureCheckVersion>());
}

TEST(UpdateProgressTest, NothingToDownloadShowsZero) {
  ProcedureUpdateResources update;
  // With no entries the total is 0; the procedure has to answer 0 here, since 0 divided by 0 would
  // give NaN and the bar would show nonsense.
  EXPECT_EQ(update.Progress(), 0.0f);
  // An entry of length 0 leaves the total at 0, so the same case arises although the list is not
  // empty.
  update.m_UpdateLengthData.emplace_back("a", 0);
  EXPECT_EQ(update.Progress(), 0.0f);
  update.m_UpdateLengthData.emplace_back("b", 300);
  // Length is what has arrived so far: 0 of 0 for "a" and 100 of 300 for "b" make 100/300.
  update.m_UpdateLengthData.back().Length = 100;
  EXPECT_FLOAT_EQ(update.Progress(), 1.0f / 3.0f);
}

// The loading screen's bar follows the resource events; a failed try drops its entry, so its retry
// starts again from 0, and only the last try's failure is an error.
TEST(UpdateProgressTest, TheBarFollowsEachResourceAndARetryStartsFromZero) {
  eng::World world;
  eng::GameObject* object = world.CreateObject("UIUpdateResourceForm");
  auto* screen = object->AddComponent<UIUpdateResourceForm>();
  // The form is put together by hand, without a template, so the slider has to be set here for the
  // procedure to have a bar to move.
  screen->m_ProgressSlider = object->AddComponent<eng::ui::Slider>();
  ProcedureUpdateResources update;
  update.m_UpdateResourceForm = screen;
  fw::LogCapture log;
  // These helpers call the handlers directly with a null sender, so no event pool or frame is
  // needed and each effect can be checked right after the call.
  auto start = [&](const char* name, int64_t zip) {
    fw::ResourceUpdateStartEventArgs e;
    e.Name = name;
    e.CompressedLength = zip;
    update.OnResourceUpdateStart(nullptr, e);
  };
  auto changed = [&](const char* name, int64_t length) {
    fw::ResourceUpdateChangedEventArgs e;
    e.Name = name;
    e.CurrentLength = length;
    update.OnResourceUpdateChanged(nullptr, e);
  };
  auto failed = [&](const char* name, int retry, int total) {
    fw::ResourceUpdateFailureEventArgs e;
    e.Name = name;
    e.DownloadUri = "http://127.0.0.1/a";
    e.RetryCount = retry;
    e.TotalRetryCount = total;
    e.ErrorMessage = "timed out";
    update.OnResourceUpdateFailure(nullptr, e);
  };
  auto succeeded = [&](const char* name, int64_t zip) {
    fw::ResourceUpdateSuccessEventArgs e;
    e.Name = name;
    e.CompressedLength = zip;
    update.OnResourceUpdateSuccess(nullptr, e);
  };
  auto bar = [&] { return screen->m_ProgressSlider->value(); };

  // Two entries make a total of 400 bytes, against which the fractions below are measured.
  start("a", 100);
  start("b", 300);
  changed("a", 50);
  EXPECT_FLOAT_EQ(bar(), 50.f / 400.f);
  // Retry 0 of 1 means that another try follows, so the message is logged as information and not
  // as an error.
  failed("a", 0, 1);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info,
                           "Update resource 'a' failure from 'http://127.0.0.1/a' with error "
                           "message 'timed out', retry count '0'."));
  EXPECT_FLOAT_EQ(bar(), 0.f) << "a's entry is gone; b has nothing yet";
  start("a", 100);
  changed("a", 20);
  EXPECT_FLOAT_EQ(bar(), 20.f / 400.f) << "the retry counts from 0";
  // The second start is reported, but it still sets a's count back: the 20 bytes go and the bar
  // reads 0 of 400.
  start("a", 100);  // started again while it has an entry
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Update resource 'a' is invalid."));
  EXPECT_FLOAT_EQ(bar(), 0.f);
  // Success sets an entry to its full length even when no change event came before it, as with
  // "b", which goes from 0 straight to 300.
  succeeded("b", 300);
  succeeded("a", 100);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Info, "Update resource 'b' success."));
  EXPECT_FLOAT_EQ(bar(), 1.f);
  EXPECT_EQ(log.CountAt(fw::LogLevel::Error), 0u);

  // Retry 1 of 1 is the last try, hence an error. "c" was never started, so there is no entry to
  // drop and the bar stays full.
  failed("c", 1, 1);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error,
                           "Update resource 'c' failure from 'http://127.0.0.1/a' with error "
                           "message 'timed out', retry count '1'."));
  // A change for a name without an entry gives a warning and adds nothing to the sums.
  changed("d", 5);
  EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Update resource 'd' is invalid."));
  EXPECT_FLOAT_EQ(bar(), 1.f);
}

TEST(PlatformPathTest, EachKnownPlatformHasItsNameAndOthersNone) {
  // A null path means that no name is expected. WebGLPlayer stands for the platforms without one,
  // for which the caller gets an empty optional and not an empty string.
  struct Case {
    const char* platform;
    const char* path;
  } cases[] = {{"WindowsPlayer", "Windows"}, {"WindowsEditor", "Windows"}, {"OSXPlayer", "MacOS"},
               {"OSXEditor", "MacOS"},       {"IPhonePlayer", "IOS"},      {"Android", "Android"},
               {"LinuxPlayer", "Linux"},     {"WebGLPlayer", nullptr}};
  for (const Case& c : cases) {
    std::optional<std::string> path = PlatformPathFor(c.platform);
    if (c.path)
      EXPECT_EQ(path, std::optional<std::string>(c.path)) << c.platform;
    else
      EXPECT_FALSE(path) << c.platform;
  }
  // Ties the road tests to their server path: LinuxPlayer maps to "Linux", and Publish serves the
  // version information as Linux.json.
  EXPECT_EQ(BuildPlatformName(), "LinuxPlayer");
}

}  // namespace
