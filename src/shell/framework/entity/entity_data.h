#pragma once
// The pooled spawn record of every battle entity: where it is placed when shown and a free
// user-data slot. Each battle record kind derives from it. (Not the entity table's record,
// Ombrel::Data::EntityData.)
#include "engine/core/math.h"
#include "framework/pool/reference_pool.h"

namespace Ombrel {

class EntityData : public fw::IReference {
 public:
  EntityData();
  ~EntityData() override;

  // Local position (z kept for callers that carry depth; the 2D engine places by x and y) and
  // local rotation in degrees about the screen axis, counter-clockwise.
  const eng::Vec2& Position() const { return m_Position; }
  float PositionZ() const { return m_PositionZ; }
  float Rotation() const { return m_Rotation; }
  void SetPosition(eng::Vec2 p, float z = 0) {
    m_Position = p;
    m_PositionZ = z;
  }
  void SetRotation(float degrees) { m_Rotation = degrees; }
  void* UserData = nullptr;

  static EntityData* Create(void* userData);
  static EntityData* Create(eng::Vec2 position, void* userData);
  static EntityData* Create(eng::Vec2 position, float rotation, void* userData);

  void Clear() override;

  // Whether p is a live spawn record of any kind: a show's user data travels as an untyped
  // pointer, and only records may be applied.
  static bool IsEntityData(const void* p);

 protected:
  // For the record kinds' own Create: fill the base fields.
  void Fill(eng::Vec2 position, float rotation, void* userData);

 private:
  eng::Vec2 m_Position{};
  float m_PositionZ = 0;
  float m_Rotation = 0;
};

}  // namespace Ombrel
