#pragma once
// The user data that the item component hands to the item manager with each show: the logic class
// and the caller's own user data. Given back to the pool when the show succeeds or fails (or is
// dropped by a hide while loading).
#include "base/item_module/item_logic.h"
#include "framework/pool/reference_pool.h"

namespace fw::item {

class ShowItemInfo : public IReference {
 public:
  ShowItemInfo();
  ~ShowItemInfo() override;
  static ShowItemInfo* Create(fw::item::ItemLogicType itemLogicType, void* userData);
  const fw::item::ItemLogicType& ItemLogicType() const { return m_ItemLogicType; }
  void* UserData() const { return m_UserData; }
  void Clear() override;
  // Whether p is a live ShowItemInfo: user data travels as an untyped pointer.
  static bool IsShowItemInfo(const void* p);

 private:
  fw::item::ItemLogicType m_ItemLogicType;
  void* m_UserData = nullptr;
};

}  // namespace fw::item
