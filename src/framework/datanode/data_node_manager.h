#pragma once
// The data-node tree: named nodes under one root, each holding one value of any type, reached by
// paths whose parts are separated by '.', '/' or '\' ("Player.Gold", "Battle/Wave").
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"

namespace fw {

class DataNode {
 public:
  explicit DataNode(std::string name, DataNode* parent = nullptr)
      : name_(std::move(name)), parent_(parent) {}
  const std::string& Name() const { return name_; }
  // "Player.Gold" (the root has an empty path).
  std::string FullName() const;
  DataNode* Parent() const { return parent_; }

  bool HasData() const { return data_.has_value(); }
  const std::any& Data() const { return data_; }
  // The value as T, or nothing when it is absent or of another type.
  template <class T>
  std::optional<T> GetData() const {
    if (const T* v = std::any_cast<T>(&data_)) return *v;
    return std::nullopt;
  }
  void SetData(std::any data) { data_ = std::move(data); }
  void ClearData() { data_.reset(); }

  int ChildCount() const { return int(children_.size()); }
  DataNode* GetChild(int index) const;
  DataNode* GetChild(std::string_view name) const;
  DataNode* GetOrAddChild(std::string_view name);
  std::vector<DataNode*> GetAllChildren() const;
  bool RemoveChild(std::string_view name);
  void Clear();

 private:
  std::string name_;
  DataNode* parent_;
  std::any data_;
  std::vector<std::unique_ptr<DataNode>> children_;
};

class DataNodeManager : public FrameworkModule {
 public:
  DataNodeManager() : root_("") {}
  int Priority() const override { return ModulePriority::DataNode; }
  void Shutdown() override { root_.Clear(); }

  DataNode& Root() { return root_; }
  // node: where a relative path starts (the root when null). Empty or malformed paths give null.
  DataNode* GetNode(std::string_view path, DataNode* node = nullptr);
  DataNode* GetOrAddNode(std::string_view path, DataNode* node = nullptr);
  bool RemoveNode(std::string_view path, DataNode* node = nullptr);
  template <class T>
  std::optional<T> GetData(std::string_view path, DataNode* node = nullptr) {
    DataNode* n = GetNode(path, node);
    return n ? n->GetData<T>() : std::nullopt;
  }
  void SetData(std::string_view path, std::any data, DataNode* node = nullptr);
  void Clear() { root_.Clear(); }

 private:
  DataNode root_;
};

class DataNodeComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "DataNodeComponent"; }
  DataNodeManager& Manager() const { return ModuleRegistry::Get<DataNodeManager>(); }
  DataNode& Root() const { return Manager().Root(); }
  DataNode* GetNode(std::string_view path, DataNode* node = nullptr) const {
    return Manager().GetNode(path, node);
  }
  DataNode* GetOrAddNode(std::string_view path, DataNode* node = nullptr) const {
    return Manager().GetOrAddNode(path, node);
  }
  bool RemoveNode(std::string_view path, DataNode* node = nullptr) const {
    return Manager().RemoveNode(path, node);
  }
  template <class T>
  std::optional<T> GetData(std::string_view path, DataNode* node = nullptr) const {
    return Manager().GetData<T>(path, node);
  }
  void SetData(std::string_view path, std::any data, DataNode* node = nullptr) const {
    Manager().SetData(path, std::move(data), node);
  }
  void Clear() const { Manager().Clear(); }
};

// Template type "DataNodeComponent" (no fields).
void RegisterDataNodeComponentType();

}  // namespace fw
