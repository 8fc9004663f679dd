/*
 * Collects errors with their location and resolves what component fields name. Assets and
 * templates are looked up at once, while node references are only type-checked here and queued
 * until the tree exists.
 */
#include "engine/templates/template_context.h"

#include "engine/templates/template_fields.h"

namespace eng {

void TemplateContext::Error(std::string_view message) {
  // On a root node this gives, for example: Template 'ui/shop', node '.', component 'Image':
  // missing field 'sprite'.
  std::string where =
      "Template '" + templatePath_ + "', node '" + (nodePath_.empty() ? "." : nodePath_) + "'";
  if (!componentType_.empty()) where += ", component '" + componentType_ + "'";
  errors_.push_back(where + ": " + std::string(message));
}

bool TemplateContext::ReferenceNode(const nlohmann::json& fields, std::string_view key,
                                    std::function<void(GameObject&)> apply) {
  auto it = fields.find(key);
  if (it == fields.end()) return true;
  if (!it->is_string()) {
    fields::ReportWrongType(key, "a node path", *it, *this);
    return false;
  }
  // Copies the location along with the path, because the context's own members describe only the
  // node being built now. The true returned below means queued, not resolved.
  deferred_.push_back(Deferred{scopeRoot_, it->get<std::string>(), templatePath_, nodePath_,
                               componentType_, std::string(key), std::move(apply)});
  return true;
}

TemplateRef TemplateContext::Template(const nlohmann::json& fields, std::string_view key,
                                      bool required) {
  std::string path;
  // An empty result may mean an absent optional field, which is no error, or a failure already
  // reported.
  if (!AssetName(fields, key, "template", required, path)) return {};
  auto doc = assets_.FindTemplate(path);
  if (!doc) {
    MissingAsset(key, "template", path);
    return {};
  }
  return {path, doc};
}

bool TemplateContext::AssetName(const nlohmann::json& fields, std::string_view key,
                                std::string_view kind, bool required, std::string& name) {
  auto it = fields.find(key);
  if (it == fields.end()) {
    if (required) Error("missing field '" + std::string(key) + "' (" + std::string(kind) + ")");
    return false;
  }
  // The type test comes first because get_ref throws on a non-string. An empty string is refused
  // too, with the message "expected an asset name, got a string".
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    fields::ReportWrongType(key, "an asset name", *it, *this);
    return false;
  }
  name = it->get<std::string>();
  return true;
}

void TemplateContext::MissingAsset(std::string_view key, std::string_view kind,
                                   const std::string& name) {
  Error("field '" + std::string(key) + "': missing " + std::string(kind) + " '" + name + "'");
}

}  // namespace eng
