#include "framework/pool/pool_group_settings.h"

#include "engine/templates/template_fields.h"
#include "engine/templates/template_instantiator.h"

namespace fw {

void ReadPoolGroups(const nlohmann::json& fields, const char* key, std::vector<PoolGroupSettings>& groups,
                    eng::TemplateContext& ctx) {
  auto list = fields.find(key);
  if (list == fields.end()) return;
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
    eng::fields::OnlyKnown(g, {"name", "instanceAutoReleaseInterval", "instanceCapacity", "instanceExpireTime", "instancePriority"},
                           ctx);
    eng::fields::Require(g, "name", ctx);
    eng::fields::Read(g, "name", s.name, ctx);
    eng::fields::Read(g, "instanceAutoReleaseInterval", s.instanceAutoReleaseInterval, ctx);
    eng::fields::Read(g, "instanceCapacity", s.instanceCapacity, ctx);
    eng::fields::Read(g, "instanceExpireTime", s.instanceExpireTime, ctx);
    eng::fields::Read(g, "instancePriority", s.instancePriority, ctx);
    groups.push_back(s);
  }
}

}  // namespace fw
