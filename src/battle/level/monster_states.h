#pragma once
// The monster's three states: walking, striking and standing. Each takes the requests the
// monster's frame update sets (its state toggles) and starts its clip once; nothing happens
// while the monster is paused. Pooled: taken from the reference pool and given back at the hide.
#include "battle/level/entity_monster_logic_base.h"

namespace Ombrel {

class MonsterStateBase : public EntityMonsterLogicBase::MonsterState {
 public:
  EntityMonsterLogicBase* owner = nullptr;
  bool isPlayed = false;

 protected:
  void OnInit(Fsm& fsm) override { owner = &fsm.Owner(); }
};

class MonsterMoveState : public MonsterStateBase {
 public:
  static MonsterMoveState* Create();

 protected:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

class MonsterStrikeState : public MonsterStateBase {
 public:
  static MonsterStrikeState* Create();

 protected:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

// Never entered (nothing asks a strike to stand), complete nonetheless.
class MonsterIdleState : public MonsterStateBase {
 public:
  static MonsterIdleState* Create();

 protected:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
