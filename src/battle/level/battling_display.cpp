/*
 * Keeps the addresses of the displays alive now in one shared set, filled by the constructor and
 * emptied by the destructor, so a sender is looked up before it is cast.
 */
#include "battle/level/battling_display.h"

#include <set>

namespace Ombrel {

namespace {
std::set<const void*>& LiveDisplays() {
  static std::set<const void*> displays;
  return displays;
}
}  // namespace

IBattlingDisplay::IBattlingDisplay() { LiveDisplays().insert(static_cast<const void*>(this)); }

IBattlingDisplay::~IBattlingDisplay() { LiveDisplays().erase(static_cast<const void*>(this)); }

IBattlingDisplay* IBattlingDisplay::FromSender(void* sender) {
  if (!sender || !LiveDisplays().count(sender)) return nullptr;
  return static_cast<IBattlingDisplay*>(sender);
}

}  // namespace Ombrel
