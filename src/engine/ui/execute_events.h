#pragma once
// Finding and calling pointer handlers on scene objects.
#include "engine/core/game_object.h"

namespace eng::ui {

// The first active and enabled component of object implementing H, or null.
template <class H>
H* FindHandlerOn(const GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  for (auto& c : object.components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) return h;
  }
  return nullptr;
}

// The nearest object at or above object with a handler of H.
template <class H>
GameObject* FindHandlerObject(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (FindHandlerOn<H>(*o)) return o;
  return nullptr;
}

// Calls every H on object (a handler may destroy others: each is checked before its call).
template <class H, class Call>
bool Execute(GameObject* object, Call call) {
  if (!object || object->IsDestroyed()) return false;
  bool any = false;
  auto& list = object->components();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      call(*h);
      any = true;
    }
  }
  return any;
}

// Execute on the nearest handler object at or above object; returns that object.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call call) {
  GameObject* target = FindHandlerObject<H>(object);
  if (target) Execute<H>(target, call);
  return target;
}

}  // namespace eng::ui
