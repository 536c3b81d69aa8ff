#include "gameplay/locks/rope_tube.h"

#include <algorithm>
#include <cmath>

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
/// Half the width of the stack of sections, walls included, in the tube's own units. A balloon or ball thrown out
/// past it by a crush can never come back, so the room does not wait for it.
constexpr float kStackHalfWidth = 4.2f;

}  // namespace

bool RopeTube::IsInStack(const Balloon& balloon) const {
  const float halfWidth = kStackHalfWidth * std::abs(transform()->worldScale().x);
  return std::abs(balloon.position().x - transform()->position().x) <= halfWidth;
}

REGISTER_TYPE(RopeTube);

void RopeTube::Describe(Type<RopeTube>& type) {
  type.Base<RopeBase>();
  type.Field("endingStarted", &RopeTube::endingStarted).Field("isSuccess", &RopeTube::isSuccess);
}

void RopeTube::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !endingStarted || isSuccess) return;
  if (!_lastBalloonhasPassed) {
    // A balloon that has come to rest short of the tube, wedged somewhere, will not reach it; the settling below still
    // waits for it to stay at rest.
    const auto onItsWay = [this](const Ref<Balloon>& balloon) {
      if (!balloon || !IsInStack(*balloon)) return false;
      if (balloon->balloonIsFlattening || balloon->isInflating || !balloon->rigidbody2D) return true;
      return SquaredLength(balloon->rigidbody2D->velocity()) > kSettledSpeedSquared;
    };
    if (BalloonManager::instance && std::ranges::any_of(BalloonManager::instance->GetBalloons(), onItsWay)) return;
    _lastBalloonhasPassed = true;
  }
  if (Time::frame() % kFramesBetweenChecks != 0) return;

  const float now = Time::sinceSceneLoad();
  std::vector<Ref<Balloon>> balls;
  for (const Ref<Balloon>& ball : FindComponents<Balloon>()) {
    if (IsInStack(*ball)) balls.push_back(ball);
  }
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
