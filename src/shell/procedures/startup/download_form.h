#pragma once
// The remembered download form: the form helpers open and close it; the scene loading closes it.
// Nothing remembers one in this game, so closing it does nothing.
#include <optional>

namespace fw {
class UIComponent;
}

namespace Ombrel {

struct DownloadForm {
  static inline std::optional<int> downloadFormId;
  // Closes the remembered form when the form manager still has it, then forgets it.
  static void Close(fw::UIComponent* ui);
};

}  // namespace Ombrel
