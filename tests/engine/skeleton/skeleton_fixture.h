/*
 * Supplies one small skeleton as JSON text, with a function that parses it, so that several tests
 * can work out their expected values from the same numbers. In the setup pose the arm sits at (1,
 * 0) turned by 90 degrees, which puts the hand at (1, 1).
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace skeleton_test {

// An arm of two bones; "attack" lasts 0.5 s with its "attack" event at 0.2 s.
inline const char* kArm = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 1}
  ],
  "slots": [
    {"name": "body", "bone": "root", "sprite": "Demo/body", "width": 1, "height": 1},
    {"name": "bullet", "bone": "hand", "attachment": "flash", "color": "#ffffff80"}
  ],
  "skins": {"default": {"bullet": {"flash": {"sprite": "Demo/flash"}, "smoke": {"sprite": "Demo/smoke"}}},
            "red": {"bullet": {"flash": {"sprite": "Demo/flash_red"}}}},
  "animations": [
    {"name": "idle", "duration": 1},
    {"name": "attack", "duration": 0.5,
     "events": [{"name": "attack", "time": 0.2}],
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}]}},
     "slots": {"bullet": {"attachment": [{"time": 0.25, "name": "smoke"}],
                          "color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.5, "color": "#ffffff00"}]}}},
    {"name": "burst", "duration": 0.3,
     "events": [{"name": "attack", "time": 0}, {"name": "attack", "time": 0.1}, {"name": "attack", "time": 0.3}]}
  ]
})";

// A parse error counts as a failure of the calling test, and null is still returned. EXPECT is
// needed here because a fatal ASSERT works only in functions returning void.
inline eng::SkeletonDataPtr ArmData() {
  std::string error;
  auto data = eng::SkeletonData::Parse(nlohmann::json::parse(kArm), "arm", error);
  EXPECT_NE(data, nullptr) << error;
  return data;
}

}  // namespace skeleton_test
