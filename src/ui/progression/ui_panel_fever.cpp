/*
 * Runs a gauge that fills with each gain, waits, drains when the gains stop, and sets off a fever
 * when it gets full. `Add1Fever` moves a target, `currentAmount`, and `OnUpdate` eases the shown
 * value toward it and steps through the states. When the gauge is full, `TriggerFever` raises the
 * event at once or first offers a button whose press raises it. `isInFever` then holds off gains
 * and updates until `OnFeverDone` has drained the gauge or `Reset` has run.
 */
#include "ui/progression/ui_panel_fever.h"

#include <algorithm>

#include "framework/utilities/s_util.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

// Gives write access to the shared settings, because the gauge's current value is kept there. Null
// when there are none.
FeverSettings* Record() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? &settings->feverSettings : nullptr;
}

// For reading settings without a null check. The defaults are static so that the returned
// reference stays valid.
const FeverSettings& RecordOrDefaults() {
  static const FeverSettings defaults;
  const FeverSettings* record = Record();
  return record ? *record : defaults;
}

}  // namespace

REGISTER_TYPE(ButtonFever);
REGISTER_TYPE(UIPanelFever);

void ButtonFever::Describe(Type<ButtonFever>& type) {
  type.Field("feverButtonCanvasGroup", &ButtonFever::feverButtonCanvasGroup)
      .Field("triggerButtons", &ButtonFever::triggerButtons)
      .Field("imageParent", &ButtonFever::imageParent)
      .Field("rayonFadeBack", &ButtonFever::rayonFadeBack)
      .Field("imageBorder", &ButtonFever::imageBorder)
      .Field("imageBack", &ButtonFever::imageBack)
      .Field("imageRayon", &ButtonFever::imageRayon)
      .Field("iconFever", &ButtonFever::iconFever);
}

Routine ButtonFever::BeforeFirstFrame() {
  SUtil::DisableCG(feverButtonCanvasGroup);
  if (feverButtonCanvasGroup) feverButtonCanvasGroup->ignoreParents = false;
  co_return;
}

void ButtonFever::WhenDisabled() {
  // The spin started by `Activate` loops forever, so it has to be stopped by hand.
  if (rayonFadeBack) KillAnimations(rayonFadeBack.get());
}

void ButtonFever::Setup(const FeverSettings& settings) {
  if (!settings.triggerFeverWithButton) return;
  if (imageBorder) imageBorder->setColor(settings.feverButtonBorderColor);
  if (imageBack) imageBack->setColor(settings.feverButtonBackColor);
  if (imageRayon) imageRayon->setColor(settings.feverButtonRayonColor);
  if (iconFever) {
    if (settings.feverIcon) iconFever->setSprite(settings.feverIcon);
    iconFever->setColor(settings.feverButtonIconColor);
  }
}

// Called before subscribing as well as on leaving, so that activating twice does not make one
// press run the action twice.
void ButtonFever::ClearTriggers() {
  action_ = {};
  for (const Ref<Button>& button : triggerButtons) {
    if (button) button->onClick.Unsubscribe(this);
  }
}

void ButtonFever::Activate(Callback<> action) {
  object()->SetActive(true);
  if (feverButtonCanvasGroup) {
    // The button must stay usable while the gauge around it fades away, so it takes touches on its own.
    SUtil::EnableCG(feverButtonCanvasGroup, 0, true, true);
    feverButtonCanvasGroup->ignoreParents = true;
    AnimateAlpha(feverButtonCanvasGroup, 1.0f, 1.0f);
  }
  // Must come before the new action is stored, since it also empties `action_`.
  ClearTriggers();
  action_ = std::move(action);
  for (const Ref<Button>& button : triggerButtons) {
    if (button) button->onClick.Subscribe(this, [this] { action_(); });
  }
  if (rayonFadeBack) {
    KillAnimations(rayonFadeBack.get());
    // The turn is incremental, so it starts from a known angle: one full turn every 5 seconds.
    rayonFadeBack->setLocalRotation(kIdentity);
    AnimateSpin(rayonFadeBack.get(), {0, 0, 360}, 5).Ease(Ease::Linear).Loops(kForever, Looping::Incremental);
  }
  if (imageParent) {
    // Lifts the image by one unit in world space, then lets it slide to local height 0 within a
    // second.
    imageParent->setPosition(imageParent->position() + Vector3{0, 1, 0});
    AnimateLocalPositionY(imageParent.get(), 0, 1);
  }
}

void ButtonFever::Desactivate() {
  ClearTriggers();
  if (feverButtonCanvasGroup) {
    feverButtonCanvasGroup->setAlpha(0);
    feverButtonCanvasGroup->setInteractable(false);
    feverButtonCanvasGroup->setBlocksTouches(false);
    // Back under the parent groups, undoing what `Activate` set. The object itself stays active.
    feverButtonCanvasGroup->ignoreParents = false;
  }
}

void UIPanelFever::Describe(Type<UIPanelFever>& type) {
  type.Base<UIPanelInterface>();
  type.Field("imageFill", &UIPanelFever::imageFill)
      .Field("imageBorder", &UIPanelFever::imageBorder)
      .Field("imageBack", &UIPanelFever::imageBack)
      .Field("text", &UIPanelFever::text)
      .Field("onFeverTriggered", &UIPanelFever::onFeverTriggered)
      .Field("buttonFever", &UIPanelFever::buttonFever)
      .Field("useFever", &UIPanelFever::useFever);
  type.Operation("Add1Fever", &UIPanelFever::Add1Fever)
      .Operation("OnUpdate", &UIPanelFever::OnUpdate)
      .Operation("OnFeverDone", &UIPanelFever::OnFeverDone)
      .Operation("OnGameStarted", &UIPanelFever::OnGameStarted)
      .Operation("OnLevelCompleted", &UIPanelFever::OnLevelCompleted)
      .Operation("ResetFrameStamp", &UIPanelFever::ResetFrameStamp);
}

float UIPanelFever::currentValue() const {
  const FeverSettings* record = Record();
  return record ? record->currentValue : detachedValue_;
}

// Writes to the same place that `currentValue` reads from: the settings when there are any,
// otherwise the panel's own field.
void UIPanelFever::setCurrentValue(float value) {
  if (FeverSettings* record = Record()) {
    record->currentValue = value;
  } else {
    detachedValue_ = value;
  }
}

void UIPanelFever::SetFill(float value) {
  if (imageFill) imageFill->setFillAmount(value);
}

void UIPanelFever::ApplyAlpha() {
  if (container && container->canvasGroup) container->canvasGroup->setAlpha(currentAlpha);
}

// True on every tenth call, as a short hold between states. From 10, nine calls count down to 1
// and return false; the tenth reaches 0, returns true and starts again at 10.
bool UIPanelFever::CountedDown() {
  if (frameStamp >= 1) --frameStamp;
  if (frameStamp >= 1) return false;
  frameStamp = 10;
  return true;
}

void UIPanelFever::WhenCreated() {
  if (!IsOn(useFever)) {
    Destroy(object());
    // The object is on its way out, so nothing below is set up for it.
    return;
  }
  if (container) container->Hide();
  if (buttonFever && !RecordOrDefaults().triggerFeverWithButton) Destroy(buttonFever->object());
  isEnabled = false;
  // Kept so that `TriggerFever` can restore the exact scale after its bounce.
  if (container) defaultScale = container->transform()->localScale();
}

Routine UIPanelFever::BeforeFirstFrame() {
  Reset();
  co_return;
}

void UIPanelFever::Reset() {
  const FeverSettings& settings = RecordOrDefaults();
  setCurrentValue(0);
  currentAmount = 0;
  _STATE = FEVER_STATE::IDLE;
  SetFill(0);
  currentAlpha = 0;
  if (container) container->Hide();
  isEnabled = false;
  isInFever = false;
  if (imageBack) imageBack->setColor(settings.feverBarBack);
  if (imageFill && settings.gradientFever) imageFill->setSprite(settings.gradientFever);
  if (imageBorder) imageBorder->setColor(settings.feverBarBorder);
  if (text) text->setColor(settings.feverBarTextColor);
  if (buttonFever) buttonFever->Setup(settings);
  _STATE = FEVER_STATE::IDLE;
}

// Resets when a game stops, not when it starts; the first reset comes from `BeforeFirstFrame`.
void UIPanelFever::OnGameStarted(bool isStarted) {
  if (!isStarted) Reset();
}

void UIPanelFever::OnLevelCompleted(int, bool, int) { Reset(); }

void UIPanelFever::Add1Fever() {
  if (isInFever) return;
  const FeverSettings& settings = RecordOrDefaults();
  currentAmount += settings.incrementalValue;
  currentTimeStamp = settings.timeStamp;
  // Over the threshold, the target jumps to full. With gains of 0.3 and a threshold of 0.8, the
  // third gain makes 0.9 and the target becomes 1, which lets `OnUpdate` trigger the fever.
  if (currentAmount > settings.acceptableValueToTriggerFever) currentAmount = 1;
  // While the gauge is already rising, moving the target is enough. What follows is for a gauge
  // that was idle, waiting or draining.
  if (_STATE == FEVER_STATE::INCREMENT) return;
  _STATE = FEVER_STATE::INCREMENT;
  frameStamp = 10;
  currentAmount = std::max(currentAmount, settings.giveALittleBitFeverAt0);
  isEnabled = true;
  // A gauge only shows; it must not swallow touches meant for the HUD beneath it.
  if (container) container->Show(currentAlpha, false, false);
  // Draining speeds up as it goes on, so a new gain puts the speed back to its base.
  currentDecrementSpeed = settings.decrementalSpeed;
}

void UIPanelFever::OnUpdate() {
  // Once a fever is triggered, the gauge is left to the animations.
  if (!isEnabled || isInFever) return;
  const FeverSettings& settings = RecordOrDefaults();
  const float dt = Time::delta();
  switch (_STATE) {
    case FEVER_STATE::INCREMENT: {
      if (currentValue() > 0.99f) {
        TriggerFever();  // which leaves the gauge showing full
      } else {
        if (currentValue() < currentAmount) {
          // Easing toward a point past the target lets the gauge arrive, and pass 0.99 when the target is 1.
          const float value = currentValue();
          setCurrentValue(value + (currentAmount + 0.1f - value) * settings.incrementalSmoothSpeed * dt);
        } else if (CountedDown()) {
          _STATE = FEVER_STATE::PAUSE;
        }
        SetFill(currentValue());
      }
      if (currentAlpha < 1) {
        // `fadeSpeed` is a time in seconds: at 0.5, the alpha goes from 0 to 1 in half a second.
        currentAlpha += dt / settings.fadeSpeed;
        ApplyAlpha();
      }
      break;
    }
    case FEVER_STATE::PAUSE:
      currentAlpha = 1;
      currentTimeStamp -= dt / settings.timeStamp;
      if (currentTimeStamp <= 0 && CountedDown()) _STATE = FEVER_STATE::DECREMENT;
      break;
    case FEVER_STATE::DECREMENT: {
      if (currentValue() < 0) {
        setCurrentValue(0);
        SetFill(0);
        currentAmount = 0;
        break;
      }
      setCurrentValue(currentValue() - currentDecrementSpeed * dt);
      SetFill(currentValue());
      // The target follows the value down, so the next gain adds to what is left and not to the
      // old peak.
      currentAmount = currentValue();
      currentDecrementSpeed += settings.decrementalSpeedAcceleration * dt;
      // The fade begins when the gauge is all but empty, so the draining itself is seen.
      if (currentValue() <= 0.03f) {
        currentAlpha -= dt / settings.fadeSpeed;
        ApplyAlpha();
      }
      if (currentAlpha <= 0 && CountedDown()) {
        _STATE = FEVER_STATE::IDLE;
        // Stops further updates until the next gain.
        isEnabled = false;
        currentAlpha = 0;
        ApplyAlpha();
        if (container) container->Hide();
      }
      break;
    }
    case FEVER_STATE::IN_FEVER:
    case FEVER_STATE::IDLE:
      break;
  }
}

void UIPanelFever::TriggerFever() {
  const FeverSettings& settings = RecordOrDefaults();
  SetFill(1);
  isInFever = true;
  _STATE = FEVER_STATE::IN_FEVER;
  // The value goes to zero while the image stays full, since the fill is set apart from it.
  setCurrentValue(0);
  currentAmount = 0;
  if (settings.triggerFeverWithButton && buttonFever) {
    buttonFever->Activate({this, [this] { OnFeverButtonPressed(); }});
    if (container && container->canvasGroup) AnimateAlpha(container->canvasGroup, 0.0f, settings.fadeSpeed);
    // No event yet on this path: `OnFeverButtonPressed` raises it once the player presses.
    return;
  }
  if (container) {
    Transform* gauge = container->transform();
    KillAnimations(gauge);
    AnimateScale(gauge, Vector3{1.2f, 1.2f, 1.2f}, 0.15f).Relative().Yoyo(2).OnComplete(this, [this, gauge] {
      // Sets the recorded scale outright, so that repeated fevers cannot leave the gauge a little
      // off its size.
      gauge->setLocalScale(defaultScale);
    });
  }
  if (onFeverTriggered) onFeverTriggered->Raise();
}

void UIPanelFever::OnFeverButtonPressed() {
  if (onFeverTriggered) onFeverTriggered->Raise();
  isInFever = true;
  if (buttonFever) buttonFever->Desactivate();
}

// The state is left at IN_FEVER. `Add1Fever` treats that like any state other than INCREMENT, so
// the next gain shows the gauge again.
void UIPanelFever::OnFeverDone() {
  setCurrentValue(0);
  currentAmount = 0;
  // Runs when the fill has drained, 0.3 seconds later. `isInFever` is cleared there and not
  // before, so gains during the draining are ignored.
  const auto settle = [this] {
    currentAmount = 0;
    SetFill(0);
    currentAlpha = 0;
    isEnabled = false;
    isInFever = false;
  };
  if (container && container->canvasGroup) AnimateAlpha(container->canvasGroup, 0.0f, 0.3f);
  if (imageFill) {
    AnimateProperty(imageFill, &Image::fillAmount, &Image::setFillAmount, 0.0f, 0.3f).OnComplete(this, settle);
  } else {
    // With no image to animate, nothing would call this later, and the panel would stay in the
    // fever.
    settle();
  }
}

}  // namespace zeppit
