#pragma once
// Typed named values shared by the states of one machine ("NextSceneId" of the procedures):
//   owner.SetData<int>("NextSceneId", 2);  owner.GetData<int>("NextSceneId");  owner.HasData("x");
// int, bool, float, std::string and object pointers (any copyable type). Reading an absent value
// or a value of another type gives the default; a type mismatch is logged.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/log/log.h"

namespace fw {

class NamedValues {
 public:
  template <class T>
  void Set(std::string_view name, T value) {
    values_.insert_or_assign(std::string(name), std::any(std::move(value)));
  }
  void Set(std::string_view name, const char* value) { Set(name, std::string(value)); }
  void Set(std::string_view name, std::string_view value) { Set(name, std::string(value)); }

  template <class T>
  T Get(std::string_view name, T defaultValue = T{}) const {
    auto it = values_.find(name);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    Log::Warning("Data '{0}' is not of the type asked for.", name);
    return defaultValue;
  }
  template <class T>
  bool Is(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second.type() == typeid(T);
  }
  bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
  bool Remove(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
  }
  void Clear() { values_.clear(); }
  size_t Count() const { return values_.size(); }

 private:
  std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace fw
