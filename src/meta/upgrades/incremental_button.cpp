/*
 * Drives the upgrade rows: each shows the state of its config and buys the next step with coins or
 * a video. `WhenEnabled` subscribes `Refresh` to the value and money events, and `WhenDisabled`
 * undoes it. `_inRVState` decides which way a press pays; a coin purchase can set it, while a
 * video purchase or a new enabling clears it. `Refresh` sets the button's interactability in the
 * coin state, `EachFrame` in the video state. The remaining components animate an object or switch
 * objects by flag or level.
 */
#include "meta/upgrades/incremental_button.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/lh_localization_manager.h"
#include "meta/upgrades/incremental_config.h"
#include "meta/upgrades/incremental_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/device/application.h"
#include "platform/math/text.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/label.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

// Prefers the manager's level and falls back to the global one when no manager exists.
int GameLevel() {
  const Ref<IncrementalManager> manager = IncrementalManager::Instance();
  return manager ? manager->GetCurrentLevel() : CurrentLevel::Get();
}

}  // namespace

REGISTER_TYPE(IncrementalButton);
REGISTER_TYPE(IncrementalAnimation);
REGISTER_TYPE(UpgradeAnimation);
REGISTER_TYPE(IncrementalABValidator);
REGISTER_TYPE(MinLevelValidator);

void IncrementalButton::Describe(Type<IncrementalButton>& type) {
  type.Field("Config", &IncrementalButton::Config)
      .Field("AllowRV", &IncrementalButton::AllowRV)
      .Field("Title", &IncrementalButton::Title)
      .Field("CurrentValue", &IncrementalButton::CurrentValue)
      .Field("NextValue", &IncrementalButton::NextValue)
      .Field("Cost", &IncrementalButton::Cost)
      .Field("Icon", &IncrementalButton::Icon)
      .Field("Button", &IncrementalButton::button)
      .Field("RVDock", &IncrementalButton::RVDock)
      .Field("NonRVDock", &IncrementalButton::NonRVDock)
      .Field("MaxDock", &IncrementalButton::MaxDock)
      .Field("LockedView", &IncrementalButton::LockedView)
      .Field("NotInLockedDock", &IncrementalButton::NotInLockedDock)
      .Field("UpgradeFX", &IncrementalButton::UpgradeFX);
  type.Operation("Refresh", &IncrementalButton::Refresh).Operation("SetToArray", &IncrementalButton::SetToArray);
}

Routine IncrementalButton::BeforeFirstFrame() {
  if (button) button->onClick.Subscribe(this, &IncrementalButton::OnButtonClicked);
  if (Config) SetConfig(Config);
  co_return;
}

// Reads `config` without a null check, so callers must pass a real one, as `BeforeFirstFrame`
// makes sure of.
void IncrementalButton::SetConfig(IncrementalConfig* config) {
  Config = config;
  for (const Ref<Label>& title : Title) title->setText(LHLocalizationManager::Translate(config->Text));
  Refresh();
  for (const Ref<Image>& icon : Icon) icon->setSprite(config->Icon);
}

void IncrementalButton::SetToArray() {
  if (Config) Config->SetToArray();
}

void IncrementalButton::WhenEnabled() {
  if (!Config || !Flags::INCREMENTAL()) return object()->SetActive(false);
  // Each enabling starts with coins, even if a video step was due when the row was hidden.
  _inRVState = false;
  Refresh();
  Config->OnValueChanged.Subscribe(this, &IncrementalButton::Refresh);
  if (const Ref<IncrementalManager> manager = IncrementalManager::Instance()) {
    manager->OnMoneyChanged.Subscribe(this, &IncrementalButton::Refresh);
  }
  // Pulses only on the very level that introduces the upgrade, and only until its first step is
  // bought.
  const bool pulsing = Config->LevelIndexRequiredToDisplay == GameLevel() && Config->CurrentLevel() == 0;
  if (!pulsing) StopPulse();
  transform()->setLocalScale(kOne);
  // `WhenDisabled` does not stop the pulse, so it may still be running here; the check keeps a
  // second tween from being stacked on it.
  if (pulsing && !_ScaleTween.running()) {
    _ScaleTween = AnimateScale(transform(), 1.1f, 0.5f).Ease(Ease::OutQuad).Loops(kForever, Looping::Yoyo);
  }
  RVAvailable = VideoReady();
}

void IncrementalButton::WhenDisabled() {
  if (Config) Config->OnValueChanged.Unsubscribe(this, &IncrementalButton::Refresh);
  if (const Ref<IncrementalManager> manager = IncrementalManager::Instance()) {
    manager->OnMoneyChanged.Unsubscribe(this, &IncrementalButton::Refresh);
  }
}

void IncrementalButton::StopPulse() {
  _ScaleTween.Kill();
  transform()->setLocalScale(kOne);
}

bool IncrementalButton::VideoReady() const {
  const std::string placement = Config ? Config->videoPlacement() : "";
  return !placement.empty() && AD::IsVideoReady(placement, true);
}

// Due at upgrade levels 2, 5, 8 and so on, as 5 % 3 is 2. With no video ready the answer is false,
// and the step can be bought with coins.
bool IncrementalButton::VideoStepDue() const {
  return AllowRV && Config->CurrentLevel() % 3 == 2 && !Config->isAtTop() && VideoReady();
}

void IncrementalButton::Refresh() {
  if (!Config) return;
  const bool atTop = Config->isAtTop();
  SetShown(MaxDock, Config->UpgradeCost() <= 0 || atTop);
  for (const Ref<Label>& label : CurrentValue)
    label->setText(FormatIndexed(LHLocalizationManager::Translate(Config->Desc), Config->Evaluate(0)));
  for (const Ref<Label>& label : NextValue) label->setText(atTop ? "" : "> " + FormatValue(Config->Evaluate(1)));
  for (const Ref<Label>& label : Cost) {
    label->setText(Config->UpgradeCost() > 0 && !atTop ? std::to_string(Config->UpgradeCost())
                                                       : LHLocalizationManager::Translate("MAX"));
  }
  SetShown(RVDock, _inRVState);
  SetShown(NonRVDock, !_inRVState);
  // Coins do not matter for a video step, so this returns before `CanUpgrade` could lock the row;
  // `EachFrame` sets the button instead.
  if (_inRVState) {
    SetShown(LockedView, false);
    SetShown(NotInLockedDock, VideoReady());
    return;
  }
  const bool can = Config->CanUpgrade();
  if (button) button->setInteractable(can);
  SetShown(LockedView, !can);
  SetShown(NotInLockedDock, can);
}

void IncrementalButton::OnButtonClicked() {
  if (!Config) return;
  Log::Error("===OnButtonClicked");
  if (!Config->Sound.empty()) SoundManager::PlayFX(Config->Sound);
  if (UpgradeFX) UpgradeFX->Play();
  // The sound and effect above play on each press, before it is known whether the purchase goes
  // through.
  _inRVState ? BuyWithVideo() : BuyWithCoins();
}

void IncrementalButton::BuyWithCoins() {
  if (!Config->CanUpgrade()) return Refresh();
  StopPulse();
  const Ref<IncrementalManager> manager = IncrementalManager::Instance();
  // The cost is read and paid before `Upgrade`, while the config still stands at the step being
  // bought.
  manager->UseMoney(Config->UpgradeCost());
  Log::Error("==============金币升级");
  // The counter belongs to `GameTest`, not to the row, so coin purchases in different rows add up:
  // counts 3, 6 and 9 open the ad. Video purchases are not counted.
  if (++GameTest::UpgradeTimes % 3 == 0) AD::OpenPlaqueByLevel(AD::AdNames::LevelUp, manager->GetCurrentLevel());
  Config->Upgrade();
  RVAvailable = VideoReady();
  // Decided after `Upgrade`, because it depends on the new level, and before `Refresh`, which
  // picks the dock by it.
  _inRVState = VideoStepDue();
  Refresh();
}

void IncrementalButton::BuyWithVideo() {
  const std::string placement = Config->videoPlacement();
  if (placement.empty()) return;
  AD::OpenVideo(placement, Callback<>(this, [this] {
                  // Cleared first, so that a `Refresh` set off by the upgrade or the money event
                  // already draws the coin view. No coins are spent here.
                  _inRVState = false;
                  Config->Upgrade();
                  if (const Ref<IncrementalManager> manager = IncrementalManager::Instance()) {
                    manager->OnMoneyHasChanged();
                  }
                }));
}

void IncrementalButton::EachFrame() {
  if (!_inRVState) return;
  mytime += Time::delta();
  // Asks again only while the button is off, over a second has gathered and the network is
  // reachable. In between, the last answer in `RVAvailable` is applied each frame.
  if (button && !button->interactable() && mytime > 1 && Application::isNetworkReachable()) {
    Log::Error("Button.interactable =False");
    mytime = 0;
    RVAvailable = VideoReady();
  }
  if (button) button->setInteractable(RVAvailable);
  SetShown(NotInLockedDock, RVAvailable);
}

void IncrementalAnimation::WhenEnabled() {
  KillAnimations(transform());
  // The squash is relative, so it needs a scale of 1 to start from: 1 - 0.4 gives 0.6.
  transform()->setLocalScale(kOne);
  AnimateScale(transform(), Vector3(-0.4f), 0.1f).Relative().Ease(Ease::OutSine).Yoyo(2);
}

void IncrementalAnimation::WhenDisabled() { KillAnimations(transform()); }

void UpgradeAnimation::WhenCreated() { rest = transform()->localPosition(); }

void UpgradeAnimation::WhenEnabled() {
  KillAnimations(transform());
  // The bob is relative too. Without going back to `rest`, an arrow stopped halfway would swing
  // around a lower place after each showing.
  transform()->setLocalPosition(rest);
  AnimateLocalPositionY(transform(), -10, 0.5f).Relative().Ease(Ease::OutQuad).Loops(kForever, Looping::Yoyo);
}

void UpgradeAnimation::WhenDisabled() { KillAnimations(transform()); }

// Works one way only: once the flag is on, something else has to show the object again.
void IncrementalABValidator::WhenEnabled() {
  if (!Flags::INCREMENTAL()) object()->SetActive(false);
}

void MinLevelValidator::Describe(Type<MinLevelValidator>& type) {
  type.Field("Level", &MinLevelValidator::Level)
      .Field("CurrentLevel", &MinLevelValidator::currentLevel)
      .Field("RootsToDisable", &MinLevelValidator::RootsToDisable);
}

// Checked only on enabling, and it switches both ways: with `Level` 5, level 4 hides the roots and
// level 5 shows them. An assigned `currentLevel` takes precedence over the global one.
void MinLevelValidator::WhenEnabled() {
  const int level = currentLevel ? currentLevel->currentLevel() : CurrentLevel::Get();
  for (const Ref<SceneObject>& root : RootsToDisable) root->SetActive(level >= Level);
}

}  // namespace zeppit
