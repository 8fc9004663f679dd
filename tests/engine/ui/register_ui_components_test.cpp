/*
 * Builds UI trees from JSON templates and checks that the registered component factories fill in
 * fields, references and click bindings. The fixture registers the components and a few assets,
 * and Build parses a text and runs a TemplateInstantiator over it, returning either a root object
 * or collected errors. Positive tests assert success before touching the root. Negative ones check
 * that the error text names the offending field, asset, path or method.
 */
#include "engine/ui/register_ui_components.h"

#include <gtest/gtest.h>

#include "engine/templates/asset_provider.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_actions.h"
#include "fake_renderer.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

class RegisterUiComponentsTest : public UiFixture {
 protected:
  // Runs once per test, so RegisterUiComponents has to bear being called repeatedly in one
  // process. The asset keys below are the strings that the templates refer to.
  RegisterUiComponentsTest() {
    RegisterUiComponents();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<FakeTexture>("atlas", 64, 64);
    sprite->rect = {0, 0, 40, 20};
    assets.Add<Sprite>("Common/btn", sprite);
    assets.Add<Material>("UIGray", Material::Create("UIGray"));
  }
  // Errors come back in the result and are not logged, since some tests fail on purpose. The text
  // itself must be valid JSON: the parser throws on a syntax error instead of filling in the
  // result. The instantiator is gone on return, so nothing built may depend on it.
  InstantiateResult Build(const char* text) {
    TemplateInstantiator inst(world, assets);
    inst.logErrors = false;
    return inst.InstantiateDocument(nlohmann::json::parse(text), "Assets/GameMain/UI/Test.json",
                                    nullptr);
  }
  MemoryAssetProvider assets;
};

TEST_F(RegisterUiComponentsTest, AFormTemplateWithWidgetsAndReferences) {
  // Several references point to nodes further down the tree, such as the button's "Accept/label"
  // or the list's "list/content", so they can only be resolved once those nodes exist. Paths are
  // written from the form root.
  auto r = Build(R"({"root": {"name": "form", "components": [
      {"type": "Canvas", "sortingOrder": 7, "overrideSorting": true},
      {"type": "CanvasScaler", "matchWidthOrHeight": 1},
      {"type": "CanvasGroup", "alpha": 0.5},
      {"type": "GraphicRaycaster"}],
    "children": [
      {"name": "Accept", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 20], "sizeDelta": [200, 80]},
        {"type": "Image", "sprite": "Common/btn", "imageType": "Sliced", "material": "UIGray", "color": "#FF0000FF"},
        {"type": "Button", "transition": "Scale", "targetGraphic": "Accept/label"}],
       "children": [
        {"name": "label", "components": [
          {"type": "Text", "text": "OK", "fontSize": 40, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"name": "tabs", "components": [{"type": "ToggleGroup"}],
       "children": [
        {"name": "a", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": "tabs"}]},
        {"name": "b", "components": [{"type": "Image"}, {"type": "Toggle", "group": "tabs", "graphic": "tabs/b/check"}],
         "children": [{"name": "check", "components": [{"type": "Image"}]}]}]},
      {"name": "exp_slider", "components": [{"type": "Slider", "maxValue": 10, "value": 4, "fillRect": "exp_slider/fill"}],
       "children": [{"name": "fill", "components": [{"type": "Image"}]}]},
      {"name": "list", "components": [
        {"type": "ScrollRect", "content": "list/content", "horizontal": false, "movementType": "Clamped"}],
       "children": [{"name": "content", "components": [
         {"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "UpperCenter"},
         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}
    ]}})");
  // A failure stops the test here with the collected errors, before the root is dereferenced.
  ASSERT_TRUE(r) << r.ErrorText();
  GameObject& form = *r.root;
  auto* canvas = form.GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), 7);
  EXPECT_TRUE(canvas->overrideSorting());

  GameObject* accept = form.Find("Accept");
  ASSERT_NE(accept, nullptr);
  auto* button = accept->GetComponent<Button>();
  EXPECT_EQ(button->transition, Selectable::Transition::Scale);
  // The target is the label's Text and not the Image on the button's own object, which shows that
  // the path in the template was followed.
  EXPECT_EQ(button->targetGraphic(), form.Find("Accept/label")->GetComponent<Text>());
  auto* img = accept->GetComponent<Image>();
  EXPECT_EQ(img->type(), Image::Type::Sliced);
  ASSERT_NE(img->material(), nullptr);
  // The material is found under its asset key, and its effect follows from the name it was created
  // with.
  EXPECT_EQ(img->material()->effect(), MaterialEffect::Gray);
  EXPECT_EQ(img->color(), (Color{1, 0, 0, 1}));
  // Canvas units at 1.5 pixels each on this screen.
  ExpectRect(RectTransform::Of(*accept).ScreenRect(), {15, 30, 300, 120});
  EXPECT_EQ(form.Find("Accept/label")->GetComponent<Text>()->text(), "OK");

  auto* ta = form.Find("tabs/a")->GetComponent<Toggle>();
  auto* tb = form.Find("tabs/b")->GetComponent<Toggle>();
  // Both toggles name the same group, which is what lets turning on b switch off a below without
  // any code in the test.
  EXPECT_EQ(ta->group(), form.Find("tabs")->GetComponent<ToggleGroup>());
  EXPECT_TRUE(ta->isOn());
  tb->SetIsOn(true);
  EXPECT_FALSE(ta->isOn());
  // The check mark is the graphic of toggle b, so it has to be enabled once b is on.
  EXPECT_TRUE(form.Find("tabs/b/check")->GetComponent<Image>()->enabled());

  auto* slider = form.Find("exp_slider")->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 4);
  // The fill is shown by moving the right anchor: a value of 4 in a range up to 10 gives 0.4.
  EXPECT_NEAR(RectTransform::Of(*form.Find("exp_slider/fill")).anchorMax().x, 0.4f, 1e-5f);

  auto* scroll = form.Find("list")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content(), RectTransform::Find(*form.Find("list/content")));
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  auto* column = form.Find("list/content")->GetComponent<VerticalLayoutGroup>();
  // The four numbers are read as left, right, top, bottom, so the last one, 4, is the bottom.
  EXPECT_EQ(column->padding.bottom, 4);
  EXPECT_EQ(column->childAlignment, TextAnchor::UpperCenter);
}

// A form component with a method that templates bind to.
class AgreementForm : public Component {
 public:
  // The same string is the key for the component factory, the action and the template's
  // "component" field; a mismatch in one of them would break the binding.
  std::string_view TypeName() const override { return "AgreementForm"; }
  // Counts the clicks that arrive through the template binding, as opposed to listeners added in
  // code.
  int accepted = 0;
};

TEST_F(RegisterUiComponentsTest, TemplateBoundClicksOutliveRemoveAllListeners) {
  UiActions::Register("AgreementForm", "OnYes",
                      [](Component& c) { ++static_cast<AgreementForm&>(c).accepted; });
  ComponentRegistry::Register(
      "AgreementForm", [](GameObject& o, const nlohmann::json&, TemplateContext&) -> Component* {
        return o.AddComponent<AgreementForm>();
      });
  auto r = Build(R"({"root": {"name": "form", "components": [{"type": "AgreementForm"}],
    "children": [{"name": "Accept", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "", "component": "AgreementForm", "method": "OnYes"}]}]}]}})");
  ASSERT_TRUE(r) << r.ErrorText();
  auto* form = r.root->GetComponent<AgreementForm>();
  auto* button = r.root->Find("Accept")->GetComponent<Button>();
  int code = 0;
  // The listener holds a reference to a local variable, so it must not be called after this test
  // ends. It stands for a handler that a form adds in code.
  button->onClick.AddListener([&] { ++code; });
  button->Press();
  EXPECT_EQ(form->accepted, 1);
  EXPECT_EQ(code, 1);
  // Only listeners added in code may go. The template's binding is part of the form itself and has
  // to work when the form is opened again, so the next press raises accepted to 2 while code stays
  // at 1.
  button->onClick.RemoveAllListeners();  // what a form does when it closes
  button->Press();
  EXPECT_EQ(form->accepted, 2);
  EXPECT_EQ(code, 1);

  // A method that was never registered is refused while building, not on the first click, and the
  // message has to name it.
  auto bad = Build(R"({"root": {"name": "form", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "", "component": "AgreementForm", "method": "OnNo"}]}]}})");
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.ErrorText().find("OnNo"), std::string::npos) << bad.ErrorText();
  // Here the action is known, but the object it should act on lacks the component. This must give
  // its own message.
  bad = Build(R"({"root": {"name": "form", "components": [{"type": "Image"},
      {"type": "Button", "onClick": [{"target": "", "component": "AgreementForm", "method": "OnYes"}]}]}})");
  EXPECT_FALSE(bad);  // the target has no AgreementForm
  EXPECT_NE(bad.ErrorText().find("no component 'AgreementForm'"), std::string::npos)
      << bad.ErrorText();
}

TEST_F(RegisterUiComponentsTest, NodesArePlacedByTheirAnchors) {
  // A content rect pinned by its top-left corner, and rows inside it that name only anchors.
  auto r = Build(R"({"root": {"name": "form", "components": [{"type": "Canvas"}], "children": [
      {"name": "content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
        "pivot": [0, 1], "sizeDelta": [300, 400]}],
       "children": [
        {"name": "row", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
          "pivot": [0.5, 1], "sizeDelta": [0, 50]}]},
        {"name": "placed", "transform": {"position": [10, -20]}, "components": [{"type": "Image"}]}]}]}})");
  ASSERT_TRUE(r) << r.ErrorText();
  // With no scaler, units are pixels on a screen 2340 high. The row stretches over the content's
  // 300 width and hangs from its top edge, so its lower edge is at 2340 - 50 = 2290.
  ExpectRect(RectTransform::Of(*r.root->Find("content/row")).ScreenRect(), {0, 2340 - 50, 300, 50});
  // A node given a Transform position keeps it.
  ExpectVec(r.root->Find("content/placed")->transform().position(), {10, 2340 - 20});
}

TEST_F(RegisterUiComponentsTest, MistakesAreRefusedWithTheirField) {
  // Several mistakes in one template: an unknown field, a missing asset and a bad enum value must
  // all be reported together, so building cannot stop at the first.
  auto r = Build(R"({"root": {"name": "form", "components": [
      {"type": "Image", "sprite": "Common/missing", "colour": "#FFFFFF"},
      {"type": "Button", "targetGraphic": "nowhere"},
      {"type": "ContentSizeFitter", "verticalFit": "Tight"}]}})");
  EXPECT_FALSE(r);
  std::string errors = r.ErrorText();
  EXPECT_NE(errors.find("colour"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Common/missing"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Tight"), std::string::npos) << errors;

  // The dangling reference gets a template where it is the only mistake, because the checks above
  // do not cover it.
  r = Build(
      R"({"root": {"name": "form", "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "nowhere"}]}})");
  EXPECT_FALSE(r);
  EXPECT_NE(r.ErrorText().find("nowhere"), std::string::npos) << r.ErrorText();
}

}  // namespace
}  // namespace eng::ui::test
