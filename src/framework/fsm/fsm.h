#pragma once
// A finite state machine over an owner, with states kept as given (monster states come from the
// reference pool and go back there after DestroyFsm):
//   class MonsterMoveState : public fw::FsmState<EntityMonsterLogicBase> {
//     void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override {
//       if (...) ChangeState<MonsterStrikeState>(fsm);
//     }
//   };
// ChangeState runs the current state's OnLeave before the next state's OnEnter. Every hook runs
// inside the guard.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/core/guard.h"
#include "framework/core/type_name.h"
#include "framework/fsm/named_values.h"
#include "framework/pool/reference_pool.h"

namespace fw {

template <class TOwner>
class Fsm;

template <class TOwner>
class FsmState : public IReference {
 public:
  using Fsm = fw::Fsm<TOwner>;
  void Clear() override {}

 protected:
  friend class fw::Fsm<TOwner>;
  virtual void OnInit(Fsm& fsm) {}
  virtual void OnEnter(Fsm& fsm) {}
  virtual void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) {}
  virtual void OnLeave(Fsm& fsm, bool isShutdown) {}
  virtual void OnDestroy(Fsm& fsm) {}

  template <class TState>
  void ChangeState(Fsm& fsm) {
    fsm.template ChangeState<TState>();
  }
  void ChangeState(Fsm& fsm, std::type_index stateType) { fsm.ChangeState(stateType); }
  // By registered full class name ("Ombrel.ProcedureLevel"); false when no state of the machine
  // has that class.
  bool ChangeState(Fsm& fsm, std::string_view fullClassName) {
    return fsm.ChangeState(fullClassName);
  }
};

// What the manager needs of every machine, whatever its owner.
class FsmBase {
 public:
  virtual ~FsmBase() = default;
  const std::string& Name() const { return name_; }
  virtual std::type_index OwnerType() const = 0;
  virtual bool IsRunning() const = 0;
  bool IsDestroyed() const { return destroyed_; }
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

  // Named values shared by the states.
  template <class T>
  void SetData(std::string_view name, T value) {
    data_.Set(name, std::move(value));
  }
  void SetData(std::string_view name, const char* value) { data_.Set(name, value); }
  template <class T>
  T GetData(std::string_view name, T defaultValue = T{}) const {
    return data_.Get<T>(name, std::move(defaultValue));
  }
  bool HasData(std::string_view name) const { return data_.Has(name); }
  bool RemoveData(std::string_view name) { return data_.Remove(name); }
  NamedValues& Data() { return data_; }

 protected:
  std::string name_;
  bool destroyed_ = false;
  NamedValues data_;
};

template <class TOwner>
class Fsm : public FsmBase {
 public:
  using State = FsmState<TOwner>;

  // States must be of distinct classes; OnInit runs for each, in order.
  Fsm(std::string name, TOwner* owner, std::vector<State*> states)
      : owner_(owner), states_(std::move(states)) {
    name_ = std::move(name);
    if (!owner_) throw FrameworkException("FSM owner is invalid.");
    if (states_.empty()) throw FrameworkException("FSM states is invalid.");
    for (size_t i = 0; i < states_.size(); ++i) {
      if (!states_[i]) throw FrameworkException("FSM states is invalid.");
      for (size_t j = 0; j < i; ++j)
        if (typeid(*states_[j]) == typeid(*states_[i]))
          throw FrameworkException("FSM '{0}' state '{1}' is already exist.", name_,
                                   TypeName(typeid(*states_[i])));
    }
    for (State* s : states_)
      GuardLazy([&] { return HookName(s, "OnInit"); }, [&] { s->OnInit(*this); });
  }
  ~Fsm() override { Shutdown(); }

  TOwner& Owner() const { return *owner_; }
  std::type_index OwnerType() const override { return std::type_index(typeid(TOwner)); }
  bool IsRunning() const override { return current_ != nullptr; }
  State* CurrentState() const { return current_; }
  float CurrentStateTime() const { return currentStateTime_; }
  const std::vector<State*>& States() const { return states_; }

  template <class TState>
  TState* GetState() const {
    return static_cast<TState*>(Find(std::type_index(typeid(TState))));
  }
  template <class TState>
  bool HasState() const {
    return Find(std::type_index(typeid(TState))) != nullptr;
  }

  template <class TState>
  void Start() {
    Start(std::type_index(typeid(TState)));
  }
  void Start(std::type_index stateType) {
    if (IsRunning()) throw FrameworkException("FSM '{0}' is running, can not start again.", name_);
    State* s = Find(stateType);
    if (!s)
      throw FrameworkException("FSM '{0}' can not start state '{1}' which is not exist.", name_,
                               TypeName(stateType));
    current_ = s;
    currentStateTime_ = 0;
    GuardLazy([&] { return HookName(s, "OnEnter"); }, [&] { s->OnEnter(*this); });
  }

  template <class TState>
  void ChangeState() {
    ChangeState(std::type_index(typeid(TState)));
  }
  void ChangeState(std::type_index stateType) {
    if (!current_) throw FrameworkException("Current state is invalid.");
    State* next = Find(stateType);
    if (!next)
      throw FrameworkException("FSM '{0}' can not change state to '{1}' which is not exist.", name_,
                               TypeName(stateType));
    State* prev = current_;
    GuardLazy([&] { return HookName(prev, "OnLeave"); }, [&] { prev->OnLeave(*this, false); });
    current_ = next;
    currentStateTime_ = 0;
    GuardLazy([&] { return HookName(next, "OnEnter"); }, [&] { next->OnEnter(*this); });
  }
  // By the state's registered full class name; false (nothing changes) when no state has it.
  bool ChangeState(std::string_view fullClassName) {
    auto type = ClassRegistry::TypeOf(fullClassName);
    if (!type || !Find(*type)) return false;
    ChangeState(*type);
    return true;
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!current_ || destroyed_) return;
    currentStateTime_ += elapseSeconds;
    State* s = current_;
    GuardLazy([&] { return HookName(s, "OnUpdate"); },
              [&] { s->OnUpdate(*this, elapseSeconds, realElapseSeconds); });
  }

  // Leaves the current state (isShutdown) and runs every state's OnDestroy. The states are not
  // freed: their creator releases them.
  void Shutdown() override {
    if (destroyed_) return;
    destroyed_ = true;
    if (State* s = current_) {
      GuardLazy([&] { return HookName(s, "OnLeave"); }, [&] { s->OnLeave(*this, true); });
      current_ = nullptr;
    }
    for (State* s : states_)
      GuardLazy([&] { return HookName(s, "OnDestroy"); }, [&] { s->OnDestroy(*this); });
    data_.Clear();
  }

 private:
  State* Find(std::type_index type) const {
    for (State* s : states_)
      if (std::type_index(typeid(*s)) == type) return s;
    return nullptr;
  }
  std::string HookName(State* s, const char* hook) const {
    std::string n = ClassRegistry::NameOf(std::type_index(typeid(*s)));
    return "FSM '" + name_ + "' state '" + (n.empty() ? TypeName(typeid(*s)) : n) + "' " + hook;
  }

  TOwner* owner_;
  std::vector<State*> states_;
  State* current_ = nullptr;
  float currentStateTime_ = 0;
};

}  // namespace fw
