/*
 * Turns the class names configured on the scene into live stores held by the data manager. The
 * registration function fills dataItems from the template, and CreateConfiguredData later builds,
 * adds and initialises the stores in that order.
 */
#include "base/data_module/data_component.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/log/log.h"

namespace fw::data {

DataComponent::DataComponent() { manager_ = &ModuleRegistry::Get<DataManager>(); }

IDataManager& DataComponent::Manager() const {
  // The forwarding accessors in the header pass through here, so a missing manager raises an
  // exception instead of a null dereference.
  if (!manager_) throw FrameworkException("Data manager is invalid.");
  return *manager_;
}

void DataComponent::CreateConfiguredData() {
  if (!manager_) {
    Log::Fatal("Data manager is invalid.");
    return;
  }
  // Stores wait here until every name has resolved; an early return destroys them and leaves the
  // manager untouched.
  std::vector<std::unique_ptr<Data>> created;
  created.reserve(dataItems.size());
  for (const DataItem& item : dataItems) {
    if (!ClassRegistry::Has(item.dataTypeName)) {
      Log::Error("Can not find data type '{0}'.", item.dataTypeName);
      return;
    }
    std::unique_ptr<Data> data = ClassRegistry::Create<Data>(item.dataTypeName);
    if (!data) {
      // The class exists but is no data object.
      throw std::bad_cast();
    }
    created.push_back(std::move(data));
  }
  // Added with equal priority, so entries A, B, C are also initialised as A, B, C.
  for (auto& data : created) manager_->AddData(std::move(data));
  manager_->InitAllData();
}

void RegisterDataComponent() {
  eng::ComponentRegistry::Register(
      "DataComponent",
      [](eng::GameObject& owner, const nlohmann::json& fields,
         eng::TemplateContext&) -> eng::Component* {
        auto* c = owner.AddComponent<DataComponent>();
        if (fields.contains("dataItems"))
          for (const auto& entry : fields.at("dataItems"))
            c->dataItems.push_back(
                {entry.value("enable", true), entry.at("dataTypeName").get<std::string>()});
        return c;
      });
}

}  // namespace fw::data
