#pragma once

#include <vector>

#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "ui/menu/ui_panel_container.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

namespace zeppit {

struct FeverSettings;

/// The fever button: shown when the gauge is full and the player starts the fever.
class ButtonFever : public Component {
 public:
  static void Describe(Type<ButtonFever>& type);

  /// Paints the button in the fever record's colours, when the player starts the fever.
  void Setup(const FeverSettings& settings);
  /// Fades the button in and makes each of its buttons run `action`.
  void Activate(Callback<> action);
  void Desactivate();

  Ref<CanvasGroup> feverButtonCanvasGroup;
  std::vector<Ref<Button>> triggerButtons;
  Ref<Transform> imageParent;
  Ref<Transform> rayonFadeBack;
  Ref<Image> imageBorder;
  Ref<Image> imageBack;
  Ref<Image> imageRayon;
  Ref<Image> iconFever;

 private:
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void ClearTriggers();

  Callback<> action_;
};

/// A HUD gauge that fills a little at each fever point, pauses, drains ever faster and fades; once full, it starts the
/// fever, or shows the fever button for the player to start it.
class UIPanelFever : public UIPanelInterface {
 public:
  static void Describe(Type<UIPanelFever>& type);

  enum class FEVER_STATE { INCREMENT = 0, DECREMENT = 1, IN_FEVER = 2, PAUSE = 3, IDLE = 4 };

  void Add1Fever();
  void OnUpdate();
  void OnFeverDone();
  void OnGameStarted(bool isStarted);
  void OnLevelCompleted(int level, bool success, int score);
  void ResetFrameStamp() { frameStamp = 10; }

  FEVER_STATE STATE() const { return _STATE; }
  void setSTATE(FEVER_STATE state) { _STATE = state; }
  /// The displayed gauge value, 0 to 1, kept in the fever record.
  float currentValue() const;
  float currentAmount = 0;
  float currentAlpha = 0;
  bool isEnabled = false;
  bool isInFever = false;

  Ref<Image> imageFill;
  Ref<Image> imageBorder;
  Ref<Image> imageBack;
  Ref<Label> text;
  Ref<LHGameEvent> onFeverTriggered;
  Ref<ButtonFever> buttonFever;
  Ref<GlobalBool> useFever;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void Reset();
  void TriggerFever();
  void OnFeverButtonPressed();
  void setCurrentValue(float value);
  void SetFill(float value);
  void ApplyAlpha();
  /// Counts one frame down; true once the countdown has run out, when it starts again from 10.
  bool CountedDown();

  FEVER_STATE _STATE = FEVER_STATE::IDLE;
  Vector3 defaultScale = kOne;
  float currentTimeStamp = 0;
  float currentDecrementSpeed = 0;
  int frameStamp = 30;
  float detachedValue_ = 0;  // the gauge value when no menu settings are loaded
};

}  // namespace zeppit
