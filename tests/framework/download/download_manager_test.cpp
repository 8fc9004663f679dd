/*
 * Runs the download manager against requests that must fail, so no server is needed. One test
 * hears the result through the callback given to Fetch, the other through a failure event on the
 * shared EventPool. Both results arrive only while frames are being run, so each test pumps the
 * module registry and then shuts it down.
 */
#include "framework/download/download_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "framework/download/download_events.h"
#include "framework/event/event_pool.h"
#include "support/temp_dir.h"

namespace {

void Frame() { fw::ModuleRegistry::Update(0.02f, 0.02f); }

// Runs frames until done or about five seconds of real time.
template <class F>
void FramesUntil(F done) {
  // The bound keeps a result that never comes from hanging the run. The loop ends the same way on
  // success and on timeout, so callers must check their condition again.
  for (int i = 0; i < 500 && !done(); ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(DownloadManager, FetchesFinishOnALaterFrameAndRefusedSchemesFail) {
  auto& downloads = fw::ModuleRegistry::Get<fw::DownloadManager>();
  // Starting from success and an empty error means the checks below pass only if the callback
  // wrote both.
  bool finished = false, ok = true;
  std::string error;
  downloads.Fetch("file:///etc/hostname", nullptr,
                  [&](bool success, std::string, const std::string& e) {
                    finished = true;
                    ok = success;
                    error = e;
                  });
  EXPECT_FALSE(finished);
  FramesUntil([&] { return finished; });
  EXPECT_TRUE(finished);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  // Shut down while the locals captured by reference still exist.
  fw::ModuleRegistry::ShutdownAll();
}

TEST(DownloadManager, AFailedDownloadReportsWithItsUserDataAndWritesNothing) {
  auto& downloads = fw::ModuleRegistry::Get<fw::DownloadManager>();
  TempDir dir("fw_download");
  std::string path = (dir / "refused.bin").string();
  // Only the address matters: it is both the handler's key and the user data expected back.
  int mine = 0;
  void* seen = nullptr;
  int failures = 0;
  fw::ModuleRegistry::Get<fw::EventPool>().Subscribe(
      fw::DownloadFailureEventArgs::EventId,
      fw::EventHandler::Keyed(&mine, 0, [&](void*, fw::GameEventArgs& e) {
        ++failures;
        seen = static_cast<fw::DownloadFailureEventArgs&>(e).UserData;
      }));
  int serial = downloads.AddDownload(path, "http://127.0.0.1:1/nothing",
                                     &mine);  // nothing listens on port 1
  EXPECT_GT(serial, 0);
  FramesUntil([&] { return failures > 0; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(seen, &mine);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(downloads.TotalDownloadCount(), 0);
  fw::ModuleRegistry::ShutdownAll();
}

}  // namespace
