/*
 * Lays one flat colour over the screen and animates its opacity. The tweened fades share Begin,
 * which replaces the running tween, sets colour and touch state and animates fadeAlpha;
 * LateInFrame then turns that field into the drawn cover. LoadScene takes another path: a routine
 * ramps the same fadeAlpha up, loads the scene and ramps it down, without changing the touch
 * state. Both paths set isFading before they animate, since nothing is drawn without it.
 */
#include "framework/game/fade_manager.h"

#include "framework/flags/ab_test_handler_so.h"
#include "platform/input/touch.h"
#include "platform/render/graphics.h"
#include "platform/render/label.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

bool FadesAreOn() { return Flags::instance() && Flags::instance()->activateFadeTransition; }

void LoadSceneNamed(const std::string& scene) {
  // An unknown name is only logged, so TransScene then uncovers the scene it started in.
  for (const int index : Scenes::Indices()) {
    if (Scenes::NameOf(index) == scene) return Scenes::Load(index);
  }
  Log::Error("There is no scene named \"{}\"", scene);
}

}  // namespace

REGISTER_TYPE(FadeManager);
REGISTER_TYPE(UncoverScreen);

void FadeManager::Describe(Type<FadeManager>& type) {
  type.Field("DebugMode", &FadeManager::DebugMode)
      .Field("touchCover", &FadeManager::touchCover)
      .Field("debugList", &FadeManager::debugList)
      .Field("debugSceneName", &FadeManager::debugSceneName);
  type.Operation("LoadScene", &FadeManager::LoadScene);
}

void FadeManager::WhenCreated() {
  instance = this;
  KeepAlive(this);
}

void FadeManager::LateInFrame() {
  Graphics::setCover(isFading ? WithAlpha(fadeColor, fadeAlpha) : kClear);
  ShowDebugList(DebugMode && !isFading);
}

void FadeManager::DOFadeIn(Color color, float duration, float delay, Callback<> onCompleted) {
  if (!FadesAreOn()) return onCompleted();
  // Starts from clear even if an earlier fade left some cover; DOFadeOut keeps fadeAlpha as it
  // stands.
  fadeAlpha = 0.0f;
  Begin(color, 1.0f, duration, std::move(onCompleted)).Delay(delay);
}

void FadeManager::DOFadeOut(Color color, float duration, float delay, Callback<> onCompleted) {
  if (!FadesAreOn()) return onCompleted();
  Begin(color, 0.0f, duration, std::move(onCompleted)).Delay(delay);
}

void FadeManager::DOFlash(Color color, float duration, Callback<> onCompleted, Ease easing) {
  // The tween starts from the field's present value, so this must come before Begin: a colour with
  // alpha 0.6 runs from 0.6 to 0.
  fadeAlpha = color.a;
  Begin(color, 0.0f, duration, std::move(onCompleted)).Ease(easing);
}

Tween FadeManager::Begin(Color color, float toAlpha, float duration, Callback<> onCompleted) {
  // A target of 1 keeps the cover drawn after the tween ends; a target of 0 gives touches back as
  // the tween starts and stops the drawing when it ends.
  const bool covers = toAlpha > 0.0f;
  // Killed before the state below is set, so that the old completion cannot clear isFading during
  // the new fade.
  tweener.Kill();
  isFading = true;
  fadeColor = color;
  SwallowTouches(covers);
  tweener = AnimateField(this, fadeAlpha, toAlpha, duration).Ease(Ease::Linear).Unscaled();
  return tweener.OnComplete(this, [this, covers, onCompleted] {
    isFading = covers;
    onCompleted();
  });
}

// The cover keeps touches from the buttons, but gestures pay no heed to what lies under the finger.
void FadeManager::SwallowTouches(bool swallow) {
  // The cover's active state doubles as the record of whether touches are off, so Touch is told
  // only of changes.
  if (swallow == touchCover->activeSelf()) return;
  touchCover->SetActive(swallow);
  Touch::setEnabled(!swallow);
}

void FadeManager::ShowDebugList(bool show) {
  debugList->SetActive(show);
  if (show) debugSceneName->setText("Current Scene : " + Scenes::NameOf(Scenes::active()));
}

void FadeManager::LoadScene(const std::string& scene, float interval) { StartRoutine(TransScene(scene, interval)); }

Routine FadeManager::TransScene(std::string scene, float interval) {
  isFading = true;
  co_await Ramp(0.0f, 1.0f, interval);
  LoadSceneNamed(scene);
  co_await Ramp(1.0f, 0.0f, interval);
  isFading = false;
}

Routine FadeManager::Ramp(float from, float to, float interval) {
  // With an interval of 0 the body still runs, and takes the end value directly instead of
  // dividing by zero.
  for (float t = 0.0f; t <= interval;) {
    fadeAlpha = interval > 0.0f ? Lerp(from, to, t / interval) : to;
    t += Time::delta();
    co_await NextFrame();
  }
}

Routine UncoverScreen::BeforeFirstFrame() {
  if (FadeManager::instance) FadeManager::instance->DOFadeOut(kBlack, 0.5f);
  co_return;
}

Routine TransitionHelper::Transition(float totalTime, std::function<void(float)> transition, Callback<> callback) {
  const float start = Time::now();
  // With 2 seconds in total, the call made 0.5 seconds in hands over 0.25. A total of 0 or less
  // skips the loop and goes straight to the closing 1 and the callback.
  while (totalTime > 0.0f && Time::now() <= start + totalTime) {
    transition((Time::now() - start) / totalTime);
    co_await EndOfFrame();
  }
  transition(1.0f);
  callback();
}

}  // namespace zeppit
