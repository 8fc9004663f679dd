#include "shell/form_base/step_sequence.h"

#include <utility>

namespace Ombrel {

void SequenceRunner::Start(StepSequence sequence) {
  if (!sequence) return;
  unsigned generation = generation_;
  if (sequence(0.0f)) return;
  if (generation != generation_) return;  // its first step stopped every sequence, itself included
  sequences_.push_back(std::move(sequence));
}

void SequenceRunner::Step(float deltaTime) {
  if (sequences_.empty()) return;
  std::vector<StepSequence> running;
  running.swap(sequences_);
  unsigned generation = generation_;
  std::vector<StepSequence> kept;
  for (size_t i = 0; i < running.size(); ++i) {
    if (generation != generation_) break;  // a step stopped every sequence, this pass included
    if (!running[i](deltaTime)) kept.push_back(std::move(running[i]));
  }
  if (generation != generation_) return;  // sequences_ holds only what was started after the stop
  for (auto& s : sequences_) kept.push_back(std::move(s));
  sequences_.swap(kept);
}

void SequenceRunner::StopAll() {
  ++generation_;
  sequences_.clear();
}

}  // namespace Ombrel
