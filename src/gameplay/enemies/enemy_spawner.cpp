#include "gameplay/enemies/enemy_spawner.h"

#include <algorithm>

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

REGISTER_TYPE(EnemySpawner);

namespace {

/// Moves that each new round brings.
constexpr int kMovesPerRound = 10;

bool LevelIsOver() {
  const Ref<GameManager>& manager = GameManager::instance;
  return manager && (manager->isGameOver || manager->isSuccess);
}

void PauseBalloons(bool paused) {
  if (BalloonManager::instance) BalloonManager::instance->_pauseGameplay = paused;
}

}  // namespace

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
  type.Field("enemyTemplate", &EnemySpawner::enemyTemplate)
      .Field("poissonDiscSpawner", &EnemySpawner::poissonDiscSpawner)
      .Field("ropeNumber", &EnemySpawner::ropeNumber)
      .Field("level", &EnemySpawner::level)
      .Field("roundText", &EnemySpawner::roundText)
      .Field("rounds", &EnemySpawner::rounds);
  type.Operation("OnSuccess", &EnemySpawner::OnSuccess).Operation("LaunchNextRound", &EnemySpawner::LaunchNextRound);
}

void EnemySpawner::WhenCreated() {
  if (!ropeNumber) ropeNumber = FindComponent<RopeNumber>();
  if (!level) level = FindComponent<Level>();
  UpdateText();
}

void EnemySpawner::OnSuccess() {
  PauseBalloons(true);
  const std::vector<Ref<Balloon>> inPlay = FindComponents<Balloon>();
  // The balloon whose coins carry the round over: the last big one, else the last of all.
  const auto big = std::ranges::find_if(inPlay.rbegin(), inPlay.rend(),
                                        [](const Ref<Balloon>& balloon) { return balloon->balloonValue > 9; });
  const Balloon* carrier = big != inPlay.rend() ? big->get() : (inPlay.empty() ? nullptr : inPlay.back().get());
  int popped = 0;
  for (const Ref<Balloon>& balloon : inPlay) {
    if (LevelIsOver()) continue;
    if (balloon.get() == carrier) {
      balloon->DOScaleBalloon(0.5f + 0.2f * static_cast<float>(popped), {this, &EnemySpawner::LaunchNextRound});
    } else if (balloon->balloonValue >= 10) {
      balloon->DOScaleBalloon(0.5f + 0.2f * static_cast<float>(popped));
      ++popped;
    } else {
      balloon->DOScaleBalloon(0.5f + RandomRange(0.1f, 0.5f));
    }
  }
  // With no balloon left to carry it, the next round has nothing to wait for.
  if (!carrier && !LevelIsOver()) LaunchNextRound();
  if (LHPoolManager::instance) LHPoolManager::instance->FadeAllSplats();
}

void EnemySpawner::LaunchNextRound() {
  ++rounds;
  UpdateText();
  if (ropeNumber) {
    ropeNumber->Init(std::max(50, std::min(100, 75 - 5 * rounds)), 0);
    ropeNumber->active = true;
  }
  GiveMoves();
  AddEnemy();
}

void EnemySpawner::GiveMoves() {
  if (CanvasToastInGame::instance) {
    CanvasToastInGame::instance->Show(LHLocalizationManager::Translate(fmt::format("+{} MOVES!", kMovesPerRound)));
  }
  for (int i = 0; i < kMovesPerRound; ++i) {
    const bool isLast = i == kMovesPerRound - 1;
    CallAfter(this, 0.05f * static_cast<float>(i), [this, isLast] { GiveOneMove(isLast); }).Unscaled();
  }
}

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
  KillAnimations(label);
  label->setLocalScale(kOne * 2.0f);
  const Tween pop = AnimateScale(label, 1.0f, 0.1f);
  if (isLast) pop.OnComplete(this, &EnemySpawner::ResumePlay);
}

void EnemySpawner::ResumePlay() {
  PauseBalloons(false);
  if (ropeNumber) ropeNumber->isSuccess = false;
}

void EnemySpawner::AddEnemy() {
  std::vector<Vector3> places = GetRandomPositions(1);
  if (places.empty() || !enemyTemplate || !level) return;
  const Ref<SceneObject> added = Instantiate(enemyTemplate, level->transform());
  const Ref<Enemy> enemy = added->GetInChildren<Enemy>();
  if (!enemy) return;
  enemy->transform()->setPosition(places.front());
  const Vector3 full = enemy->transform()->localScale();
  enemy->transform()->setLocalScale(full * 0.25f);
  AnimateScale(enemy->transform(), full, 0.5f).Ease(Ease::OutElastic);
}

std::vector<Vector3> EnemySpawner::GetRandomPositions(int nbPositions) const {
  if (!poissonDiscSpawner) return {};
  std::vector<Vector3> candidates = poissonDiscSpawner->GetPositionsInsidePolygon();
  if (static_cast<int>(candidates.size()) < nbPositions) return {};
  std::vector<Vector3> chosen;
  while (static_cast<int>(chosen.size()) < nbPositions) {
    const int index = RandomRange(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[index]);
    candidates.erase(candidates.begin() + index);
  }
  return chosen;
}

void EnemySpawner::UpdateText() {
  if (!roundText) return;
  roundText->setText(std::to_string(rounds));
  CheckTextSize();
  if (rounds < 2) return;
  const Ref<Transform> label = roundText->transform();
  AnimateScale(label.get(), 1.25f, 0.25f).Ease(Ease::OutQuad).Yoyo(2).OnComplete(this, [label] {
    if (label) label->setLocalScale(kOne);
  });
}

void EnemySpawner::CheckTextSize() {
  if (!roundText || rounds <= 9) return;
  // Let the label find the size that fits two digits, then keep it.
  roundText->setAutoSize(true);
  const float fitted = roundText->fontSize();
  roundText->setAutoSize(false);
  roundText->setFontSize(fitted);
}

}  // namespace zeppit
