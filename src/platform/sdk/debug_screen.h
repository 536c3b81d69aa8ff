// The publisher SDK's debug screen, the template "sdk/DebugScreen".
#pragma once

#include "platform/runtime.h"

namespace platform {

/// The root of the debug screen. It is made when first opened and then kept, so that what the game adds to it stays.
class DebuggerCanvas : public Component {
 public:
  static void TryToOpen();
};

/// Shows and hides the debug screen's panel.
class HidePanel : public Component {
 public:
  static void Describe(Type<HidePanel>& type);
  void Show();
  void Hide();

  /// Raised with true when the panel has appeared, and with false when it has gone.
  static inline Signal<bool> HideChangeState;

 private:
  Ref<SceneObject> panel;
};

/// The first entry of the debug screen's list of tools, which opens the cohort menu. The game puts its own tools under
/// the same parent.
class DebugAccessButton : public Component {
 public:
  static void Describe(Type<DebugAccessButton>& type);
  void OnClicked();
};

}  // namespace platform
