#pragma once
// Classes by full name ("Ombrel.ProcedureLevel", "Ombrel.DRBuff") in place of reflection.
//   fw::ClassRegistry::Register<ProcedureLevel>("Ombrel.ProcedureLevel");
//   std::unique_ptr<fw::ProcedureBase> p =
//   fw::ClassRegistry::Create<fw::ProcedureBase>("Ombrel.ProcedureLevel");
// Create<TBase> gives nothing when the name is unknown or the class does not derive from TBase.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace fw {

class ClassRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<void*()> make;          // new T, as void*
    std::function<void(void*)> destroy;   // delete (T*)
    std::function<void(void*)> throwAsT;  // throws the object as a T*
  };

  // Registering a name again replaces the entry (tests re-register).
  template <class T>
  static void Register(const std::string& fullName) {
    Add(Entry{fullName, std::type_index(typeid(T)), [] { return static_cast<void*>(new T()); },
              [](void* p) { delete static_cast<T*>(p); },
              [](void* p) { throw static_cast<T*>(p); }});
  }

  static bool Has(std::string_view fullName);
  static const Entry* Find(std::string_view fullName);
  static std::optional<std::type_index> TypeOf(std::string_view fullName);
  // The registered full name of a class ("" when not registered).
  static std::string NameOf(std::type_index type);
  template <class T>
  static std::string NameOf() {
    return NameOf(std::type_index(typeid(T)));
  }

  // A new instance of the class registered under fullName, as TBase; nothing when the name is
  // unknown or the class is not a TBase. The upcast goes through the language's own pointer
  // conversion (public, unambiguous bases) on a thrown pointer: creation by name is rare.
  template <class TBase>
  static std::unique_ptr<TBase> Create(std::string_view fullName) {
    const Entry* entry = Find(fullName);
    if (!entry) return nullptr;
    void* object = entry->make();
    if (entry->type == std::type_index(typeid(TBase)))
      return std::unique_ptr<TBase>(static_cast<TBase*>(object));
    try {
      entry->throwAsT(object);
    } catch (TBase* base) {
      return std::unique_ptr<TBase>(base);
    } catch (...) {
    }
    entry->destroy(object);
    return nullptr;
  }

 private:
  static void Add(Entry entry);
};

}  // namespace fw
