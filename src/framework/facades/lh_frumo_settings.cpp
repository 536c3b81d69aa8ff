/*
 * Holds the game's settings asset and its two frame-rate presets, and writes the chosen preset
 * into the engine's global timing.
 */
#include "framework/facades/lh_frumo_settings.h"

namespace zeppit {

REGISTER_TYPE(LHFrumoSettings);

void FpsSettings::Describe(Type<FpsSettings>& type) {
  type.Field("targetFrameRate", &FpsSettings::targetFrameRate)
      .Field("fixedDeltaTime", &FpsSettings::fixedDeltaTime)
      .Field("maximumDeltaTime", &FpsSettings::maximumDeltaTime);
}

// Writes global state: the preset applied last wins, and nothing here restores the previous
// values. All three are set together so that two presets never mix.
void FpsSettings::Apply() const {
  Time::setTargetFrameRate(targetFrameRate);
  Time::setFixedStep(fixedDeltaTime);
  Time::setLargestStep(maximumDeltaTime);
}

void LHFrumoSettings::Describe(Type<LHFrumoSettings>& type) {
  type.Field("_nameDefault", &LHFrumoSettings::_nameDefault)
      .Field("bundleIdentifierDefault", &LHFrumoSettings::bundleIdentifierDefault)
      .Field("iOS_appId", &LHFrumoSettings::iOS_appId)
      .Field("overrideFpsSettings", &LHFrumoSettings::overrideFpsSettings)
      .Field("_60fps", &LHFrumoSettings::_60fps)
      .Field("_30fps", &LHFrumoSettings::_30fps)
      .Field("enableDepthBuffer_Android", &LHFrumoSettings::enableDepthBuffer_Android);
}

void LHFrumoSettings::SetFpsSettigns(bool isOldDevce) {
  // With the override off, the current timing stays as it is. Force60FPS does not look at this
  // switch. Both presets start from the same defaults, so they differ only once their fields are
  // given different values.
  if (overrideFpsSettings) (isOldDevce ? _30fps : _60fps).Apply();
}

}  // namespace zeppit
