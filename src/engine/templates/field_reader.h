#pragma once
// Reads the fields of one component from its JSON object, each key named once, where it is read:
// the reader records every key it is asked for and, at Finish (or when it goes), reports each other
// key of the object as an unknown field (a misspelt one). "type" is always known.
//   ComponentRegistry::Register("Rotator", [](GameObject& o, FieldReader& read) -> Component* {
//     auto* r = o.AddComponent<Rotator>();
//     read("speed", r->speed);
//     read.Enum("axis", r->axis, kAxisNames);
//     return r;
//   });
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"

namespace eng {

class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, TemplateContext& context)
      : fields_(fields), context_(context) {}
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;
  ~FieldReader() { Finish(); }

  // float, int, bool, string, Vec2, Color (see template_fields.h); absent keeps `out`.
  template <class T>
  bool operator()(std::string_view key, T& out) {
    Mark(key);
    return fields::Read(fields_, key, out, context_);
  }
  template <class E, std::size_t N>
  bool Enum(std::string_view key, E& out, const EnumNames<E, N>& names) {
    Mark(key);
    return fields::ReadEnum(fields_, key, out, names, context_);
  }
  template <class E>
  bool Enum(std::string_view key, E& out,
            std::initializer_list<std::pair<std::string_view, E>> names) {
    Mark(key);
    return fields::ReadEnum(fields_, key, out, names, context_);
  }
  // The value of a key of the component's own shape, or null when absent.
  const nlohmann::json* Find(std::string_view key) {
    Mark(key);
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
  }
  bool Require(std::string_view key) {
    Mark(key);
    return fields::Require(fields_, key, context_);
  }
  void ReportWrongType(std::string_view key, const char* expected, const nlohmann::json& value) {
    fields::ReportWrongType(key, expected, value, context_);
  }

  template <class T>
  std::shared_ptr<T> Asset(std::string_view key, std::string_view kind, bool required = false) {
    Mark(key);
    return context_.Asset<T>(fields_, key, kind, required);
  }
  TemplateRef Template(std::string_view key, bool required = false) {
    Mark(key);
    return context_.Template(fields_, key, required);
  }
  bool ReferenceNode(std::string_view key, std::function<void(GameObject&)> apply) {
    Mark(key);
    return context_.ReferenceNode(fields_, key, std::move(apply));
  }
  template <class T>
  bool ReferenceComponent(std::string_view key, std::function<void(T&)> apply) {
    Mark(key);
    return context_.ReferenceComponent<T>(fields_, key, std::move(apply));
  }

  // Keys the component takes without reading them here (read later, or only in some cases).
  void Known(std::initializer_list<std::string_view> keys) {
    for (auto key : keys) Mark(key);
  }

  TemplateContext& context() const { return context_; }
  const nlohmann::json& fields() const { return fields_; }

  // Reports every key not asked for, once; false when there was any.
  bool Finish();

 private:
  void Mark(std::string_view key);

  const nlohmann::json& fields_;
  TemplateContext& context_;
  std::vector<std::string> known_;
  bool finished_ = false;
  bool allKnown_ = true;
};

}  // namespace eng
