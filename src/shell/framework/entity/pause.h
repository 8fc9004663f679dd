#pragma once
// The pause contract of battle entities: the battle controller pauses, resumes and re-speeds every
// shown entity logic that implements it; ApplyGameSpeed copies the battle's pause flag and game
// speed into the entity's own animation speed.
class IPause {
 public:
  virtual ~IPause() = default;
  virtual bool IsPause() const = 0;
  virtual void SetIsPause(bool value) = 0;
  virtual void Pause() {
    SetIsPause(true);
    ApplyGameSpeed();
  }
  virtual void Resume() {
    SetIsPause(false);
    ApplyGameSpeed();
  }
  virtual void SpeedUp() { ApplyGameSpeed(); }
  virtual void ApplyGameSpeed() = 0;
};
