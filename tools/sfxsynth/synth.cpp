/*
 * Turns a JSON recipe into mono float samples and encodes them as a 16-bit WAV. Render follows
 * either a note sequence or a list of layers; both paths build a Voice from JSON and let it add
 * itself into one shared buffer, so overlapping sounds sum. That sum may pass full scale until the
 * scaling near the end of Render. Recipe errors leave as exceptions, and EncodeWav expects the
 * finished result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace sfx {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Deterministic noise: the same recipe always renders the same bytes.
struct Noise {
  // Must never be 0: the shifts and xors would then yield 0 forever, which is why the constructor
  // replaces a zero seed.
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state onto -1 to 1; a state of 2147483648 gives 0.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// A missing key yields the fallback, but a key holding another type throws, so a mistyped recipe
// isn't silently rendered with defaults.
double Num(const nlohmann::json& j, const char* key, double fallback) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number())
    throw std::runtime_error(std::string("field '") + key + "' must be a number");
  return j[key].get<double>();
}

double NoteFrequency(const std::string& note) {
  // "A4", "C#5", "Eb3"; "-" or "r" is a rest (0).
  if (note.empty() || note == "-" || note == "r") return 0;
  // Semitones from the A of the same octave. Octaves start at C, so C to G lie below their A.
  static const std::map<char, int> base{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                        {'G', -2}, {'A', 0},  {'B', 2}};
  auto it = base.find(note[0]);
  if (it == base.end()) throw std::runtime_error("bad note '" + note + "'");
  int semis = it->second;
  size_t i = 1;
  if (i < note.size() && note[i] == '#') {
    ++semis;
    ++i;
  } else if (i < note.size() && note[i] == 'b') {
    --semis;
    ++i;
  }
  // The octave is required: "A" or "Eb" ends here and throws.
  if (i >= note.size()) throw std::runtime_error("bad note '" + note + "'");
  int octave = std::stoi(note.substr(i));
  // "C#5" gives -9 + 1 + 12 = 4 semitones, about 554.4 Hz; "Eb3" gives -5 - 1 - 12 = -18, about
  // 155.6 Hz.
  semis += (octave - 4) * 12;
  return 440.0 * std::pow(2.0, semis / 12.0);
}

struct Voice {
  std::string wave = "sine";
  // A freqEnd of 0 or less means no sweep.
  double freq = 440, freqEnd = -1;
  bool expSweep = true;
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
  double gain = 0.5;
  double lowpass = 0, highpass = 0;
  double vibratoRate = 0, vibratoDepth = 0;
  // Share of each square cycle spent high.
  double duty = 0.5;
  uint32_t seed = 1;

  static Voice From(const nlohmann::json& j) {
    Voice v;
    if (j.contains("wave")) v.wave = j["wave"].get<std::string>();
    if (v.wave != "sine" && v.wave != "square" && v.wave != "saw" && v.wave != "triangle" &&
        v.wave != "noise")
      throw std::runtime_error("unknown wave '" + v.wave + "'");
    v.freq = Num(j, "freq", v.freq);
    v.freqEnd = Num(j, "freqEnd", -1);
    if (j.contains("sweep")) v.expSweep = j["sweep"].get<std::string>() != "lin";
    v.attack = Num(j, "attack", v.attack);
    v.decay = Num(j, "decay", v.decay);
    v.sustain = Num(j, "sustain", v.sustain);
    v.release = Num(j, "release", v.release);
    v.gain = Num(j, "gain", v.gain);
    v.lowpass = Num(j, "lowpass", 0);
    v.highpass = Num(j, "highpass", 0);
    v.duty = Num(j, "duty", 0.5);
    v.seed = static_cast<uint32_t>(Num(j, "seed", 1));
    if (j.contains("vibrato")) {
      v.vibratoRate = Num(j["vibrato"], "rate", 0);
      v.vibratoDepth = Num(j["vibrato"], "depth", 0);
    }
    return v;
  }

  // Gain at t seconds into a sound of the given length, release included. With the default fields
  // and length 1, it is 0.5 at 0.0025 s, 0.85 at 0.03 s, 0.7 from 0.055 s and 0.35 at 0.975 s. The
  // release multiplies whichever stage is running, so a sound too short to reach sustain still
  // fades to zero.
  double Envelope(double t, double length) const {
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double env;
    if (t < attack)
      env = a;
    else if (t < attack + decay)
      env = 1.0 - (1.0 - sustain) * ((t - attack) / std::max(decay, 1e-9));
    else
      env = sustain;
    double releaseStart = length - release;
    if (t > releaseStart && release > 0) env *= std::max(0.0, (length - t) / release);
    return std::max(0.0, env);
  }

  // Adds this voice, sounding from `start` for `length` seconds, into out (wrapping when loop).
  void Render(std::vector<float>& out, int rate, double start, double length, double freqOverride,
              bool wrap) const {
    double f0 = freqOverride > 0 ? freqOverride : freq;
    // An overriding note keeps the sweep's ratio: a voice going 440 to 220 played at 880 ends at
    // 440.
    double f1 = freqEnd > 0 ? (freqOverride > 0 ? freqOverride * freqEnd / freq : freqEnd) : f0;
    Noise noise(seed);
    double phase = 0, lp = 0, hpIn = 0, hpOut = 0;
    double lpA = lowpass > 0 ? 1.0 - std::exp(-kTwoPi * lowpass / rate) : 1.0;
    double hpA = highpass > 0 ? std::exp(-kTwoPi * highpass / rate) : 0.0;
    size_t n = static_cast<size_t>(length * rate);
    size_t first = static_cast<size_t>(start * rate);
    // Noise repeats this value until the phase wraps, so at 441 Hz and a 22050 rate a new one is
    // drawn every 50 samples.
    float held = 0;
    for (size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / rate;
      double k = length > 0 ? t / length : 0;
      // Exponential sweeps cover equal musical intervals in equal times: 440 to 110 passes 220
      // halfway, where a linear one passes 275. Both ends must be positive, otherwise the linear
      // form is used.
      double f = expSweep && f0 > 0 && f1 > 0 ? f0 * std::pow(f1 / f0, k) : f0 + (f1 - f0) * k;
      if (vibratoRate > 0) f *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
      // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
      // without jumps.
      phase += f / rate;
      phase -= std::floor(phase);
      double s = 0;
      if (wave == "sine")
        s = std::sin(kTwoPi * phase);
      else if (wave == "square")
        s = phase < duty ? 1.0 : -1.0;
      else if (wave == "saw")
        s = 2.0 * phase - 1.0;
      else if (wave == "triangle")
        s = 1.0 - 4.0 * std::fabs(phase - 0.5);
      else {
        // Noise pitched by sample-and-hold at the voice frequency (no frequency: white).
        if (f <= 0 || phase < f / rate || f >= rate) held = noise.Next();
        s = held;
      }
      lp += lpA * (s - lp);
      s = lowpass > 0 ? lp : s;
      if (highpass > 0) {
        // Needs the previous input, so hpIn may only be overwritten afterwards.
        hpOut = hpA * (hpOut + s - hpIn);
        hpIn = s;
        s = hpOut;
      }
      size_t idx = first + i;
      if (idx >= out.size()) {
        if (!wrap) break;
        idx %= out.size();
      }
      out[idx] += static_cast<float>(s * Envelope(t, length) * gain);
    }
  }
};

}  // namespace

Rendered Render(const nlohmann::json& recipe) {
  Rendered r;
  r.sampleRate = static_cast<int>(Num(recipe, "sampleRate", 22050));
  bool loop = recipe.value("loop", false);
  double duration = Num(recipe, "duration", 0);
  double masterGain = Num(recipe, "gain", 1.0);

  if (recipe.contains("sequence")) {
    const auto& seq = recipe["sequence"];
    double bpm = Num(seq, "bpm", 110);
    double beat = 60.0 / bpm;
    double bars = Num(seq, "bars", 4);
    double beatsPerBar = Num(seq, "beatsPerBar", 4);
    // At 120 bpm, 2 bars of 4 beats last 8 * 0.5 = 4 seconds. This replaces any "duration" in the
    // recipe.
    duration = bars * beatsPerBar * beat;
    r.samples.assign(static_cast<size_t>(duration * r.sampleRate), 0.0f);
    for (const auto& track : seq.at("tracks")) {
      Voice v = Voice::From(track.at("voice"));
      double t = 0;
      // "notes": ["C4:1", "E4:0.5", "-:0.5", ...] note:beats, repeated to fill the loop.
      const auto& notes = track.at("notes");
      if (notes.empty()) continue;
      // The tolerance keeps rounding in the summed t from starting an extra note at the very end.
      for (size_t i = 0; t < duration - 1e-9; i = (i + 1) % notes.size()) {
        std::string cell = notes[i].get<std::string>();
        size_t colon = cell.find(':');
        double beats = colon == std::string::npos ? 1.0 : std::stod(cell.substr(colon + 1));
        std::string name = cell.substr(0, colon);
        double len = beats * beat;
        // Chords: "C4+E4+G4".
        size_t p = 0;
        while (p <= name.size()) {
          size_t plus = name.find('+', p);
          std::string one =
              name.substr(p, plus == std::string::npos ? std::string::npos : plus - p);
          bool rest = one == "-" || one == "r";
          // Noise ignores the note's name and plays at the voice's own frequency; only rests
          // matter.
          double f = v.wave == "noise" ? (rest ? 0.0 : v.freq) : NoteFrequency(one);
          if (!rest)
            v.Render(r.samples, r.sampleRate, t, len * Num(track, "legato", 0.95), f, loop);
          if (plus == std::string::npos) break;
          p = plus + 1;
        }
        // Advances once per cell by the full length, so chord tones start together and legato
        // changes only how long they sound.
        t += len;
      }
    }
  } else {
    if (duration <= 0) throw std::runtime_error("field 'duration' must be positive");
    // A looping sound renders a little past its end and folds that tail over its start with a
    // crossfade, so the last sample runs on into the first without a click.
    size_t n = static_cast<size_t>(duration * r.sampleRate);
    // At 22050 Hz the fold is 1102 samples, capped at half the sound.
    size_t fold = loop ? std::min(n / 2, static_cast<size_t>(0.05 * r.sampleRate)) : 0;
    r.samples.assign(n + fold, 0.0f);
    for (const auto& layer : recipe.at("layers")) {
      Voice v = Voice::From(layer);
      double start = Num(layer, "start", 0);
      double length =
          Num(layer, "length", duration - start) + static_cast<double>(fold) / r.sampleRate;
      v.Render(r.samples, r.sampleRate, start, length, -1, false);
    }
    for (size_t i = 0; i < fold; ++i) {
      // Sample 0 is wholly the tail's first sample, the natural successor of sample n - 1; the
      // weight then shifts to the real start.
      float k = static_cast<float>(i) / static_cast<float>(fold);
      r.samples[i] = r.samples[i] * k + r.samples[n + i] * (1.0f - k);
    }
    r.samples.resize(n);
  }
  // Normalise peaks above full scale, then apply the master gain.
  float peak = 0;
  for (float s : r.samples) peak = std::max(peak, std::fabs(s));
  // Only peaks above 1 are scaled down: a peak of 2 halves everything, while 0.5 stays as quiet as
  // written.
  float scale = static_cast<float>(masterGain) / std::max(1.0f, peak);
  for (float& s : r.samples) s *= scale;
  if (!loop && !r.samples.empty()) {
    // A short fade at the very end so one-shots never end on a click.
    size_t fade = std::min<size_t>(r.samples.size(), static_cast<size_t>(r.sampleRate * 0.004));
    // The last sample is multiplied by 0. Loops skip this because it would leave a dip at the
    // joint.
    for (size_t i = 0; i < fade; ++i)
      r.samples[r.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  return r;
}

// WAV fields are little-endian, so the helpers emit the low byte first whatever the host's byte
// order.
std::vector<unsigned char> EncodeWav(const Rendered& sound) {
  std::vector<unsigned char> out;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
  };
  uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size omits its own first 8 bytes: 44 header bytes less 8 is 36.
  u32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(sound.sampleRate));
  u32(static_cast<uint32_t>(sound.sampleRate * 2));
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(dataBytes);
  for (float s : sound.samples) {
    // A master gain above 1 can push samples past full scale; clamping stops them wrapping round
    // in 16 bits.
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(v));
  }
  return out;
}

}  // namespace sfx
