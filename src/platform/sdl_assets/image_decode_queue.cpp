#include "platform/sdl_assets/image_decode_queue.h"

#include <algorithm>

namespace plat {

namespace {
size_t BytesOf(const DecodedImage& image) {
  return image.surface ? size_t(image.surface->pitch) * size_t(image.surface->h) : 0;
}
}  // namespace

ImageDecodeQueue::ImageDecodeQueue(int workers, size_t heldBytes) : heldLimit_(heldBytes) {
  if (workers <= 0) workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 4);
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

ImageDecodeQueue::~ImageDecodeQueue() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void ImageDecodeQueue::Start(const std::string& key, Job job) {
  {
    std::lock_guard lock(mutex_);
    if (entries_.count(key)) return;
    entries_[key].job = std::move(job);
    queue_.push_back(key);
  }
  wake_.notify_one();
}

bool ImageDecodeQueue::Has(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) != 0;
}

bool ImageDecodeQueue::IsDone(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  return it == entries_.end() || it->second.done;
}

void ImageDecodeQueue::RunNow(std::unique_lock<std::mutex>& lock, Entry& entry) {
  Job job = std::move(entry.job);
  entry.job = nullptr;
  lock.unlock();
  DecodedImage result = job();
  lock.lock();
  // Entries are erased only once done, so entry still stands (a map keeps its nodes in place).
  held_ += BytesOf(result);
  entry.result = std::move(result);
  entry.done = true;
  finished_.notify_all();
}

bool ImageDecodeQueue::Take(const std::string& key, DecodedImage& out) {
  std::unique_lock lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  Entry& entry = it->second;
  if (!entry.done && entry.job) {
    // Not started yet: the caller needs it now, so it decodes it itself.
    queue_.erase(std::remove(queue_.begin(), queue_.end(), key), queue_.end());
    RunNow(lock, entry);
  }
  // The lock is let go meanwhile: keep the entry (which stays put), not the iterator (which a
  // rehash would spoil).
  finished_.wait(lock, [&] { return entry.done; });
  held_ -= BytesOf(entry.result);
  out = std::move(entry.result);
  entries_.erase(key);
  lock.unlock();
  wake_.notify_all();
  return true;
}

void ImageDecodeQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return closing_ || (!queue_.empty() && held_ < heldLimit_); });
    if (closing_) return;
    std::string key = std::move(queue_.front());
    queue_.pop_front();
    RunNow(lock, entries_[key]);
  }
}

}  // namespace plat
