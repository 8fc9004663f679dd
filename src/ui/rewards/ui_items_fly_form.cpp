/*
 * Flies reward icons from a start point to the end point chosen by the item type, then closes the
 * form. Opening takes the parameter, fits the layout to the screen, fills the icon list from the
 * children of "ItemRoot" and starts one of three flights. Flights report through tween callbacks,
 * which hold the form by a weak reference. Closing kills the tweens by their targets, the icon
 * transforms and the form itself, so a new tween needs one of these as its target to be stopped
 * with the rest.
 */
#include "ui/rewards/ui_items_fly_form.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/assets/sprite_load_manage.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/random/random_streams.h"
#include "engine/templates/template_instantiator.h"
#include "engine/tween/tween_manager.h"
#include "framework/resource/resource_asset_provider.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {
namespace {

constexpr const char* kIconsAtlas = "Icons";

// The burst offsets, flight times and arc shapes in this form all draw from this one named stream.
eng::RandomStream& FlyRandom() { return eng::RandomStreams::Get("ui.fly"); }

// Sprite names within the "Icons" atlas. COIN and BATTLECOIN share a picture and differ only in
// where EndPosition sends them.
const char* SpriteOf(ItemType type) {
  switch (type) {
    case ItemType::COIN:
      return "icon_jinbi_xiao";
    case ItemType::GEM:
      return "icon_baoshi_xiao";
    case ItemType::BLUEBOTTLE:
      return "icon_lanping";
    case ItemType::REDBOTTLE:
      return "icon_hongping";
    case ItemType::BATTLECOIN:
      return "icon_jinbi_xiao";
    case ItemType::ADTICKET:
      return "icon_guanggaoquan_xiao";
  }
  // Reached only by a value outside the enumerators above; PrepareIcons logs it and the icons get
  // no sprite.
  return nullptr;
}

void Show(eng::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// 750 x 1560 has the ratio 2.08, so the result equals (h / w) / 2.08 and is below 1 whenever a
// value is returned. A 1080 x 1920 screen has the ratio 1.78 and gives 1920 * 750 / 1560 / 1080,
// about 0.855. A zero or negative size gives nothing, which also keeps the division from meeting a
// zero width.
std::optional<float> UIItemsFlyForm::FitScale(float w, float h) {
  if (w <= 0 || h <= 0 || h / w >= kFitRatio) return std::nullopt;
  return h * 750.0f / 1560.0f / w;
}

void UIItemsFlyForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  uiBehavior_ = gameObject().GetComponent<UIBehavior>();
  // Without the behaviour all references stay empty: PrepareIcons then finds no root and leaves
  // the icon list empty.
  if (!uiBehavior_) return;
  auto find = [this](const char* name) {
    return eng::Ref<eng::GameObject>(uiBehavior_->FindGameObject(name));
  };
  itemRoot_ = find("ItemRoot");
  item_ = find("Item");
  coinEndPoint = find("coinEndPoint");
  gemEndPoint = find("gemEndPoint");
  shopPoint = find("shopPoint");
  battlesCoinEndPoint = find("battleCoinEndPoint");
  bottleEndPoint = find("bottleEndPoint");
  ticketEndPoint = find("adTicketEndPoint");
  adaptTrans = find("adapt");
  Show(item_.Get(), false);
}

void UIItemsFlyForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  uIItemsFlyParam = UIFormParam::As<UIItemsFlyParam>(userData);
  // The form object can be opened again, so the count from the last flight must not carry over, or
  // Arrived would close this one too early.
  arrivals_ = 0;
  if (!uIItemsFlyParam) {
    Close();
    return;
  }
  Adapt();
  // Has to come before the flights, which take their icons from the list it fills.
  PrepareIcons();
  switch (uIItemsFlyParam->FlyType) {
    case FlyTrackType::PointExplosion_PointBack:
      PointExplosionPointBack();
      break;
    case FlyTrackType::PointToPoint:
      PointToPoint();
      break;
    case FlyTrackType::SceneDropCoin:
      SceneDropCoin();
      break;
  }
}

void UIItemsFlyForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);
  auto* tweens = eng::TweenManager::Of(world());
  // Stops the timed close that PointToPoint puts on the form itself; the flights are targeted at
  // the icon transforms and are killed one by one below.
  if (tweens) tweens->Kill(this);
  for (FlyItem& fly : flyItems_) {
    eng::GameObject* o = fly.item.Get();
    if (!o) continue;
    // Killed before the reset, since a tween still running would move or scale the icon again
    // afterwards.
    if (tweens) tweens->Kill(&o->transform());
    o->transform().SetLocalPosition({0, 0});
    o->transform().SetLocalScale({1, 1});
    o->SetActive(false);
  }
  // Only the references go; the icon objects stay under the root, where PrepareIcons collects them
  // at the next opening.
  flyItems_.clear();
  uIItemsFlyParam = nullptr;
}

void UIItemsFlyForm::Adapt() {
  const eng::Screen* screen = world().Service<eng::Screen>();
  if (!screen) return;
  std::optional<float> scale = FitScale(float(screen->width()), float(screen->height()));
  if (!scale) return;
  if (eng::GameObject* adapt = adaptTrans.Get()) adapt->transform().SetLocalScale({*scale, *scale});
  eng::GameObject* templ = item_.Get();
  if (templ && templ->childCount() > 0)
    templ->GetChild(0)->transform().SetLocalScale({*scale, *scale});
}

void UIItemsFlyForm::PrepareIcons() {
  // The list is rebuilt from the root's present children, so icons made for earlier openings come
  // first and new ones are made only for the shortfall.
  flyItems_.clear();
  eng::GameObject* root = itemRoot_.Get();
  if (!root) return;
  auto flyItemOf = [](eng::GameObject* o) {
    eng::ui::Image* icon =
        o->childCount() > 0 ? o->GetChild(0)->GetComponent<eng::ui::Image>() : nullptr;
    return FlyItem{eng::Ref<eng::GameObject>(o), eng::Ref<eng::ui::Image>(icon)};
  };
  for (size_t i = 0; i < root->childCount(); ++i) flyItems_.push_back(flyItemOf(root->GetChild(i)));

  const char* spriteName = SpriteOf(uIItemsFlyParam->FlyItemType);
  if (!spriteName)
    eng::DebugLog::Error("Fly item has no icon: type = " +
                         std::to_string(int(uIItemsFlyParam->FlyItemType)));
  eng::SpritePtr sprite = spriteName ? SpriteLoadManage::Sprite(kIconsAtlas, spriteName) : nullptr;
  if (spriteName && !SpriteLoadManage::Atlas(kIconsAtlas)) {
    // The game loads no "Icons" at start: an opener that did not load it first sees the icons as
    // soon as it has loaded, not blank ones.
    eng::Ref<UIItemsFlyForm> self(this);
    std::string name = spriteName;
    SpriteLoadManage::LoadAtlas(kIconsAtlas, [self, name] {
      // The load may finish after the form is gone. If the form has merely closed, its list is
      // empty and the loop does nothing.
      if (!self) return;
      eng::SpritePtr loaded = SpriteLoadManage::Sprite(kIconsAtlas, name);
      for (FlyItem& fly : self->flyItems_)
        if (eng::ui::Image* icon = fly.icon.Get(); icon && loaded) {
          icon->SetSprite(loaded);
          icon->SetNativeSize();
        }
    });
  }
  // With 3 icons under the root and an ItemCount of 5, rounds 0 to 2 reuse icons and rounds 3 and
  // 4 each make one. With an ItemCount of 2 the third icon stays in the list, but the flights stop
  // at the smaller of the two counts.
  for (int i = 0; i < uIItemsFlyParam->ItemCount; ++i) {
    if (size_t(i) >= flyItems_.size()) {
      // The engine copies no live object: a new icon is made from the template "Item" was made
      // from.
      eng::TemplateInstantiator instantiator(world(), fw::DefaultAssetProvider());
      eng::InstantiateResult made = instantiator.Instantiate(kItemTemplate, root);
      if (!made.root) break;  // the template's errors are logged by the instantiator
      // Kept hidden until a flight places it at the start point and shows it.
      made.root->SetActive(false);
      flyItems_.push_back(flyItemOf(made.root));
    }
    if (eng::ui::Image* icon = flyItems_[size_t(i)].icon.Get()) {
      icon->SetSprite(sprite);
      // The sprite is null while the atlas is still loading; the load callback above then sets
      // both the sprite and the size.
      if (sprite) icon->SetNativeSize();
    }
  }
}

// Returns a world position, so it belongs with Move and not with LocalMove or SetLocalPosition,
// which take the local values of StartLocal. An item type outside the cases falls back to the shop
// point, and an end object that is missing gives (0, 0).
eng::Vec2 UIItemsFlyForm::EndPosition() const {
  const eng::Ref<eng::GameObject>* end = nullptr;
  switch (uIItemsFlyParam->FlyItemType) {
    case ItemType::COIN:
      end = &coinEndPoint;
      break;
    case ItemType::GEM:
      end = &gemEndPoint;
      break;
    case ItemType::BLUEBOTTLE:
    case ItemType::REDBOTTLE:
      end = &bottleEndPoint;
      break;
    case ItemType::BATTLECOIN:
      end = &battlesCoinEndPoint;
      break;
    case ItemType::ADTICKET:
      end = &ticketEndPoint;
      break;
  }
  if (!end) {
    eng::DebugLog::Log("xxxx");
    end = &shopPoint;
  }
  eng::GameObject* o = end->Get();
  return o ? o->transform().position() : eng::Vec2{};
}

// A first point of (1.5, -2, 0) gives (150, -200); an empty path starts the icons at their
// parent's origin.
eng::Vec2 UIItemsFlyForm::StartLocal() const {
  if (uIItemsFlyParam->PassPointsInPath.empty()) return {};
  const auto& p = uIItemsFlyParam->PassPointsInPath.front();
  return {p[0] * 100.0f, p[1] * 100.0f};
}

// Runs once for each icon that finishes the burst flight. The callback comes before Close because
// OnClose drops the parameter that holds it. Should the callback close the form itself, the
// parameter is tested again and IsOpen prevents a second Close. With an ItemCount of 5 but only 3
// icons, the count is 3 and the third arrival closes the form.
void UIItemsFlyForm::Arrived() {
  ++arrivals_;
  if (uIItemsFlyParam && uIItemsFlyParam->competedCallback) uIItemsFlyParam->competedCallback();
  int count =
      uIItemsFlyParam ? std::min<int>(uIItemsFlyParam->ItemCount, int(flyItems_.size())) : 0;
  if (arrivals_ >= count && IsOpen()) Close();
}

// Each icon bursts out for 1 s while growing from nothing to double size, then flies to the end
// point in 0.7 s, still at double size until OnClose resets it. Starts are 0.05 s apart, so with 5
// icons the first arrives after 1.7 s and the last after 1.9 s.
void UIItemsFlyForm::PointExplosionPointBack() {
  auto* tweens = eng::TweenManager::Of(world());
  if (!tweens) return;
  const int count = std::min<int>(uIItemsFlyParam->ItemCount, int(flyItems_.size()));
  const eng::Vec2 start = StartLocal(), end = EndPosition();
  eng::Ref<UIItemsFlyForm> self(this);
  for (int i = 0; i < count; ++i) {
    eng::GameObject* o = flyItems_[size_t(i)].item.Get();
    if (!o) continue;
    o->SetActive(true);
    // Reverses the sibling order: of 3 icons, the first goes to index 2, the second to 1 and the
    // third to 0.
    o->SetSiblingIndex(size_t(count - 1 - i));
    eng::Transform& t = o->transform();
    t.SetLocalScale({0, 0});
    t.SetLocalPosition(start);
    // The upper bound of an integer range is excluded, so each offset lies between -170 and 169.
    int dx = FlyRandom().Range(-170, 170), dy = FlyRandom().Range(-170, 170);
    eng::DebugLog::Log("Fly burst offset (" + std::to_string(dx) + ", " + std::to_string(dy) + ")");
    eng::Vec2 burst = start + eng::Vec2{float(dx), float(dy)};
    eng::Tween flight = tweens->Sequence();
    flight.SetTarget(&t)
        .SetDelay(float(i) * 0.05f)
        .Append(tweens->Scale(t, 2.0f, 1.0f).SetEase(eng::Ease::OutBack))
        .Join(tweens->LocalMove(t, burst, 1.0f).SetEase(eng::Ease::OutBack))
        .Append(tweens->Move(t, end, 0.7f).SetEase(eng::Ease::InBack))
        .AppendCallback([self] {
          if (self) self->Arrived();
        });
  }
}

// The icons leave together from the same spot and spread out only through their slightly different
// flight times. A single timer on the form does the closing instead of a count of arrivals.
void UIItemsFlyForm::PointToPoint() {
  auto* tweens = eng::TweenManager::Of(world());
  if (!tweens) return;
  const int count = std::min<int>(uIItemsFlyParam->ItemCount, int(flyItems_.size()));
  const eng::Vec2 start = StartLocal(), end = EndPosition();
  for (int i = 0; i < count; ++i) {
    eng::GameObject* o = flyItems_[size_t(i)].item.Get();
    if (!o) continue;
    o->SetActive(true);
    eng::Transform& t = o->transform();
    t.SetLocalScale({1, 1});
    t.SetLocalPosition(start);
    tweens->Move(t, end, FlyRandom().Range(0.9f, 1.1f)).SetEase(eng::Ease::OutQuad).SetTarget(&t);
  }
  eng::Ref<UIItemsFlyForm> self(this);
  // 1.1 s is the upper bound of the flight times above, so the wait covers the slowest icon.
  // Raising that bound means raising this interval with it.
  tweens->Sequence().SetTarget(this).AppendInterval(1.1f).AppendCallback([self] {
    if (self && self->IsOpen()) self->Close();
  });
}

// Flies a single icon however large ItemCount is, and so calls the callback once. It runs before
// Close, while the parameter is still held.
void UIItemsFlyForm::SceneDropCoin() {
  auto* tweens = eng::TweenManager::Of(world());
  if (!tweens || flyItems_.empty() || uIItemsFlyParam->ItemCount <= 0) return;
  eng::GameObject* o = flyItems_.front().item.Get();
  if (!o) return;
  o->SetActive(true);
  eng::Transform& t = o->transform();
  t.SetLocalPosition(StartLocal());
  eng::Ref<UIItemsFlyForm> self(this);
  tweens->Move(t, EndPosition(), FlyRandom().Range(0.5f, 0.6f))
      .SetEase(eng::Ease::OutQuad)
      .SetTarget(&t)
      .OnComplete([self] {
        if (!self) return;
        if (self->uIItemsFlyParam && self->uIItemsFlyParam->competedCallback)
          self->uIItemsFlyParam->competedCallback();
        if (self->IsOpen()) self->Close();
      });
}

void UIItemsFlyForm::PlayFlyType3() {
  auto* tweens = eng::TweenManager::Of(world());
  if (!tweens || !uIItemsFlyParam || flyItems_.empty()) return;
  eng::GameObject* o = flyItems_.front().item.Get();
  if (!o) return;
  o->SetActive(true);
  eng::Transform& t = o->transform();
  const eng::Vec2 start = StartLocal();
  t.SetLocalPosition(start);
  // A random offset of 100 to 199 on each axis, in a quadrant drawn from 1 to 4.
  float ox = float(FlyRandom().Range(100, 200)), oy = float(FlyRandom().Range(100, 200));
  switch (FlyRandom().Range(1, 5)) {
    case 2:
      ox = -ox;
      break;
    case 3:
      ox = -ox, oy = -oy;
      break;
    case 4:
      oy = -oy;
      break;
    default:
      break;
  }
  const eng::Vec2 offset{ox, oy};
  // One factor is drawn per flight, so both arcs have the same proportions.
  const float peakFactor = FlyRandom().Range(0.6f, 1.0f);
  // A quadratic arc from a to b whose control point is raised by the chord length x the factor.
  auto arc = [tweens, &t, peakFactor](eng::Vec2 a, eng::Vec2 b, float duration) {
    // The control point has weight 0.5 at the middle of the curve, so the arc rises half as far as
    // the point does: a level chord of 100 with the factor 0.8 raises the point by 80 and the
    // curve by 40.
    eng::Vec2 control = (a + b) * 0.5f + eng::Vec2{0, (b - a).Length() * peakFactor};
    eng::Ref<eng::GameObject> target(&t.gameObject());
    return tweens
        ->To([] { return 0.0f; },
             [target, a, b, control](float s) {
               if (!target) return;
               eng::Vec2 p = a * ((1 - s) * (1 - s)) + control * (2 * (1 - s) * s) + b * (s * s);
               target->transform().SetLocalPosition(p);
             },
             1.0f, duration)
        .SetEase(eng::Ease::Linear);
  };
  // The drop covers 80% of the offset and a small bounce the rest: an offset of (150, 100) lands
  // first at (120, 80) from the start and ends at (150, 100).
  eng::Vec2 first = start + offset * 0.8f, last = start + offset;
  eng::Vec2 end = EndPosition();
  eng::Ref<UIItemsFlyForm> self(this);
  float home = FlyRandom().Range(0.9f, 1.1f);
  eng::Tween flight = tweens->Sequence();
  flight.SetTarget(&t)
      .Append(arc(start, first, 0.4f))
      .Append(arc(first, last, 0.1f))
      .AppendInterval(1.0f)
      .Append(tweens->Move(t, end, home).SetEase(eng::Ease::OutQuad))
      .AppendCallback([self] {
        if (self && self->IsOpen()) self->Close();
      });
}

}  // namespace Ombrel
