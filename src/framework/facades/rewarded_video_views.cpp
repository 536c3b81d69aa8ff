/*
 * Handles the moments when no rewarded video can be watched. The popup is reached through its
 * static instance and holds the input while it shows. The loading icon turns in place of the
 * button's icon and checks for a video after each quarter turn, until one is available or the
 * component is disabled.
 */
#include "framework/facades/rewarded_video_views.h"

#include "framework/facades/lh_frumo.h"
#include "framework/facades/ravelo_frumo.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/input/capture.h"

namespace zeppit {

REGISTER_TYPE(PopUpNoRvAvailable);
REGISTER_TYPE(RVLoadingIcon);

void PopUpNoRvAvailable::Describe(Type<PopUpNoRvAvailable>& type) {
  type.Field("canvas", &PopUpNoRvAvailable::canvas).Operation("OnClickedOk", &PopUpNoRvAvailable::OnClickedOk);
}

void PopUpNoRvAvailable::WhenCreated() {
  // Must come before HIDE, which works through the instance and would otherwise do nothing,
  // leaving the canvas as the scene had it.
  if (!instance) instance = this;
  HIDE();
}

void PopUpNoRvAvailable::SHOW() {
  if (!instance) return;
  instance->firstShow = false;
  instance->canvas->SetActive(true);
  // The capture is given OnClickedOk, which hides the popup and so ends the capture again.
  Input::Capture({instance.get(), &PopUpNoRvAvailable::OnClickedOk});
}

void PopUpNoRvAvailable::HIDE() {
  if (!instance) return;
  instance->canvas->SetActive(false);
  Input::EndCapture(instance);
}

void RVLoadingIcon::Describe(Type<RVLoadingIcon>& type) {
  type.Field("iconToHideIfNoRv", &RVLoadingIcon::iconToHideIfNoRv).Field("loadingIcon", &RVLoadingIcon::loadingIcon);
}

void RVLoadingIcon::WhenCreated() { loadingIcon->setEnabled(false); }

void RVLoadingIcon::WhenEnabled() {
  // Clears any earlier animation and resets the rotation, so that the relative turns below start
  // upright.
  StopSpinning();
  ShowAvailable(LHFrumo::IsRewardedVideoAvailable());
  if (LHFrumo::IsRewardedVideoAvailable()) return;
  // A quarter turn each 0.25 seconds makes one full turn a second. Unscaled time keeps it moving
  // while the game's time scale is zero.
  AnimateLocalRotation(loadingIcon->transform(), Vector3(0.0f, 0.0f, -90.0f), 0.25f)
      .Relative()
      .Ease(Ease::Linear)
      .Loops(kForever, Looping::Incremental)
      .Unscaled()
      .OnLoop(this, [this] { OnRewardedVideoLoadComplete(LHFrumo::IsRewardedVideoAvailable()); });
  // This subscription is an empty function in the facade, so the check in OnLoop is what notices a
  // video.
  RaveloFrumo::SubscribeOnRewardedVideoLoaded({this, &RVLoadingIcon::OnRewardedVideoLoadComplete});
}

void RVLoadingIcon::WhenDisabled() { StopSpinning(); }

void RVLoadingIcon::OnRewardedVideoLoadComplete(bool isLoaded) {
  // Not yet available: the icon keeps turning and the next loop asks again.
  if (!isLoaded) return;
  ShowAvailable(true);
  StopSpinning();
}

void RVLoadingIcon::ShowAvailable(bool available) {
  if (iconToHideIfNoRv) iconToHideIfNoRv->SetActive(available);
  loadingIcon->setEnabled(!available);
}

void RVLoadingIcon::StopSpinning() {
  RaveloFrumo::UnSubscribeOnRewardedVideoLoaded(this);
  // The image may already be gone when the component is disabled.
  if (!loadingIcon) return;
  KillAnimations(loadingIcon->transform());
  loadingIcon->transform()->setLocalRotation(kIdentity);
}

}  // namespace zeppit
