#pragma once
// The template types of the battle's forms: "UIBattlingForm" and "UIBattlePauseForm".
namespace Ombrel {
void RegisterBattleForms();
}
