/*
 * Gives the two out-of-line members of the unit record: the display text, looked up through the
 * localization package, and a two-line dump for logs.
 */
#include "data/stores/combat/unit_data.h"

#include "framework/localization/localization_package.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

std::string UnitData::NameKey() const {
  return fw::LocalizationPackage::Instance().GetWord(std::string_view(dRUnit->NameKey()));
}

// Move speed and range come from the scaling getters, so a row speed of 10 prints as about 4.7.
std::string UnitData::ToString() const {
  return fw::Log::Format("id: {0} Name: {1} Type: {2} SpriteName : {3} SkeletonName :{4}", Id(),
                         Name(), Type(), SpriteName(), SkeletonName()) +
         "\n" +
         fw::Log::Format(
             "MoveSpeed : {0} AttackRange : {1} Damage : {2} AttackDuration : {3} Hp :{4} ",
             MoveSpeed(), AttackRange(), Damage(), AttackDuration(), Hp()) +
         "\n";
}

}  // namespace Ombrel::Data
