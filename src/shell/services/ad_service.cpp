/*
 * Keeps the advertising settings and the last product asked for; requests to initialise or show an
 * advert only write a log line.
 */
#include "shell/services/ad_service.h"

#include "engine/core/world.h"
#include "framework/log/log.h"
#include "shell/services/service_settings.h"

// The ids are copied at construction, so settings changed later do not reach an existing
// component.
AdService::AdService()
    : SDKKey(Ombrel::ServiceSettings::Current().adSdkKey),
      adUnitId(Ombrel::ServiceSettings::Current().adUnitId) {}

void AdService::Awake() {
  if (!Claim(this)) world().Destroy(&gameObject());
}

void AdService::InitializeRewardedAds() { fw::Log::Info("初始化广告！！！！"); }

void AdService::ShowAutoAd(std::function<void(bool)> watchAdEndCallBack, std::string productName_,
                           std::string productAdId_) {
  (void)watchAdEndCallBack;
  productName = std::move(productName_);
  productAdId = std::move(productAdId_);
  fw::Log::Info("展示广告");
}
