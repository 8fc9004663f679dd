/*
 * Declares the two row cells and the form that creates them from their templates and fills them.
 */
#pragma once
// The captain's detail (form 109): one row per unlocked value bonus ("+{0}%") under
// "attribute_info" and one per special effect under "entry_effect", each list alternating its
// row background starting shown.
#include <string>

#include "engine/core/component.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataCaptainSkill;
class DataPlayer;
}  // namespace Data

// A row with a name and a value. It receives finished strings, so the percent formatting stays
// with the form.
class UICaptainAttributeCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UICaptainAttributeCell.json";
  std::string_view TypeName() const override { return "UICaptainAttributeCell"; }
  void ConfigureCell(bool showBg, const std::string& attributeName,
                     const std::string& attributeValue);
  // Filled by Awake from children named "bg", "attribute_name_text" and "attribute_value_text". A
  // pointer stays null when its child is missing, and ConfigureCell then skips that part.
  eng::ui::Image* bg = nullptr;
  eng::ui::Text* attributeNameText = nullptr;
  eng::ui::Text* attributeValueText = nullptr;

 protected:
  void Awake() override;
};

// A row with one line of text, with its child widgets looked up in the same way as in the
// attribute row.
class UICaptainEntryCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UICaptainEntryCell.json";
  std::string_view TypeName() const override { return "UICaptainEntryCell"; }
  void ConfigureCell(bool showBg, const std::string& entryDesc);
  eng::ui::Image* bg = nullptr;
  eng::ui::Text* entryText = nullptr;

 protected:
  void Awake() override;
};

class UICaptainDetailInfoForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UICaptainDetailInfoForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  // Null until OnInit has run, and afterwards too if the form has no UIBehavior.
  eng::GameObject* AttributeInfo() const { return attributeInfo; }
  eng::GameObject* EntryEffect() const { return entryEffect; }

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* closeBtn = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::GameObject* attributeInfo = nullptr;
  eng::ui::Text* attributeTitleText = nullptr;
  eng::GameObject* entryEffect = nullptr;
  eng::ui::Text* entryTitleText = nullptr;
  // Both stores are fetched in OnInit. OnOpen builds no rows unless both are there.
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataCaptainSkill* dataCaptainSkill = nullptr;
};

}  // namespace Ombrel
