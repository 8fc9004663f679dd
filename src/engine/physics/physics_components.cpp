/*
 * Registers three template component types, each as a factory that adds the component to a game
 * object, fills it from the template's fields and returns it. The factories share one pattern:
 * copy the component's current settings into locals, let the reader overwrite them, then hand them
 * back through the setters. The two colliders use a common helper for the fields they both have.
 */
#include "engine/physics/physics_components.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"

namespace eng {

namespace {

// Fields shared by every collider.
void ReadColliderFields(Collider2D& c, FieldReader& read) {
  // Starting from the collider's own values means that a field the reader leaves alone is written
  // back unchanged.
  Vec2 offset = c.offset();
  bool trigger = c.isTrigger();
  read("offset", offset);
  read("isTrigger", trigger);
  c.SetOffset(offset);
  c.SetTrigger(trigger);
}

}  // namespace

void RegisterPhysicsComponents() {
  ComponentRegistry::Register("Rigidbody2D", [](GameObject& o, FieldReader& read) -> Component* {
    auto* rb = o.AddComponent<Rigidbody2D>();
    RigidbodyType2D type = rb->bodyType();
    float mass = rb->mass(), linearDrag = rb->linearDrag(), angularDrag = rb->angularDrag();
    bool freeze = rb->freezeRotation(), simulated = rb->simulated();
    read.Enum("bodyType", type,
              {{"Dynamic", RigidbodyType2D::Dynamic},
               {"Kinematic", RigidbodyType2D::Kinematic},
               {"Static", RigidbodyType2D::Static}});
    read("mass", mass);
    read("linearDrag", linearDrag);
    read("angularDrag", angularDrag);
    read("freezeRotation", freeze);
    read("simulated", simulated);
    // Range limits are left to the setters: a mass of 0 is stored as 0.0001 and a drag of -1 as 0.
    rb->SetBodyType(type);
    rb->SetMass(mass);
    rb->SetLinearDrag(linearDrag);
    rb->SetAngularDrag(angularDrag);
    rb->SetFreezeRotation(freeze);
    rb->SetSimulated(simulated);
    return rb;
  });
  ComponentRegistry::Register("CircleCollider2D",
                              [](GameObject& o, FieldReader& read) -> Component* {
                                auto* c = o.AddComponent<CircleCollider2D>();
                                float radius = c->radius();
                                // The sign is checked only when read() returns true, so the
                                // starting radius is not judged; 0 passes.
                                if (read("radius", radius) && radius < 0)
                                  read.context().Error("field 'radius': must not be negative");
                                c->SetRadius(radius);
                                ReadColliderFields(*c, read);
                                return c;
                              });
  ComponentRegistry::Register("BoxCollider2D", [](GameObject& o, FieldReader& read) -> Component* {
    auto* c = o.AddComponent<BoxCollider2D>();
    Vec2 size = c->size();
    // One negative axis is enough for the error: [2, -1] is reported, [2, 0] is not.
    if (read("size", size) && (size.x < 0 || size.y < 0))
      read.context().Error("field 'size': must not be negative");
    c->SetSize(size);
    ReadColliderFields(*c, read);
    return c;
  });
}

}  // namespace eng
