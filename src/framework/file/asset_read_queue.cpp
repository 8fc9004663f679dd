/*
 * Holds asset read requests in one list, ordered by priority among those not yet started, and
 * moves them through waiting, started, finished and reported. Update starts the waiting reads,
 * then reports finished ones from earlier updates, so it must be called regularly for a Done to
 * run.
 */
#include "framework/file/asset_read_queue.h"

#include <algorithm>

#include "framework/core/guard.h"
#include "framework/file/asset_source.h"

namespace fw {

AssetReadQueue::AssetReadQueue() : alive_(std::make_shared<char>(0)) {}
AssetReadQueue::~AssetReadQueue() = default;

int AssetReadQueue::Enqueue(const std::string& assetName, int priority, const void* owner,
                            Done done) {
  auto r = std::make_unique<Request>();
  r->serial = ++nextSerial_;
  r->assetName = assetName;
  r->priority = priority;
  r->owner = owner;
  r->done = std::move(done);
  int serial = r->serial;
  // Equal priorities keep their arrival order: with 5 and 3 waiting, a new 5 goes between them.
  auto at = std::find_if(requests_.begin(), requests_.end(),
                         [&](auto& q) { return !q->started && q->priority < priority; });
  requests_.insert(at, std::move(r));
  return serial;
}

void AssetReadQueue::Update(float realElapseSeconds) {
  now_ += realElapseSeconds;
  ++updates_;
  // Start what was asked for before this update.
  std::vector<int> toStart;
  for (auto& r : requests_)
    if (!r->started) toStart.push_back(r->serial);
  // Serials are looked up afresh because starting a read may change requests_ and leave stored
  // iterators stale.
  for (int serial : toStart) {
    auto it = std::find_if(requests_.begin(), requests_.end(),
                           [&](auto& q) { return q->serial == serial; });
    if (it == requests_.end()) continue;
    Request& r = **it;
    r.started = true;
    r.startedAt = now_;
    r.startedAtUpdate = updates_;
    std::weak_ptr<char> alive = alive_;
    auto finish = [this, alive, serial](bool ok, std::string bytes, std::string error) {
      if (alive.expired()) return;
      for (auto& q : requests_)
        if (q->serial == serial && !q->finished) {
          q->finished = true;
          q->ok = ok;
          q->bytes = std::move(bytes);
          q->error = std::move(error);
        }
    };
    std::string name = r.assetName;
    // A read that throws is finished as failed, or it would stay in the list; an answer already
    // recorded is kept.
    if (!Guard("Asset read '" + name + "'", [&] { AssetSource::Read(name, r.priority, finish); }))
      finish(false, {}, "Reading '" + name + "' raised an exception.");
  }
  // Report what finished before this update.
  std::vector<std::unique_ptr<Request>> ready;
  for (auto it = requests_.begin(); it != requests_.end();) {
    // A read started in update 7 is reported in update 8 at the earliest, even if it was answered
    // at once.
    if ((*it)->finished && (*it)->startedAtUpdate < updates_) {
      ready.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  // The requests have left requests_ by now, so a Done may enqueue or clear without disturbing
  // this loop.
  for (auto& r : ready)
    Guard("Asset read completion '" + r->assetName + "'",
          [&] { r->done(r->ok, r->bytes, r->error, static_cast<float>(now_ - r->startedAt)); });
}

void AssetReadQueue::Drop(const void* owner) {
  requests_.erase(std::remove_if(requests_.begin(), requests_.end(),
                                 [&](auto& r) { return r->owner == owner; }),
                  requests_.end());
}

void AssetReadQueue::Clear() {
  // Replacing the token expires the weak pointers of reads in flight, whose late answers then
  // return at once.
  alive_ = std::make_shared<char>(0);
  requests_.clear();
}

}  // namespace fw
