#pragma once
namespace Ombrel {

// Registers the battle's effect logic classes (blast, shock, trap, map coin, floating number and
// corpse) under the names the controller shows them by.
void RegisterBattleEffects();

}  // namespace Ombrel
