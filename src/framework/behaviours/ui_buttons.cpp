/*
 * Shows and hides a button through its canvas group, and picks one of two pictures from the saved
 * night-mode preference. Hiding cuts off input first and fades afterwards, with `OnHideCompleted`
 * as the last step.
 */
#include "framework/behaviours/ui_buttons.h"

#include "framework/values/preference_arrays.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"

namespace zeppit {

REGISTER_TYPE(UIButtonAbstract);
REGISTER_TYPE(ButtonNightMode);

namespace {
constexpr float kHideSeconds = 0.3f;
constexpr std::string_view kNightModeKey = "isNightMode";
}  // namespace

void UIButtonAbstract::Describe(Type<UIButtonAbstract>& type) {
  type.Base<LHUIBehaviour>().Field("canvasGroup", &UIButtonAbstract::canvasGroup);
  type.Operation("Show", &UIButtonAbstract::Show)
      .Operation("Hide", &UIButtonAbstract::Hide)
      .Operation("OnClicked", &UIButtonAbstract::OnClicked);
}

Routine UIButtonAbstract::BeforeFirstFrame() {
  OnStart();
  co_return;
}

void UIButtonAbstract::Show() {
  const Ref<CanvasGroup> group = GetCanvasGroup();
  if (!group) return;
  // A fade left over from `Hide` would go on lowering the alpha set below.
  KillAnimations(group);
  group->setAlpha(1);
  group->setInteractable(true);
  group->setBlocksTouches(true);
}

void UIButtonAbstract::Hide() {
  const Ref<CanvasGroup> group = GetCanvasGroup();
  // Without a group nothing fades and `OnHideCompleted` is not called, so the object stays on.
  if (!group) return;
  KillAnimations(group);
  // Input goes before the fade, so a button on its way out cannot be pressed during those 0.3 s.
  group->setInteractable(false);
  group->setBlocksTouches(false);
  AnimateAlpha(group, 0, kHideSeconds).OnComplete(this, [this] { OnHideCompleted(); });
}

void ButtonNightMode::Describe(Type<ButtonNightMode>& type) {
  type.Field("imageNight", &ButtonNightMode::imageNight).Field("imageSun", &ButtonNightMode::imageSun);
  type.Operation("OnClicked", &ButtonNightMode::OnClicked);
}

// With nothing saved yet the day look counts as on, so `Refresh` shows `imageNight`.
bool ButtonNightMode::isNightMode() { return PreferenceArrays::GetBool(kNightModeKey, false); }

Routine ButtonNightMode::BeforeFirstFrame() {
  Refresh();
  co_return;
}

void ButtonNightMode::Refresh() {
  const bool night = isNightMode();
  if (imageNight) imageNight->setEnabled(!night);
  if (imageSun) imageSun->setEnabled(night);
}

}  // namespace zeppit
