/*
 * Holds the two base folders in one process-wide state and builds file paths from them. Trailing
 * slashes are cut when a folder is set, since the joins add their own. ResolveAsset checks the
 * name first and looks up the asset folder only for a valid one.
 */
#include "framework/file/paths.h"

#include <cstdlib>
#include <mutex>

namespace fw {
namespace {

struct State {
  std::mutex mutex;
  std::string userDataDir;
  std::string assetsDir;
  // Kept apart from the string so that an empty folder set on purpose still counts as set and
  // keeps the environment from being read.
  bool assetsSet = false;
};

State& Get() {
  static State s;
  return s;
}

}  // namespace

void Paths::SetUserDataDir(std::string dir) {
  std::lock_guard lock(Get().mutex);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  Get().userDataDir = std::move(dir);
}

const std::string& Paths::UserDataDir() { return Get().userDataDir; }

std::string Paths::UserDataFile(const std::string& fileName) {
  const std::string& dir = UserDataDir();
  if (dir.empty()) return {};
  return dir + "/" + fileName;
}

void Paths::SetAssetsDir(std::string dir) {
  std::lock_guard lock(Get().mutex);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  Get().assetsDir = std::move(dir);
  Get().assetsSet = true;
}

const std::string& Paths::AssetsDir() {
  State& s = Get();
  std::lock_guard lock(s.mutex);
  // The environment is read at most once, on the first call with no folder set; later changes to
  // the variable have no effect.
  if (!s.assetsSet) {
    if (const char* env = std::getenv("OMBREL_ASSETS")) s.assetsDir = env;
    s.assetsSet = true;
  }
  return s.assetsDir;
}

std::string Paths::ResolveAsset(const std::string& assetName, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = std::string(why) + " '" + assetName + "'.";
    return std::string();
  };
  static const std::string prefix = "Assets/";
  if (assetName.compare(0, prefix.size(), prefix) != 0)
    return fail("Asset name is not under Assets/:");
  std::string rest = assetName.substr(prefix.size());
  if (rest.empty() || rest.front() == '/' || rest.find('\\') != std::string::npos)
    return fail("Asset name is invalid:");
  size_t start = 0;
  // The bound includes the size so that a trailing slash is caught: "a/" leaves start at 2, equal
  // to the size, and the empty last part is refused.
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    std::string part =
        rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == ".." || part == "." || part.empty()) return fail("Asset name is invalid:");
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const std::string& dir = AssetsDir();
  if (dir.empty()) return fail("Asset folder is not set for");
  return dir + "/" + rest;
}

}  // namespace fw
