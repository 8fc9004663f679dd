#pragma once
// One headless SDL for the whole test binary: SDL does not like being started twice in a process.
#include "platform/sdl_video/sdl_system.h"

inline plat::SdlSystem& TestSdl() {
  static plat::SdlSystem sdl(true);
  return sdl;
}
