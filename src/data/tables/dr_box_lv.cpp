/*
 * Regroups the three box columns as keyed pairs, so GetBox(1) and GetBoxAt(0) return the same text
 * once GeneratePropertyArray has run.
 */
#include "data/tables/dr_box_lv.h"

namespace Ombrel {

const std::string& DRBoxLv::GetBox(int id) const { return m_Boxes.Get(id, "GetBox"); }

const std::string& DRBoxLv::GetBoxAt(int index) const { return m_Boxes.GetAt(index, "GetBoxAt"); }

void DRBoxLv::GeneratePropertyArray() {
  m_Boxes.Clear();
  m_Boxes.Add(1, m_Box1);
  m_Boxes.Add(2, m_Box2);
  m_Boxes.Add(3, m_Box3);
}

}  // namespace Ombrel
