#include "shell/services/service_components.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"
#include "shell/services/ad_service.h"
#include "shell/services/net_utility.h"
#include "shell/services/tracking.h"

namespace Ombrel {

namespace {

template <class T>
void RegisterPlain(const char* name) {
  eng::ComponentRegistry::Register(name, [](eng::GameObject& owner, const nlohmann::json& f,
                                            eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {}, ctx);
    return owner.AddComponent<T>();
  });
}

}  // namespace

void RegisterServiceComponents() {
  RegisterPlain<NetUtility>("NetUtility");
  RegisterPlain<Tracking>("Tracking");
  RegisterPlain<GamesServiceManager>("GamesServiceManager");
  eng::ComponentRegistry::Register("AdService", [](eng::GameObject& owner, const nlohmann::json& f,
                                                   eng::TemplateContext& ctx) -> eng::Component* {
    eng::fields::OnlyKnown(f, {"IsDebug"}, ctx);
    auto* ad = owner.AddComponent<AdService>();
    eng::fields::Read(f, "IsDebug", ad->IsDebug, ctx);
    return ad;
  });
}

}  // namespace Ombrel
