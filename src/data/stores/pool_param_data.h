#pragma once
// The record of one PoolParam row: the instance-pool values of an entity or item group.
#include <string>

#include "data/tables/dr_pool_param.h"

namespace Ombrel::Data {

class PoolParamData {
 public:
  explicit PoolParamData(const DRPoolParam* row) : dRPoolParam(row) {}
  int Id() const { return dRPoolParam->Id(); }
  const std::string& GroupName() const { return dRPoolParam->GroupName(); }
  float InstanceAutoReleaseInterval() const { return dRPoolParam->InstanceAutoReleaseInterval(); }
  int InstanceCapacity() const { return dRPoolParam->InstanceCapacity(); }
  float InstanceExpireTime() const { return dRPoolParam->InstanceExpireTime(); }
  int InstancePriority() const { return dRPoolParam->InstancePriority(); }

 private:
  const DRPoolParam* dRPoolParam;
};

}  // namespace Ombrel::Data
