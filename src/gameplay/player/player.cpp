/*
 * Carries an object along its level's bezier path by distance travelled, and wins the level at the
 * finish distance or on touching an arrival volume. The finger does not move anything directly:
 * `OnMove` shifts the target `playerPos`, and `OnUpdate` eases `child` toward it in local space
 * while the parent follows the path. `OnStart` has to run before the first update, because it
 * finds the level and sets the finish distance. With that distance still 0, the first update would
 * count as an arrival.
 */
#include "gameplay/player/player.h"

#include <algorithm>

#include "framework/base/layers.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/portion.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/routines/clock.h"

namespace zeppit {
namespace {

float PerFrame(float rate) { return rate * 60.0f * Time::delta(); }

}  // namespace

REGISTER_TYPE(PlayerBase);
REGISTER_TYPE(Player);

void PlayerConfig::Describe(Type<PlayerConfig>& type) {
  type.Field("swipeRatio", &PlayerConfig::swipeRatio)
      .Field("forwardSpeed", &PlayerConfig::forwardSpeed)
      .Field("maxLateralSpeed", &PlayerConfig::maxLateralSpeed)
      .Field("rotationLerp", &PlayerConfig::rotationLerp)
      .Field("positionLerp", &PlayerConfig::positionLerp)
      .Field("lateralLimits", &PlayerConfig::lateralLimits);
}

void PlayerBase::Describe(Type<PlayerBase>& type) {
  type.Base<LHBehaviour>()
      .Field("playerConfig", &PlayerBase::playerConfig)
      .Field("child", &PlayerBase::child)
      .Field("level", &PlayerBase::level);
  type.Operation("OnStart", &PlayerBase::OnStart)
      .Operation("OnUpdate", &PlayerBase::OnUpdate)
      .Operation("StopPlayer", &PlayerBase::StopPlayer);
}

void PlayerBase::OnCreated() { cam = Camera::main(); }

void PlayerBase::OnStart() {
  if (!level) level = FindComponent<Level>();
  Init(level);
  if (!cam) return;
  const Vector3 here = transform()->position();
  // Projects two points one world unit apart to find how many pixels a unit covers at the player's
  // depth. Zero is replaced by 1 because `OnMove` divides by it.
  const float coef = cam->WorldToScreenPoint(here + cam->transform()->right()).x - cam->WorldToScreenPoint(here).x;
  screenToWorldCoef = coef != 0 ? coef : 1;
}

void PlayerBase::Init(Level* currentLevel) {
  if (!currentLevel) return;
  level = currentLevel;
  bezierPos = level->GetBezierPosAt(bezierDistance, currentBezierIndex);
  const float lastPiece =
      level->portionList.empty() || !level->portionList.back() ? 0 : level->portionList.back()->curveLength;
  // The finish is the start of the last portion: a level 100 long whose last curve is 20 ends at
  // 80. Without a last portion, the whole length counts.
  bezierFinishDistance = level->realLevelLength - lastPiece;
}

void PlayerBase::OnUpdate(bool gameHasStarted) {
  // It rides its section's path, so without one it stands still.
  if (!gameHasStarted || !level) return;
  bezierDistance += playerConfig.forwardSpeed * Time::delta() * 60.0f;
  if (bezierDistance >= bezierFinishDistance) {
    bezierDistance = bezierFinishDistance;
    if (GameManager::instance) GameManager::instance->OnSuccess();
  }
  bezierPos = level->GetBezierPosAt(bezierDistance, currentBezierIndex);
  const float k = std::clamp(PerFrame(playerConfig.positionLerp), 0.0f, 1.0f);
  if (bezierPos) {
    const float turn = std::min(1.0f, PerFrame(playerConfig.rotationLerp));
    transform()->setRotation(Slerp(transform()->rotation(), bezierPos->globalRotation, turn));
    const Vector3 here = transform()->position();
    transform()->setPosition(here + (bezierPos->globalPosition - here) * k);
  }
  if (child) {
    Vector3 local = child->localPosition();
    // The blend is worked out first and then capped. With a gap of 4 and `k` at 0.5 the step would
    // be 2, and a `maxLateralSpeed` of 1 cuts it to 1.
    const float step = (playerPos.x - local.x) * k;
    local.x += std::clamp(step, -playerConfig.maxLateralSpeed, playerConfig.maxLateralSpeed);
    local.y += (playerPos.y - local.y) * k;
    local.z += (playerPos.z - local.z) * k;
    child->setLocalPosition(local);
  }
  if (GameManager::instance && bezierFinishDistance > 0) {
    GameManager::instance->ForceProgression(bezierDistance / bezierFinishDistance);
  }
}

void PlayerBase::OnVolumeEntered(Collider3D* other) {
  if (!other || other->object()->layer() != LayersInt::CUBE_ARRIVAL) return;
  if (GameManager::instance) GameManager::instance->OnSuccess();
  StopPlayer(true);
}

void PlayerBase::OnMove(Vector2 v) {
  // At 100 pixels a unit, a drag of 200 pixels with a ratio of 1.5 moves the target 3 units.
  playerPos.x += v.x / screenToWorldCoef * playerConfig.swipeRatio;
  // Clamping the target itself means that a drag past the edge is not stored up, so turning back
  // takes effect at once.
  playerPos.x = std::clamp(playerPos.x, playerConfig.lateralLimits.left, playerConfig.lateralLimits.right);
}

void Player::Describe(Type<Player>& type) {
  type.Base<PlayerBase>()
      .Field("playerMaterial", &Player::playerMaterial)
      .Field("moveCameraHorizontally", &Player::moveCameraHorizontally);
}

void Player::OnCreated() {
  cam = Camera::main();
  // Copied so that changes to this player's material leave the one it was given untouched.
  if (playerMaterial) playerMaterial = std::make_shared<Material>(*playerMaterial);
  if (cam) _cameraPos = cam->transform()->localPosition();
}

void Player::OnStart() {
  // The base goes first, so the pixel scale is set before a touch can reach `OnMove`.
  PlayerBase::OnStart();
  SubscribeTouchInput();
}

void Player::SubscribeTouchInput() {
  // Dropping any earlier subscription first keeps a repeated call from handling the same touch
  // twice.
  UnsubscribeTouchInput();
  Touch::held().Subscribe(this, &Player::OnFingerDown);
  Touch::up().Subscribe(this, &Player::OnFingerUp);
}

void Player::UnsubscribeTouchInput() {
  Touch::held().Unsubscribe(this);
  Touch::up().Unsubscribe(this);
}

void Player::OnFingerDown(const Gesture& gesture) {
  onTouchDown = true;
  OnMove(gesture.delta);
}

void Player::OnUpdate(bool gameHasStarted) {
  PlayerBase::OnUpdate(gameHasStarted);
  if (!moveCameraHorizontally || !cam || !child) return;
  const float x = std::clamp(_cameraPos.x + (child->localPosition().x - _cameraPos.x) * Time::delta() * 1.5f,
                             _lateralCameraLimits.left, _lateralCameraLimits.right);
  cam->transform()->setLocalPosition({x, _cameraPos.y, _cameraPos.z});
}

}  // namespace zeppit
