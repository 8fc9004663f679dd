/*
 * Builds spawn records and keeps the addresses of all that exist in one set. Constructor and
 * destructor maintain that set, which lets an untyped pointer be recognised by its address alone,
 * before anything casts or reads it.
 */
#include "shell/framework/entity/entity_data.h"

#include <unordered_set>

namespace Ombrel {

namespace {
std::unordered_set<const void*>& LiveRecords() {
  static std::unordered_set<const void*> live;
  return live;
}
}  // namespace

EntityData::EntityData() { LiveRecords().insert(this); }
EntityData::~EntityData() { LiveRecords().erase(this); }

// Null gives false. Membership follows construction and destruction, not Acquire and Release.
bool EntityData::IsEntityData(const void* p) { return p && LiveRecords().count(p) != 0; }

void EntityData::Fill(eng::Vec2 position, float rotation, void* userData) {
  m_Position = position;
  // Depth starts at 0; a caller that needs another value calls SetPosition afterwards.
  m_PositionZ = 0;
  m_Rotation = rotation;
  UserData = userData;
}

EntityData* EntityData::Create(void* userData) { return Create({}, 0, userData); }
EntityData* EntityData::Create(eng::Vec2 position, void* userData) {
  return Create(position, 0, userData);
}
EntityData* EntityData::Create(eng::Vec2 position, float rotation, void* userData) {
  auto* d = fw::ReferencePool::Acquire<EntityData>();
  d->Fill(position, rotation, userData);
  return d;
}

void EntityData::Clear() {
  m_Position = {};
  m_PositionZ = 0;
  m_Rotation = 0;
  UserData = nullptr;
}

}  // namespace Ombrel
