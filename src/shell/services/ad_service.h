#pragma once
// Rewarded advertising. No ad network is linked: adverts are never ready and never end.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/services/scene_instance.h"

class AdService : public eng::Component, public Ombrel::SceneInstance<AdService> {
 public:
  AdService();
  std::string_view TypeName() const override { return "AdService"; }

  std::string SDKKey;    // from the service settings
  std::string adUnitId;  // from the service settings
  bool IsDebug = false;
  int retryAttempt = 0;
  std::function<void(bool)> WatchAdEndCallBack;
  std::string productName;
  std::string productAdId;

  void InitializeRewardedAds();
  void LoadRewardedAd() {}
  bool IsRewardedAdReadyOk() const { return false; }
  // Keeps the product; the callback is never called.
  void ShowAutoAd(std::function<void(bool)> watchAdEndCallBack, std::string productName,
                  std::string productAdId);

 protected:
  // A second AdService destroys its own scene object.
  void Awake() override;
  void OnDestroy() override { Release(this); }
};
