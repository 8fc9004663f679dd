/*
 * Joins the resource manager to the rest of the run. On Awake the component passes its mode
 * setting to the manager and installs a listener that turns each update callback into an event on
 * the event pool, with the component as sender. A separate registration function lets templates
 * create the component and choose its mode by name.
 */
#include "framework/resource/resource_component.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"

namespace fw {

void ResourceComponent::Awake() {
  ResourceManager& manager = Manager();
  // The setting is read once, at this moment; this code does not pass later changes of the field
  // on to the manager.
  manager.SetResourceMode(resourceModeSetting);
  ResourceUpdateListener listener;
  // The four callbacks capture this and stay with the manager, so the component has to live for as
  // long as they can be called.
  listener.start = [this](const std::string& name, const std::string& path, const std::string& uri,
                          int64_t current, int64_t zipLength, int retry) {
    ModuleRegistry::Get<EventPool>().Fire(
        this,
        ResourceUpdateStartEventArgs::Create(name, path, uri, current, zipLength, retry, nullptr));
  };
  listener.changed = [this](const std::string& name, const std::string& path,
                            const std::string& uri, int64_t current, int64_t zipLength) {
    ModuleRegistry::Get<EventPool>().Fire(
        this, ResourceUpdateChangedEventArgs::Create(name, path, uri, current, zipLength, nullptr));
  };
  listener.success = [this](const std::string& name, const std::string& path,
                            const std::string& uri, int64_t length, int64_t zipLength) {
    ModuleRegistry::Get<EventPool>().Fire(
        this, ResourceUpdateSuccessEventArgs::Create(name, path, uri, length, zipLength, nullptr));
  };
  // Carries no file path or sizes, unlike the other three, but both the current retry and the
  // total, so a handler can tell whether attempts remain.
  listener.failure = [this](const std::string& name, const std::string& uri, int retry,
                            int totalRetry, const std::string& error) {
    ModuleRegistry::Get<EventPool>().Fire(
        this, ResourceUpdateFailureEventArgs::Create(name, uri, retry, totalRetry, error, nullptr));
  };
  // Installed in one step after all four callbacks are filled in; listener is moved from and must
  // not be used below.
  manager.SetUpdateListener(std::move(listener));
}

}  // namespace fw

namespace fw {

// Has to run before a template that names "ResourceComponent" is built, as it supplies the
// function that creates one.
void RegisterResourceComponentType() {
  eng::ComponentRegistry::Register(
      "ResourceComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<ResourceComponent>();
        // The text in the data must match one of these names, so a new ResourceMode needs a row
        // here before templates can select it.
        read.Enum("resourceMode", c->resourceModeSetting,
                  {{"Unspecified", fw::ResourceMode::Unspecified},
                   {"Editor", fw::ResourceMode::Editor},
                   {"Package", fw::ResourceMode::Package},
                   {"Updatable", fw::ResourceMode::Updatable},
                   {"UpdatableWhilePlaying", fw::ResourceMode::UpdatableWhilePlaying}});
        return c;
      });
}

}  // namespace fw
