// Components that fit the game to the device: its class, and a hidden tool that restarts it.
#pragma once

#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class GlobalBool;

/// Keeps the shared old-device flag and, once the flags are ready, applies the frame-rate preset of the device's class.
/// No device counts as old.
class OldDeviceDetection : public Component {
 public:
  static void Describe(Type<OldDeviceDetection>& type);
  static bool IsOldDevice() { return false; }
  void SetFrameRate();

 private:
  void WhenCreated() override;
  /// Scene loads are heard from creation only, so a detector switched off stays deaf.
  void WhenDisabled() override;
  Routine BeforeFirstFrame() override;
  void OnSceneLoaded();

  Ref<GlobalBool> isOldDevice;
};

/// Switches the listed components off on old devices, then itself.
class DisableScriptIfOldDevice : public Component {
 public:
  static void Describe(Type<DisableScriptIfOldDevice>& type);

 private:
  void WhenCreated() override;

  Ref<GlobalBool> isOldDevice;
  std::vector<Ref<Component>> scripts;
};

/// Held for 5 seconds, it turns the aspect-ratio tool on and starts the game over from its first scene.
class AspectRatioUtilityTrigger : public Component {
 public:
  static void Describe(Type<AspectRatioUtilityTrigger>& type);
  void OnSelectStart();
  /// Released too early.
  void OnSelectionEnd() { holding.Stop(); }
  void OnClickedStart() { holding.Stop(); }

 private:
  Routine Hold();
  void StartAspectRatioUtility();

  /// Seconds held, unscaled.
  float selectStartTime = 0.0f;
  RoutineHandle holding;
};

}  // namespace zeppit
