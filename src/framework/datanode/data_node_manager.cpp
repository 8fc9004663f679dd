/*
 * Walks and edits a tree of named nodes by splitting a path into parts and descending one child
 * per part, from a given node or from the root. GetNode stops with null at the first missing
 * child, while GetOrAddNode creates what is missing. Each node owns its children and points back
 * to its parent, so removing a node frees its whole subtree and pointers into it must not be kept.
 */
#include "framework/datanode/data_node_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/log/log.h"

namespace fw {
namespace {

// Path parts; empty when the path is empty or has an empty part ("a..b").
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the end so that the last part is pushed too: "Player.Gold" gives "Player"
  // at i = 6 and "Gold" at i = 11. An empty path or a trailing separator ends with i == start and
  // so yields no parts.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '.' || path[i] == '/' || path[i] == '\\') {
      if (i == start) return {};
      parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

std::string DataNode::FullName() const {
  // The root's name is empty, so its direct children return their bare name without a leading dot.
  if (!parent_ || parent_->name_.empty()) return name_;
  return parent_->FullName() + "." + name_;
}

DataNode* DataNode::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[size_t(index)].get() : nullptr;
}

DataNode* DataNode::GetChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
  // An existing child is reused, which keeps names unique among siblings.
  if (DataNode* c = GetChild(name)) return c;
  children_.push_back(std::make_unique<DataNode>(std::string(name), this));
  return children_.back().get();
}

std::vector<DataNode*> DataNode::GetAllChildren() const {
  std::vector<DataNode*> out;
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

bool DataNode::RemoveChild(std::string_view name) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c->name_ == name; });
  if (it == children_.end()) return false;
  children_.erase(it);
  return true;
}

void DataNode::Clear() {
  data_.reset();
  children_.clear();
}

DataNode* DataNodeManager::GetNode(std::string_view path, DataNode* node) {
  DataNode* current = node ? node : &root_;
  auto parts = Split(path);
  if (parts.empty()) return nullptr;
  for (auto part : parts)
    if (!(current = current->GetChild(part))) return nullptr;
  return current;
}

DataNode* DataNodeManager::GetOrAddNode(std::string_view path, DataNode* node) {
  DataNode* current = node ? node : &root_;
  auto parts = Split(path);
  if (parts.empty()) {
    Log::Warning("Data node path '{0}' is invalid.", path);
    return nullptr;
  }
  // The whole path was split beforehand, so a malformed one adds no nodes at all.
  for (auto part : parts) current = current->GetOrAddChild(part);
  return current;
}

bool DataNodeManager::RemoveNode(std::string_view path, DataNode* node) {
  DataNode* target = GetNode(path, node);
  if (!target || !target->Parent()) return false;
  return target->Parent()->RemoveChild(target->Name());
}

void DataNodeManager::SetData(std::string_view path, std::any data, DataNode* node) {
  // With an invalid path the value is dropped, after GetOrAddNode has logged the warning.
  if (DataNode* n = GetOrAddNode(path, node)) n->SetData(std::move(data));
}

}  // namespace fw

namespace fw {

void RegisterDataNodeComponentType() {
  eng::ComponentRegistry::Register(
      "DataNodeComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<DataNodeComponent>();
      });
}

}  // namespace fw
