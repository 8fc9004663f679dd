#pragma once
// The game's dictionary parser, put on the launcher scene: it replaces the framework's parsing of
// a dictionary text and adds the entries of the framework's current language, member by member
// in the order the text gives them. The first key that the dictionary refuses (empty, or already
// there from another dictionary) stops the parse; the entries before it stay.
//   [ { "language": "English", "dic": { "Key": "Text", ... } }, ... ]
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/framework_component.h"

namespace fw {
class LocalizationManager;
}

namespace Ombrel {

// One object of a dictionary text.
struct LocalizationSerializableObject {
  std::string language;
  std::vector<std::pair<std::string, std::string>> dic;  // in the text's order
};

class JsonLocallizationHelper : public fw::FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "JsonLocallizationHelper"; }

  // False, with a warning, when the text can not be read or a key is refused.
  static bool ParseData(fw::LocalizationManager& manager, std::string_view dictionaryText,
                        void* userData);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// "JsonLocallizationHelper" for the launcher scene (no fields).
void RegisterJsonLocallizationHelper();

}  // namespace Ombrel
