#pragma once

#include <string>

#include "framework/values/global_values.h"
#include "platform/input/touch.h"
#include "ui/menu/ui_element.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

/// A hint on a breathing backdrop. For `waitTime` seconds after it shows no touch hides it; after that the player's
/// next touch fades it out.
class HintBanner : public UIElement {
 public:
  static void Describe(Type<HintBanner>& type);

  /// Shows it for at least two seconds.
  void Show() override { Show(2.0f); }
  void Show(float waitTime);
  /// Fades it out, unless it is still in its first seconds.
  void Hide() override;
  void HideCallback();
  /// Fades it out at once, whatever its phase.
  void ForceHideTuto();
  void ForceHideTutoNoFade();
  /// The text as it stands, untranslated.
  void SetText(const std::string& s);
  void EnableTouch();
  void DisableTouch();
  void On_TouchDown(const Gesture& touch);
  /// The level is over: gone, with no fade.
  void OnLevelCompleted(int level, bool isSuccess, int score);
  /// A banner speaks of the level under it: when that level's scene goes, whichever way the player left it, the banner
  /// goes too, with no fade, so that nothing of it is left over the next screen.
  void OnSceneUnloaded(int scene);

  /// A touch or `Hide` may hide it now.
  bool canBeDisabled = true;
  bool touchEnabled = false;

 protected:
  /// What a `Show` does to the text before it shows it.
  virtual void TakeText() {}
  void WhenCreated() override;
  void WhenDisabled() override { DisableTouch(); }
  Routine COShow(float waitTime);
  void StopAnimations();

  Ref<Label> text;
  Ref<Image> imageBack;
};

/// The level's hint, shown while the level waits for its first tap and as the first levels start. Each `Show` takes
/// the next term of `tutoTexts`, in turn.
class UITutoContainer : public HintBanner {
 public:
  static void Describe(Type<UITutoContainer>& type);
  static inline Ref<UITutoContainer> instance;

  /// The next term, translated.
  std::string GetTutoText();
  using HintBanner::SetText;
  void SetText() { HintBanner::SetText(GetTutoText()); }
  /// As play starts: in the first levels the hint of how to play, else nothing.
  static void ShowStartHint();

  int tutoIndex = 0;
  /// The last term taken.
  std::string _tutoText;

 private:
  void WhenCreated() override;
  void TakeText() override;

  Ref<GlobalListString> tutoTexts;
};

/// The reason of a lost level, on the game-over panel. Only `SetText` changes it.
class UITutoContainerGameOver : public HintBanner {
 public:
  static inline Ref<UITutoContainerGameOver> instance;

 private:
  void WhenCreated() override;
};

}  // namespace zeppit
