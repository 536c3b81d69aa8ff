/*
 * Shows, moves and hides a tutorial bubble, and counts in the preferences how often it was shown.
 * Both ways of showing and `MoveBubble` go through `PopIn`, which replaces running animations;
 * `OnUpdate` then carries a moving bubble after its target. Scale is animated on the component's
 * own transform while `child` is switched on and off, so the component itself stays active.
 */
#include "gameplay/tutorial/bubble_info.h"

#include <algorithm>
#include <cctype>

#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/routines/clock.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

/// Where a screen point lies on the canvas that holds `bubble`.
Vector3 OnCanvas(const Component& bubble, Vector2 screen) {
  const Ref<Canvas> canvas = bubble.GetInParents<Canvas>(Inactive::Include);
  return canvas ? canvas->ScreenToWorld(screen) : Vector3(screen, 0);
}

Vector2 ScreenPointOf(Vector3 world) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return Vector2(world);
  return Vector2(camera->WorldToScreenPoint(world));
}

}  // namespace

REGISTER_TYPE(BubbleInfo);

void BubbleInfo::Describe(Type<BubbleInfo>& type) {
  type.Base<LHBehaviour>()
      .Field("child", &BubbleInfo::child)
      .Field("canvasGroup", &BubbleInfo::canvasGroup)
      .Field("textField", &BubbleInfo::textField)
      .Field("bubbleText", &BubbleInfo::bubbleText)
      .Term()
      .Field("_scaleDuration", &BubbleInfo::_scaleDuration);
  type.Operation("UpdateText", &BubbleInfo::UpdateText)
      .Operation("ShowBubble", static_cast<void (BubbleInfo::*)(Vector3, float)>(&BubbleInfo::ShowBubble))
      .Operation("ShowBubble", static_cast<void (BubbleInfo::*)(Vector2, float)>(&BubbleInfo::ShowBubble))
      .Operation("HideBubble", &BubbleInfo::HideBubble)
      .Operation("OnUpdate", &BubbleInfo::OnUpdate)
      .Operation("BubbleInfoSaveState", &BubbleInfo::BubbleInfoSaveState);
}

void BubbleInfo::WhenCreated() {
  UpdateText();
  HideBubble(true);
}

void BubbleInfo::UpdateText() {
  if (textField) textField->setText(LHLocalizationManager::Translate(bubbleText));
}

void BubbleInfo::StopAnimations() {
  _fadeAnim.Kill();
  _anim.Kill();
}

void BubbleInfo::PopIn(float delay) {
  if (child) child->object()->SetActive(true);
  // A shrink still under way would otherwise fight the new growth over the same scale and alpha.
  StopAnimations();
  if (canvasGroup) _fadeAnim = AnimateAlpha(canvasGroup, 1, _scaleDuration).Ease(Ease::OutQuad).Delay(delay);
  transform()->setLocalScale(Vector3(0));
  _anim = AnimateScale(transform(), 1.0f, _scaleDuration).Ease(Ease::OutQuad).Delay(delay);
  isActive = true;
}

void BubbleInfo::ShowBubble(Vector3 worldPos, float delay) {
  PopIn(delay);
  setPosition(OnCanvas(*this, ScreenPointOf(worldPos)));
}

void BubbleInfo::ShowBubble(Vector2 screenPos, float delay) {
  PopIn(delay);
  setPosition(OnCanvas(*this, screenPos));
}

// The bubble is not placed here; `OnUpdate` glides it to the target from wherever it was.
void BubbleInfo::MoveBubble(Transform* target, Vector3 delta, float delay) {
  _delta = delta;
  PopIn(delay);
  _target = target;
  isActive = true;
  isMoving = true;
}

void BubbleInfo::HideBubble(bool forceHide) {
  StopAnimations();
  if (forceHide) {
    if (child) child->object()->SetActive(false);
    isActive = false;
    isMoving = false;
    return;
  }
  if (canvasGroup) _fadeAnim = AnimateAlpha(canvasGroup, 0, _scaleDuration).Ease(Ease::Linear);
  // `child` is switched off only when the shrink ends, or nothing of it would be seen. The
  // callback holds its own reference and tests it, as the child may be gone by then.
  const Ref<RectTransform> shown = child;
  _anim = AnimateScale(transform(), 0.0f, _scaleDuration).Ease(Ease::Linear).OnComplete(this, [shown] {
    if (shown) shown->object()->SetActive(false);
  });
}

void BubbleInfo::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !isActive || !isMoving || !_target) return;
  const Vector3 goal = OnCanvas(*this, ScreenPointOf(_target->position() + _delta));
  // Each frame covers a share of the remaining way: 0.1 at 60 frames a second. From a sixth of a
  // second upward the share is held at 1, so a slow frame lands on the goal and does not
  // overshoot.
  const float factor = std::clamp(Time::delta() * 6.0f, 0.0f, 1.0f);
  setPosition(position() + (goal - position()) * factor);
}

// Renaming the object starts a new count, and names that differ only in case share one. The
// `unsigned char` matters because `toupper` is undefined for negative values.
std::string BubbleInfo::SaveKey() const {
  std::string key = object()->name();
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return key;
}

// Returns 0 when nothing was saved. It also sets `hasBeenShown` from a saved count above 0.
int BubbleInfo::HasBubbleInfoBeenShown() {
  if (!Preferences::HasKey(SaveKey())) return 0;
  const int shown = Preferences::GetInt(SaveKey());
  if (shown > 0) hasBeenShown = true;
  return shown;
}

// The first call saves 1, and each later call adds one.
void BubbleInfo::BubbleInfoSaveState() {
  Preferences::SetInt(SaveKey(), Preferences::HasKey(SaveKey()) ? Preferences::GetInt(SaveKey()) + 1 : 1);
}

}  // namespace zeppit
