/*
 * Opens the two level-end screens with one offer each, made of a hub's button group and a matching
 * icon. Show first starts the fade in the base View, then ShowOffer swaps the buttons and the
 * picture. The failure screen draws its offer anew at each Show, and the demo opens that screen on
 * its own start.
 */
#include "framework/publisher/views.h"

#include "framework/publisher/buttons.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/math/random.h"

namespace zeppit {

REGISTER_TYPE(SuccessView);
REGISTER_TYPE(FailureView);
REGISTER_TYPE(DemoViewFailure);

namespace {

/// Shows one of the hub's groups, with its picture on the icon once the group is up.
void ShowOffer(ButtonHub& hub, Image* icon, const std::string& state, const std::shared_ptr<Sprite>& sprite) {
  // The hub ignores an unknown name, so hiding first keeps the previous offer's buttons from
  // staying up beside the new icon.
  hub.Hide();
  if (icon) {
    icon->setSprite(nullptr);
    // A fully transparent icon stays unseen when the offer has no sprite; otherwise white brings
    // it back below.
    icon->setColor(Color{0, 0, 0, 0});
  }
  hub.Show(state);
  if (icon && sprite) {
    icon->setSprite(sprite);
    icon->setColor(kWhite);
  }
}

}  // namespace

void SuccessView::Describe(Type<SuccessView>& type) {
  type.Base<View<SuccessView>>();
  type.Field("buttonHub", &SuccessView::buttonHub)
      .Field("icon", &SuccessView::icon)
      .Field("spriteReward", &SuccessView::spriteReward);
  type.Operation("OnContinueButton", &SuccessView::OnContinueButton)
      .Operation("OnRewardedVideoCompleted", &SuccessView::OnRewardedVideoCompleted);
}

void SuccessView::Show() {
  // Raises OnShow before the offer is chosen, so its listeners run while the hub still has its
  // earlier group.
  View::Show();
  if (buttonHub) ShowOffer(*buttonHub, icon, "RewardedVideo", spriteReward);
}

void SuccessView::OnContinueButton() { Log::Info("Write your code here"); }
void SuccessView::OnRewardedVideoCompleted(bool) { Log::Info("Write your code here"); }

void FailureView::Describe(Type<FailureView>& type) {
  type.Base<View<FailureView>>();
  type.Field("buttonHub", &FailureView::buttonHub)
      .Field("icon", &FailureView::icon)
      .Field("spriteRevive", &FailureView::spriteRevive)
      .Field("spriteNextLevel", &FailureView::spriteNextLevel);
  type.Operation("OnContinueButton", &FailureView::OnContinueButton)
      .Operation("OnRewardedVideoCompleted", &FailureView::OnRewardedVideoCompleted);
}

void FailureView::Show() {
  View::Show();
  // Without a hub the screen still fades in, but the icon is left untouched.
  if (!buttonHub) return;
  if (Random::Shared().Value() >= 0.5f) {
    ShowOffer(*buttonHub, icon, "Revive", spriteRevive);
  } else {
    ShowOffer(*buttonHub, icon, "Skip Level", spriteNextLevel);
  }
}

void FailureView::OnContinueButton() { Log::Info("Write your code here"); }
void FailureView::OnRewardedVideoCompleted(bool) { Log::Info("Write your code here"); }

void DemoViewFailure::Describe(Type<DemoViewFailure>& type) {
  type.Field("failureView", &DemoViewFailure::failureView).Field("message", &DemoViewFailure::message);
}

Routine DemoViewFailure::BeforeFirstFrame() {
  // The text is set before the fade starts, so the view does not appear with its old title.
  if (message) message->setText(kMessage);
  if (failureView) failureView->Show();
  co_return;
}

}  // namespace zeppit
