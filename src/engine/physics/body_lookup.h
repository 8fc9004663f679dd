#pragma once
// The rigid body a collider belongs to: the first one in the world on its object or an ancestor.
namespace eng {

class GameObject;
class Rigidbody2D;

Rigidbody2D* NearestSimulatedBody(const GameObject& from);

}  // namespace eng
