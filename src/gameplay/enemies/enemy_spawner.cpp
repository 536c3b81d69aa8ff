/*
 * Runs survival mode as a chain of rounds, in which the breaking of one lock leads to the next.
 * OnSuccess pauses play and scales the balloons away, handing one of them, the carrier,
 * LaunchNextRound as its callback. That method raises the round number, arms the lock with a new
 * value, hands out the moves on timers and adds an enemy. Play stays paused until the last of
 * those moves reaches ResumePlay, so a new early exit along the chain must still lead there.
 */
#include "gameplay/enemies/enemy_spawner.h"

#include <algorithm>
#include <string>

#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/hud/canvas_toast_in_game.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope_number.h"
#include "gameplay/sections/level.h"
#include "geometry/spawn/poisson_disc_spawner.h"
#include "platform/animation/animate.h"
#include "platform/math/random.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

/// Each round brings this many moves, one at a time.
constexpr int kMovesPerRound = 10;
constexpr float kMoveInterval = 0.05f;
/// A balloon worth this much or more pays coins as it pops.
constexpr int kPayingValue = 10;

// The value falls by five a round and stops at 50: round 2 gives 65, round 4 gives 55, and from
// round 5 on it stays at 50.
int LockValueOfRound(int round) { return std::max(50, std::min(100, 75 - 5 * round)); }

bool LevelIsOver() {
  const Ref<GameManager> game = GameManager::instance;
  return game && (game->isGameOver || game->isSuccess);
}

}  // namespace

REGISTER_TYPE(EnemySpawner);

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
  type.Field("enemyTemplate", &EnemySpawner::enemyTemplate)
      .Field("poissonDiscSpawner", &EnemySpawner::poissonDiscSpawner)
      .Field("ropeNumber", &EnemySpawner::ropeNumber)
      .Field("level", &EnemySpawner::level)
      .Field("roundText", &EnemySpawner::roundText)
      .Field("rounds", &EnemySpawner::rounds);
  type.Operation("OnSuccess", &EnemySpawner::OnSuccess)
      .Operation("LaunchNextRound", &EnemySpawner::LaunchNextRound)
      .Operation("UpdateText", &EnemySpawner::UpdateText);
}

void EnemySpawner::WhenCreated() {
  if (!ropeNumber) ropeNumber = FindComponent<RopeNumber>();
  if (!level) level = FindComponent<Level>();
  UpdateText();
}

void EnemySpawner::UpdateText() {
  if (!roundText) return;
  roundText->setText(std::to_string(rounds));
  CheckTextSize();
  // The opening round is shown without a pulse; the pulse marks a round that has been launched.
  if (rounds < 2) return;
  Transform* label = roundText->transform();
  // The completion sets the scale to exactly one, so a finished pulse can't leave the label
  // slightly off its size.
  AnimateScale(label, 1.25f, 0.25f).Ease(Ease::OutQuad).Yoyo(2).OnComplete(label, [label] {
    label->setLocalScale(kOne);
  });
}

void EnemySpawner::CheckTextSize() {
  if (!roundText || rounds <= 9) return;
  // Let the label choose a size that fits two digits, and keep it.
  roundText->setAutoSize(true);
  // The size has to be read while automatic sizing is on, then written back once it is off.
  const float chosen = roundText->fontSize();
  roundText->setAutoSize(false);
  roundText->setFontSize(chosen);
}

void EnemySpawner::OnSuccess() {
  if (BalloonManager::instance) BalloonManager::instance->PauseGameplay(true);
  std::vector<Ref<Balloon>> balloons;
  for (const Ref<Balloon>& balloon : FindComponents<Balloon>()) balloons.push_back(balloon);
  if (balloons.empty()) {
    // No pop can carry the next round, so it starts at once rather than leave play paused.
    if (!LevelIsOver()) LaunchNextRound();
    if (LHPoolManager::instance) LHPoolManager::instance->FadeAllSplats();
    return;
  }
  // The carrier is the last balloon in the list that pays, or simply the last one if none pays.
  // Being the last payer, it comes after the other payers in the staggered order below.
  Ref<Balloon> carrier = balloons.back();
  for (auto it = balloons.rbegin(); it != balloons.rend(); ++it) {
    if ((*it)->balloonValue >= kPayingValue) {
      carrier = *it;
      break;
    }
  }
  // Counts the payers met so far, which spaces their pops 0.2 apart. With values 4, 12, 30 and 3,
  // the 12 gets 0.5 and the 30, as carrier, gets 0.7; the other two get a random 0.6 to 1.0.
  int k = 0;
  for (const Ref<Balloon>& balloon : balloons) {
    // A level that is over starts no further pops, and so hands out no callback that would launch
    // a round.
    if (LevelIsOver()) continue;
    if (balloon == carrier) {
      balloon->DOScaleBalloon(0.5f + 0.2f * k, Callback<>{this, &EnemySpawner::LaunchNextRound});
    } else if (balloon->balloonValue >= kPayingValue) {
      balloon->DOScaleBalloon(0.5f + 0.2f * k);
      ++k;
    } else {
      balloon->DOScaleBalloon(0.5f + RandomRange(0.1f, 0.5f));
    }
  }
  if (LHPoolManager::instance) LHPoolManager::instance->FadeAllSplats();
}

void EnemySpawner::LaunchNextRound() {
  // Raised first, because both the label and the lock value below read it. The count starts at 1,
  // so the first launch is round 2.
  rounds += 1;
  UpdateText();
  if (ropeNumber) {
    ropeNumber->Init(LockValueOfRound(rounds), 0);
    ropeNumber->active = true;
  }
  GiveMoves();
  AddEnemy();
}

void EnemySpawner::GiveMoves() {
  if (CanvasToastInGame::instance) {
    CanvasToastInGame::instance->Show(
        LHLocalizationManager::Translate("+" + std::to_string(kMovesPerRound) + " MOVES!"));
  }
  for (int i = 0; i < kMovesPerRound; ++i) {
    const bool isLast = i == kMovesPerRound - 1;
    // The calls fall at 0, 0.05 and so on up to 0.45 seconds. They are unscaled, so a stopped time
    // scale doesn't hold them back.
    CallAfter(this, i * kMoveInterval, [this, isLast] { GiveOneMove(isLast); }).Unscaled();
  }
}

// Adds one move and pops the counter's label. The last call must end in ResumePlay on every path,
// even with no counter or label to animate, or play would stay paused.
void EnemySpawner::GiveOneMove(bool isLast) {
  const Ref<CanvasMove> counter = CanvasMove::instance();
  if (!counter) {
    if (isLast) ResumePlay();
    return;
  }
  counter->setNumberOfMove(counter->numberOfMove() + 1);
  Transform* label = counter->textNumberOfMove ? counter->textNumberOfMove->transform() : nullptr;
  if (!label) {
    if (isLast) ResumePlay();
    return;
  }
  // Moves arrive every 0.05 seconds but a pop takes 0.1, so the previous pop is usually still
  // running and would fight over the scale.
  KillAnimations(label);
  label->setLocalScale(Vector3(2));
  const Tween pop = AnimateScale(label, 1.0f, 0.1f);
  if (isLast) pop.OnComplete(this, &EnemySpawner::ResumePlay);
}

void EnemySpawner::ResumePlay() {
  if (BalloonManager::instance) BalloonManager::instance->PauseGameplay(false);
  // The success flag is lowered at the very end, once the new round has its lock value and its
  // moves.
  if (ropeNumber) ropeNumber->isSuccess = false;
}

void EnemySpawner::AddEnemy() {
  // The place is chosen before anything is created, so a section with no free place gets no enemy
  // rather than a misplaced one.
  std::vector<Vector3> places = GetRandomPositions(1);
  if (places.empty() || !enemyTemplate || !level) return;
  const Ref<SceneObject> spawned = Instantiate<SceneObject>(enemyTemplate, level->transform());
  if (!spawned) return;
  // Inactive children count too, so a template whose enemy starts switched off still works.
  const Ref<Enemy> enemy = spawned->transform()->GetInChildren<Enemy>(Inactive::Include);
  if (!enemy) return;
  Transform* body = enemy->transform();
  body->setPosition(places.front());
  // The template's own scale is kept as the target, since the next line shrinks the body to a
  // quarter of it.
  const Vector3 scale = body->localScale();
  body->setLocalScale(scale * 0.25f);
  AnimateScale(body, scale, 0.5f).Ease(Ease::OutElastic);
  places.erase(places.begin());
}

std::vector<Vector3> EnemySpawner::GetRandomPositions(int nbPositions) const {
  if (!poissonDiscSpawner) return {};
  std::vector<Vector3> candidates = poissonDiscSpawner->GetPositionsInsidePolygon();
  if (static_cast<int>(candidates.size()) < nbPositions) return {};
  std::vector<Vector3> chosen;
  // Each pick leaves the candidates, so no place is chosen twice. The size check above guarantees
  // that they can't run out before the loop ends.
  while (static_cast<int>(chosen.size()) < nbPositions) {
    const int index = RandomRange(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[index]);
    candidates.erase(candidates.begin() + index);
  }
  return chosen;
}

}  // namespace zeppit
