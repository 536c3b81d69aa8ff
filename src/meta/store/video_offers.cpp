/*
 * Runs the rewarded-video offers and the icons and effects around them. Most components ask `AD`
 * whether a placement has a video, show or hide objects by the answer, and pass `AD::OpenVideo` a
 * callback that grants boosters or coins. Some poll about once a second, because the answer can
 * change while a screen stays open. The store icon and the coin button meet only in the `FreeCoin`
 * preference, where 1 means that the next press needs no video. `StartRVButton` goes through
 * `RaveloFrumo` instead: it records the offer as taken and raises an event.
 */
#include "meta/store/video_offers.h"

#include <algorithm>

#include "framework/events/channels.h"
#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/values/global_values.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/booster_config.h"
#include "meta/daily/old_generic_reward_animator.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/math/random.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

constexpr int kBoosters = 3;
// The opening pick takes slot 0 of the history, so two rerolls fill slots 1 and 2 and use up all
// three boosters.
constexpr int kMostRerolls = 2;
constexpr float kPoll = 1.0f;  // seconds between two questions about a video

/// Adds the frame's time, and answers true once a second has gathered.
bool PollDue(float& timer) {
  // The sum is cleared, not reduced by a second, so the overshoot is lost: frames of 0.4 s gather
  // 0.4, 0.8 and 1.2, and the third answers true.
  timer += Time::delta();
  if (timer <= kPoll) return false;
  timer = 0;
  return true;
}

void FlyCoins(int amount) {
  if (const Ref<OldGenericRewardAnimator> animator = OldGenericRewardAnimator::Instance()) {
    animator->AnimateCurrency(amount, amount);
  }
}

}  // namespace

REGISTER_TYPE(ChaoZhiZheKou);
REGISTER_TYPE(VideoReady);
REGISTER_TYPE(VideoReadySkin);
REGISTER_TYPE(ClickedVideoReady);
REGISTER_TYPE(AuditSwitch);
REGISTER_TYPE(AuditSwitchRVdock);
REGISTER_TYPE(AuditSwitchStore);
REGISTER_TYPE(StartRVButton);
REGISTER_TYPE(IAPRVCoins);
REGISTER_TYPE(DefaultMenuCoinUIAnimator);
REGISTER_TYPE(IconStarCoinUiChanger);
REGISTER_TYPE(ShineAnimation);

void ChaoZhiZheKou::Describe(Type<ChaoZhiZheKou>& type) {
  type.Field("sprites", &ChaoZhiZheKou::sprites)
      .Field("getBtn", &ChaoZhiZheKou::getBtn)
      .Field("closeBtn", &ChaoZhiZheKou::closeBtn)
      .Field("changeBtn", &ChaoZhiZheKou::changeBtn)
      .Field("daojuImg", &ChaoZhiZheKou::daojuImg)
      .Field("FreezeConfig", &ChaoZhiZheKou::FreezeConfig)
      .Field("ShrinkConfig", &ChaoZhiZheKou::ShrinkConfig)
      .Field("SteelConfig", &ChaoZhiZheKou::SteelConfig)
      .Field("addAmount", &ChaoZhiZheKou::addAmount);
  type.Operation("RefreshDaoju", &ChaoZhiZheKou::RefreshDaoju)
      .Operation("OnGetBtn", &ChaoZhiZheKou::OnGetBtn)
      .Operation("OnCloseBtn", &ChaoZhiZheKou::OnCloseBtn)
      .Operation("OnChangeBtn", &ChaoZhiZheKou::OnChangeBtn);
}

// Draws again until the number is absent from `history`; with {1, -1, -1} the answer is 0 or 2. At
// least one booster must be missing from `history`, or the loop would not end.
int ChaoZhiZheKou::RandomPick(const std::array<int, 3>& history) {
  int pick = 0;
  do {
    pick = Random::Shared().Range(0, kBoosters);
  } while (std::find(history.begin(), history.end(), pick) != history.end());
  return pick;
}

Routine ChaoZhiZheKou::BeforeFirstFrame() {
  if (getBtn) getBtn->onClick.Subscribe(this, &ChaoZhiZheKou::OnGetBtn);
  if (closeBtn) closeBtn->onClick.Subscribe(this, &ChaoZhiZheKou::OnCloseBtn);
  if (changeBtn) changeBtn->onClick.Subscribe(this, &ChaoZhiZheKou::OnChangeBtn);
  co_return;
}

// An index outside 0 to 2, such as the -1 in `curSel` before the first pick, gives null, and
// `OnGetBtn` then grants nothing.
Ref<GenericBoosterConfig> ChaoZhiZheKou::Booster(int index) const {
  switch (index) {
    case 0:
      return FreezeConfig;
    case 1:
      return ShrinkConfig;
    case 2:
      return SteelConfig;
    default:
      return nullptr;
  }
}

// The bounds check guards only the picture. The pick is recorded either way and becomes `curSel`,
// which decides what `OnGetBtn` grants.
void ChaoZhiZheKou::ShowPick(int slot) {
  const int pick = RandomPick(myrands);
  myrands[static_cast<size_t>(slot)] = pick;
  if (daojuImg && pick < static_cast<int>(sprites.size())) daojuImg->setSprite(sprites[static_cast<size_t>(pick)]);
  curSel = pick;
}

// Readiness alone is not enough: a video can become ready after the second reroll, and the count
// keeps the button hidden then.
void ChaoZhiZheKou::RefreshChangeButton() {
  if (changeBtn) GameTest::MySetActive(changeBtn->object(), isready && refreshTimes < kMostRerolls);
}

void ChaoZhiZheKou::RefreshDaoju() {
  Log::Error("================系统自己刷新");
  isready = AD::IsVideoReady(AD::AdNames::DoubleMfzs, true);
  GameTest::MySetActive(getBtn ? getBtn->object() : nullptr, AD::IsVideoReady(AD::AdNames::HomeMfzs, true));
  if (changeBtn) GameTest::MySetActive(changeBtn->object(), isready);
  // Count and history are reset together, before the pick: a full old history would leave
  // `RandomPick` nothing to draw, and an old count would refuse the new offer's rerolls.
  refreshTimes = 0;
  myrands = {-1, -1, -1};
  ShowPick(0);
}

void ChaoZhiZheKou::OnGetBtn() {
  AD::OpenVideo(AD::AdNames::HomeMfzs, Callback<>(this, [this] {
                  // The booster is looked up when the callback runs, so `curSel` at that moment
                  // counts. The panel closes even if none is found.
                  if (const Ref<GenericBoosterConfig> booster = Booster(curSel)) {
                    booster->setCount(booster->Count() + addAmount);
                  }
                  OnCloseBtn();
                }));
}

void ChaoZhiZheKou::OnChangeBtn() {
  AD::OpenVideo(AD::AdNames::DoubleMfzs, Callback<>(this, [this] {
                  // Stops a callback that arrives once both rerolls are spent: a third would write
                  // to slot 3 of a three-slot array, after a draw with no booster left.
                  if (refreshTimes > 1) {
                    Log::Error("=========别刷新了；刷不了");
                  } else {
                    // Counting first turns the count into the slot to fill: the first reroll goes
                    // from 0 to 1 and fills slot 1, the second fills slot 2 and hides the button.
                    ++refreshTimes;
                    ShowPick(refreshTimes);
                    if (refreshTimes > 1 && changeBtn) changeBtn->object()->SetActive(false);
                  }
                  // Readiness is asked anew after the video; a false answer sets `EachFrame`
                  // polling again.
                  isready = AD::IsVideoReady(AD::AdNames::DoubleMfzs, true);
                  RefreshChangeButton();
                }));
}

// Polls only until a reroll video is ready. After that, `isready` changes only through
// `RefreshDaoju` or a reroll.
void ChaoZhiZheKou::EachFrame() {
  if (isready) return;
  mytime += Time::delta();
  if (mytime < kPoll) return;
  mytime = 0;
  isready = AD::IsVideoReady(AD::AdNames::DoubleMfzs, true);
  RefreshChangeButton();
}

void ChaoZhiZheKou::OnCloseBtn() { object()->SetActive(false); }

void VideoReady::Describe(Type<VideoReady>& type) {
  type.Field("adName", &VideoReady::adName).Field("go", &VideoReady::go);
}

void VideoReady::WhenEnabled() { Poll(); }

void VideoReady::EachFrame() {
  if (PollDue(time)) Poll();
}

void VideoReady::Poll() { GameTest::MySetActive(go, AD::IsVideoReady(adName, true)); }

void VideoReadySkin::Describe(Type<VideoReadySkin>& type) {
  type.Base<VideoReady>();
  type.Operation("SetPageIdx", &VideoReadySkin::SetPageIdx);
}

// `WhenEnabled` is empty in this class, so the first call comes from the inherited `EachFrame`
// once a second has gathered. A page change also waits for the next poll.
void VideoReadySkin::Poll() { GameTest::MySetActive(go, AD::IsVideoReady(adName, true) && idx != 0); }

void ClickedVideoReady::Describe(Type<ClickedVideoReady>& type) {
  type.Field("go1", &ClickedVideoReady::go1).Field("go2", &ClickedVideoReady::go2);
}

// Each icon needs its own timer, because `PollDue` clears the one it is given and a shared one
// would be back at zero for the second icon.
void ClickedVideoReady::EachFrame() {
  if (PollDue(time1)) GameTest::MySetActive(go1, AD::IsVideoReady(AD::AdNames::StoreCoinMfzs, true));
  if (PollDue(time2)) GameTest::MySetActive(go2, AD::IsVideoReady(AD::AdNames::CoinMfzs, true));
}

void AuditSwitch::Describe(Type<AuditSwitch>& type) { type.Field("adImg", &AuditSwitch::adImg); }

void AuditSwitch::WhenEnabled() {
  if (adImg) GameTest::MySetActive(adImg, GameTest::IsOppoVideoIconShow());
}

void AuditSwitchRVdock::Describe(Type<AuditSwitchRVdock>& type) {
  type.Field("adBg", &AuditSwitchRVdock::adBg)
      .Field("adImg", &AuditSwitchRVdock::adImg)
      .Field("adText", &AuditSwitchRVdock::adText);
}

// On the Oppo channel the icon and the words with their background are opposites. Elsewhere, or
// with no `adImg` set, the icon is the choice.
void AuditSwitchRVdock::WhenEnabled() {
  if (GameTest::isOppoChanel && adImg) {
    const bool icons = GameTest::IsOppoVideoIconShow();
    GameTest::MySetActive(adImg, icons);
    GameTest::MySetActive(adText, !icons);
    GameTest::MySetActive(adBg, !icons);
    return;
  }
  GameTest::MySetActive(adImg, true);
  GameTest::MySetActive(adText, false);
  GameTest::MySetActive(adBg, false);
}

void AuditSwitchStore::Describe(Type<AuditSwitchStore>& type) { type.Field("adImg", &AuditSwitchStore::adImg); }

void AuditSwitchStore::WhenEnabled() {
  // While `FreeCoin` is 1 the icon stays hidden, since `IAPRVCoins::OnClicked` then pays without a
  // video.
  if (adImg) GameTest::MySetActive(adImg, GameTest::IsOppoVideoIconShow() && Preferences::GetInt("FreeCoin") != 1);
}

void StartRVButton::Describe(Type<StartRVButton>& type) {
  type.Field("GameHasStarted", &StartRVButton::GameHasStarted)
      .Field("StartRVTaken", &StartRVButton::StartRVTaken)
      .Field("FS_INTERSTITIAL_SHOWN_COUNT", &StartRVButton::FS_INTERSTITIAL_SHOWN_COUNT)
      .Field("Root", &StartRVButton::Root)
      .Field("RVDock", &StartRVButton::RVDock)
      .Field("OnStartRVTaken", &StartRVButton::OnStartRVTaken)
      .Field("CurrentLevel", &StartRVButton::CurrentLevel_)
      .Field("MinlevelToShow", &StartRVButton::MinlevelToShow);
  type.Operation("OnGameManagerStarted", &StartRVButton::OnGameManagerStarted)
      .Operation("Refresh", &StartRVButton::Refresh)
      .Operation("OnRvClicked", &StartRVButton::OnRvClicked)
      .Operation("OnABTesstInitialized", &StartRVButton::OnABTesstInitialized)
      .Operation("Hide", &StartRVButton::Hide);
}

bool StartRVButton::RvStart() { return ABTestHandler::instance && ABTestHandler::instance->RV_START; }

// Withholds the offer at counts 3, 7, 11 and so on: 2 % 4 is 2 and passes, 3 % 4 is 3 and fails, 4
// % 4 is 0 and passes. A level equal to `minLevel` is enough.
bool StartRVButton::Offered(int interstitialsShown, bool started, bool taken, int level, int minLevel) {
  return interstitialsShown % 4 != 3 && !started && !taken && level >= minLevel;
}

// Switches off the component's own object, not just `Root`, and nothing in this class switches it
// on again.
void StartRVButton::HideUnlessOffered() {
  if (!ABTestHandlerInterface::isInit || !RvStart()) object()->SetActive(false);
}

void StartRVButton::OnGameManagerStarted() {
  // Must be cleared before `Refresh`, which would otherwise read an earlier true and keep the
  // offer hidden.
  if (StartRVTaken) StartRVTaken->value = false;
  Refresh();
}

void StartRVButton::Refresh() {
  // Globals that are not set count as 0 interstitials, not started and not taken, so they do not
  // block the offer.
  const bool shown = RvStart() && Offered(FS_INTERSTITIAL_SHOWN_COUNT ? FS_INTERSTITIAL_SHOWN_COUNT->value : 0,
                                          GameHasStarted && GameHasStarted->value, StartRVTaken && StartRVTaken->value,
                                          CurrentLevel::Get(), MinlevelToShow);
  GameTest::MySetActive(Root, shown);
}

void StartRVButton::OnRvClicked() {
  RaveloFrumo::ShowRewardedVideo(Callback<bool>(this, &StartRVButton::OnRvShown), "StartRVButton");
}

void StartRVButton::OnRvShown(bool success) {
  if (!success) return;
  // Set before the event is raised, so a listener that calls `Refresh` finds the offer taken. A
  // failed video returns earlier and leaves the offer open.
  if (StartRVTaken) StartRVTaken->value = true;
  GameTest::MySetActive(Root, false);
  if (OnStartRVTaken) OnStartRVTaken->Raise();
}

// Can only hide: the flag does not prove that the offer stands, so showing is left to `Refresh`.
void StartRVButton::OnABTesstInitialized() {
  if (!RvStart()) GameTest::MySetActive(Root, false);
}

void StartRVButton::Hide() { GameTest::MySetActive(Root, false); }

void IAPRVCoins::Describe(Type<IAPRVCoins>& type) {
  type.Field("Amount", &IAPRVCoins::Amount)
      .Field("Text", &IAPRVCoins::Text)
      .Field("BtnGo", &IAPRVCoins::BtnGo)
      .Field("PriceImg", &IAPRVCoins::PriceImg)
      .Field("BtnText", &IAPRVCoins::BtnText)
      .Field("PriceTerm", &IAPRVCoins::PriceTerm);
  type.Operation("OnClicked", &IAPRVCoins::OnClicked).Operation("ONComplete", &IAPRVCoins::ONComplete);
}

void IAPRVCoins::WhenCreated() {
  if (Text) Text->setText(std::to_string(Amount));
  // Saved before `SayPrice` first replaces the term, as the original could not be read back
  // afterwards.
  if (BtnText) _freeTerm = BtnText->term();
}

void IAPRVCoins::SayPrice() {
  if (BtnText && !PriceTerm.empty()) BtnText->setTerm(Preferences::GetInt("FreeCoin") == 1 ? _freeTerm : PriceTerm);
}

void IAPRVCoins::Pay() {
  HapticHelper::MediumImpact();
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->Add(Amount);
  FlyCoins(Amount);
}

void IAPRVCoins::OnClicked() {
  if (Preferences::GetInt("FreeCoin") == 1) {
    // Cleared before `SayPrice`, which reads it again and would otherwise keep the free wording.
    // The button stays for one more press, which plays a video; `ONComplete` then pays and hides
    // it.
    Preferences::SetInt("FreeCoin", 0);
    Pay();
    GameTest::MySetActive(PriceImg, true);
    SayPrice();
    return;
  }
  AD::OpenVideo(AD::AdNames::StoreCoinMfzs, Callback<>(this, [this] { ONComplete(true); }));
}

void IAPRVCoins::ONComplete(bool success) {
  if (!success) return;
  Pay();
  GameTest::MySetActive(BtnGo, false);
}

void DefaultMenuCoinUIAnimator::Describe(Type<DefaultMenuCoinUIAnimator>& type) {
  type.Field("CoinsOrigin", &DefaultMenuCoinUIAnimator::CoinsOrigin)
      .Field("CoinsDestination", &DefaultMenuCoinUIAnimator::CoinsDestination);
  type.Operation("PlayDefaultCoinAnim", &DefaultMenuCoinUIAnimator::PlayDefaultCoinAnim);
}

Ref<DefaultMenuCoinUIAnimator> DefaultMenuCoinUIAnimator::Instance() {
  // Inactive objects are searched too, so an animator in a hidden menu is found. The result is
  // kept for later calls.
  if (!instance) instance = FindComponent<DefaultMenuCoinUIAnimator>(Inactive::Include);
  return instance;
}

void DefaultMenuCoinUIAnimator::PlayDefaultCoinAnim(int amount) {
  if (const Ref<RewardManager> rewards = RewardManager::instance()) rewards->CancelCurrentAnim();
  RewardManager::SpawnUICoins(CoinsOrigin.get(), CoinsDestination.get(), CoinsDestination.get(), {}, true, false,
                              amount, 1);
}

void IconStarCoinUiChanger::Describe(Type<IconStarCoinUiChanger>& type) {
  type.Field("spriteStar", &IconStarCoinUiChanger::spriteStar).Field("spriteCoin", &IconStarCoinUiChanger::spriteCoin);
}

void IconStarCoinUiChanger::WhenCreated() {
  if (spriteStar) spriteStar->SetActive(false);
  if (spriteCoin) spriteCoin->SetActive(true);
}

void ShineAnimation::Describe(Type<ShineAnimation>& type) {
  type.Field("rectTransform", &ShineAnimation::rectTransform_);
}

// Taken once, before any sweep has moved the object, as the place that each sweep starts from.
void ShineAnimation::WhenCreated() { _startLocal = transform()->localPosition(); }

void ShineAnimation::WhenEnabled() {
  _sweep.Kill();
  if (rectTransform_) KillAnimations(rectTransform_.get());
  KillAnimations(transform());
  // The sweep is relative, so the start must be restored: from x = 0 it runs to 800, but if it was
  // stopped at 300 and not put back, the next would run from 300 to 1100.
  transform()->setLocalPosition(_startLocal);
  _sweep = AnimateLocalPositionX(transform(), 800, 2).Relative().Ease(Ease::OutQuad).Loops(kForever).Unscaled();
}

void ShineAnimation::WhenDisabled() { _sweep.Kill(); }

}  // namespace zeppit
