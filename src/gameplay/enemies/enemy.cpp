/*
 * Runs an enemy from launch to burst. StartUp destroys it if the level or its loops do not allow
 * it, and otherwise launches it or leaves it waiting. DoFixedUpdate, which a caller has to run
 * every fixed step, then steers the speed and, under a flag, measures whether the enemy is
 * trapped; that swells the body and in the end calls Explode. Contacts pop balloons and correct
 * flat bounces. `active` gates both the step and the popping, and `killed` makes PauseEnemy leave
 * the enemy alone.
 */
#include "gameplay/enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/balloons/splat.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/wall.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/math/random.h"
#include "platform/render/effects/ribbons.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {

REGISTER_TYPE(Enemy);

namespace {

/// The share of the way to its wanted speed, or size, that an enemy makes up in one fixed step.
float StepBlend() { return std::clamp(Time::fixedStep() * 0.25f * 60.0f, 0.0f, 1.0f); }

}  // namespace

void Enemy::Describe(Type<Enemy>& type) {
  type.Field("stuckWaitBeforeDying", &Enemy::stuckWaitBeforeDying)
      .Field("winStarsByEnemy", &Enemy::winStarsByEnemy)
      .Field("body", &Enemy::body)
      .Field("rigidbody2d", &Enemy::rigidbody2d)
      .Field("circleCollider2D", &Enemy::circleCollider2D)
      .Field("globalVariable", &Enemy::globalVariable)
      .Field("_speedRatio", &Enemy::_speedRatio)
      .Field("trail", &Enemy::trail)
      .Field("minimumLevelLoops", &Enemy::minimumLevelLoops)
      .Field("_currentLevel", &Enemy::_currentLevel);
  type.Operation("StartEnemy", &Enemy::StartEnemy)
      .Operation("UpdateSpeedRatio", &Enemy::UpdateSpeedRatio)
      .Operation("DoFixedUpdate", &Enemy::DoFixedUpdate)
      .Operation("PauseEnemy", &Enemy::PauseEnemy)
      .Operation("StopEnemy", &Enemy::StopEnemy)
      .Operation("RestartEnemy", &Enemy::RestartEnemy)
      .Operation("KillEnemy", &Enemy::KillEnemy)
      .Operation("UpdateColor", &Enemy::UpdateColor);
}

// Looks at the enemy's own variables first, then the shared ones, then built-in defaults, so
// callers can always read the result without a check.
const GameConfig& Enemy::Config() const {
  static const GameConfig defaults;
  if (globalVariable) return globalVariable->gameConfig;
  const Ref<GlobalVariables> shared = GlobalVariables::instance();
  return shared ? shared->gameConfig : defaults;
}

float Enemy::minimumBounceAngle() const { return Config().enemy_minimumBounceAngle; }

// The common speed of all enemies, without this one's `_speedRatio`.
float Enemy::speed() const { return GlobalVariables::enemy_speed_current; }

// The level is looked up once and kept. An enemy outside any level counts as not in the game, so
// StartUp destroys it.
bool Enemy::IsEnemyInGame() {
  if (!_currentLevel) _currentLevel = GetInParents<Level>(Inactive::Include);
  return _currentLevel && _currentLevel->GetLevelLoops() >= minimumLevelLoops;
}

void Enemy::WhenCreated() {
  if (body) _bodyRenderer = body->GetInChildren<Renderer>(Inactive::Include);
  // Remembered before anything recolours the trail, because UpdateStuckGFX blends from this
  // colour.
  if (trail) _trailTint = trail->startColor();
}

Routine Enemy::BeforeFirstFrame() {
  StartUp();
  co_return;
}

void Enemy::StartUp() {
  if (!IsEnemyInGame()) {
    Destroy(object());
    return;
  }
  if (!rigidbody2d) rigidbody2d = GetComponent<Body2D>();
  if (!circleCollider2D) circleCollider2D = GetInChildren<CircleCollider2D>(Inactive::Include);
  // Kinematic until StartEnemy, so physics does not push an enemy that is still waiting.
  if (rigidbody2d) rigidbody2d->setKinematic(true);
  // `_currentLevel` is set here, since IsEnemyInGame has just returned true. When this returns
  // early, the enemy waits for an outside call to StartEnemy.
  if (!_currentLevel->startEnemiesAtStart) return;
  const int level = CurrentLevel::GetOr(1);
  if (level == 1 && Flags::EASIER_ONBOARDING()) {
    // The first level's tutorial reveals it later.
    StopEnemy();
    object()->SetActive(false);
    return;
  }
  StartEnemy();
}

void Enemy::StartEnemy() {
  // A heading of 0 goes right and 90 goes straight down. With a current speed of 5 and a ratio of
  // 0.5 it leaves at 2.5.
  const float heading = RandomRange(0.0f, 360.0f);
  // Turned about the back axis, which is clockwise on the screen.
  const Vector2 direction = RotatedBy({1.0f, 0.0f}, -heading) * (GlobalVariables::enemy_speed_current * _speedRatio);
  if (rigidbody2d) {
    rigidbody2d->setKinematic(false);
    rigidbody2d->setVelocity(direction);
  }
  // Without this the trail would still show the path from before the launch.
  if (trail) trail->Clear();
  active = true;
}

void Enemy::UpdateSpeedRatio(float newSpeedRatio, float duration) {
  // Stopped first, or an older animation would keep overwriting the new ratio. Only the ratio
  // changes here; KeepSpeed brings the velocity after it step by step.
  _speedRatioAnimation.Kill();
  if (duration == 0.0f) {
    _speedRatio = newSpeedRatio;
    return;
  }
  _speedRatioAnimation =
      AnimateValue(this, _speedRatio, newSpeedRatio, duration, [this](float ratio) { _speedRatio = ratio; });
}

void Enemy::DoFixedUpdate(bool /*gameHasStarted*/) {
  if (!active || !rigidbody2d) return;
  if (GameManager::instance && GameManager::instance->isGameOver) {
    StopEnemy();
    return;
  }
  if (pause) {
    // Moves the start of the run along, so time spent paused does not count towards the burst.
    firstCollisionTimer = Time::sinceSceneLoad();
    return;
  }
  const Vector2 heading = KeepSpeed();
  if (Flags::DESTROYENNEMY() && heading != kZero2) WatchForBeingStuck(heading);
}

Vector2 Enemy::KeepSpeed() {
  const Vector2 velocity = rigidbody2d->velocity();
  const float magnitude = Length(velocity);
  // An enemy at rest has no direction to speed up in, and the division below would be by zero. The
  // zero result also makes the caller skip the stuck check.
  if (magnitude <= 0.0f) return kZero2;
  const Vector2 heading = velocity / magnitude;
  const float cruise = GlobalVariables::enemy_speed_current;
  // Too fast is cut at once, too slow is made up gradually. With a cruise of 10, a ratio of 1 and
  // a fixed step of 0.02, the blend is 0.3: a speed of 14 drops to 10, while 6 rises to 7.2.
  if (magnitude > cruise) rigidbody2d->setVelocity(heading * cruise);
  const Vector2 now = rigidbody2d->velocity();
  rigidbody2d->setVelocity(now + (heading * cruise * _speedRatio - now) * StepBlend());
  return heading;
}

// A change of heading counts as a bounce. The first one opens a run at that place and time; the
// run ends when the enemy gets farther away than the limit, or goes too long without a bounce.
// Lasting `wait` seconds inside the limit means it is trapped.
void Enemy::WatchForBeingStuck(Vector2 heading) {
  const GameConfig& config = Config();
  const float now = Time::sinceSceneLoad();
  // A missing, zero or negative setting becomes one second, which also keeps the divisions below
  // valid.
  const float wait = stuckWaitBeforeDying && stuckWaitBeforeDying->value > 0.0f ? stuckWaitBeforeDying->value : 1.0f;
  const float turn = SignedAngle(lastDir, heading);
  if (now - lastCollisionTimer > config.enemy_collision_timer) lastRadius = -1.0f;
  float ratio = 0.0f;
  if (turn != 0.0f) {
    if (lastRadius < 0.0f) {
      lastRadius = 0.0f;
      lastRadiusPos = transform()->position();
      firstCollisionTimer = now;
    }
    lastCollisionTimer = now;
    // With a wait of 2 seconds and a run begun at 10, a bounce at 11 gives 0.5 and one at 12 gives
    // 1, which bursts it.
    ratio = (now - firstCollisionTimer) / wait;
    if (ratio >= 1.0f) {
      Explode();
      ratio = 1.0f;
    }
  }
  if (lastRadius > -1.0f) {
    lastRadius = Distance(lastRadiusPos, transform()->position());
    if (lastRadius > config.enemy_lastRadius_limit) {
      lastRadius = -1.0f;
    } else {
      // Keeps the swelling going between bounces. It stops at 1 without bursting, as only a bounce
      // triggers Explode.
      ratio = std::min(1.0f, (now - firstCollisionTimer) / wait);
    }
  }
  // Felt on bounces only, and only past a quarter of the wait.
  if (turn != 0.0f && ratio > 0.25f) HapticHelper::Selection();
  UpdateStuckGFX(ratio);
  lastDir = heading;
}

void Enemy::UpdateStuckGFX(float ratio) {
  if (body) {
    // Free it is 0.5 by 0.5 by 0.25, about to burst 0.8 by 0.8 by 0.55. Each call covers only part
    // of the way, so it also shrinks back smoothly once the ratio is 0.
    const Vector3 swollen{0.5f + 0.3f * ratio, 0.5f + 0.3f * ratio, 0.25f + 0.3f * ratio};
    body->setLocalScale(Lerp(body->localScale(), swollen, StepBlend()));
  }
  if (!_bodyRenderer || !trail) return;
  const std::shared_ptr<Material> paint = _bodyRenderer->sharedMaterial();
  const Color own = paint ? paint->color() : _trailTint;
  Color tint = Lerp(_trailTint, own, ratio);
  // Saves rebuilding the gradient when nothing changed. `curratio` starts at −1, which no real
  // ratio equals, so the first call gets through.
  if (ratio == curratio && tint == curColor) return;
  curratio = ratio;
  curColor = tint;
  // The trail darkens and thickens towards the body's own colour as the enemy gets trapped.
  Color start = tint;
  // An authored alpha of 0.4 becomes 0.6 at half the wait and 0.8 at the end.
  start.a = _trailTint.a * (1.0f + ratio);
  Color end = tint;
  end.a = 0.0f;
  trail->gradient = Gradient::Between(start, end);
}

void Enemy::Explode() {
  // Comes first because it clears `active`, so later contacts pop no balloon and later steps do
  // nothing.
  StopEnemy();
  HapticHelper::MediumImpact();
  SplashPaint();
  PayCoins();
  object()->SetActive(false);
}

void Enemy::SplashPaint() {
  const Ref<LHPoolManager>& pools = LHPoolManager::instance;
  if (!_bodyRenderer || !pools) return;
  const std::shared_ptr<Material> paint = _bodyRenderer->sharedMaterial();
  const Color color = paint ? paint->color() : kWhite;
  const Vector3 at = transform()->position();
  const float size = transform()->localScale().x;
  if (const Ref<Splat> splat = pools->SpawnSplat(transform(), {at.x, at.y, Splat::kDepth}, Vector3{size}, color)) {
    // Must follow SpawnSplat, which sets the final size that Spread reads. An enemy of scale 1
    // leaves a mark of 0.2.
    splat->Spread();
    if (splat->spriteRenderer && BalloonManager::instance) {
      splat->spriteRenderer->sortingOrder = BalloonManager::instance->GetSplatOrder(true);
    }
  }
  pools->SpawnSplash(at, color);
}

void Enemy::PayCoins() {
  if (!Flags::NUMBEROFMOVE()) return;
  const Ref<CanvasMove> counter = CanvasMove::instance();
  const Ref<GameManager>& manager = GameManager::instance;
  // A finished game pays nothing. A missing manager does not hold the payment back.
  if (!counter || (manager && (manager->isSuccess || manager->isGameOver))) return;
  const int amount = winStarsByEnemy ? winStarsByEnemy->value : 0;
  if (amount <= 0) return;
  const Ref<RewardManager> rewards = RewardManager::instance();
  if (rewards) {
    for (int i = 0; i < amount; ++i) rewards->OnCollectCoin();
  }
  // Stored now, shown as the icons land: the enemy is gone by then.
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->AddArriving(amount, 1.0f);
  // The wallet has been credited by now, so a missing canvas or start point costs only the flying
  // icons.
  if (!rewards || !counter->coinUIStartPos || !counter->canvas) return;
  counter->coinUIStartPos->setPosition(rewards->worldToUISpace(counter->canvas.get(), transform()->position()));
  RewardManager::SpawnUICoins(counter->coinUIStartPos.get(), rewards->coinDestination.get(),
                              counter->rectTransform().get(), {}, true, false, amount, 0.75f);
}

void Enemy::StopEnemy() {
  active = false;
  _savedPosition = transform()->position();
  if (!rigidbody2d) return;
  // Read before it is zeroed, since RestartEnemy gives it back.
  _savedVelocity = rigidbody2d->velocity();
  rigidbody2d->setVelocity(kZero2);
  rigidbody2d->setKinematic(true);
}

void Enemy::RestartEnemy() {
  active = true;
  StartUp();
  // StartUp may have launched it in a random direction, so the saved place and velocity are put
  // back after it, not before.
  transform()->setPosition(_savedPosition);
  if (rigidbody2d) {
    rigidbody2d->setKinematic(false);
    rigidbody2d->setVelocity(_savedVelocity);
  }
  // The time it stood still must not count towards the burst.
  firstCollisionTimer = Time::sinceSceneLoad();
}

void Enemy::PauseEnemy(bool p, bool withFX) {
  pause = p;
  if (killed) return;
  if (p) {
    StopEnemy();
    if (!withFX) return;
    // Frozen, it is a wall that balloons rest against.
    GetOrAddComponent<Wall>();
    if (rigidbody2d) rigidbody2d->setAngularVelocity(0.0f);
    if (LHPoolManager::instance) _currentFreeze = LHPoolManager::instance->SpawnFreeze(transform());
    return;
  }
  // Leaves in a new random direction; the velocity that StopEnemy saved is used only by
  // RestartEnemy.
  StartEnemy();
  if (_currentFreeze) {
    _currentFreeze->ReturnToPool();
    // Dropped once returned, so a later unpause cannot return an effect that may be in use
    // elsewhere.
    _currentFreeze = nullptr;
  }
  // Even when no effect could be shown, the enemy must stop being a wall.
  if (const Ref<Wall> ice = GetComponent<Wall>()) Destroy(ice.get());
}

void Enemy::KillEnemy(bool animated) {
  active = false;
  killed = true;
  // Off at once, so the enemy touches nothing while it shrinks.
  if (circleCollider2D) circleCollider2D->setEnabled(false);
  if (rigidbody2d) rigidbody2d->setKinematic(true);
  if (!animated) {
    object()->SetActive(false);
    return;
  }
  AnimateScale(transform(), 0.1f, 0.25f).Ease(Ease::Linear).OnComplete(this, [this] { object()->SetActive(false); });
}

void Enemy::UpdateColor(Color newColor) {
  if (!circleCollider2D) return;
  for (const Ref<Renderer>& renderer : circleCollider2D->GetAllInChildren<Renderer>(Inactive::Include)) {
    if (renderer.get() == trail.get()) continue;
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    if (!shared) continue;
    // Takes the new colour but keeps each renderer's own alpha. The trail is skipped above because
    // it is coloured by its two ends below.
    renderer->material()->setColor({newColor.r, newColor.g, newColor.b, shared->color().a});
  }
  if (!trail) return;
  trail->setStartColor({newColor.r, newColor.g, newColor.b, trail->startColor().a});
  trail->setEndColor({newColor.r, newColor.g, newColor.b, trail->endColor().a});
  // The new colour becomes the look of a free enemy, from which UpdateStuckGFX blends.
  _trailTint = trail->startColor();
  if (const std::shared_ptr<Material> shared = trail->sharedMaterial()) shared->setColor(kWhite);
}

void Enemy::OnContactBegin(const Contact2D& contact) {
  const int layer = contact.otherLayer();
  if (layer == LayersInt::BALLOON) {
    if (!active) return;
    const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>();
    // Balloons that are no longer inflating, and steel ones, survive the touch.
    if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(this, nullptr);
  } else if (layer == LayersInt::WALL) {
    GlanceOff(contact);
  }
}

void Enemy::GlanceOff(const Contact2D& contact) {
  const Ref<Wall> wall = contact.other->GetInParents<Wall>();
  if (!wall || wall->wallType != WALL_TYPE::SQUARE || contact.points.empty() || !rigidbody2d) return;
  const Vector2 velocity = rigidbody2d->velocity();
  const Vector2 heading = Normalized(velocity);
  const Vector2 normal = contact.points.front().normal;
  const float angle = SignedAngle(normal, heading);
  const float least = minimumBounceAngle();
  // The angle lies between the wall's normal and the heading, so a small one means leaving almost
  // straight out. Anything at or above the least angle stays as physics left it.
  if (std::abs(angle) >= least) return;
  // Straight back and forth between two walls would never end: leave at no less than the least angle.
  const float side = angle < 0.0f ? -1.0f : 1.0f;
  // With a least angle of 15 and a bounce at −5, it leaves between −15 and −20: the same side,
  // only flatter. At exactly 0 it takes the positive side at 15. The speed is kept.
  const float away = side * (least + RandomRange(0.0f, std::abs(angle)));
  rigidbody2d->setVelocity(RotatedBy(normal, away) * Length(velocity));
}

}  // namespace zeppit
