#pragma once
// Work spread over frames: a step sequence is called once per frame with the frame's seconds and
// returns true when it has finished. A SequenceRunner starts sequences (running the first step at
// once, so a sequence that needs no time finishes inside the call that starts it), steps them every
// frame and stops them all on demand.
#include <functional>
#include <vector>

namespace Ombrel {

using StepSequence = std::function<bool(float deltaTime)>;

class SequenceRunner {
 public:
  // Runs the first step now; keeps the sequence for later frames unless it finished.
  void Start(StepSequence sequence);
  // One step of every running sequence; sequences started by a step run from the next frame.
  void Step(float deltaTime);
  void StopAll();
  bool Running() const { return !sequences_.empty(); }

 private:
  std::vector<StepSequence> sequences_;
  unsigned generation_ = 0;  // bumped by StopAll, so a step that stops everything ends the pass
};

}  // namespace Ombrel
