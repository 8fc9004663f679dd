#pragma once
// Reward icons flying from a point of the screen to the counter of their kind, one report per
// arrival. Opened by asset path only (the game has no id for it): the "Icons" atlas must be
// loaded first. Icons made for one opening stay under "ItemRoot" and are taken again the next
// time; closing puts them back and hides them.
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "shell/form_base/gui_form_ex.h"
#include "ui/rewards/ui_items_fly_param.h"

namespace Ombrel {

class UIBehavior;

class UIItemsFlyForm : public GuiFormEx {
 public:
  // The icon template the form's "Item" child is made from, copied for each missing icon.
  static constexpr const char* kItemTemplate = "Assets/GameMain/UI/UIItems/UIItemsFlyItem.json";
  // Below this screen height / width the fit scale applies.
  static constexpr float kFitRatio = 2.08f;

  struct FlyItem {
    eng::Ref<eng::GameObject> item;
    eng::Ref<eng::ui::Image> icon;  // the image on the item's first child
  };

  std::string_view TypeName() const override { return "UIItemsFlyForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;

  // The fit scale for a screen, or nothing at ratio kFitRatio and above.
  static std::optional<float> FitScale(float screenWidth, float screenHeight);
  // A fourth flight that nothing starts: the first icon drops, bounces, waits and flies home.
  void PlayFlyType3();

  const std::vector<FlyItem>& flyItems() const { return flyItems_; }
  eng::GameObject* itemRoot() const { return itemRoot_.Get(); }

 private:
  void Adapt();
  void PrepareIcons();
  void PointExplosionPointBack();
  void PointToPoint();
  void SceneDropCoin();
  // The world position of the end point of the current item type.
  eng::Vec2 EndPosition() const;
  eng::Vec2 StartLocal() const;
  void Arrived();

  UIBehavior* uiBehavior_ = nullptr;
  eng::Ref<eng::GameObject> itemRoot_;
  eng::Ref<eng::GameObject> item_;
  UIItemsFlyParam* uIItemsFlyParam = nullptr;
  eng::Ref<eng::GameObject> coinEndPoint, gemEndPoint, shopPoint, battlesCoinEndPoint,
      bottleEndPoint, ticketEndPoint;
  eng::Ref<eng::GameObject> adaptTrans;
  std::vector<FlyItem> flyItems_;
  int arrivals_ = 0;
};

}  // namespace Ombrel
