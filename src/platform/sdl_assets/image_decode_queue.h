#pragma once
// Decodes image files on worker threads ahead of their use. Only the decoding moves off the main
// thread: the surfaces are handed to the renderer by whoever takes them, on the main thread.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace plat {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What a job made: the pixels (null on failure, with error set) and, for an atlas, its document.
struct DecodedImage {
  SurfacePtr surface;
  nlohmann::json doc;
  std::string error;
};

class ImageDecodeQueue {
 public:
  using Job = std::function<DecodedImage()>;

  // workers 0: one less than the machine's cores, at least one and at most four. Decoded pixels
  // that nobody has taken yet are held up to heldBytes: past that the workers wait for a Take, so
  // a long list asked at once never holds all of its images twice (decoded and on the device).
  static constexpr size_t kDefaultHeldBytes = size_t(24) << 20;
  explicit ImageDecodeQueue(int workers = 0, size_t heldBytes = kDefaultHeldBytes);
  ~ImageDecodeQueue();  // drops the jobs not started, waits for the running ones
  ImageDecodeQueue(const ImageDecodeQueue&) = delete;
  ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

  // Queues job under key unless key is queued, running or done already.
  void Start(const std::string& key, Job job);
  bool Has(const std::string& key) const;
  // True when key's job has finished, or when no job was started for it.
  bool IsDone(const std::string& key) const;
  // Takes key's result, waiting for its job when it is still queued or running; false when no
  // job was started for key.
  bool Take(const std::string& key, DecodedImage& out);

 private:
  struct Entry {
    Job job;
    bool done = false;
    DecodedImage result;
  };
  void Work();
  void RunNow(std::unique_lock<std::mutex>& lock, Entry& entry);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, pixels were taken, or the queue is closing
  std::condition_variable finished_;  // a job finished
  std::unordered_map<std::string, Entry> entries_;
  std::deque<std::string> queue_;  // keys whose job has not started
  std::vector<std::thread> workers_;
  size_t heldLimit_;
  size_t held_ = 0;  // bytes of finished results not taken yet
  bool closing_ = false;
};

}  // namespace plat
