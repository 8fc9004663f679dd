#pragma once
// The entity manager: entity groups with instance pools; ShowEntity(id, logic class, asset, group)
// shows at once when the group's pool has a free instance of the asset, otherwise loads the
// template through the resource manager and shows it on a later frame. Success and failure go to
// the event pool (ShowEntitySuccessEventArgs after the logic's OnShow, ShowEntityFailureEventArgs);
// hiding an entity that is still loading drops the load (no success event). Shown entities'
// logic is updated every frame; hidden instances go back to their pool at the next update.
// Misuse (an empty name, an id shown twice, a missing group, hiding an unknown id) raises
// FrameworkException with the message below, as the callers expect.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_group.h"
#include "framework/entity/entity_logic.h"
#include "framework/pool/pool_group_settings.h"
#include "framework/resource/resource_types.h"

namespace fw {

class EntityManager : public FrameworkModule {
 public:
  EntityManager();
  ~EntityManager() override;
  int Priority() const override { return ModulePriority::Entity; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // The object under which every group object ("Entity Group - {name}") is made.
  void SetInstanceRoot(eng::GameObject* root);
  eng::GameObject* InstanceRoot() const { return root_.Get(); }

  int EntityCount() const { return int(infos_.size()); }
  int EntityGroupCount() const { return int(groups_.size()); }
  bool HasEntityGroup(const std::string& name) const;
  EntityGroup* GetEntityGroup(const std::string& name) const;
  std::vector<EntityGroup*> GetAllEntityGroups() const;
  // False when the group exists already (nothing changes).
  bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval,
                      int instanceCapacity, float instanceExpireTime, int instancePriority);

  bool HasEntity(int entityId) const;
  bool HasEntity(const std::string& assetName) const;
  Entity* GetEntity(int entityId) const;
  Entity* GetEntity(const std::string& assetName) const;
  std::vector<Entity*> GetEntities(const std::string& assetName) const;
  std::vector<Entity*> GetAllLoadedEntities() const;
  std::vector<int> GetAllLoadingEntityIds() const;
  bool IsLoadingEntity(int entityId) const;
  bool IsValidEntity(const Entity* entity) const;

  void ShowEntity(int entityId, const EntityLogicType& logicType, const std::string& assetName,
                  const std::string& groupName, int priority = 0, void* userData = nullptr);
  template <class T>
  void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName,
                  int priority = 0, void* userData = nullptr) {
    ShowEntity(entityId, EntityLogicType::Of<T>(), assetName, groupName, priority, userData);
  }
  void HideEntity(int entityId, void* userData = nullptr);
  void HideEntity(Entity* entity, void* userData = nullptr);
  void HideAllLoadedEntities(void* userData = nullptr);
  void HideAllLoadingEntities();

  Entity* GetParentEntity(int childEntityId) const;
  int GetChildEntityCount(int parentEntityId) const;
  Entity* GetChildEntity(int parentEntityId) const;
  std::vector<Entity*> GetChildEntities(int parentEntityId) const;
  // parentObject: where under the parent the child goes (null: the parent's own object).
  void AttachEntity(int childEntityId, int parentEntityId, eng::GameObject* parentObject = nullptr,
                    void* userData = nullptr);
  void DetachEntity(int childEntityId, void* userData = nullptr);
  void DetachChildEntities(int parentEntityId, void* userData = nullptr);

 private:
  enum class Status { WillInit, Inited, WillShow, Showed, WillHide, Hidden, WillRecycle, Recycled };
  struct Info {
    eng::Ref<Entity> entity;
    Entity* raw = nullptr;
    Status status = Status::WillInit;
    int parentId = 0;  // 0: none
    std::vector<int> children;
  };
  struct Loading {
    int serial;
    int entityId;
    std::string assetName;
    EntityGroup* group;
    EntityLogicType logicType;
    void* userData;
  };

  Info* FindInfo(int entityId);
  const Info* FindInfo(int entityId) const;
  void OnLoadSuccess(int serial, const AssetPtr& asset, float duration);
  void OnLoadFailure(int serial, const std::string& error);
  void InternalShow(int entityId, const std::string& assetName, EntityGroup* group,
                    eng::GameObject* instance, bool isNewInstance, const EntityLogicType& logicType,
                    float duration, void* userData);
  void InternalHide(int entityId, void* userData);
  void FireFailure(int entityId, const EntityLogicType& logicType, const std::string& assetName,
                   const std::string& groupName, const std::string& message, void* userData);

  eng::Ref<eng::GameObject> root_;
  std::map<std::string, std::unique_ptr<EntityGroup>> groups_;
  std::map<int, Info> infos_;                         // shown entities by id
  std::unordered_map<int, Loading> loadingByEntity_;  // entity id -> pending load
  std::unordered_map<int, int> serialToEntity_;       // pending serial -> entity id
  std::unordered_set<int> releaseOnLoad_;             // serials whose result is dropped
  std::vector<Info> recycleQueue_;
  int serial_ = 0;
  bool isShutdown_ = false;
};

// The engine side on the launcher scene: makes the instance root and the configured groups, and
// gives the game the manager's calls (GameEntry::Entity).
class EntityComponent : public FrameworkComponent {
 public:
  using GroupSettings = PoolGroupSettings;

  std::vector<GroupSettings> entityGroups;  // added when the component wakes

  std::string_view TypeName() const override { return "EntityComponent"; }
  EntityManager& Manager() const { return ModuleRegistry::Get<EntityManager>(); }

  int EntityCount() const { return Manager().EntityCount(); }
  int EntityGroupCount() const { return Manager().EntityGroupCount(); }
  bool HasEntityGroup(const std::string& name) const { return Manager().HasEntityGroup(name); }
  EntityGroup* GetEntityGroup(const std::string& name) const {
    return Manager().GetEntityGroup(name);
  }
  std::vector<EntityGroup*> GetAllEntityGroups() const { return Manager().GetAllEntityGroups(); }
  bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval,
                      int instanceCapacity, float instanceExpireTime, int instancePriority) {
    return Manager().AddEntityGroup(name, instanceAutoReleaseInterval, instanceCapacity,
                                    instanceExpireTime, instancePriority);
  }
  bool HasEntity(int entityId) const { return Manager().HasEntity(entityId); }
  bool HasEntity(const std::string& assetName) const { return Manager().HasEntity(assetName); }
  Entity* GetEntity(int entityId) const { return Manager().GetEntity(entityId); }
  Entity* GetEntity(const std::string& assetName) const { return Manager().GetEntity(assetName); }
  std::vector<Entity*> GetEntities(const std::string& assetName) const {
    return Manager().GetEntities(assetName);
  }
  std::vector<Entity*> GetAllLoadedEntities() const { return Manager().GetAllLoadedEntities(); }
  std::vector<int> GetAllLoadingEntityIds() const { return Manager().GetAllLoadingEntityIds(); }
  bool IsLoadingEntity(int entityId) const { return Manager().IsLoadingEntity(entityId); }
  bool IsValidEntity(const Entity* entity) const { return Manager().IsValidEntity(entity); }
  void ShowEntity(int entityId, const EntityLogicType& logicType, const std::string& assetName,
                  const std::string& groupName, int priority = 0, void* userData = nullptr) {
    Manager().ShowEntity(entityId, logicType, assetName, groupName, priority, userData);
  }
  template <class T>
  void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName,
                  int priority = 0, void* userData = nullptr) {
    Manager().ShowEntity<T>(entityId, assetName, groupName, priority, userData);
  }
  void HideEntity(int entityId, void* userData = nullptr) {
    Manager().HideEntity(entityId, userData);
  }
  void HideEntity(Entity* entity, void* userData = nullptr) {
    Manager().HideEntity(entity, userData);
  }
  void HideAllLoadedEntities(void* userData = nullptr) {
    Manager().HideAllLoadedEntities(userData);
  }
  void HideAllLoadingEntities() { Manager().HideAllLoadingEntities(); }
  Entity* GetParentEntity(int childEntityId) const {
    return Manager().GetParentEntity(childEntityId);
  }
  int GetChildEntityCount(int parentEntityId) const {
    return Manager().GetChildEntityCount(parentEntityId);
  }
  Entity* GetChildEntity(int parentEntityId) const {
    return Manager().GetChildEntity(parentEntityId);
  }
  std::vector<Entity*> GetChildEntities(int parentEntityId) const {
    return Manager().GetChildEntities(parentEntityId);
  }
  void AttachEntity(int childEntityId, int parentEntityId, eng::GameObject* parentObject = nullptr,
                    void* userData = nullptr) {
    Manager().AttachEntity(childEntityId, parentEntityId, parentObject, userData);
  }
  void DetachEntity(int childEntityId, void* userData = nullptr) {
    Manager().DetachEntity(childEntityId, userData);
  }
  void DetachChildEntities(int parentEntityId, void* userData = nullptr) {
    Manager().DetachChildEntities(parentEntityId, userData);
  }
  // Lock or prioritise the pooled instance of an entity (logged warning for an invalid entity).
  void SetEntityInstanceLocked(Entity* entity, bool locked);
  void SetInstancePriority(Entity* entity, int priority);

 protected:
  void Awake() override;
};

// Template type "EntityComponent": {"type": "EntityComponent", "entityGroups": [{"name": "Bullet",
//   "instanceAutoReleaseInterval": 60, "instanceCapacity": 16, "instanceExpireTime": 60,
//   "instancePriority": 0}]}
void RegisterEntityComponentType();

}  // namespace fw
