/*
 * Covers the screen while the game loads and leaves in two steps, each set off by a change of the
 * active scene. The bar first creeps towards full. The first change at which an LHFrumo exists
 * swaps the creep for a quick finish and puts the second handler in place of the first. The next
 * change hides the page and destroys it along with its parent. One Tween handle, fill, holds
 * whichever bar animation is current.
 */
#include "ui/regional/ui_loading_page.h"

#include "framework/facades/lh_frumo.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/scene/scenes.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

constexpr float kStartFill = 0.05f;
// The creep is linear from 0.05 to 1, so after 4 of its 10 seconds the bar stands at 0.05 + 0.95 *
// 0.4 = 0.43.
constexpr float kCreepSeconds = 10.0f;
constexpr float kFinishSeconds = 2.0f;
constexpr float kRampSeconds = 0.3f;
constexpr float kFinalSpeed = 10.0f;

}  // namespace

REGISTER_TYPE(UILoadingPage);

void UILoadingPage::Describe(Type<UILoadingPage>& type) {
  type.Field("onLoadingPageFillAmountImageDone", &UILoadingPage::onLoadingPageFillAmountImageDone)
      .Field("onLoadingPageStartAnim", &UILoadingPage::onLoadingPageStartAnim)
      .Field("useLogo", &UILoadingPage::useLogo)
      .Field("useLoadingPage", &UILoadingPage::useLoadingPage)
      .Field("settings", &UILoadingPage::settings)
      .Field("CanvasGroup", &UILoadingPage::canvasGroup)
      .Field("background", &UILoadingPage::background)
      .Field("fillImage", &UILoadingPage::fillImage)
      .Field("LOGO", &UILoadingPage::LOGO);
  type.Operation("Setup", &UILoadingPage::Setup);
}

void UILoadingPage::WhenCreated() {
  // The page outlives the loading scene: it leaves only once the game has something to show.
  KeepAlive(this);
  if (fillImage) fillImage->setFillAmount(kStartFill);
}

Routine UILoadingPage::BeforeFirstFrame() {
  // Only an assigned value that is false removes the page; with none assigned the page stays. This
  // comes before the subscription, so a page that is not wanted never listens for scenes.
  if (useLoadingPage && !useLoadingPage->value) {
    Destroy(object());
    co_return;
  }
  Scenes::activeChanged().Subscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged1);
  if (canvasGroup) {
    canvasGroup->setAlpha(1.0f);
    canvasGroup->setInteractable(true);
    canvasGroup->setBlocksTouches(true);
  }
  co_await NextFrame();
  Setup();
  if (!fillImage) co_return;
  // Anything already moving the bar is stopped first, or it would go on writing over the starting
  // fill.
  KillAnimations(fillImage);
  fillImage->setFillAmount(kStartFill);
  fill = AnimateFill(fillImage, 1.0f, kCreepSeconds).Ease(Ease::Linear).Unscaled();
}

void UILoadingPage::Setup() {
  if (settings && background) background->setColor(settings->loadingPageBackgroundColor);
  if (LOGO) LOGO->SetActive(IsOn(useLogo));
}

void UILoadingPage::SceneManagerOnactiveSceneChanged1(int, int) {
  Log::Info("UILoadingPage SceneManagerOnactiveSceneChanged1");
  const Ref<LHFrumo> found = FindComponent<LHFrumo>(Inactive::Include);
  // The first handler stays subscribed until the search succeeds, so each later scene change tries
  // again.
  if (!found) return;
  Scenes::activeChanged().Unsubscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged1);
  // The search also finds inactive objects, so the instance is filled in here if LHFrumo has not
  // been initialised yet.
  if (!LHFrumo::isInit()) LHFrumo::instance = found;
  FinishFill();
  Scenes::activeChanged().Subscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged2);
}

void UILoadingPage::FinishFill() {
  // The creep has to end first, or two animations would write the same fill.
  fill.Kill();
  if (!fillImage) return;
  fill = AnimateFill(fillImage, 1.0f, kFinishSeconds)
             .Ease(Ease::Linear)
             .Unscaled()
             .OnStart(this,
                      [this] {
                        if (onLoadingPageStartAnim) onLoadingPageStartAnim->Raise();
                      })
             .OnComplete(this, [this] {
               Log::Info("UiLoadingPage onLoadingPageFillAmountImageDone.Raise");
               if (onLoadingPageFillAmountImageDone) onLoadingPageFillAmountImageDone->Raise();
             });
  // The speed ramp captures its own copy of the handle, so it keeps driving this animation even if
  // fill is assigned another.
  const Tween finishing = fill;
  AnimateValue(this, 1.0f, kFinalSpeed, kRampSeconds, [finishing](float speed) { finishing.setTimeScale(speed); })
      .Ease(Ease::Linear)
      .Unscaled();
}

void UILoadingPage::SceneManagerOnactiveSceneChanged2(int, int) {
  Scenes::activeChanged().Unsubscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged1);
  Scenes::activeChanged().Unsubscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged2);
  object()->SetActive(false);
  if (fillImage) KillAnimations(fillImage);
  // A page without a parent destroys just its own object.
  Transform* parent = transform()->parent();
  Destroy(parent ? parent->object() : object());
}

// The event belongs to Scenes and not to the page, so both handlers are taken off, whichever step
// the page had reached.
void UILoadingPage::WhenDisabled() {
  Scenes::activeChanged().Unsubscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged1);
  Scenes::activeChanged().Unsubscribe(this, &UILoadingPage::SceneManagerOnactiveSceneChanged2);
}

}  // namespace zeppit
