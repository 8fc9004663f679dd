/*
 * Checks the queue that decodes images on worker threads: jobs are started under a key and their
 * results taken once. The tests cover repeated and unknown keys, failed jobs, the limit on the
 * bytes held, and destruction with work left over.
 */
#include "platform/sdl_assets/image_decode_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

plat::DecodedImage Pixels(int w, int h) {
  plat::DecodedImage out;
  // RGBA32 takes 4 bytes per pixel, so a 16 by 16 image counts as 1024 bytes against the queue's
  // limit.
  out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  return out;
}

TEST(ImageDecodeQueue, ResultsAreTakenOnceAndUnknownKeysAreNotStarted) {
  plat::ImageDecodeQueue queue(2);
  // A key that was not started counts as done, so a caller polling for it does not wait forever.
  EXPECT_TRUE(queue.IsDone("never"));
  plat::DecodedImage out;
  EXPECT_FALSE(queue.Take("never", out));
  queue.Start("a", [] { return Pixels(4, 2); });
  queue.Start("a", [] { return Pixels(8, 8); });  // already queued: ignored
  ASSERT_TRUE(queue.Take("a", out));
  ASSERT_NE(out.surface, nullptr);
  // Width 4 shows that the first job was kept and the 8 by 8 one dropped.
  EXPECT_EQ(out.surface->w, 4);
  EXPECT_FALSE(queue.Has("a"));
  queue.Start("bad", [] {
    plat::DecodedImage failed;
    failed.error = "no such file";
    return failed;
  });
  // A failed job is still a result: Take returns true, with a null surface and the reason in
  // error.
  ASSERT_TRUE(queue.Take("bad", out));
  EXPECT_EQ(out.surface, nullptr);
  EXPECT_EQ(out.error, "no such file");
}

TEST(ImageDecodeQueue, HeldPixelsPauseTheWorkersAndATakeOfAWaitingJobRunsItAtOnce) {
  // Room for one 16 x 16 image: the second waits until the first is taken.
  plat::ImageDecodeQueue queue(1, 16 * 16 * 4);
  // Atomic because the jobs run both on the worker and on this thread.
  std::atomic<int> ran{0};
  for (const char* key : {"first", "second", "third"})
    queue.Start(key, [&ran] {
      ++ran;
      return Pixels(16, 16);
    });
  for (int i = 0; i < 500 && !queue.IsDone("first"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Gives the worker time to start the second job, if it wrongly would.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ran.load(), 1) << "the worker waits while the first image is held";
  plat::DecodedImage out;
  ASSERT_TRUE(queue.Take("third", out));  // not started: decoded by the caller, never a deadlock
  EXPECT_EQ(out.surface->w, 16);
  ASSERT_TRUE(queue.Take("first", out));
  ASSERT_TRUE(queue.Take("second", out));
  EXPECT_EQ(ran.load(), 3);
}

TEST(ImageDecodeQueue, JobsLeftAtTheEndAreDroppedWithoutLeaks) {
  plat::ImageDecodeQueue queue(1, 0);  // nothing may be held: only the first job ever runs
  for (int i = 0; i < 5; ++i) queue.Start("k" + std::to_string(i), [] { return Pixels(8, 8); });
}

}  // namespace
