/*
 * Clears a shared old-device flag at creation, writes its answer later and picks the frame-rate
 * preset from it; other components read that flag once, at their own creation, to switch scripts
 * off. The answer comes only after the A/B flags are ready, and a scene loaded after that point
 * sets the flag back to false. Apart from this, a held press restarts the game with the
 * aspect-ratio tool on.
 */
#include "framework/behaviours/device_class.h"

#include "framework/facades/lh_frumo_settings.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/s_util.h"
#include "framework/values/global_values.h"

namespace zeppit {

REGISTER_TYPE(OldDeviceDetection);
REGISTER_TYPE(DisableScriptIfOldDevice);
REGISTER_TYPE(AspectRatioUtilityTrigger);

namespace {
constexpr float kHoldSeconds = 5.0f;
}  // namespace

void OldDeviceDetection::Describe(Type<OldDeviceDetection>& type) {
  type.Field("isOldDevice", &OldDeviceDetection::isOldDevice);
  type.Operation("SetFrameRate", &OldDeviceDetection::SetFrameRate);
}

void OldDeviceDetection::WhenCreated() {
  if (isOldDevice) isOldDevice->value = false;
  Scenes::loaded().Subscribe(this, [this](int) { OnSceneLoaded(); });
}

void OldDeviceDetection::WhenDisabled() { Scenes::loaded().Unsubscribe(this); }

void OldDeviceDetection::OnSceneLoaded() {
  if (ABTestHandlerInterface::isInit && isOldDevice) isOldDevice->value = false;
}

Routine OldDeviceDetection::BeforeFirstFrame() {
  co_await Frames(5);
  while (!ABTestHandlerInterface::isInit) co_await NextFrame();
  // With no flag wired the whole object goes, and the frame-rate preset is not applied from here.
  if (!isOldDevice) {
    Destroy(object());
    co_return;
  }
  isOldDevice->value = IsOldDevice();
  SetFrameRate();
}

void OldDeviceDetection::SetFrameRate() {
  const Ref<LHFrumoSettings> settings = LHFrumoSettings::instance();
  if (!settings || !settings->overrideFpsSettings) return;
  // The operation can also be called without a flag; the device then counts as not old.
  settings->SetFpsSettigns(isOldDevice && isOldDevice->value);
}

void DisableScriptIfOldDevice::Describe(Type<DisableScriptIfOldDevice>& type) {
  type.Field("isOldDevice", &DisableScriptIfOldDevice::isOldDevice)
      .Field("scripts", &DisableScriptIfOldDevice::scripts);
}

void DisableScriptIfOldDevice::WhenCreated() {
  if (isOldDevice && isOldDevice->value) {
    for (const Ref<Component>& script : scripts) {
      if (script) script->setEnabled(false);
    }
  }
  // Done in either case: the flag is looked at once, so a later change to it switches nothing.
  setEnabled(false);
}

void AspectRatioUtilityTrigger::Describe(Type<AspectRatioUtilityTrigger>& type) {
  type.Operation("OnSelectStart", &AspectRatioUtilityTrigger::OnSelectStart)
      .Operation("OnSelectionEnd", &AspectRatioUtilityTrigger::OnSelectionEnd)
      .Operation("OnClickedStart", &AspectRatioUtilityTrigger::OnClickedStart);
}

void AspectRatioUtilityTrigger::OnSelectStart() {
  selectStartTime = 0.0f;
  // A count still running must end first. Two routines adding to the same field would reach 5
  // seconds after about 2.5.
  holding.Stop();
  holding = StartRoutine(Hold());
}

Routine AspectRatioUtilityTrigger::Hold() {
  while (selectStartTime < kHoldSeconds) {
    // Unscaled time keeps the hold counting while the game's time is slowed or stopped.
    selectStartTime += Time::unscaledDelta();
    co_await NextFrame();
  }
  StartAspectRatioUtility();
}

void AspectRatioUtilityTrigger::StartAspectRatioUtility() {
  // A static switch, so it outlives the objects destroyed below and still stands when the loading
  // scene starts.
  SUtil::enableAspectRatioUtility = true;
  // Everything goes, kept objects too, so that the game starts over as it does at launch.
  const std::vector<Transform*>& roots = RootTransforms();
  for (Transform* root : roots) {
    if (root->object()->activeSelf()) Destroy(root->object());
  }
  LHSceneManager::LoadScene(kLoadingScene);
}

}  // namespace zeppit
