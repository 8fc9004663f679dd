/*
 * Moves a monster between moving, striking and idling by one-shot flags in the owner's
 * stateToggles: a state clears the flag as it takes it, so one request causes one change. Entering
 * a state resets isPlayed, which lets the first update without a request start the clip.
 */
#include "battle/level/monster_states.h"

#include "framework/pool/reference_pool.h"

namespace Ombrel {

MonsterMoveState* MonsterMoveState::Create() {
  return fw::ReferencePool::Acquire<MonsterMoveState>();
}
MonsterStrikeState* MonsterStrikeState::Create() {
  return fw::ReferencePool::Acquire<MonsterStrikeState>();
}
MonsterIdleState* MonsterIdleState::Create() {
  return fw::ReferencePool::Acquire<MonsterIdleState>();
}

void MonsterMoveState::OnEnter(Fsm&) {
  owner->stateToggles.Move2Strike = false;
  isPlayed = false;
}

void MonsterMoveState::OnUpdate(Fsm& fsm, float, float) {
  if (owner->IsPause()) return;
  // A pending strike goes before the clip, so a move left at once never calls PlayMove.
  if (owner->stateToggles.Move2Strike) {
    owner->stateToggles.Move2Strike = false;
    ChangeState<MonsterStrikeState>(fsm);
    return;
  }
  if (!isPlayed) {
    isPlayed = true;
    owner->PlayMove();
  }
}

void MonsterStrikeState::OnEnter(Fsm&) {
  // Requests left from an earlier strike are dropped here; otherwise the first update would leave
  // before PlayStrike.
  owner->stateToggles.Strike2Move = false;
  owner->stateToggles.Strike2Idle = false;
  isPlayed = false;
}

void MonsterStrikeState::OnUpdate(Fsm& fsm, float, float) {
  if (owner->IsPause()) return;
  // Move wins when both flags are set; Strike2Idle then stays set until the next strike or idle
  // entry clears it.
  if (owner->stateToggles.Strike2Move) {
    owner->stateToggles.Strike2Move = false;
    ChangeState<MonsterMoveState>(fsm);
  } else if (owner->stateToggles.Strike2Idle) {
    owner->stateToggles.Strike2Idle = false;
    ChangeState<MonsterIdleState>(fsm);
  } else if (!isPlayed) {
    isPlayed = true;
    owner->PlayStrike();
  }
}

void MonsterIdleState::OnEnter(Fsm&) {
  owner->stateToggles.Strike2Idle = false;
  isPlayed = false;
}

void MonsterIdleState::OnUpdate(Fsm& fsm, float, float) {
  if (owner->IsPause()) return;
  if (owner->stateToggles.Idle2Strike) {
    owner->stateToggles.Idle2Strike = false;
    ChangeState<MonsterStrikeState>(fsm);
  } else if (owner->stateToggles.Idle2Move) {
    owner->stateToggles.Idle2Move = false;
    ChangeState<MonsterMoveState>(fsm);
  } else {
    isPlayed = true;
  }
}

}  // namespace Ombrel
