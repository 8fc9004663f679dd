#pragma once
// Asset reads of a framework reader (data tables, config, dictionaries), completed from the
// reader's update and never inside the request: a read starts at the first update after it was
// asked for and is reported no earlier than the update after that. Higher priorities start first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class AssetReadQueue {
 public:
  // ok, bytes (when ok), error (when not), seconds between start and report.
  using Done = std::function<void(bool ok, const std::string& bytes, const std::string& error,
                                  float duration)>;

  AssetReadQueue();
  ~AssetReadQueue();
  AssetReadQueue(const AssetReadQueue&) = delete;
  AssetReadQueue& operator=(const AssetReadQueue&) = delete;

  // Returns a serial; owner tags requests so they can be dropped together.
  int Enqueue(const std::string& assetName, int priority, const void* owner, Done done);
  void Update(float realElapseSeconds);
  // Forgets the requests of owner: their Done never runs.
  void Drop(const void* owner);
  void Clear();
  int Count() const { return static_cast<int>(requests_.size()); }

 private:
  struct Request {
    int serial;
    std::string assetName;
    int priority;
    const void* owner;
    Done done;
    bool started = false;
    bool finished = false;
    bool ok = false;
    std::string bytes;
    std::string error;
    double startedAt = 0;
    uint64_t startedAtUpdate = 0;
  };
  std::vector<std::unique_ptr<Request>> requests_;
  int nextSerial_ = 0;
  uint64_t updates_ = 0;
  double now_ = 0;
  std::shared_ptr<char> alive_;  // late reader callbacks check it
};

}  // namespace fw
