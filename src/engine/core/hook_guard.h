#pragma once
// Runs a component hook so that what it throws is logged and the frame goes on: one bad component
// never ends the game.
#include <string>

#include "engine/core/component.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"

namespace eng {

template <class F>
void RunHook(Component* c, const char* hook, F&& call) {
  Guarded(std::forward<F>(call), [&](const char* what) {
    DebugLog::Error(std::string(hook) + " of " + std::string(c->TypeName()) + " on '" +
                    c->gameObject().Path() + "' threw: " + what);
  });
}

}  // namespace eng
