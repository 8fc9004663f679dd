#pragma once
// An image on the graphics device, made by the renderer or the asset loader. Shared: the last
// owner frees it.
#include <memory>
#include <string>

namespace eng {

class Texture {
 public:
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  bool isRenderTarget() const { return renderTarget_; }

 protected:
  Texture(std::string name, int width, int height, bool renderTarget)
      : name_(std::move(name)), width_(width), height_(height), renderTarget_(renderTarget) {}

 private:
  std::string name_;
  int width_;
  int height_;
  bool renderTarget_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
