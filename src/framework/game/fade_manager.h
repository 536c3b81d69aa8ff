#pragma once

#include <functional>
#include <string>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Label;
}  // namespace platform

namespace zeppit {

/// A flat colour over the whole screen, above the scene and the interface. One fade or flash runs at a time: a new one
/// ends the last without its completion. All run on unscaled seconds.
class FadeManager : public Component {
 public:
  static void Describe(Type<FadeManager>& type);

  /// Covers the screen and leaves it covered. Touches are swallowed from this call until the next fade or flash, so
  /// that nothing can be pressed while a scene is on its way out. With fade transitions off it only calls back, at
  /// once.
  void DOFadeIn(Color color, float duration, float delay = 0.0f, Callback<> onCompleted = {});
  /// Uncovers the screen from its present opacity. With fade transitions off it only calls back, at once.
  void DOFadeOut(Color color, float duration, float delay = 0.0f, Callback<> onCompleted = {});
  /// Fades from the colour's own alpha to nothing, whether fade transitions are on or not.
  void DOFlash(Color color, float duration, Callback<> onCompleted = {}, Ease easing = Ease::Linear);
  /// Covers the screen, loads the scene of that name and uncovers it; each way takes `interval` scaled seconds.
  void LoadScene(const std::string& scene, float interval);
  Routine TransScene(std::string scene, float interval);

  static inline Ref<FadeManager> instance;
  /// Shows the list of scenes to load.
  bool DebugMode = false;
  float fadeAlpha = 0.0f;
  /// Nothing is drawn while this is false.
  bool isFading = false;
  Color fadeColor = kBlack;

 private:
  void WhenCreated() override;
  void LateInFrame() override;
  Tween Begin(Color color, float toAlpha, float duration, Callback<> onCompleted);
  Routine Ramp(float from, float to, float interval);
  void SwallowTouches(bool swallow);
  void ShowDebugList(bool show);

  Tween tweener;
  Ref<SceneObject> touchCover;
  Ref<SceneObject> debugList;
  Ref<Label> debugSceneName;
};

/// Fades out as its scene starts, for a scene that has no game manager to do it.
class UncoverScreen : public Component {
 private:
  Routine BeforeFirstFrame() override;
};

class TransitionHelper {
 public:
  /// Hands `transition` the share of `totalTime` (scaled seconds) that has passed, once a frame, and exactly 1 last.
  static Routine Transition(float totalTime, std::function<void(float)> transition, Callback<> callback = {});
};

}  // namespace zeppit
