/*
 * Serves asset requests through an installed reader when there is one, and otherwise resolves the
 * name, loads the bytes from disk and calls done before returning.
 */
#include "framework/file/asset_source.h"

#include "framework/file/file_io.h"
#include "framework/file/paths.h"

namespace fw {
namespace {

// A function-local static is built on first use, so it is ready whenever SetReader or Read first
// runs.
AssetSource::Reader& Custom() {
  static AssetSource::Reader reader;
  return reader;
}

}  // namespace

void AssetSource::SetReader(Reader reader) { Custom() = std::move(reader); }

void AssetSource::Read(const std::string& assetName, int priority, Done done) {
  if (Custom()) {
    Custom()(assetName, priority, std::move(done));
    return;
  }
  std::string error;
  std::string path = Paths::ResolveAsset(assetName, &error);
  if (path.empty()) {
    done(false, {}, error);
    return;
  }
  auto bytes = FileIO::ReadAll(path, &error);
  if (!bytes) {
    done(false, {}, error);
    return;
  }
  done(true, std::move(*bytes), {});
}

}  // namespace fw
