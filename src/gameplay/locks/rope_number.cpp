/*
 * Counts the shown number down toward `value` a little each frame, and breaks the lock once the
 * number reaches zero. In survival mode, running out of moves with some of the number left
 * schedules a game over instead. Both endings clear `active`, which stops `OnUpdate`, so the
 * countdown does not start a second ending.
 */
#include "gameplay/locks/rope_number.h"

#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

bool InSurvival() {
  const Ref<GlobalVariables> variables = GlobalVariables::instance();
  return variables && variables->survivalModeActivation;
}

}  // namespace

REGISTER_TYPE(RopeNumber);

void RopeNumber::Describe(Type<RopeNumber>& type) {
  type.Base<RopeBase>();
  type.Field("isSuccess", &RopeNumber::isSuccess);
}

void RopeNumber::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !active) return;
  // The number has caught up with `value`. What is left of the lock can now only end the round if
  // no moves remain.
  if (nextValue <= static_cast<float>(value)) {
    if (!opened && value >= 1 && !isSuccess && Flags::NUMBEROFMOVE() && NoMovesLeft() && InSurvival()) {
      ScheduleGameOver();
    }
    return;
  }
  nextValue -= CountDownSpeed() * Time::delta();
  if (nextValue > static_cast<float>(value)) {
    // Truncation decides: with `value` at 0 and 0.6 left, the cast gives 0, so the lock can break
    // in this frame without counting out the fraction.
    if (static_cast<int>(nextValue) <= 0) nextValue = 0;
    if (text) text->setColor(decreaseTextColor);
    if (nextValue < 0) nextValue = 0;
    ShowNumber(static_cast<int>(nextValue));
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
    if (static_cast<int>(nextValue) > 0) {
      if (IsOutOfMoves()) ScheduleGameOver();
      return;
    }
  } else {
    nextValue = static_cast<float>(value);
    if (text) text->setColor(normalTextColor);
    ShowNumber(static_cast<int>(nextValue));
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
    if (static_cast<int>(nextValue) > 0) return;
  }
  // A balloon still under the finger in survival keeps the round going until it is let go.
  const bool inflating = BalloonManager::instance && BalloonManager::instance->IsBalloonInflating();
  if (!LevelIsOver() && (!InSurvival() || !inflating)) BreakRope();
}

void RopeNumber::ScheduleGameOver() {
  active = false;
  // Killing the earlier call leaves at most one game over pending.
  _delayedCall.Kill();
  _delayedCall = CallAfter(this, 1.0f, [this] { EndSurvival(); }).Unscaled();
}

void RopeNumber::EndSurvival() {
  // A second has passed since this was scheduled, so the lock may have been worn down or the level
  // ended meanwhile. Either one cancels the game over.
  if (value <= 0 || LevelIsOver()) return;
  const Ref<EnemySpawner> spawner = FindComponent<EnemySpawner>();
  const int rounds = spawner ? spawner->rounds : 0;
  const int level = CurrentLevel::GetOr(1);
  LHAnalytics::TrackCustomEvent("SURVIVAL_GAME_OVER", {{"level", level}, {"score", rounds}}, "custom");
  if (GameManager::instance) GameManager::instance->OnGameOver(kOutOfMoves);
}

void RopeNumber::BreakRope() {
  if (opened) return;
  active = false;
  opened = true;
  isSuccess = true;
  HapticHelper::HeavyImpact();
  ShowNumber(0);
  if (!InSurvival()) return;
  if (const Ref<EnemySpawner> spawner = FindComponent<EnemySpawner>()) spawner->OnSuccess();
}

}  // namespace zeppit
