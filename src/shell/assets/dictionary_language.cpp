#include "shell/assets/dictionary_language.h"

namespace Ombrel {
// The framework's language starts as English and the game never changes it.
std::string DictionaryLanguageName() { return "English"; }
}  // namespace Ombrel
