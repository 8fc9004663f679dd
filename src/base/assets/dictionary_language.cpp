/*
 * Asks the localization module afresh on each call, so nothing here goes stale after a switch.
 */
#include "base/assets/dictionary_language.h"

#include "framework/localization/language.h"
#include "framework/localization/localization_manager.h"

namespace Ombrel {
std::string DictionaryLanguageName() {
  return std::string(
      fw::LanguageName(fw::ModuleRegistry::Get<fw::LocalizationManager>().language()));
}
}  // namespace Ombrel
