/*
 * Keeps the list of constructed framework components, in construction order, that lookups by type
 * go through.
 */
#include "framework/core/framework_component.h"

#include <algorithm>

#include "framework/core/type_name.h"
#include "framework/log/log.h"

namespace fw {
namespace {
std::vector<FrameworkComponent*>& Registered() {
  static std::vector<FrameworkComponent*> list;
  return list;
}
}  // namespace

FrameworkComponent::FrameworkComponent() { Registered().push_back(this); }

// Leaving the list here keeps FrameworkComponents::Get from touching freed memory; until then it
// skips components already marked destroyed.
FrameworkComponent::~FrameworkComponent() {
  auto& list = Registered();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<FrameworkComponent*>& FrameworkComponents::All() { return Registered(); }

void FrameworkComponents::LogMissing(const std::type_info& type) {
  Log::Error("Can not find framework component '{0}'.", TypeName(type));
}

}  // namespace fw
