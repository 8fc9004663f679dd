/*
 * Offers typed and named access to the stores behind an interface. The interface's templates turn
 * a class into a type_index and pass it to the virtual FindByType, because templates cannot be
 * virtual themselves. DataManager implements that lookup, owns the stores and runs their
 * life-cycle steps when told to.
 */
#pragma once
// Keeps one data object per class, ordered by priority (highest first, equal priorities in the
// order added), and drives their life-cycle steps in that order; shutdown runs in reverse.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/data_module/data.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/core/framework_module.h"

namespace fw::data {

enum class DataStatus { None = 0, Inited = 1, Preloaded = 2, Loaded = 3, Unloaded = 4 };

class IDataManager {
 public:
  virtual ~IDataManager() = default;
  virtual int DataCount() const = 0;
  virtual Data* GetData(std::string_view name) const = 0;
  virtual bool HasData(std::string_view name) const = 0;
  virtual std::vector<Data*> GetAllData() const = 0;
  virtual void GetAllData(std::vector<Data*>* results) const = 0;
  virtual void AddData(std::unique_ptr<Data> data) = 0;
  virtual void RemoveData(Data* data) = 0;
  virtual void InitAllData() = 0;
  virtual void PreLoadAllData() = 0;
  virtual void LoadAllData() = 0;
  virtual void UnLoadAllData() = 0;

  // Finds the exact class only: asking for a base class of a registered store throws. The returned
  // pointer is not owned by the caller and is never null.
  template <class T>
  T* GetData() const {
    Data* d = FindByType(std::type_index(typeid(T)));
    if (!d) throw FrameworkException("Data Type '{0}' is not exist.", TypeName<T>());
    return &dynamic_cast<T&>(*d);  // a registered object of another class is an invalid cast
  }
  template <class T>
  bool HasData() const {
    return FindByType(std::type_index(typeid(T))) != nullptr;
  }

 protected:
  virtual Data* FindByType(std::type_index type) const = 0;
  // Falls back to the compiler's type name for an unregistered class, so error messages still name
  // something.
  template <class T>
  static std::string TypeName() {
    std::string n = ClassRegistry::NameOf<T>();
    return n.empty() ? typeid(T).name() : n;
  }
};

class DataManager final : public FrameworkModule, public IDataManager {
 public:
  DataManager() = default;
  ~DataManager() override;

  int DataCount() const override { return static_cast<int>(infos_.size()); }
  Data* GetData(std::string_view name) const override;
  using IDataManager::GetData;
  bool HasData(std::string_view name) const override;
  using IDataManager::HasData;
  std::vector<Data*> GetAllData() const override;
  void GetAllData(std::vector<Data*>* results) const override;

  // Priority 0 keeps stores added this way in call order among themselves.
  void AddData(std::unique_ptr<Data> data) override { AddData(std::move(data), 0); }
  void AddData(std::unique_ptr<Data> data, int priority);
  // The type must be the object's runtime class, because RemoveData(Data*) searches by that.
  void AddData(std::unique_ptr<Data> data, std::type_index type, int priority);
  // Checks for a duplicate before constructing, so a refused call never runs T's constructor.
  template <class T>
  void AddData(int priority = 0) {
    if (HasData<T>()) throw FrameworkException("Data Type '{0}' is already exist.", TypeName<T>());
    AddData(std::make_unique<T>(), std::type_index(typeid(T)), priority);
  }

  void RemoveData(Data* data) override;
  // Needs no instance check, as the class alone identifies the store.
  template <class T>
  void RemoveData() {
    auto it = infos_.find(std::type_index(typeid(T)));
    if (it == infos_.end())
      throw FrameworkException("Data Type '{0}' is not exist.", TypeName<T>());
    RemoveInfo(it);
  }

  void InitAllData() override;
  void PreLoadAllData() override;
  void LoadAllData() override;
  void UnLoadAllData() override;

  // Stores get no per-frame call from the manager.
  void Update(float, float) override {}
  void Shutdown() override;

 protected:
  Data* FindByType(std::type_index type) const override;

 private:
  struct DataInfo {
    // Sole owner of the store; pointers handed out are valid until its entry is erased.
    std::unique_ptr<Data> data;
    DataStatus status = DataStatus::None;
    int priority = 0;
  };
  using InfoMap = std::map<std::type_index, std::list<DataInfo>::iterator>;
  void RemoveInfo(InfoMap::iterator it);

  // std::list iterators stay valid while other entries come and go, which lets the map keep them.
  InfoMap infos_;
  std::list<DataInfo> ordered_;  // highest priority first
};

}  // namespace fw::data
