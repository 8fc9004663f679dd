/*
 * Serves the five unlock-buff texts by id or by position from a group copied out of the row's
 * columns.
 */
#include "data/tables/dr_equip.h"

namespace Ombrel {

const std::string& DREquip::GetUnlockBuffDesc(int id) const {
  return m_UnlockBuffDescs.Get(id, "GetUnlockBuffDesc");
}

const std::string& DREquip::GetUnlockBuffDescAt(int index) const {
  return m_UnlockBuffDescs.GetAt(index, "GetUnlockBuffDescAt");
}

void DREquip::GeneratePropertyArray() {
  // Without this, a second run would double the count, and ids would still find the old texts.
  m_UnlockBuffDescs.Clear();
  m_UnlockBuffDescs.Add(1, m_UnlockBuffDesc1);
  m_UnlockBuffDescs.Add(2, m_UnlockBuffDesc2);
  m_UnlockBuffDescs.Add(3, m_UnlockBuffDesc3);
  m_UnlockBuffDescs.Add(4, m_UnlockBuffDesc4);
  m_UnlockBuffDescs.Add(5, m_UnlockBuffDesc5);
}

}  // namespace Ombrel
