#pragma once
// A pooled object whose values sit in a plain struct of fields: Make fills them in one go and
// Clear puts back the struct's defaults, so a reused object never carries old values.
//   struct OpenFields { std::string Name; void* UserData = nullptr; };
//   class OpenArgs : public fw::PooledFields<OpenArgs, OpenFields> {
//    public:
//     static OpenArgs* Create(std::string name, void* userData) { return Make({.Name =
//     std::move(name), .UserData = userData}); }
//   };
#include <utility>

#include "framework/pool/reference_pool.h"

namespace fw {

template <class Self, class Fields, class Base = IReference>
class PooledFields : public Base, public Fields {
 public:
  void Clear() override { static_cast<Fields&>(*this) = Fields{}; }

 protected:
  static Self* Make(Fields fields) {
    Self* made = ReferencePool::Acquire<Self>();
    static_cast<Fields&>(*made) = std::move(fields);
    return made;
  }
};

}  // namespace fw
