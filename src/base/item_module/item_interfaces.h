#pragma once
// What the item manager asks of the engine side: one IItem per instance, a helper that makes and
// frees instances, and a marker object per group. The manager itself knows nothing of the engine:
// instances travel as untyped pointers.
#include <string>
#include <vector>

#include "framework/resource/asset.h"

namespace fw::item {

class IItemGroup;

class IItem {
 public:
  virtual ~IItem() = default;
  virtual int Id() const = 0;
  virtual const std::string& ItemAssetName() const = 0;
  // The instance this item drives.
  virtual void* Handle() const = 0;
  virtual IItemGroup* ItemGroup() const = 0;
  virtual void OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup,
                      bool isNewInstance, void* userData) = 0;
  virtual void OnRecycle() = 0;
  virtual void OnShow(void* userData) = 0;
  virtual void OnHide(bool isShutdown, void* userData) = 0;
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

// A marker carried by each group (the engine side's group object).
class IItemGroupHelper {
 public:
  virtual ~IItemGroupHelper() = default;
};

class IItemHelper {
 public:
  virtual ~IItemHelper() = default;
  virtual void* InstantiateItem(const AssetPtr& itemAsset) = 0;
  virtual IItem* CreateItem(void* itemInstance, IItemGroup* itemGroup, void* userData) = 0;
  // Frees the instance (may be none) and gives the asset back (may be none at shutdown, when the
  // resource manager has already dropped everything).
  virtual void ReleaseItem(const AssetPtr& itemAsset, void* itemInstance) = 0;
};

class IItemGroup {
 public:
  virtual ~IItemGroup() = default;
  virtual const std::string& Name() const = 0;
  virtual int ItemCount() const = 0;
  virtual float InstanceAutoReleaseInterval() const = 0;
  virtual void SetInstanceAutoReleaseInterval(float seconds) = 0;
  virtual int InstanceCapacity() const = 0;
  virtual void SetInstanceCapacity(int capacity) = 0;
  virtual float InstanceExpireTime() const = 0;
  virtual void SetInstanceExpireTime(float seconds) = 0;
  virtual int InstancePriority() const = 0;
  virtual void SetInstancePriority(int priority) = 0;
  virtual IItemGroupHelper* Helper() const = 0;
  virtual bool HasItem(int itemId) const = 0;
  virtual bool HasItem(const std::string& itemAssetName) const = 0;
  virtual IItem* GetItem(int itemId) const = 0;
  virtual IItem* GetItem(const std::string& itemAssetName) const = 0;
  virtual std::vector<IItem*> GetItems(const std::string& itemAssetName) const = 0;
  virtual void GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const = 0;
  virtual std::vector<IItem*> GetAllItems() const = 0;
  virtual void GetAllItems(std::vector<IItem*>* results) const = 0;
  virtual void SetItemInstanceLocked(void* itemInstance, bool locked) = 0;
  virtual void SetItemInstancePriority(void* itemInstance, int priority) = 0;
};

}  // namespace fw::item
