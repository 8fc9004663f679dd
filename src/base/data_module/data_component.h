#pragma once
// The data module's component on the launcher scene: when the scene starts it creates one store
// for each configured class name (all or none), registers them in the configured order and
// initialises them; the rest of the game reaches a store through GetData<T>().
#include <string>
#include <vector>

#include "base/data_module/data_manager.h"
#include "framework/core/framework_component.h"

namespace fw::data {

struct DataItem {
  bool enable = true;  // kept from the scene; every entry is created either way
  std::string dataTypeName;
};

class DataComponent : public fw::FrameworkComponent {
 public:
  DataComponent();
  std::string_view TypeName() const override { return "DataComponent"; }

  std::vector<DataItem> dataItems;

  int DataCount() const { return manager_ ? manager_->DataCount() : 0; }
  template <class T>
  T* GetData() const {
    return Manager().GetData<T>();
  }
  Data* GetData(std::string_view name) const { return Manager().GetData(name); }
  bool HasData(std::string_view name) const { return manager_ && manager_->HasData(name); }
  std::vector<Data*> GetAllData() const { return Manager().GetAllData(); }
  void GetAllData(std::vector<Data*>* results) const { Manager().GetAllData(results); }
  void AddData(std::unique_ptr<Data> data) { Manager().AddData(std::move(data)); }
  void RemoveData(Data* data) { Manager().RemoveData(data); }
  void InitAllData() { Manager().InitAllData(); }
  void PreLoadAllData() { Manager().PreLoadAllData(); }
  void LoadAllData() { Manager().LoadAllData(); }
  void UnLoadAllData() { Manager().UnLoadAllData(); }

  // Creates, registers and initialises the configured stores; runs when the scene starts.
  void CreateConfiguredData();

 protected:
  void Start() override { CreateConfiguredData(); }

 private:
  IDataManager& Manager() const;
  IDataManager* manager_ = nullptr;
};

// Lets templates and scenes create a DataComponent ("dataItems": [{"enable", "dataTypeName"}]).
void RegisterDataComponent();

}  // namespace fw::data
