/*
 * Gives read access to one guide row by forwarding to it, without copying its fields. DataGuide
 * creates these records and uses their ids and groups for its lookups.
 */
#pragma once
// One step of the table-driven guide forms.
#include <string>

#include "data/tables/dr_guide.h"

namespace Ombrel::Data {

class GuideData {
 public:
  // The row is not checked and must be non-null, as the accessors dereference it directly.
  explicit GuideData(const DRGuide* row) : drGuide(row) {}
  int Id() const { return drGuide->Id(); }
  int Group() const { return drGuide->Group(); }
  int PrevGroup() const { return drGuide->PrevGroup(); }
  int GuideType() const { return drGuide->GuideType(); }
  int ToNext() const { return drGuide->ToNext(); }
  int FinishMark() const { return drGuide->FinishMark(); }
  int DialogId() const { return drGuide->DialogId(); }
  // The reference comes straight from the row, so copy the text if it has to outlive the table.
  const std::string& GuideDes() const { return drGuide->GuideDes(); }
  int GuideDesPositionY() const { return drGuide->GuideDesPositionY(); }
  int RectWidth() const { return drGuide->RectWidth(); }
  int RectHeight() const { return drGuide->RectHeight(); }
  const std::string& Form() const { return drGuide->Form(); }
  int FuncId() const { return drGuide->FuncId(); }
  float DelayTime() const { return drGuide->DelayTime(); }
  int Skip() const { return drGuide->Skip(); }
  int FigerOffsetX() const { return drGuide->FigerOffsetX(); }

  // Not owned: the row belongs to the Guide table and must outlive this record.
  const DRGuide* drGuide;
};

}  // namespace Ombrel::Data
