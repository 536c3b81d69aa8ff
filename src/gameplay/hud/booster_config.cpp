/*
 * Keeps each booster's charges and tutorial mark in the preferences and carries out its effect.
 * Use is the way in: it reports the use, spends a charge if there is one and calls the DoUseEffect
 * of the concrete booster, which raises InUse. While that flag is up, the button refuses presses.
 * Lowering it differs by booster: freeze waits for End, shrink lowers it by a timed task, and
 * steel leaves it to the code that spawns the next balloon.
 */
#include "gameplay/hud/booster_config.h"

#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/tween.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

/// A new player starts with this many of each booster.
constexpr int kStartingCharges = 3;

}  // namespace

REGISTER_TYPE(GenericBoosterConfig);
REGISTER_TYPE(FreezeBoosterConfig);
REGISTER_TYPE(ShrinkBoosterConfig);
REGISTER_TYPE(SteelBoosterConfig);

void GenericBoosterConfig::Describe(Type<GenericBoosterConfig>& type) {
  type.Field("ID", &GenericBoosterConfig::ID)
      .Field("Text", &GenericBoosterConfig::Text)
      .Field("Desc", &GenericBoosterConfig::Desc)
      .Term()
      .Field("Icon", &GenericBoosterConfig::Icon)
      .Field("LevelIndexRequiredToDisplay", &GenericBoosterConfig::LevelIndexRequiredToDisplay);
  type.Operation("Use", &GenericBoosterConfig::Use).Operation("ClearSave", &GenericBoosterConfig::ClearSave);
}

// A missing key reads as the starting charges, so a new player needs no setup. The key contains
// the ID, so changing an ID loses the charges saved under it.
int GenericBoosterConfig::Count() const { return Preferences::GetInt(CountKey(), kStartingCharges); }

void GenericBoosterConfig::setCount(int count) {
  Log::Error("========={}{}", ID, count);
  // Saved before the signal is raised, because listeners read the count back from the preferences.
  Preferences::SetInt(CountKey(), count);
  OnCountChanged.Raise();
}

bool GenericBoosterConfig::HasShownTuto() const { return Preferences::GetInt(TutoKey(), 0) == 1; }

void GenericBoosterConfig::setHasShownTuto(bool shown) {
  Preferences::SetInt(TutoKey(), shown ? 1 : 0);
  // Raised on every call, whatever the value, so clearing the mark this way also plays the icon's
  // flight.
  OnTutorialShown.Raise();
}

bool GenericBoosterConfig::Available() const {
  return Flags::BOOSTER_UI() && CurrentLevel::Get() >= LevelIndexRequiredToDisplay;
}

void GenericBoosterConfig::ClearSave() {
  // As no signal is raised, a button on screen keeps its old number until its next Refresh.
  Preferences::DeleteKey(TutoKey());
  Preferences::SetInt(CountKey(), kStartingCharges);
}

void GenericBoosterConfig::Use() {
  // Read before a charge is spent: a use with no charge left was paid for by a video.
  const bool paidWithCharge = Count() > 0;
  LHAnalytics::TrackCustomEvent("UseBooster", {{"type", ID}, {"level", CurrentLevel::Get()}, {"IsRV", paidWithCharge}},
                                "custom");
  // Listeners hear of the new count before the effect starts, so InUse isn't yet raised by this
  // use when they run.
  if (paidWithCharge) setCount(Count() - 1);
  HapticHelper::LightImpact();
  DoUseEffect();
}

void FreezeBoosterConfig::DoUseEffect() {
  if (GameManager::instance) GameManager::instance->FreezeEnemies();
  // Raised even without a game manager, and then held until End is called.
  InUse = true;
}

void FreezeBoosterConfig::End() {
  InUse = false;
  if (GameManager::instance) GameManager::instance->UnFreezeEnemies();
}

bool ShrinkBoosterConfig::CanUse() const {
  return Count() > 0 && BalloonManager::instance && !BalloonManager::instance->GetBalloons(false).empty();
}

void ShrinkBoosterConfig::DoUseEffect() {
  SoundManager::PlayFX("SOUND_SHRINK");
  if (BalloonManager::instance) {
    const std::vector<Ref<Balloon>> balloons = BalloonManager::instance->GetBalloons(false);
    for (const Ref<Balloon>& balloon : balloons) {
      if (!balloon) continue;
      balloon->ScaleDown(0.5f);
      // Without a pool the balloons still shrink, just with no visual effect.
      if (!LHPoolManager::instance) continue;
      const Ref<PooledBehaviour> effect = LHPoolManager::instance->SpawnShrink(balloon->transform());
      // The effect goes back to its pool after two real seconds, a delay that a slowed or stopped
      // time scale doesn't stretch.
      if (effect) CallAfter(effect, 2.0f, [effect] { effect->ReturnToPool(); }).Unscaled();
    }
  }
  // Raised before the task starts, since the task's ending is what lowers it.
  InUse = true;
  StartTask(this, CoolDown());
}

Routine ShrinkBoosterConfig::CoolDown() {
  // The shrink ends after three real seconds, or as soon as a reload stops waiting routines: otherwise the booster
  // would stay in use, and dead, until the game restarts.
  const Finally end([this] { InUse = false; });
  co_await RealSeconds(3.0f);
}

void SteelBoosterConfig::Describe(Type<SteelBoosterConfig>& type) {
  type.Base<GenericBoosterConfig>().Field("BalloonMat", &SteelBoosterConfig::BalloonMat);
}

// The flag is the whole request: no balloon is touched here, and it stays raised until the next
// one takes it up.
void SteelBoosterConfig::DoUseEffect() {
  SoundManager::PlayFX("SOUND_METAL_BAR");
  InUse = true;
}

}  // namespace zeppit
