/*
 * Turns the live world into JSON and finds objects in it by the end of their scene path. DumpScene
 * walks scenes, roots and children, leaves out destroyed objects but keeps inactive ones, and
 * fills each node from what the components report through eng::Inspectable plus a few UI values
 * added by hand. The two finders share one depth-first walk, which skips inactive branches, and
 * differ only in the test a matching object must pass. A search by text reads the same inspection
 * that fills the dump. Nothing here keeps state between calls.
 */
#include "app/probe/scene_dump.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/debug_view.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel::App {
namespace {

// Writes straight into the entry it was given, which must outlive it; a key reported twice keeps
// its last value.
class JsonInspector final : public eng::Inspector {
 public:
  explicit JsonInspector(nlohmann::json& out) : out_(out) {}
  void Text(std::string_view k, std::string_view v) override {
    out_[std::string(k)] = std::string(v);
  }
  void Number(std::string_view k, double v) override { out_[std::string(k)] = v; }
  void Flag(std::string_view k, bool v) override { out_[std::string(k)] = v; }
  void RectField(std::string_view k, eng::Rect r) override {
    out_[std::string(k)] = {r.x, r.y, r.w, r.h};
  }

 private:
  nlohmann::json& out_;
};

// The values the forms' depths, fades and layout turn on, which the components do not inspect.
void AddUiFields(const eng::Component& c, nlohmann::json& entry) {
  // The first type that matches ends the chain, so a component gets the fields of one branch at
  // most.
  if (auto* canvas = dynamic_cast<const eng::ui::Canvas*>(&c)) {
    entry["sortingOrder"] = canvas->sortingOrder();
    entry["overrideSorting"] = canvas->overrideSorting();
    entry["renderOrder"] = canvas->renderOrder();
  } else if (auto* group = dynamic_cast<const eng::ui::CanvasGroup*>(&c)) {
    entry["alpha"] = group->alpha;
    entry["interactable"] = group->interactable;
  } else if (auto* rect = dynamic_cast<const eng::ui::RectTransform*>(&c)) {
    entry["sizeDelta"] = {rect->sizeDelta().x, rect->sizeDelta().y};
  } else if (auto* graphic = dynamic_cast<const eng::ui::Graphic*>(&c)) {
    if (graphic->material()) entry["material"] = graphic->material()->name();
  }
}

// Recurses through the children, so the nesting of the JSON is that of the hierarchy.
nlohmann::json DumpObject(const eng::GameObject& o) {
  nlohmann::json node;
  node["name"] = o.name();
  node["path"] = o.Path();
  node["active"] = o.activeSelf();
  node["activeInHierarchy"] = o.activeInHierarchy();
  node["layer"] = o.layer();
  if (!o.tag().empty()) node["tag"] = o.tag();
  eng::Rect rect;
  if (ObjectScreenRect(o, rect)) node["rect"] = {rect.x, rect.y, rect.w, rect.h};
  node["localPosition"] = {o.transform().localPosition().x, o.transform().localPosition().y};
  node["localScale"] = {o.transform().localScale().x, o.transform().localScale().y};
  nlohmann::json components = nlohmann::json::array();
  for (auto& c : o.components()) {
    if (c->IsDestroyed()) continue;
    nlohmann::json entry;
    entry["kind"] = std::string(c->TypeName());
    entry["enabled"] = c->enabled();
    // Runs before Inspect, so a field that the component reports under the same name replaces the
    // one set here.
    AddUiFields(*c, entry);
    if (auto* i = dynamic_cast<const eng::Inspectable*>(c.get())) {
      JsonInspector inspector(entry);
      i->Inspect(inspector);
      // The node takes the text of its first component that reports one; later texts stay in their
      // own entries.
      if (entry.contains("text") && entry["text"].is_string() && !node.contains("text"))
        node["text"] = entry["text"];
    }
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (auto& child : o.children())
    if (!child->IsDestroyed()) children.push_back(DumpObject(*child));
  node["children"] = std::move(children);
  return node;
}

// Only the "text" field of an inspection.
class TextInspector final : public eng::Inspector {
 public:
  void Text(std::string_view k, std::string_view v) override {
    // A later "text" of the same component replaces the earlier one, as it does in JsonInspector,
    // so Shows and the tree agree.
    if (k == "text") text = std::string(v);
  }
  void Number(std::string_view, double) override {}
  void Flag(std::string_view, bool) override {}
  void RectField(std::string_view, eng::Rect) override {}
  std::optional<std::string> text;
};

// True when the object or an active object below it shows a text (as the tree gives it) that
// holds words.
bool Shows(const eng::GameObject& o, std::string_view words) {
  // An inactive object hides its whole branch: a text below it does not count.
  if (!o.activeInHierarchy() || o.IsDestroyed()) return false;
  for (auto& c : o.components())
    if (!c->IsDestroyed())
      if (auto* i = dynamic_cast<const eng::Inspectable*>(c.get())) {
        TextInspector inspector;
        i->Inspect(inspector);
        if (inspector.text && inspector.text->find(words) != std::string::npos) return true;
      }
  for (auto& child : o.children())
    if (Shows(*child, words)) return true;
  return false;
}

// Depth first from o: the left-th active object whose path ends with suffix and that accept takes.
template <typename Accept>
eng::GameObject* Search(eng::GameObject& o, std::string_view suffix, int& left,
                        const Accept& accept) {
  if (!o.activeInHierarchy() || o.IsDestroyed()) return nullptr;
  // The order of the tests matters: left goes down only for an object that both matches and is
  // accepted. With left at 2, the first such object brings it to 1 and the walk goes on below it;
  // the second brings it to 0 and is returned.
  if (PathEndsWith(o.Path(), suffix) && accept(o) && --left == 0) return &o;
  for (auto& child : o.children())
    if (auto* found = Search(*child, suffix, left, accept)) return found;
  return nullptr;
}

template <typename Accept>
eng::GameObject* SearchWorld(const eng::World& world, std::string_view suffix, int index,
                             const Accept& accept) {
  // One counter serves all scenes and roots, so the index counts matches across the whole world
  // and does not start again at each root.
  int left = index;
  for (auto& scene : world.scenes())
    for (auto& root : scene->roots())
      if (auto* found = Search(*root, suffix, left, accept)) return found;
  return nullptr;
}

}  // namespace

bool ObjectScreenRect(const eng::GameObject& o, eng::Rect& rect) {
  for (auto& c : o.components())
    if (!c->IsDestroyed())
      if (auto* i = dynamic_cast<const eng::Inspectable*>(c.get()))
        if (i->ScreenRect(rect)) return true;
  return false;
}

// For "Canvas/Panel/Ok", "Panel/Ok" matches because a '/' stands before it, while "anel/Ok" does
// not. The sizes are compared before the character in front is read, since a suffix as long as the
// path has none.
bool PathEndsWith(std::string_view path, std::string_view suffix) {
  if (suffix.empty() || path.size() < suffix.size()) return false;
  if (path.substr(path.size() - suffix.size()) != suffix) return false;
  return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

// Each candidate tested may overwrite rect, so it has a meaning only when an object is returned.
// The lambda checks the rect before the text, which saves the walk through the branch for objects
// that cover nothing.
eng::GameObject* FindClickTarget(const eng::World& world, std::string_view suffix, eng::Rect& rect,
                                 int index, std::string_view shows) {
  return SearchWorld(world, suffix, index, [&](const eng::GameObject& o) {
    return ObjectScreenRect(o, rect) && rect.w > 0 && rect.h > 0 &&
           (shows.empty() || Shows(o, shows));
  });
}

eng::GameObject* FindActive(const eng::World& world, std::string_view suffix) {
  return SearchWorld(world, suffix, 1, [](const eng::GameObject&) { return true; });
}

nlohmann::json DumpScene(const eng::World& world) {
  nlohmann::json scenes = nlohmann::json::array();
  for (auto& scene : world.scenes()) {
    nlohmann::json s;
    s["name"] = scene->name();
    // Compares addresses, so scenes that share a name are still told apart.
    s["active"] = &world.activeScene() == scene.get();
    nlohmann::json objects = nlohmann::json::array();
    for (auto& root : scene->roots())
      if (!root->IsDestroyed()) objects.push_back(DumpObject(*root));
    s["objects"] = std::move(objects);
    scenes.push_back(std::move(s));
  }
  // The inner pair starts with a string, so the JSON library builds an object with the key
  // "scenes" here, not an array.
  return {{"scenes", std::move(scenes)}};
}

}  // namespace Ombrel::App
