/*
 * Makes the service components available to templates and scenes by name. Each registered factory
 * adds its component to the owner it is given and returns it; AdService's factory also reads a
 * field.
 */
#include "shell/services/service_components.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "shell/services/ad_service.h"
#include "shell/services/net_utility.h"
#include "shell/services/tracking.h"

namespace Ombrel {

namespace {

// For components with no template fields: the factory leaves the reader unused. T is fixed at
// compile time, so the lambda needs no capture.
template <class T>
void RegisterPlain(const char* name) {
  eng::ComponentRegistry::Register(
      name, [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        return owner.AddComponent<T>();
      });
}

}  // namespace

void RegisterServiceComponents() {
  RegisterPlain<NetUtility>("NetUtility");
  RegisterPlain<Tracking>("Tracking");
  RegisterPlain<GamesServiceManager>("GamesServiceManager");
  eng::ComponentRegistry::Register(
      "AdService", [](eng::GameObject& owner, eng::FieldReader& read) -> eng::Component* {
        auto* ad = owner.AddComponent<AdService>();
        read("IsDebug", ad->IsDebug);
        return ad;
      });
}

}  // namespace Ombrel
