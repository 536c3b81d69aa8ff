#include "gameplay/locks/rope_tube.h"

#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/physics/body_2d.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

/// Balls slower than the root of this, in units a second, count as settled.
constexpr float kSettledSpeedSquared = 0.5f;
/// Seconds that every ball must have been settled.
constexpr float kSettleTime = 5.0f;
constexpr int kFramesBetweenChecks = 10;

}  // namespace

REGISTER_TYPE(RopeTube);

void RopeTube::Describe(Type<RopeTube>& type) {
  type.Base<RopeBase>();
  type.Field("endingStarted", &RopeTube::endingStarted).Field("isSuccess", &RopeTube::isSuccess);
}

void RopeTube::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !endingStarted || isSuccess) return;
  if (!_lastBalloonhasPassed) {
    if (BalloonManager::instance && !BalloonManager::instance->GetBalloons().empty()) return;
    _lastBalloonhasPassed = true;
  }
  if (Time::frame() % kFramesBetweenChecks != 0) return;

  const float now = Time::sinceSceneLoad();
  const std::vector<Ref<Balloon>> balls = FindComponents<Balloon>();
  if (balls.empty()) {
    _lastBalloonhasPassed = false;
    if (GameManager::instance) GameManager::instance->OnSuccess();
    isSuccess = true;
    _timerAtEnd = now + kSettleTime;
    return;
  }
  for (const Ref<Balloon>& ball : balls) {
    if (ball->rigidbody2D && SquaredLength(ball->rigidbody2D->velocity()) > kSettledSpeedSquared)
      _timerAtEnd = now + kSettleTime;
  }
  if (now > _timerAtEnd) {
    if (GameManager::instance) GameManager::instance->OnSuccess();
    isSuccess = true;
  }
}

void RopeTube::BreakRope() {
  if (!Open()) return;
  object()->SetActive(false);
}

void RopeTube::ChangeMaterial(const std::shared_ptr<Material>& material) {
  if (const Ref<MeshRenderer> renderer = GetInChildren<MeshRenderer>()) renderer->setSharedMaterial(material);
}

}  // namespace zeppit
