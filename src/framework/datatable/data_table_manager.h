#pragma once
// The data tables of the run, by row class and instance name. Reads complete at the manager's
// update (never inside the request) and are reported by LoadDataTableSuccessEventArgs /
// LoadDataTableFailureEventArgs with the request's user data.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/class_registry.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/datatable/data_table.h"
#include "framework/file/asset_read_queue.h"

namespace fw {

class DataTableManager : public FrameworkModule {
 public:
  DataTableManager();
  ~DataTableManager() override;
  int Priority() const override { return ModulePriority::DataTable; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // A second table of the same row class and name raises FrameworkException.
  template <class T>
  DataTable<T> CreateDataTable(const std::string& name = "") {
    std::string typeName = ClassRegistry::NameOf<T>();
    if (typeName.empty()) typeName = typeid(T).name();
    return DataTable<T>(
        Create(std::type_index(typeid(T)), typeName, name, [] { return std::make_unique<T>(); }));
  }
  // For a row class registered in the class registry ("Ombrel.DRBuff"); null (logged) when the
  // class is unknown or not a row class.
  DataTableBase* CreateDataTable(const std::string& rowClassFullName, const std::string& name);
  template <class T>
  DataTable<T> GetDataTable(const std::string& name = "") const {
    return DataTable<T>(Find(std::type_index(typeid(T)), name));
  }
  DataTableBase* GetDataTable(std::type_index rowType, const std::string& name = "") const {
    return Find(rowType, name);
  }
  template <class T>
  bool HasDataTable(const std::string& name = "") const {
    return Find(std::type_index(typeid(T)), name) != nullptr;
  }
  template <class T>
  bool DestroyDataTable(const std::string& name = "") {
    return DestroyDataTable(Find(std::type_index(typeid(T)), name));
  }
  // Drops the table and any read of it still pending (no event follows).
  bool DestroyDataTable(DataTableBase* table);
  int Count() const { return static_cast<int>(tables_.size()); }
  std::vector<DataTableBase*> GetAllDataTables() const;
  int PendingReadCount() const { return reads_.Count(); }

 private:
  friend class DataTableBase;
  DataTableBase* Create(std::type_index rowType, const std::string& typeName,
                        const std::string& name, DataTableBase::RowFactory factory);
  DataTableBase* Find(std::type_index rowType, const std::string& name) const;
  void Enqueue(DataTableBase* table, const std::string& assetName, int priority, void* userData);

  std::vector<std::unique_ptr<DataTableBase>> tables_;
  AssetReadQueue reads_;
};

class DataTableComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "DataTableComponent"; }
  DataTableManager& Manager() const { return ModuleRegistry::Get<DataTableManager>(); }
  template <class T>
  DataTable<T> CreateDataTable(const std::string& name = "") {
    return Manager().CreateDataTable<T>(name);
  }
  DataTableBase* CreateDataTable(const std::string& rowClassFullName, const std::string& name) {
    return Manager().CreateDataTable(rowClassFullName, name);
  }
  template <class T>
  DataTable<T> GetDataTable(const std::string& name = "") const {
    return Manager().GetDataTable<T>(name);
  }
  DataTableBase* GetDataTable(std::type_index rowType, const std::string& name = "") const {
    return Manager().GetDataTable(rowType, name);
  }
  template <class T>
  bool HasDataTable(const std::string& name = "") const {
    return Manager().HasDataTable<T>(name);
  }
  template <class T>
  bool DestroyDataTable(const std::string& name = "") {
    return Manager().DestroyDataTable<T>(name);
  }
  bool DestroyDataTable(DataTableBase* table) { return Manager().DestroyDataTable(table); }
  int Count() const { return Manager().Count(); }
};

}  // namespace fw
