#pragma once
// The train's part of the simulator's summary: shot hits and damage dealt per weapon family,
// damage taken, destructions and repairs per carriage, and the most shots and entities at once.
#include <nlohmann/json.hpp>

namespace Ombrel {
struct UnitTally;
}

namespace Ombrel::App {

nlohmann::json UnitSummary(const UnitTally& tally, int peakEntities);

}  // namespace Ombrel::App
