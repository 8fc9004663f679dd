#pragma once
// The name of the framework localization component's current language, which fills the language
// folder of dictionary paths.
#include <string>

namespace Ombrel {
std::string DictionaryLanguageName();
}
