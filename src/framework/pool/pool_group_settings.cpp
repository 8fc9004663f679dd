#include "framework/pool/pool_group_settings.h"

#include "engine/templates/field_reader.h"

namespace fw {

void ReadPoolGroups(eng::FieldReader& read, const char* key,
                    std::vector<PoolGroupSettings>& groups) {
  eng::TemplateContext& ctx = read.context();
  const nlohmann::json* list = read.Find(key);
  if (!list) return;
  if (!list->is_array()) {
    eng::fields::ReportWrongType(key, "an array of groups", *list, ctx);
    return;
  }
  for (const auto& g : *list) {
    if (!g.is_object()) {
      eng::fields::ReportWrongType(key, "an array of groups", *list, ctx);
      continue;
    }
    PoolGroupSettings s;
    eng::FieldReader group(g, ctx);
    group.Require("name");
    group("name", s.name);
    group("instanceAutoReleaseInterval", s.instanceAutoReleaseInterval);
    group("instanceCapacity", s.instanceCapacity);
    group("instanceExpireTime", s.instanceExpireTime);
    group("instancePriority", s.instancePriority);
    group.Finish();
    groups.push_back(s);
  }
}

}  // namespace fw
