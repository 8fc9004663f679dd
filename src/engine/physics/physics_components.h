#pragma once
// Template names of the physics components and their fields:
//   {"type": "Rigidbody2D", "bodyType": "Dynamic"|"Kinematic"|"Static", "mass": 1,
//    "linearDrag": 0, "angularDrag": 0.05, "freezeRotation": false, "simulated": true}
//   {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0], "isTrigger": false}
//   {"type": "BoxCollider2D", "size": [1, 1], "offset": [0, 0], "isTrigger": false}
namespace eng {

void RegisterPhysicsComponents();

}  // namespace eng
