/*
 * Turns asset names into files, decodes those files, shares the results by name with a load count,
 * and downloads replacement resources for the updatable modes. LoadAsset queues a request that
 * Update later sorts and serves through ProcessLoad and Acquire, while LoadAssetNow goes straight
 * to Acquire. The update side has an order: UpdateVersionList stores the list, CheckResources
 * reads it and fills resourceReady_ and the groups, and UpdateResources then fetches what a group
 * lacks. Both sides meet in resourceReady_, which ResolveFile consults to choose between the
 * read-write and read-only folders. Progress depends on Update being called, since it advances the
 * clock, the fetcher, the deferred actions and the queue.
 */
#include "framework/resource/resource_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/core/guard.h"
#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"
#include "framework/resource/asset_path.h"
#include "framework/resource/crc32.h"

namespace fw {

const char* ResourceModeName(ResourceMode mode) {
  switch (mode) {
    case ResourceMode::Unspecified:
      return "Unspecified";
    case ResourceMode::Editor:
      return "Editor";
    case ResourceMode::Package:
      return "Package";
    case ResourceMode::Updatable:
      return "Updatable";
    case ResourceMode::UpdatableWhilePlaying:
      return "UpdatableWhilePlaying";
  }
  // Reached when the value is none of the listed enumerators, for example after a cast from an
  // integer.
  return "Unspecified";
}

const char* LoadResourceStatusName(LoadResourceStatus status) {
  switch (status) {
    case LoadResourceStatus::Success:
      return "Success";
    case LoadResourceStatus::NotExist:
      return "NotExist";
    case LoadResourceStatus::NotReady:
      return "NotReady";
    case LoadResourceStatus::DependencyError:
      return "DependencyError";
    case LoadResourceStatus::TypeError:
      return "TypeError";
    case LoadResourceStatus::AssetError:
      return "AssetError";
  }
  // A value outside the enumerators reads as the general asset failure, so log lines get a usable
  // word.
  return "AssetError";
}

ResourceManager::ResourceManager() = default;

const std::string& ResourceManager::readOnlyPath() const {
  return readOnlyPath_.empty() ? Paths::AssetsDir() : readOnlyPath_;
}

// A folder set explicitly wins; otherwise the result follows the user data folder and is empty
// while that is unset. Callers test for empty before they read or write there.
std::string ResourceManager::readWritePath() const {
  if (!readWritePath_.empty()) return readWritePath_;
  return Paths::UserDataDir().empty() ? std::string() : Paths::UserDataFile("Resources");
}
ResourceManager::~ResourceManager() = default;

// Queues work for Update, which takes the whole queue before running it. An action that defers
// another one therefore pushes it to the following update instead of extending the current loop.
void ResourceManager::Defer(std::function<void()> action) {
  deferred_.push_back(std::move(action));
}

void ResourceManager::InitResources(std::function<void()> onComplete) {
  Defer([onComplete = std::move(onComplete)] {
    if (onComplete) Guard("Init resources callback", onComplete);
  });
}

// An empty result means the name was refused by ToRelative, not that the file is missing;
// existence is left to the callers.
std::string ResourceManager::ResolveFile(const std::string& assetName, std::string* error) const {
  std::string relative = AssetPath::ToRelative(assetName, error);
  if (relative.empty()) return {};
  if ((mode_ == ResourceMode::Updatable || mode_ == ResourceMode::UpdatableWhilePlaying) &&
      !readWritePath().empty()) {
    // The key being present says the resource matched the version list, and its value says where:
    // true is the read-write folder, false the read-only one. Names that are absent also fall
    // through to the read-only folder, so before CheckResources has run everything resolves there.
    auto it = resourceReady_.find(relative);
    if (it != resourceReady_.end() && it->second) return AssetPath::Join(readWritePath(), relative);
  }
  return AssetPath::Join(readOnlyPath(), relative);
}

bool ResourceManager::HasAsset(const std::string& assetName) const {
  std::string path = ResolveFile(assetName);
  if (path.empty() || decoders_.KindOf(AssetPath::Extension(assetName)) == AssetKind::Unknown)
    return false;
  // The error_code overload reports a file system error as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Copies the request and stamps it with a rising order number and the current clock, which later
// give the tie-break and the reported duration. No callback is run here, even for a name that can
// not be resolved. userData is kept as a bare pointer, so what it points to must live until the
// callbacks have run.
void ResourceManager::LoadAsset(const std::string& assetName, int priority,
                                const LoadAssetCallbacks& callbacks, void* userData,
                                AssetKind expected) {
  pending_.push_back(
      PendingLoad{loadOrder_++, assetName, priority, callbacks, userData, expected, now_});
  StartPrefetch(assetName);
}

// Problems are passed over silently here: an unresolved name or a missing file just starts
// nothing, and Acquire reports it when the load is served.
void ResourceManager::StartPrefetch(const std::string& assetName) {
  if (loaded_.count(assetName)) return;
  const AssetPrefetch* prefetch = decoders_.FindPrefetch(AssetPath::Extension(assetName));
  if (!prefetch) return;
  std::string path = ResolveFile(assetName);
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) prefetch->start(path);
}

// True means there is nothing to wait for, which covers more than a finished read: cached assets,
// kinds without a prefetch or a ready test, and refused names. Those loads must go on to
// ProcessLoad, because a refused name held back here would never get its failure callback.
bool ResourceManager::IsPrefetchDone(const std::string& assetName) const {
  if (loaded_.count(assetName)) return true;
  const AssetPrefetch* prefetch = decoders_.FindPrefetch(AssetPath::Extension(assetName));
  if (!prefetch || !prefetch->ready) return true;
  std::string path = ResolveFile(assetName);
  return path.empty() || prefetch->ready(path);
}

void ResourceManager::UnloadAsset(const AssetPtr& asset) {
  if (!asset) {
    Log::Warning("Asset is invalid.");
    return;
  }
  // The pointer is compared as well as the name. After an asset has been dropped and loaded again,
  // an old pointer with the same name must not use up a load of the new one.
  auto it = loaded_.find(asset->name());
  if (it == loaded_.end() || it->second.asset != asset) {
    Log::Warning("Can not unload asset '{0}': it is not loaded.", asset->name());
    return;
  }
  // With two loads counted, the first unload leaves 1 and keeps the entry; the second reaches 0
  // and erases it, so the next load decodes the file again.
  if (--it->second.loads <= 0) loaded_.erase(it);
}

void ResourceManager::FailLoad(PendingLoad& load, LoadResourceStatus status,
                               const std::string& message) {
  if (load.callbacks.failure) {
    Guard("Load asset failure callback of '" + load.assetName + "'",
          [&] { load.callbacks.failure(load.assetName, status, message, load.userData); });
  } else {
    Log::Error("Load asset '{0}' failure ({1}): {2}", load.assetName,
               LoadResourceStatusName(status), message);
  }
}

// The shared path of queued and immediate loads. It takes the cached asset or decodes the file,
// checks the kind, and counts a load only after all of that has passed. On null, status and error
// are set and no load is counted, so the caller has nothing to unload.
AssetPtr ResourceManager::Acquire(const std::string& assetName, AssetKind expected,
                                  LoadResourceStatus& status, std::string& error) {
  AssetPtr asset;
  auto cached = loaded_.find(assetName);
  if (cached != loaded_.end()) {
    asset = cached->second.asset;
  } else {
    std::string path = ResolveFile(assetName, &error);
    if (path.empty()) {
      status = LoadResourceStatus::NotExist;
      return nullptr;
    }
    std::string extension = AssetPath::Extension(assetName);
    const AssetDecoder* decoder = decoders_.Find(extension);
    if (!decoder) {
      status = LoadResourceStatus::TypeError;
      error = "Asset file '" + path + "' has an extension '" + extension + "' of no known kind.";
      return nullptr;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      status = LoadResourceStatus::NotExist;
      error = "Can not find asset file '" + path + "'.";
      return nullptr;
    }
    Guard("Decode asset '" + path + "'", [&] { asset = (*decoder)(assetName, path, error); });
    if (!asset) {
      status = LoadResourceStatus::AssetError;
      // Keeps the decoder's own message when there is one and names the file otherwise, so a
      // failure always carries a text.
      if (error.empty()) error = "Can not load asset file '" + path + "'.";
      return nullptr;
    }
  }
  // Runs for cached assets too, since the same name may be asked for with a different expected
  // kind. A freshly decoded asset that fails here is not entered in loaded_, while a cached one
  // keeps its entry and count.
  if (expected != AssetKind::Unknown && asset->kind() != expected) {
    status = LoadResourceStatus::TypeError;
    error = "Asset '" + assetName + "' is " + AssetKindName(asset->kind()) + ", not the expected " +
            AssetKindName(expected) + ".";
    return nullptr;
  }
  // Creates the entry with zero loads on first use, so a first load ends at 1 and each further
  // load of the same name adds one.
  auto& entry = loaded_[assetName];
  entry.asset = asset;
  entry.loads += 1;
  status = LoadResourceStatus::Success;
  return asset;
}

AssetPtr ResourceManager::LoadAssetNow(const std::string& assetName, AssetKind expected,
                                       std::string* error) {
  LoadResourceStatus status;
  std::string message;
  AssetPtr asset = Acquire(assetName, expected, status, message);
  if (!asset && error) *error = message;
  return asset;
}

namespace {

// The nested templates a template or scene names ({"template": "Assets/..."}), in document
// order, each once: what it depends on.
void CollectTemplates(const nlohmann::json& node, std::vector<std::string>& out) {
  // A node's own template is added before those of its children. The walk goes into every member,
  // so templates nested at any depth are found. It reads this one document and does not open the
  // templates it names.
  if (node.is_object()) {
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
      std::string path = it->get<std::string>();
      if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    }
    for (const auto& item : node.items()) CollectTemplates(item.value(), out);
  } else if (node.is_array()) {
    for (const auto& value : node) CollectTemplates(value, out);
  }
}

}  // namespace

void ResourceManager::ProcessLoad(PendingLoad& load) {
  // Measured on the manager's clock from the request to this update: asked at 2.0 and served at
  // 2.5 gives 0.5. The decoding done below is not part of it.
  float duration = float(now_ - load.requestedAt);
  LoadResourceStatus status;
  std::string error;
  AssetPtr asset = Acquire(load.assetName, load.expected, status, error);
  if (!asset) return FailLoad(load, status, error);
  if (load.callbacks.dependency)
    if (const auto* json = asset->As<JsonAsset>()) {
      std::vector<std::string> dependencies;
      CollectTemplates(json->json(), dependencies);
      // Templates are reported, not loaded. The index passed on counts from 1, so three templates
      // arrive as 1 of 3, 2 of 3 and 3 of 3.
      for (size_t i = 0; i < dependencies.size(); ++i)
        Guard("Load asset dependency callback of '" + load.assetName + "'", [&] {
          load.callbacks.dependency(load.assetName, dependencies[i], int(i + 1),
                                    int(dependencies.size()), load.userData);
        });
    }
  if (load.callbacks.update)
    Guard("Load asset update callback of '" + load.assetName + "'",
          [&] { load.callbacks.update(load.assetName, 1.0f, load.userData); });
  if (load.callbacks.success) {
    Guard("Load asset success callback of '" + load.assetName + "'",
          [&] { load.callbacks.success(load.assetName, asset, duration, load.userData); });
  }
}

void ResourceManager::Update(float elapseSeconds, float realElapseSeconds) {
  // The real elapsed time is used, so load durations do not follow a scaled or paused game time.
  now_ += realElapseSeconds;
  // Comes before the deferred queue is taken, so anything deferred during this call still runs in
  // the same update.
  if (fetcher_) fetcher_->Update();
  // Only what was asked before this update is served now; what the callbacks ask goes next frame.
  std::vector<std::function<void()>> deferred;
  deferred.swap(deferred_);
  for (auto& action : deferred) action();
  std::vector<PendingLoad> loads;
  loads.swap(pending_);
  // Higher priority first, then request order: priorities 0, 5, 0 asked in that order are served
  // second, first, third. Waiting loads are sorted again on the next update, so a newer request of
  // higher priority can still pass them.
  std::stable_sort(loads.begin(), loads.end(), [](const PendingLoad& a, const PendingLoad& b) {
    return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
  });
  auto start = std::chrono::steady_clock::now();
  auto overBudget = [&](int served) {
    // The first load passes whatever the limits are, so a tiny time budget can not stop the queue
    // for good. With loads set to 2, the third load sees served at 2 and waits.
    if (served == 0) return false;
    if (pacing_.loads > 0 && served >= pacing_.loads) return true;
    // Measured time varies from machine to machine, so it must not decide anything when loads have
    // to complete on repeatable frames.
    if (pacing_.waitForBackground || pacing_.seconds <= 0) return false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
           pacing_.seconds;
  };
  std::vector<PendingLoad> later;
  int served = 0;
  for (auto& load : loads) {
    if (!later.empty() && pacing_.waitForBackground) {
      later.push_back(std::move(load));  // in order: nothing overtakes a load that waits
      continue;
    }
    // Without waitForBackground, an unfinished read puts off just its own load and the loop goes
    // on to the ones behind it. With waitForBackground the read is not asked about, and the load
    // goes to ProcessLoad whether or not it is done.
    if (overBudget(served) || (!pacing_.waitForBackground && !IsPrefetchDone(load.assetName))) {
      later.push_back(std::move(load));
      continue;
    }
    ProcessLoad(load);
    ++served;
  }
  // What waits keeps its place ahead of what the callbacks asked meanwhile.
  pending_.insert(pending_.begin(), std::make_move_iterator(later.begin()),
                  std::make_move_iterator(later.end()));
}

// Waiting loads and deferred actions are dropped without their callbacks, and a group update ends
// without its done call. Clearing updating_ also makes a download reply that arrives later return
// early in StartNextDownload's handler.
void ResourceManager::Shutdown() {
  pending_.clear();
  deferred_.clear();
  loaded_.clear();
  updating_.reset();
}

// ---- Updatable modes ----

void ResourceManager::SetUpdatePrefixUri(std::string uri) {
  // Gives the one form UriFor relies on, forward slashes and none at the end, because UriFor adds
  // its own: "base\res//" becomes "base/res", and a name is then appended as "base/res/name".
  std::replace(uri.begin(), uri.end(), '\\', '/');
  while (!uri.empty() && uri.back() == '/') uri.pop_back();
  updatePrefixUri_ = std::move(uri);
}

std::string ResourceManager::UriFor(const std::string& name) const {
  return updatePrefixUri_ + "/" + name;
}

std::optional<VersionList> ResourceManager::ReadLocalVersionList(std::string* error) const {
  std::string text;
  std::string readError;
  std::string path = AssetPath::Join(readWritePath(), kVersionListFileName);
  if (readWritePath().empty() || !ReadWholeFile(path, text, readError)) {
    // An empty readError means the read was not tried because there is no read-write folder.
    if (error) *error = readError.empty() ? "No read-write folder is set." : readError;
    return std::nullopt;
  }
  return VersionList::Parse(text, error);
}

CheckVersionListResult ResourceManager::CheckVersionList(int latestInternalResourceVersion) {
  std::string error;
  auto list = ReadLocalVersionList(&error);
  // A list that is missing, unreadable or does not parse is treated like an outdated one, so the
  // caller fetches a new one.
  if (!list) return CheckVersionListResult::NeedUpdate;
  // Tests for equality, not for newer: a local version 8 against a latest version 7 also gives
  // NeedUpdate.
  return list->internalResourceVersion == latestInternalResourceVersion
             ? CheckVersionListResult::Updated
             : CheckVersionListResult::NeedUpdate;
}

void ResourceManager::UpdateVersionList(int64_t length, int32_t hashCode, int64_t zipLength,
                                        int32_t zipHashCode, UpdateVersionListCallbacks callbacks) {
  std::string uri = UriFor(kVersionListFileName);
  // Holds its own copy of the callbacks, because it runs after this call has returned, from the
  // deferred queue or the fetch reply.
  auto fail = [callbacks](const std::string& where, const std::string& message) {
    if (callbacks.failure)
      Guard("Update version list failure callback", [&] { callbacks.failure(where, message); });
    else
      Log::Error("Update version list from '{0}' failure: {1}", where, message);
  };
  if (!fetcher_ || updatePrefixUri_.empty() || readWritePath().empty()) {
    // Deferred so that the failure callback does not run inside the caller's own call.
    Defer([fail, uri] {
      fail(uri, "The resource manager has no update address, downloader or read-write folder.");
    });
    return;
  }
  fetcher_->Fetch(uri, nullptr,
                  [this, uri, length, hashCode, callbacks, fail](bool ok, std::string bytes,
                                                                 const std::string& fetchError) {
                    if (!ok) return fail(uri, fetchError);
                    // The hash comes as a signed int and is compared as unsigned with the same
                    // bits, so -1 stands for 4294967295.
                    ResourceEntry expected{
                        kVersionListFileName, length, static_cast<uint32_t>(hashCode), 0, {}};
                    std::string error;
                    if (!MatchesEntry(expected, bytes, &error)) return fail(uri, error);
                    // Parsed before it is written, so a list that fails either check leaves the
                    // previous file in place. The new list is only stored here; versionList_ and
                    // the groups change when CheckResources runs next.
                    if (!VersionList::Parse(bytes, &error)) return fail(uri, error);
                    std::string path = AssetPath::Join(readWritePath(), kVersionListFileName);
                    if (!FileIO::WriteAtomically(path, bytes, &error)) return fail(uri, error);
                    if (callbacks.success)
                      Guard("Update version list success callback",
                            [&] { callbacks.success(path, uri); });
                  });
  (void)zipLength;
  (void)zipHashCode;
}

// Reads whole files and compares them with the entry, so a file of the right name but old content
// does not count. The read-write copy is tried first; if it is absent or does not match, the
// read-only copy can still make the entry ready, with fromReadWrite left false.
bool ResourceManager::IsEntryReadyOnDisk(const ResourceEntry& entry, bool* fromReadWrite) const {
  std::string bytes, error;
  *fromReadWrite = false;
  if (!readWritePath().empty() &&
      ReadWholeFile(AssetPath::Join(readWritePath(), entry.name), bytes, error) &&
      MatchesEntry(entry, bytes, nullptr)) {
    *fromReadWrite = true;
    return true;
  }
  return ReadWholeFile(AssetPath::Join(readOnlyPath(), entry.name), bytes, error) &&
         MatchesEntry(entry, bytes, nullptr);
}

void ResourceManager::RebuildGroups() {
  // Every group is rebuilt from nothing, so a pointer obtained from GetResourceGroup does not
  // outlive the next rebuild.
  groups_.clear();
  if (!versionList_) return;
  for (const auto& entry : versionList_->resources) {
    auto it = resourceReady_.find(entry.name);
    // Presence in the map is what counts; the stored value tells the folder, so a resource ready
    // in the read-only folder has false there and is still ready.
    bool ready = it != resourceReady_.end();
    // An entry in two groups adds its full count and length to both, so sums over groups can
    // exceed the size of the list.
    for (const auto& g : entry.groups) {
      ResourceGroup& group = groups_[g];
      group.name = g;
      group.totalCount += 1;
      group.totalLength += entry.length;
      group.totalZipLength += entry.length;
      if (ready) {
        group.readyCount += 1;
        group.readyLength += entry.length;
      }
    }
  }
}

void ResourceManager::CheckResources(std::function<void(int, int, int, int64_t, int64_t)> done) {
  // A running group update holds pointers into versionList_, which the deferred step below
  // replaces. A refused call is logged and done is not run.
  if (updating_) {
    Log::Error("Can not check resources while resource group '{0}' is updating.", updating_->group);
    return;
  }
  Defer([this, done = std::move(done)] {
    std::string error;
    versionList_ = ReadLocalVersionList(&error);
    resourceReady_.clear();
    int updateCount = 0;
    int64_t updateLength = 0;
    if (!versionList_) {
      Log::Warning("Check resources without a version list: {0}", error);
    } else {
      for (const auto& entry : versionList_->resources) {
        bool fromReadWrite = false;
        // For entries of 100, 200 and 300 bytes, where the first matches in the read-write folder,
        // the second in the read-only one and the third nowhere, the map gets true and false, and
        // done receives 1 resource and 300 bytes.
        if (IsEntryReadyOnDisk(entry, &fromReadWrite)) {
          resourceReady_[entry.name] = fromReadWrite;
        } else {
          updateCount += 1;
          updateLength += entry.length;
        }
      }
    }
    RebuildGroups();
    if (done)
      Guard("Check resources callback",
            [&] { done(0, 0, updateCount, updateLength, updateLength); });
  });
}

const ResourceGroup* ResourceManager::GetResourceGroup(const std::string& name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : &it->second;
}

std::vector<std::string> ResourceManager::GetResourceGroupNames() const {
  std::vector<std::string> names;
  for (const auto& [name, group] : groups_) names.push_back(name);
  return names;
}

void ResourceManager::UpdateResources(const std::string& groupName,
                                      std::function<void(const ResourceGroup&, bool)> done) {
  if (updating_) {
    Log::Error("Can not update resource group '{0}' while group '{1}' is updating.", groupName,
               updating_->group);
    return;
  }
  // Groups exist only when built from a version list, so passing this test also means versionList_
  // is set for the loop below. Like the refusal above, it returns without running done.
  if (!GetResourceGroup(groupName)) {
    Log::Error("Resource group '{0}' is not exist.", groupName);
    return;
  }
  GroupUpdate update;
  update.group = groupName;
  update.done = std::move(done);
  for (const auto& entry : versionList_->resources)
    if (entry.InGroup(groupName) && !resourceReady_.count(entry.name))
      update.todo.push_back(&entry);
  updating_ = std::move(update);
  if (!fetcher_ || updatePrefixUri_.empty() || readWritePath().empty()) {
    Log::Error("The resource manager has no update address, downloader or read-write folder.");
    // Marks the update failed and skips past its whole list, so the deferred step goes straight to
    // FinishGroupUpdate. The caller still gets done with false, on a later frame and without
    // touching the fetcher.
    updating_->failed = true;
    updating_->next = updating_->todo.size();
  }
  Defer([this] { StartNextDownload(); });
}

void ResourceManager::StartNextDownload() {
  if (!updating_) return;
  GroupUpdate& u = *updating_;
  if (u.next >= u.todo.size()) return FinishGroupUpdate(!u.failed);
  const ResourceEntry& entry = *u.todo[u.next];
  std::string uri = UriFor(entry.name);
  std::string path = AssetPath::Join(readWritePath(), entry.name);
  if (updateListener_.start)
    Guard("Resource update start",
          [&] { updateListener_.start(entry.name, path, uri, 0, entry.length, u.retries); });
  u.fetching = true;
  const ResourceEntry* e = &entry;
  fetcher_->Fetch(
      uri,
      [this, e, path, uri](int64_t current) {
        if (updateListener_.changed)
          Guard("Resource update changed",
                [&] { updateListener_.changed(e->name, path, uri, current, e->length); });
      },
      [this, e, path, uri](bool ok, std::string bytes, const std::string& fetchError) {
        // The update may have been dropped by Shutdown while the download ran, so the state is
        // looked up again instead of using the outer reference.
        if (!updating_) return;
        GroupUpdate& u = *updating_;
        u.fetching = false;
        std::string error = fetchError;
        // Each step runs only if the one before succeeded, so bytes that do not match the entry
        // are not written, and error holds the reason for the failure listener.
        if (ok) ok = MatchesEntry(*e, bytes, &error);
        if (ok) ok = FileIO::WriteAtomically(path, bytes, &error);
        if (ok) {
          // From here ResolveFile sends this name to the read-write folder in the updatable modes.
          // The groups are rebuilt before the listener runs, so it sees the new ready counts.
          resourceReady_[e->name] = true;
          RebuildGroups();
          if (updateListener_.success)
            Guard("Resource update success",
                  [&] { updateListener_.success(e->name, path, uri, e->length, e->length); });
          u.next += 1;
          u.retries = 0;
        } else {
          u.retries += 1;
          if (updateListener_.failure)
            Guard("Resource update failure", [&] {
              updateListener_.failure(e->name, uri, u.retries, updateRetryCount, error);
            });
          // The limit counts attempts, not extra tries: with 3, the listener hears of failures 1,
          // 2 and 3, and then the entry is given up. The remaining entries are still downloaded,
          // but the group will report false.
          if (u.retries >= updateRetryCount) {
            u.failed = true;
            u.next += 1;
            u.retries = 0;
          }
        }
        // Deferred rather than called directly, so a run of quick replies does not nest one
        // download inside another's callback.
        Defer([this] { StartNextDownload(); });
      });
}

// The state is moved out and cleared before done runs, so done may itself start another group
// update or a check without being refused. If the group no longer exists, done receives an empty
// one.
void ResourceManager::FinishGroupUpdate(bool success) {
  GroupUpdate u = std::move(*updating_);
  updating_.reset();
  const ResourceGroup* group = GetResourceGroup(u.group);
  ResourceGroup empty;
  if (u.done) Guard("Update resources callback", [&] { u.done(group ? *group : empty, success); });
}

}  // namespace fw
