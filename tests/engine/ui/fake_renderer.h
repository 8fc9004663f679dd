#pragma once
// The UI tests' name for the tests' one recording renderer.
#include "support/recording_renderer.h"

namespace eng::ui::test {
using FakeRenderer = ::RecordingRenderer;
}  // namespace eng::ui::test
