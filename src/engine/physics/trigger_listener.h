#pragma once
// Components that want trigger contacts implement TriggerListener next to Component. The physics
// world calls them after each fixed step for every collider of their object (and of the objects
// whose colliders are attached to their object's rigid body):
//   OnTriggerEnter2D in the step a contact with a trigger begins,
//   OnTriggerStay2D in every later step while it lasts (not in the steps of enter and exit),
//   OnTriggerExit2D in the step it ends, or at once when the other collider is disabled or
//   destroyed while touching.
// A listener whose object is destroyed (or destroy-pending) gets nothing further; disabled
// listener components are skipped.
namespace eng {

class Collider2D;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace eng
