/*
 * Runs the box that pays out a level's coins, from the choice of buttons to the event that leaves
 * it. Show resets the state of the last round, picks an offer (only to continue, the wheel, or the
 * video with its delayed way out) and pops the box in. A plain claim sends coins flying and lets
 * the flight credit them; a watched video with a multiplier of 2 or more pays the wallet first,
 * then counts the sum up. The claimed flag lets just one of these through, and delayedCallList
 * holds the reveals that a claim must cancel.
 */
#include "ui/rewards/ui_collect_reward_container.h"

#include <algorithm>

#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/hooks.h"
#include "framework/game/level_interface.h"  // ahead of the level, which needs it
#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/s_util.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/level/game_manager.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "regional/ads/ad.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/menu/ui_button_next_level.h"
#include "ui/menu/ui_panel_success.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/ui_button_claim.h"
#include "ui/rewards/ui_claim_wheel.h"

namespace zeppit {
namespace {

constexpr const char* kCoin = "<sprite name=\"CoinUI\">";

int CoinsEarned() {
  const Ref<RewardManager> manager = RewardManager::instance();
  return manager ? manager->coinsEarned() : 0;
}

std::string Plus(int coins) { return fmt::format("+{}  {}", coins, kCoin); }

bool TapTextWanted() {
  const Ref<Flags> flags = Flags::instance();
  return flags && flags->TEXT_TAP_TO_CONTINUE;
}

/// The success panel's step before the next level, or the next level at once without a panel.
void ThenOnToNext(Callback<> next) {
  if (UIPanelSuccess::instance) {
    UIPanelSuccess::instance->TryOpenSkinProgression(std::move(next));
  } else {
    next();
  }
}

}  // namespace

REGISTER_TYPE(UICollectRewardContainer);

void UICollectRewardContainer::Describe(Type<UICollectRewardContainer>& type) {
  type.Base<UIPanelContainer>();
  type.Field("claimBtn", &UICollectRewardContainer::claimBtn)
      .Field("claimRvBtn", &UICollectRewardContainer::claimRvBtn)
      .Field("buttonNextgreen", &UICollectRewardContainer::buttonNextgreen)
      .Field("OnClickedNextLevelEvent", &UICollectRewardContainer::OnClickedNextLevelEvent)
      .Field("textTapToContinue", &UICollectRewardContainer::textTapToContinue)
      .Field("toDisableIfNoCoins", &UICollectRewardContainer::toDisableIfNoCoins)
      .Field("noThanksFadeDuration", &UICollectRewardContainer::noThanksFadeDuration)
      .Field("noThanksFadeDelay", &UICollectRewardContainer::noThanksFadeDelay)
      .Field("onClickedClaimCoin", &UICollectRewardContainer::onClickedClaimCoin)
      .Field("onClickedNextLevelButton", &UICollectRewardContainer::onClickedNextLevelButton)
      .Field("onCollectCoin", &UICollectRewardContainer::onCollectCoin)
      .Field("rewardIcon", &UICollectRewardContainer::rewardIcon)
      .Field("imageRadialRayon", &UICollectRewardContainer::imageRadialRayon)
      .Field("noThanksBtn", &UICollectRewardContainer::noThanksBtn)
      .Field("noThanksBtnText", &UICollectRewardContainer::noThanksBtnText)
      .Field("buttonNextLevel", &UICollectRewardContainer::buttonNextLevel)
      .Field("pannelNew", &UICollectRewardContainer::pannelNew)
      .Field("claimRvXXBtn", &UICollectRewardContainer::claimRvXXBtn)
      .Field("textCountCoins", &UICollectRewardContainer::textCountCoins)
      .Field("targetUICoin", &UICollectRewardContainer::targetUICoin)
      .Field("claimNumber", &UICollectRewardContainer::claimNumber);
  type.Operation("OnClickedClaim", &UICollectRewardContainer::OnClickedClaim)
      .Operation("OnClickedNoThanks", &UICollectRewardContainer::OnClickedNoThanks)
      .Operation("OnClickedClaimX5", &UICollectRewardContainer::OnClickedClaimX5)
      .Operation("OnRvSuccess",
                 static_cast<void (UICollectRewardContainer::*)()>(&UICollectRewardContainer::OnRvSuccess))
      .Operation("OnRvSuccess",
                 static_cast<void (UICollectRewardContainer::*)(bool)>(&UICollectRewardContainer::OnRvSuccess));
}

void UICollectRewardContainer::WhenCreated() {
  instance = this;
  // Set in code, so it replaces whatever the claimNumber field held before.
  claimNumber = 5;
}

bool UICollectRewardContainer::useClaimWheelButton() const {
  const Ref<Flags> flags = Flags::instance();
  return flags && IsOn(flags->USE_CLAIM_WHEEL_BUTTON_MINI_GAME_);
}

// The -1 without settings counts as no wait: the reveals below test for wait() <= 0 and then skip
// the fade.
float UICollectRewardContainer::wait() const {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? settings->waitForNextButtonOrNoThanks : -1.0f;
}

void UICollectRewardContainer::Show() {
  // These carry over from the last round: a claimed left true would make the claim handlers return
  // at once, and a paidAtOnce left true would keep a plain claim's flight from crediting its
  // coins.
  claimed = false;
  paidAtOnce = false;
  multiplier = claimNumber;
  ShowAmount();
  SpinRays();
  DOButtonsVisibility();
  UIPanelContainer::Show();
  PopIn();
  PopButtonsIn();
}

void UICollectRewardContainer::ShowAmount() {
  // Left blank for the 0.3 seconds until the count is read, so no figure from the last round
  // shows. The coins are asked for when the timer fires, not when the box opens.
  if (textCountCoins) textCountCoins->setText("");
  CallAfter(this, 0.3f, [this] {
    const int earned = CoinsEarned();
    if (textCountCoins) textCountCoins->setText(fmt::format("{}{}", kCoin, earned));
    if (claimBtn && claimBtn->text) claimBtn->text->setText(Plus(earned));
  }).Unscaled();
}

void UICollectRewardContainer::SpinRays() {
  if (!imageRadialRayon) return;
  Transform* rays = imageRadialRayon->transform();
  KillAnimations(rays);
  rays->setLocalRotation(Quaternion(1, 0, 0, 0));
  AnimateSpin(rays, {0, 0, -360}, 5).Ease(Ease::Linear).Loops(kForever).Unscaled();
}

void UICollectRewardContainer::PopIn() {
  transform()->setLocalScale(kZero);
  if (canvasGroup) {
    canvasGroup->setAlpha(0);
    AnimateAlpha(canvasGroup, 1.0f, 0.5f).Delay(0.2f);
  }
  AnimateScale(transform(), 1.0f, 0.5f).Delay(0.2f).Ease(Ease::OutBack);
}

void UICollectRewardContainer::PopButtonsIn() {
  if (!Flags::NUMBEROFMOVE()) return;
  if (noThanksBtn) SetShown(noThanksBtn, false);
  Transform* video = claimRvBtn ? claimRvBtn->transform() : nullptr;
  Transform* plain = claimBtn ? claimBtn->transform() : nullptr;
  Transform* next = buttonNextgreen ? buttonNextgreen->transform() : nullptr;
  const bool videoFirst = Flags::RV_DELAY_MULTx5_NEXT_LVL();
  for (Transform* button : {video, plain, next}) {
    if (!button) continue;
    KillAnimations(button);
    button->setLocalScale(videoFirst ? kZero : kOne);
  }
  if (!videoFirst) return;
  // The video is offered first; the ways on without it come a little later.
  if (video) AnimateScale(video, 1.0f, 0.3f).Delay(0.3f).Ease(Ease::OutBack).Unscaled();
  if (plain) AnimateScale(plain, 1.0f, 0.3f).Delay(2.0f).Ease(Ease::OutBack).Unscaled();
  if (next) AnimateScale(next, 1.0f, 0.3f).Delay(2.0f).Ease(Ease::OutBack).Unscaled();
}

void UICollectRewardContainer::SetDecorationActive(bool active) {
  for (const Ref<SceneObject>& decoration : toDisableIfNoCoins) {
    if (decoration) decoration->SetActive(active);
  }
}

void UICollectRewardContainer::DOButtonsVisibility() {
  delayedCallList.clear();
  if (buttonNextLevel) {
    buttonNextLevel->Setup();
    SetShown(buttonNextLevel, false);
  }
  // On to begin with; the offers switch it off again, the video one only when claimRvBtn is set.
  SetDecorationActive(true);
  SetShown(noThanksBtn, false);

  const int earned = CoinsEarned();
  // With nothing earned there is nothing to multiply, and NO_RV_MULT takes the multiplying offers
  // away altogether; in both cases the player can only go on.
  if (earned < 1 || Flags::NO_RV_MULT()) {
    OfferOnlyToContinue();
    return;
  }
  Log::Info("DOButtonsVisibility 1");
  SetShown(claimBtn, false);
  if (wheelInUse()) {
    OfferWheel();
    return;
  }
  OfferVideo();
  // OfferVideo has already scheduled a way on if it had a button, so two reveals can be pending
  // here. Only that first one writes "No thanks" and the second leaves the text alone, so the
  // wording holds whichever runs last.
  if (!useClaimWheelButton()) OfferNoThanks();
}

void UICollectRewardContainer::OfferOnlyToContinue() {
  SetShown(textTapToContinue, false);
  if (buttonNextgreen) buttonNextgreen->SetActive(false);
  if (pannelNew) pannelNew->SetActive(false);
  Log::Info("DOButtonsVisibility 3");
  SetDecorationActive(false);
  if (TapTextWanted() && textTapToContinue) {
    SetShown(textTapToContinue, true);
    textTapToContinue->setAlpha(1);
    textTapToContinue->setText(LHLocalizationManager::Translate("Tap to continue"));
    if (buttonNextgreen) buttonNextgreen->SetActive(false);
    if (buttonNextLevel) buttonNextLevel->Hide();
  } else {
    if (buttonNextgreen) {
      buttonNextgreen->SetActive(true);
      if (const Ref<CanvasGroup> group = buttonNextgreen->GetComponent<CanvasGroup>()) group->setAlpha(1);
    }
    SetShown(textTapToContinue, false);
  }
  if (claimBtn) {
    SetShown(claimBtn, false);
    SUtil::EnableCG(claimBtn->canvasGroup);
    SetShown(claimBtn, false);
  }
  SetShown(claimRvXXBtn, false);
  SetShown(claimRvBtn, false);
  SetShown(noThanksBtn, false);
}

void UICollectRewardContainer::OfferWheel() {
  SetShown(claimRvXXBtn, true);
  for (const Ref<UIButtonClaimWheel>& button : {claimRvXXBtn->buttonClaimXX, claimRvXXBtn->buttonClaimX1}) {
    if (button) SUtil::EnableCG(button->canvasGroup);
  }
  SetShown(claimRvBtn, false);
  SetShown(noThanksBtn, false);
  SetDecorationActive(false);
}

void UICollectRewardContainer::OfferVideo() {
  if (claimRvBtn) {
    // The way on without the video is scheduled even if no video is ready, since claimRvBtn stays
    // hidden then and the player needs something to press.
    ScheduleContinueOption(true);
    SetDecorationActive(false);
    if (AD::IsVideoReady(AD::AdNames::LevelWinMfzs, true)) {
      SetShown(claimRvBtn, true);
      SUtil::EnableCG(claimRvBtn->canvasGroup);
      const int earned = CoinsEarned();
      Log::Error(fmt::format("RewardManager.instance.coinsEarned= {}; claimNumber={}", earned, claimNumber));
      // 20 coins with a claimNumber of 5 read 100 on the button.
      if (claimRvBtn->text) claimRvBtn->text->setText(fmt::format("{}{}", kCoin, earned * claimNumber));
    } else {
      SetShown(claimRvBtn, false);
    }
  }
  SetShown(claimRvXXBtn, false);
}

void UICollectRewardContainer::OfferNoThanks() {
  ScheduleContinueOption(false);
  if (noThanksBtnText) noThanksBtnText->setText(Plus(CoinsEarned()));
  if (!noThanksBtn) return;
  const float duration = noThanksFadeDuration ? noThanksFadeDuration->value : 0.0f;
  const float delay = noThanksFadeDelay ? noThanksFadeDelay->value : 0.0f;
  // With neither a duration nor a delay the button is usable at once. Otherwise it starts
  // invisible and is enabled only when the fade has ended, so an early tap does not land on it.
  if (duration <= 0 && delay <= 0) {
    SUtil::EnableCG(noThanksBtn);
    return;
  }
  SUtil::EnableCG(noThanksBtn, 0, false, false);
  KillAnimations(noThanksBtn);
  // Kept in delayedCallList so that DisableAllButtons can kill it; completing after a claim, it
  // would bring the button back to life.
  delayedCallList.push_back(AnimateAlpha(noThanksBtn, 1.0f, duration).Delay(delay).Unscaled().OnComplete(this, [this] {
    SUtil::EnableCG(noThanksBtn);
  }));
}

// Puts off the way on without a reward video by wait(), as text if the flag and the label allow
// it, or else as the green button. The one chosen starts hidden, and its timer goes into
// delayedCallList, so that a claim made meanwhile leaves nothing to pop up afterwards.
void UICollectRewardContainer::ScheduleContinueOption(bool readsNoThanks) {
  if (TapTextWanted() && textTapToContinue) {
    SetShown(textTapToContinue, false);
    delayedCallList.push_back(CallAfter(this, wait(), [this, readsNoThanks] { RevealText(readsNoThanks); }).Unscaled());
    if (buttonNextgreen) buttonNextgreen->SetActive(false);
  } else {
    if (buttonNextgreen) buttonNextgreen->SetActive(false);
    delayedCallList.push_back(CallAfter(this, wait(), [this] { RevealButton(); }).Unscaled());
  }
  if (pannelNew) pannelNew->SetActive(true);
}

void UICollectRewardContainer::RevealText(bool readsNoThanks) {
  if (!textTapToContinue) return;
  const auto fadeIn = [this] {
    // With a wait of zero or less the option is meant to be there from the start, so it shows
    // without a fade.
    if (wait() <= 0) return;
    textTapToContinue->setAlpha(0);
    delayedCallList.push_back(AnimateAlpha(textTapToContinue, 1.0f, 0.3f).Unscaled());
  };
  if (readsNoThanks) {
    fadeIn();
    SetShown(textTapToContinue, true);
    textTapToContinue->setText(LHLocalizationManager::Translate("No thanks"));
  } else {
    SetShown(textTapToContinue, true);
    fadeIn();
  }
}

void UICollectRewardContainer::RevealButton() {
  if (!buttonNextgreen) return;
  buttonNextgreen->SetActive(true);
  const Ref<CanvasGroup> group = buttonNextgreen->GetComponent<CanvasGroup>();
  if (wait() <= 0 || !group) return;
  group->setAlpha(0);
  delayedCallList.push_back(AnimateAlpha(group, 1.0f, 0.3f).Unscaled());
}

void UICollectRewardContainer::DisableAllButtons() {
  // The timers go first: one left running would reveal an option again after everything below has
  // been hidden.
  for (const Tween& pending : delayedCallList) pending.Kill();
  delayedCallList.clear();
  if (buttonNextgreen) {
    if (const Ref<CanvasGroup> group = buttonNextgreen->GetComponent<CanvasGroup>()) {
      KillAnimations(group);
      // A fade killed halfway leaves a partial alpha, which a reveal without a fade would not put
      // right, so it is reset to 1 for the next round.
      group->setAlpha(1);
    }
    buttonNextgreen->SetActive(false);
  }
  if (textTapToContinue) {
    SetShown(textTapToContinue, false);
    KillAnimations(textTapToContinue);
    textTapToContinue->setAlpha(1);
  }
  if (pannelNew) pannelNew->SetActive(false);
  if (buttonNextLevel) {
    SetShown(buttonNextLevel, false);
    buttonNextLevel->Hide();
  }
  if (claimBtn) DisableButton(claimBtn->canvasGroup);
  if (claimRvBtn) DisableButton(claimRvBtn->canvasGroup);
  if (claimRvXXBtn) {
    for (const Ref<UIButtonClaimWheel>& button : {claimRvXXBtn->buttonClaimXX, claimRvXXBtn->buttonClaimX1}) {
      if (button) DisableButton(button->canvasGroup);
    }
  }
  DisableButton(noThanksBtn);
}

void UICollectRewardContainer::DisableButton(CanvasGroup* group) const {
  if (!group) return;
  // Beside the wheel the spent options stay in sight, dimmed.
  group->setAlpha(wheelInUse() ? 0.5f : 0.0f);
  group->setInteractable(false);
  group->setBlocksTouches(false);
}

void UICollectRewardContainer::OnClickedClaim() {
  if (claimed) return;
  // Set before anything else, so a second tap, or a video's callback that comes in later, finds
  // the box already settled and pays nothing more.
  claimed = true;
  DisableAllButtons();
  // With no coins, or with NUMBEROFMOVE on, there is no coin flight and the box leaves at once. So
  // DOAnimCoinsUI takes its leaderboard branch only after a video.
  if (CoinsEarned() <= 0 || Flags::NUMBEROFMOVE()) {
    LeaveBy(OnClickedNextLevelEvent);
    return;
  }
  if (onClickedClaimCoin) onClickedClaimCoin->Raise(1);
  DOAnimCoinsUI();
  const int earned = CoinsEarned();
  for (int i = 0; i < earned && onCollectCoin; ++i) onCollectCoin->Raise();
}

void UICollectRewardContainer::OnClickedNoThanks() {
  if (wheelInUse()) claimRvXXBtn->StopAllButtons(false);
  OnClickedClaim();
}

void UICollectRewardContainer::OnClickedClaimX5() {
  // The flag is only tested here and is set by OnRvSuccess, so a video that ends without its
  // callback leaves the other ways out open.
  if (claimed) return;
  // Beside the wheel the press stops its arrow, and the video pays what the button offered at that moment.
  multiplier = wheelInUse() ? claimRvXXBtn->OnClick() : claimNumber;
  AD::OpenVideo(AD::AdNames::LevelWinMfzs, Callback<>{this, [this] { OnRvSuccess(); }});
}

void UICollectRewardContainer::OnRvSuccess(bool success) {
  if (success) OnRvSuccess();
}

void UICollectRewardContainer::OnRvSuccess() {
  if (claimed) return;
  claimed = true;
  LHAnalytics::TrackCustomEvent("RV_Watched", {{"source", "Level_End"}}, "custom");
  DisableAllButtons();
  OnRvSuccessAnim();
}

void UICollectRewardContainer::OnRvSuccessAnim() {
  // Stopping comes before starting, or the new count would be stopped with the rest.
  StopAllRoutines();
  if (onClickedClaimCoin) onClickedClaimCoin->Raise(multiplier);
  StartRoutine(COAnimtext());
}

Routine UICollectRewardContainer::COAnimtext() {
  co_await Frames(5);
  const int earned = CoinsEarned();
  const int multiplied = earned * multiplier;
  Log::Error(fmt::format("COIN1 = {}", multiplied));
  // With 5 on 20 coins the wallet gets 100 now, before the count starts. A multiplier of 1, which
  // the wheel can give, is not paid here: paidAtOnce stays false, and without NUMBEROFMOVE the
  // coin flight credits the level's coins instead.
  if (multiplier >= 2) {
    if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->Add(multiplied);
    paidAtOnce = true;
    // The leaderboard takes the same points once the count is over; until its climb sets off they are owed, so that
    // a quit in the meantime keeps the score with the coins.
    if (const Ref<FakeLeaderboard> host = FakeLeaderboard::Instance(); host && Flags::NUMBEROFMOVE()) {
      // The debt is given as the total to reach, not as the gain: a last score of 40 and a reward
      // of 100 owe 140.
      host->Owe(host->LastScore() + multiplied);
    }
  }
  double start = Time::real();
  if (textCountCoins) {
    textCountCoins->object()->SetActive(true);
    // Unseen, the count would only hold the player up.
    if (!textCountCoins->object()->activeInHierarchy()) start = -10000;
  }
  // Past 1.5 seconds the loop stops waiting for frames but keeps raising onCollectCoin, so the
  // number of events still equals the reward. At 60 frames a second a reward of 500 shows about 90
  // steps and raises the rest within one frame. The start of -10000 above puts an unseen count
  // past the limit from the first coin.
  for (int i = 0; i < multiplied; ++i) {
    if (onCollectCoin) onCollectCoin->Raise();
    SetShown(noThanksBtn, true);
    if (Time::real() - start <= 1.5) {
      if (textCountCoins) textCountCoins->setText(Plus(i));
      co_await NextFrame();
    }
  }
  // The count settles on what the video paid, not on the level's own coins.
  if (textCountCoins) textCountCoins->setText(Plus(multiplied));
  co_await NextFrame();
  DOAnimCoinsUI();
}

void UICollectRewardContainer::DOAnimCoinsUI() {
  hooks().unsubscribeTapAnywhereButtons();
  if (Flags::NUMBEROFMOVE()) {
    const Ref<GameManager> level = GameManager::instance;
    if (!level) {
      LoadNextLevel();
      return;
    }
    // The leaderboard takes what the video paid, as the wallet did.
    level->MoveStarsFromX5ToLeaderboard(CoinsEarned() * multiplier,
                                        claimRvBtn ? claimRvBtn->rectTransform() : rectTransform(),
                                        {this, &UICollectRewardContainer::LoadNextLevel});
    return;
  }
  // Unless the box names a target, the coins go to the counter on screen.
  Ref<RectTransform> target = targetUICoin;
  if (const Ref<RewardManager> manager = RewardManager::instance(); !target && manager) {
    target = manager->coinDestination;
  }
  // After a video the wallet holds the whole reward already: a crediting flight would pay the level's coins a
  // second time, six times them in all where the button promised five.
  const int shown =
      paidAtOnce ? std::clamp(CoinsEarned() * multiplier, 1, RewardManager::kMostIcons) : RewardManager::kMostIcons;
  // After a plain claim the crediting argument is true, so the flight itself pays the coins. The
  // icons stop at kMostIcons however large the reward; a prepaid reward smaller than that flies
  // one icon for each coin.
  RewardManager::SpawnUICoins(rewardIcon ? rewardIcon->rectTransform() : rectTransform(), target, target,
                              {this, &UICollectRewardContainer::LoadNextLevel}, false, !paidAtOnce, shown, 1.0f);
}

void UICollectRewardContainer::LoadNextLevel() {
  // The half second is unscaled, so the box also moves on while game time is stopped.
  CallAfter(this, 0.5f, [this] { LeaveBy(onClickedNextLevelButton); }).Unscaled();
}

void UICollectRewardContainer::LeaveBy(LHGameEvent* channel) {
  // Held in a Ref by the callback, because the success panel may run it well after this call has
  // returned. A null channel still passes through the panel's step; then nothing is raised.
  const Ref<LHGameEvent> leave = channel;
  ThenOnToNext({this, [leave] {
                  if (leave) leave->Raise();
                }});
}

void UICollectRewardContainer::Hide() {
  // The spin loops for ever, so Hide has to end it.
  if (imageRadialRayon) KillAnimations(imageRadialRayon->transform());
  // The box stays in full view while the screen goes on, and only then is put away.
  SUtil::DisableCGWithAnim(canvasGroup, 1.0f, {this, [this] { UIPanelContainer::Hide(); }}, 1.0f);
}

}  // namespace zeppit
