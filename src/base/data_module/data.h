#pragma once
// The contract and base of the game's data objects (every data store derives from Data).
#include <string>

namespace fw::data {

class IData {
 public:
  virtual ~IData() = default;
  virtual std::string Name() const = 0;
  virtual void Init() = 0;
  virtual void Preload() = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Shutdown() = 0;
};

class Data : public IData {
 public:
  // The full name of the concrete class with its namespace ("Ombrel.Data.DataPlayer"), as it is
  // registered in the class registry.
  std::string Name() const override;
};

}  // namespace fw::data
