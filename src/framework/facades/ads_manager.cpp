/*
 * Registers the ad components; on creation LHFrumoAdsManager hides its canvas, publishes itself as
 * the instance and asks to be kept alive.
 */
#include "framework/facades/ads_manager.h"

namespace zeppit {

REGISTER_TYPE(AdsManager);
REGISTER_TYPE(LHFrumoAdsManager);

void AdsManager::Describe(Type<AdsManager>& type) { type.Operation("DOStart", &AdsManager::DOStart); }

void LHFrumoAdsManager::Describe(Type<LHFrumoAdsManager>& type) {
  type.Field("canvasAds", &LHFrumoAdsManager::canvasAds);
}

void LHFrumoAdsManager::WhenCreated() {
  // The canvas is optional.
  if (canvasAds) canvasAds->SetActive(false);
  instance = this;
  KeepAlive(this);
  object()->setName("LHFRUMO ADS MANAGER");
}

}  // namespace zeppit
