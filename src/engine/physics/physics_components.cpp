#include "engine/physics/physics_components.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_fields.h"

namespace eng {

namespace {

// Fields shared by every collider.
void ReadColliderFields(Collider2D& c, const nlohmann::json& f, TemplateContext& ctx) {
  Vec2 offset = c.offset();
  bool trigger = c.isTrigger();
  fields::Read(f, "offset", offset, ctx);
  fields::Read(f, "isTrigger", trigger, ctx);
  c.SetOffset(offset);
  c.SetTrigger(trigger);
}

}  // namespace

void RegisterPhysicsComponents() {
  ComponentRegistry::Register("Rigidbody2D", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"bodyType", "mass", "linearDrag", "angularDrag", "freezeRotation", "simulated"}, ctx);
    auto* rb = o.AddComponent<Rigidbody2D>();
    RigidbodyType2D type = rb->bodyType();
    float mass = rb->mass(), linearDrag = rb->linearDrag(), angularDrag = rb->angularDrag();
    bool freeze = rb->freezeRotation(), simulated = rb->simulated();
    fields::ReadEnum(f, "bodyType", type,
                     {{"Dynamic", RigidbodyType2D::Dynamic},
                      {"Kinematic", RigidbodyType2D::Kinematic},
                      {"Static", RigidbodyType2D::Static}},
                     ctx);
    fields::Read(f, "mass", mass, ctx);
    fields::Read(f, "linearDrag", linearDrag, ctx);
    fields::Read(f, "angularDrag", angularDrag, ctx);
    fields::Read(f, "freezeRotation", freeze, ctx);
    fields::Read(f, "simulated", simulated, ctx);
    rb->SetBodyType(type);
    rb->SetMass(mass);
    rb->SetLinearDrag(linearDrag);
    rb->SetAngularDrag(angularDrag);
    rb->SetFreezeRotation(freeze);
    rb->SetSimulated(simulated);
    return rb;
  });
  ComponentRegistry::Register("CircleCollider2D", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"radius", "offset", "isTrigger"}, ctx);
    auto* c = o.AddComponent<CircleCollider2D>();
    float radius = c->radius();
    if (fields::Read(f, "radius", radius, ctx) && radius < 0) ctx.Error("field 'radius': must not be negative");
    c->SetRadius(radius);
    ReadColliderFields(*c, f, ctx);
    return c;
  });
  ComponentRegistry::Register("BoxCollider2D", [](GameObject& o, const nlohmann::json& f, TemplateContext& ctx) -> Component* {
    fields::OnlyKnown(f, {"size", "offset", "isTrigger"}, ctx);
    auto* c = o.AddComponent<BoxCollider2D>();
    Vec2 size = c->size();
    if (fields::Read(f, "size", size, ctx) && (size.x < 0 || size.y < 0)) ctx.Error("field 'size': must not be negative");
    c->SetSize(size);
    ReadColliderFields(*c, f, ctx);
    return c;
  });
}

}  // namespace eng
