#pragma once
// A small synthesiser for the game's sound effects and music loops: oscillators, noise, pitch
// sweeps, ADSR envelopes and one-pole filters, mixed into mono 16-bit samples.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sfx {

struct Rendered {
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1
};

// Renders a recipe (see content/sounds/README.md for the format). Throws std::runtime_error with
// a message naming the field on a malformed recipe.
Rendered Render(const nlohmann::json& recipe);

// 16-bit PCM mono WAV.
std::vector<unsigned char> EncodeWav(const Rendered& sound);

}  // namespace sfx
