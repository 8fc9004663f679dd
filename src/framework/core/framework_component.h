#pragma once
// Base of the framework's components on the launcher scene (EventComponent, ProcedureComponent,
// ...). Each registers itself while it lives, so the game fetches them by type:
//   GameEntry::Event = fw::FrameworkComponents::Get<fw::EventComponent>();
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace fw {

class FrameworkComponent : public eng::Component {
 public:
  FrameworkComponent();
  ~FrameworkComponent() override;
};

class FrameworkComponents {
 public:
  // The first live (not destroyed) component of class T, or nullptr (logged as an error).
  template <class T>
  static T* Get() {
    for (FrameworkComponent* c : All())
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    LogMissing(typeid(T));
    return nullptr;
  }
  template <class T>
  static bool Has() {
    for (FrameworkComponent* c : All())
      if (!c->IsDestroyed() && dynamic_cast<T*>(c)) return true;
    return false;
  }
  static const std::vector<FrameworkComponent*>& All();

 private:
  static void LogMissing(const std::type_info& type);
};

}  // namespace fw
