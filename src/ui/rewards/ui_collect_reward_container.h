#pragma once

#include <vector>

#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "ui/menu/ui_panel_container.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class UIButtonClaim;
class UIButtonNextLevel;
class UIClaimWheel;

/// The reward box of the success panel: the level's coins, and the ways to take them and go on.
class UICollectRewardContainer : public UIPanelContainer {
 public:
  static void Describe(Type<UICollectRewardContainer>& type);
  static inline Ref<UICollectRewardContainer> instance;

  using UIPanelContainer::Show;
  void Show() override;
  void Hide() override;

  /// The plain claim.
  void OnClickedClaim();
  void OnClickedNoThanks();
  /// Asks for the video that multiplies the coins.
  void OnClickedClaimX5();
  void OnRvSuccess();
  void OnRvSuccess(bool success);

  void DOButtonsVisibility();
  void DisableAllButtons();
  void DisableButton(CanvasGroup* group) const;
  void OnRvSuccessAnim();
  /// Pays the multiplied coins and counts them up on the label.
  Routine COAnimtext();
  void DOAnimCoinsUI();
  void LoadNextLevel();
  bool useClaimWheelButton() const;

  Ref<Image> imageRadialRayon;
  /// Where the claimed coins fly.
  Ref<RectTransform> targetUICoin;
  /// The multiplier of the video offered without the wheel.
  int claimNumber = 5;

 private:
  void WhenCreated() override;
  bool wheelInUse() const { return useClaimWheelButton() && claimRvXXBtn; }
  void ShowAmount();
  void SpinRays();
  void PopIn();
  void PopButtonsIn();
  void OfferOnlyToContinue();
  void OfferWheel();
  void OfferVideo();
  void OfferNoThanks();
  void ScheduleContinueOption(bool readsNoThanks);
  void RevealText(bool readsNoThanks);
  void RevealButton();
  void SetDecorationActive(bool active);
  void LeaveBy(LHGameEvent* channel);
  float wait() const;

  Ref<UIButtonClaim> claimBtn;
  Ref<UIButtonClaim> claimRvBtn;
  Ref<UIClaimWheel> claimRvXXBtn;
  Ref<SceneObject> buttonNextgreen;
  Ref<UIButtonNextLevel> buttonNextLevel;
  Ref<Label> textTapToContinue;
  Ref<SceneObject> pannelNew;
  Ref<CanvasGroup> noThanksBtn;
  Ref<Label> noThanksBtnText;
  Ref<GlobalFloat> noThanksFadeDuration;
  Ref<GlobalFloat> noThanksFadeDelay;
  std::vector<Ref<SceneObject>> toDisableIfNoCoins;
  Ref<Image> rewardIcon;
  Ref<Label> textCountCoins;

  /// Leaves when there is nothing to claim.
  Ref<LHGameEvent> OnClickedNextLevelEvent;
  /// Leaves after a claim.
  Ref<LHGameEvent> onClickedNextLevelButton;
  Ref<LHGameEventInt> onClickedClaimCoin;
  Ref<LHGameEvent> onCollectCoin;

  /// What is still to appear, and a claim calls off.
  std::vector<Tween> delayedCallList;
  /// Set by the first claim of a box, so that a late video pays nothing more.
  bool claimed = false;
  /// Set once a video has paid the multiplied coins, so that the flight after it only shows them landing.
  bool paidAtOnce = false;
  /// What the video of this box multiplies the coins by: `claimNumber`, or what the wheel offered at the press.
  int multiplier = 5;
};

}  // namespace zeppit
