#pragma once
// How the framework's readers (data tables, config, dictionaries) get an asset's bytes. The
// default reads the file under Paths::AssetsDir(); the app may route it through the resource
// manager. Readers call it from their own update, so their results always arrive on a later frame
// than the request.
#include <functional>
#include <string>

namespace fw {

class AssetSource {
 public:
  using Done = std::function<void(bool ok, std::string bytes, std::string error)>;
  using Reader = std::function<void(const std::string& assetName, int priority, Done done)>;

  // done may run inside the call or later.
  static void Read(const std::string& assetName, int priority, Done done);
  // Null restores the default reader.
  static void SetReader(Reader reader);
};

}  // namespace fw
