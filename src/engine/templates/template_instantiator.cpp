/*
 * Turns a JSON template or scene document into live objects in two phases. Instantiate and
 * LoadScene fetch a document and hand it to the document forms, which run one TemplateBuild: Outer
 * checks the outer shape, BuildRoot creates a tree with its root held inactive, and Finish
 * resolves the deferred references, then either destroys the roots or gives them their wanted
 * active state. Errors from both phases gather in one list, and whether it is empty decides
 * success. Most errors do not stop the walk, so one run can report many.
 */
#include "engine/templates/template_instantiator.h"

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"

namespace eng {
namespace {

// The outermost document takes one stack entry itself, so 31 templates can nest inside it. This
// bounds the recursion for long chains of different templates, which the check for a template
// containing itself does not stop.
constexpr size_t kMaxNesting = 32;

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

// The root's path is empty, so its child is plain "Arm", and a child of that is "Arm/Hand".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

std::string InstantiateResult::ErrorText() const { return JoinLines(errors); }
std::string SceneLoadResult::ErrorText() const { return JoinLines(errors); }

// One instantiation: builds every object held inactive, then resolves the deferred references.
class TemplateBuild {
 public:
  // The context writes into this object's errors_ and deferred_, so both must be declared before
  // ctx_: members are constructed in declaration order.
  TemplateBuild(World& world, AssetProvider& assets)
      : world_(world), ctx_(world, assets, errors_, deferred_) {}

  // A root node of a template or scene document; it stays inactive until Finish.
  GameObject* BuildRoot(const nlohmann::json& node, std::string_view assetPath, GameObject* parent,
                        Scene* scene) {
    // BuildNode takes the current template from the top of the stack, so the path must be pushed
    // before the call. It also lets BuildNested notice a template that names the outermost one.
    stack_.push_back(std::string(assetPath));
    GameObject* made = BuildNode(node, parent, scene, nullptr, "", true);
    stack_.pop_back();
    return made;
  }

  // Checks the document's outer shape; returns the node or nodes it holds.
  const nlohmann::json* Outer(const nlohmann::json& doc, std::string_view assetPath,
                              const char* key) {
    Scope(std::string(assetPath), "");
    if (!doc.is_object()) {
      ctx_.Error("the document is not a JSON object");
      return nullptr;
    }
    // An unknown key is an error but does not end the check: the node is still returned and built,
    // so its own errors join the same report.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != key && it.key() != "format" && it.key() != "comment")
        ctx_.Error("unknown key '" + it.key() + "' (a " +
                   (std::string(key) == "root" ? "template" : "scene") + " holds \"" + key + "\")");
    auto it = doc.find(key);
    if (it == doc.end()) {
      ctx_.Error(std::string("missing \"") + key + "\"");
      return nullptr;
    }
    // Points into doc, so the document must stay alive until the node has been built.
    return &*it;
  }

  // Resolves references; on any error destroys what was built. Returns whether it all held.
  bool Finish(const std::vector<std::pair<GameObject*, bool>>& roots, bool activate) {
    std::vector<GameObject*> resolved;  // in the order of deferred_
    // References are looked up only after a build without errors; in a partial tree, a lookup
    // could fail merely because of an error already reported.
    if (errors_.empty()) {
      for (auto& d : deferred_) {
        GameObject* target = nullptr;
        // An empty path or "." means the root of the template that holds the field; other paths
        // are searched from that root.
        if (d.scopeRoot)
          target = (d.path.empty() || d.path == ".") ? d.scopeRoot : d.scopeRoot->Find(d.path);
        Scope(d.templatePath, d.nodePath);
        ctx_.componentType_ = d.componentType;
        if (!target)
          ctx_.Error("field '" + d.field + "': no node '" + d.path + "' in the template");
        // Pushed even when null, so that resolved[i] keeps matching deferred_[i]. A null target
        // has added an error, which keeps the next loop from dereferencing it.
        resolved.push_back(target);
      }
    }
    // A second pass, so that no reference is applied unless every one was found. The list is
    // tested once more below, so an error reported while applying also undoes the build.
    if (errors_.empty()) {
      for (size_t i = 0; i < deferred_.size(); ++i) {
        auto& d = deferred_[i];
        Scope(d.templatePath, d.nodePath);
        ctx_.componentType_ = d.componentType;
        d.apply(*resolved[i]);
      }
    }
    if (!errors_.empty()) {
      for (auto& [root, active] : roots) world_.DestroyImmediate(root);
      return false;
    }
    // Comes last, so that components wake with their references in place. The value is the one the
    // document asked for: a root with "active": false stays inactive after a successful build.
    if (activate)
      for (auto& [root, active] : roots) root->SetActive(active);
    return true;
  }

  std::vector<std::string> errors_;
  // The active state wanted for the root built last. Each BuildRoot overwrites it, so callers copy
  // it before building the next root.
  bool rootActive_ = true;

 private:
  // Clears the component type as well, so callers that report on a component set it again after
  // this call.
  void Scope(std::string templatePath, std::string nodePath) {
    ctx_.templatePath_ = std::move(templatePath);
    ctx_.nodePath_ = std::move(nodePath);
    ctx_.componentType_.clear();
  }

  // Builds one node (and its subtree) under parent. scopeRoot is the root of the template the
  // node belongs to (null: this node is it). isRoot: the outermost object, held inactive.
  GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, Scene* scene,
                        GameObject* scopeRoot, const std::string& nodePath, bool isRoot) {
    // A copy, not a reference: a nested template pushes onto stack_, which may move its strings.
    const std::string templatePath = stack_.back();
    Scope(templatePath, nodePath);
    if (!node.is_object()) {
      ctx_.Error(std::string("a node must be a JSON object, got ") + JsonTypeName(node));
      return nullptr;
    }
    static const char* const kKeys[] = {"name",       "active",   "layer",    "tag",    "transform",
                                        "components", "children", "template", "comment"};
    for (auto it = node.begin(); it != node.end(); ++it)
      if (std::none_of(std::begin(kKeys), std::end(kKeys),
                       [&](const char* k) { return it.key() == k; }))
        ctx_.Error("unknown node key '" + it.key() + "'");

    std::string name;
    bool active = true;
    // The results can be ignored: a wrong type leaves the default in place and has already added
    // the error that makes Finish fail.
    fields::Read(node, "name", name, ctx_);
    fields::Read(node, "active", active, ctx_);

    GameObject* obj = nullptr;
    std::string ownPath = nodePath;
    auto nested = node.find("template");
    if (nested != node.end()) {
      // The nested tree is built first and this node's other keys are applied on top, so they
      // override its values and add components and children to its root.
      obj = BuildNested(*nested, parent, scene, isRoot);
      if (!obj) return nullptr;
      // The nested build left the context on another template's path; errors from here on belong
      // to this node again.
      Scope(templatePath, nodePath);
      if (node.contains("name")) obj->SetName(name);
    } else {
      if (!node.contains("name")) ctx_.Error("missing \"name\"");
      obj = world_.CreateObject(name, parent, scene);
      // Must come before any component or child is added, so that nothing wakes in a half-built
      // tree. For a nested root, the inner BuildNode call does this, as isRoot is passed down.
      if (isRoot) obj->SetActive(false);
    }
    if (!scopeRoot) scopeRoot = obj;
    // A nested build left its own root here. Components written beside "template" resolve their
    // paths in the template that contains this node, not in the nested one.
    ctx_.scopeRoot_ = scopeRoot;

    // The root's state is only recorded, for Finish to apply. A nested root with "active": false
    // stays false when the outer node has no "active" key, and becomes true when the outer node
    // says true.
    if (isRoot) {
      if (nested == node.end() || node.contains("active")) rootActive_ = active;
    } else if (node.contains("active"))
      obj->SetActive(active);
    // Starts from the object's current value because Read also returns true for an absent key;
    // writing back then keeps what a nested template set.
    int layer = obj->layer();
    if (fields::Read(node, "layer", layer, ctx_)) obj->SetLayer(layer);
    std::string tag = obj->tag();
    if (fields::Read(node, "tag", tag, ctx_)) obj->SetTag(tag);
    ReadTransform(node, *obj);

    if (auto comps = node.find("components"); comps != node.end()) {
      if (!comps->is_array()) {
        fields::ReportWrongType("components", "an array", *comps, ctx_);
      } else {
        // Components are built before this node's children exist, so a reference to a child has to
        // wait for Finish.
        for (auto& c : *comps) BuildComponent(c, *obj, scopeRoot, templatePath, nodePath);
      }
    }
    if (auto kids = node.find("children"); kids != node.end()) {
      if (!kids->is_array()) {
        fields::ReportWrongType("children", "an array", *kids, ctx_);
      } else {
        for (auto& k : *kids) {
          // A nested template without a name of its own is named in errors by its path.
          std::string kidName = "?";
          if (k.is_object() && k.contains("name") && k["name"].is_string())
            kidName = k["name"].get<std::string>();
          else if (k.is_object() && k.contains("template") && k["template"].is_string())
            kidName = "<" + k["template"].get<std::string>() + ">";
          // A failed child returns null after adding its error; the loop goes on, so that its
          // siblings' errors are reported too.
          BuildNode(k, obj, nullptr, scopeRoot, ChildPath(nodePath, kidName), false);
        }
      }
    }
    return obj;
  }

  GameObject* BuildNested(const nlohmann::json& pathValue, GameObject* parent, Scene* scene,
                          bool isRoot) {
    if (!pathValue.is_string()) {
      fields::ReportWrongType("template", "an asset path", pathValue, ctx_);
      return nullptr;
    }
    std::string path = pathValue.get<std::string>();
    // Compares the paths as written with the templates now being built: A holding B holding A
    // stops at the second A. Using one template twice side by side is allowed, since its path is
    // popped after each build.
    if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
      ctx_.Error("template '" + path + "' contains itself");
      return nullptr;
    }
    if (stack_.size() >= kMaxNesting) {
      ctx_.Error("templates nest deeper than " + std::to_string(kMaxNesting));
      return nullptr;
    }
    auto doc = ctx_.assets().FindTemplate(path);
    if (!doc) {
      ctx_.Error("missing nested template '" + path + "'");
      return nullptr;
    }
    stack_.push_back(path);
    // root points into doc, so doc has to stay in scope until BuildNode returns.
    const nlohmann::json* root = Outer(*doc, path, "root");
    GameObject* made = nullptr;
    // The nested root's own "active" is its default; the outer node's "active" overrides it.
    if (root) made = BuildNode(*root, parent, scene, nullptr, "", isRoot);
    stack_.pop_back();
    return made;
  }

  // Each field starts from the object's present value, so a nested template's transform is
  // overridden key by key: giving only "position" keeps its rotation and scale.
  void ReadTransform(const nlohmann::json& node, GameObject& obj) {
    auto t = node.find("transform");
    if (t == node.end()) return;
    if (!t->is_object()) {
      fields::ReportWrongType("transform", "an object", *t, ctx_);
      return;
    }
    FieldReader read(*t, ctx_);
    Vec2 p = obj.transform().localPosition();
    if (read("position", p)) obj.transform().SetLocalPosition(p);
    float r = obj.transform().localRotation();
    if (read("rotation", r)) obj.transform().SetLocalRotation(r);
    // A plain number scales both axes, so 2 becomes {2, 2}. Everything else, an absent key
    // included, goes through the Vec2 read, which reports a wrong type.
    if (const nlohmann::json* s = read.Find("scale"); s && s->is_number()) {
      float k = s->get<float>();
      obj.transform().SetLocalScale({k, k});
    } else {
      Vec2 sc = obj.transform().localScale();
      if (read("scale", sc)) obj.transform().SetLocalScale(sc);
    }
  }

  void BuildComponent(const nlohmann::json& c, GameObject& obj, GameObject* scopeRoot,
                      const std::string& templatePath, const std::string& nodePath) {
    Scope(templatePath, nodePath);
    ctx_.scopeRoot_ = scopeRoot;
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      ctx_.Error("a component must be an object with a \"type\" name");
      return;
    }
    const std::string& type = c["type"].get_ref<const std::string&>();
    const ComponentFactory* factory = ComponentRegistry::Find(type);
    if (!factory) {
      ctx_.Error("unknown component type '" + type + "'");
      return;
    }
    ctx_.componentType_ = type;
    // Comparing counts tells a factory that returned null silently from one that already gave its
    // reason, so the general message is added only for the first.
    size_t before = errors_.size();
    Component* made = nullptr;
    // JSON accessors throw when a value has the wrong type. Turning that into an error lets the
    // remaining nodes be checked, and Finish then destroys the tree.
    try {
      made = (*factory)(obj, c, ctx_);
    } catch (const std::exception& e) {
      ctx_.Error(std::string("bad fields: ") + e.what());
      return;
    }
    if (!made && errors_.size() == before) ctx_.Error("its factory made nothing");
    ctx_.componentType_.clear();
  }

  World& world_;
  // Filled through ctx_ while the trees are built, and read by Finish once every root exists.
  std::vector<TemplateContext::Deferred> deferred_;
  TemplateContext ctx_;
  std::vector<std::string> stack_;  // asset paths of the templates being built, outermost first
};

namespace {
void LogAll(bool enabled, const std::vector<std::string>& errors) {
  if (!enabled) return;
  for (auto& e : errors) DebugLog::Error(e);
}
}  // namespace

InstantiateResult TemplateInstantiator::Instantiate(std::string_view assetPath, GameObject* parent,
                                                    Scene* scene) {
  auto doc = assets_.FindTemplate(assetPath);
  if (!doc) {
    InstantiateResult r;
    r.errors.push_back("Template '" + std::string(assetPath) + "': not found");
    LogAll(logErrors, r.errors);
    return r;
  }
  return InstantiateDocument(*doc, assetPath, parent, scene);
}

InstantiateResult TemplateInstantiator::InstantiateDocument(const nlohmann::json& document,
                                                            std::string_view assetPath,
                                                            GameObject* parent, Scene* scene) {
  InstantiateResult r;
  // Tested before anything is built, so there is nothing to undo on this return.
  if (parent && parent->IsDestroyed()) {
    r.errors.push_back("Template '" + std::string(assetPath) + "': the parent '" + parent->name() +
                       "' is destroyed");
    LogAll(logErrors, r.errors);
    return r;
  }
  TemplateBuild build(world_, assets_);
  GameObject* root = nullptr;
  if (const nlohmann::json* node = build.Outer(document, assetPath, "root"))
    root = build.BuildRoot(*node, assetPath, parent, scene);
  std::vector<std::pair<GameObject*, bool>> roots;
  if (root) roots.push_back({root, build.rootActive_});
  // The root is handed out only on success; after a failure the pointer would refer to a destroyed
  // object.
  if (build.Finish(roots, activateRoots) && root) r.root = root;
  r.errors = std::move(build.errors_);
  // Ensures that a null root comes with at least one error for the caller to show.
  if (!r.root && r.errors.empty())
    r.errors.push_back("Template '" + std::string(assetPath) + "': nothing built");
  LogAll(logErrors, r.errors);
  return r;
}

SceneLoadResult TemplateInstantiator::LoadScene(std::string_view assetPath, Scene& scene) {
  auto doc = assets_.FindTemplate(assetPath);
  if (!doc) {
    SceneLoadResult r;
    r.errors.push_back("Scene '" + std::string(assetPath) + "': not found");
    LogAll(logErrors, r.errors);
    return r;
  }
  return LoadSceneDocument(*doc, assetPath, scene);
}

SceneLoadResult TemplateInstantiator::LoadSceneDocument(const nlohmann::json& document,
                                                        std::string_view assetPath, Scene& scene) {
  SceneLoadResult r;
  TemplateBuild build(world_, assets_);
  std::vector<std::pair<GameObject*, bool>> roots;
  if (const nlohmann::json* nodes = build.Outer(document, assetPath, "roots")) {
    if (!nodes->is_array()) {
      build.errors_.push_back("Scene '" + std::string(assetPath) + "': \"roots\" must be an array");
    } else {
      // All roots share one build. A failed root does not stop the others from being checked, but
      // its error makes Finish destroy them too.
      for (auto& n : *nodes)
        if (GameObject* root = build.BuildRoot(n, assetPath, nullptr, &scene))
          roots.push_back({root, build.rootActive_});
    }
  }
  // An empty "roots" array succeeds with no objects, which is why success is a flag here and not a
  // root pointer.
  r.ok = build.Finish(roots, activateRoots);
  if (r.ok)
    for (auto& [root, active] : roots) r.roots.push_back(root);
  r.errors = std::move(build.errors_);
  LogAll(logErrors, r.errors);
  return r;
}

}  // namespace eng
