#pragma once
// A named group of pooled instances as a template sets it up (entity groups, item groups): its
// name and the four settings of its object pool.
#include <string>
#include <vector>

namespace eng {
class FieldReader;
}

namespace fw {

struct PoolGroupSettings {
  std::string name;
  float instanceAutoReleaseInterval = 60;
  int instanceCapacity = 16;
  float instanceExpireTime = 60;
  int instancePriority = 0;
};

// Reads the component's field `key`, an array of group objects, into groups; a wrong type or
// field is reported through the template context, and an entry that is not an object is skipped.
void ReadPoolGroups(eng::FieldReader& read, const char* key,
                    std::vector<PoolGroupSettings>& groups);

}  // namespace fw
