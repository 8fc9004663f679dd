#pragma once
// Opens validated http and https links with SDL_OpenURL (the system's browser; no shell).
#include "engine/device/url_opener.h"

namespace plat {

class SdlUrlOpener final : public eng::UrlOpener {
 protected:
  bool OpenValidated(const std::string& url) override;
};

}  // namespace plat
