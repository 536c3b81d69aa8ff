/*
 * Shrinks large balloons that have come to rest after a level's last section. OnLevelEndStart must
 * run first, as it sets the flag and fills the list that OnUpdate works through.
 */
#include "gameplay/sections/level_end.h"

#include <cmath>

#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"

namespace zeppit {

REGISTER_TYPE(LevelEnd);

void LevelEnd::Describe(Type<LevelEnd>& type) {
  type.Field("cameraType", &LevelEnd::cameraType)
      .Field("cameraEndPos", &LevelEnd::cameraEndPos)
      .Field("cameraSpeed", &LevelEnd::cameraSpeed);
  type.Operation("OnLevelEndStart", &LevelEnd::OnLevelEndStart).Operation("OnUpdate", &LevelEnd::OnUpdate);
}

void LevelEnd::OnLevelEndStart() {
  levelEndHasStarted = true;
  _balloons.clear();
  if (const Ref<BalloonManager>& manager = BalloonManager::instance) {
    // A snapshot: balloons that appear later are not shrunk.
    for (const Ref<Balloon>& balloon : manager->GetBalloons(true)) _balloons.push_back(balloon);
  }
}

void LevelEnd::OnUpdate(bool gameHasStarted) {
  if (!levelEndHasStarted || !gameHasStarted) return;
  for (const Ref<Balloon>& balloon : _balloons) {
    if (!balloon || balloon->balloonIsScaling || balloon->isMerging || balloon->isInflating) continue;
    const Body2D* body = balloon->rigidbody2D.get();
    if (!body || !body->isDynamic()) continue;
    // Only vertical speed counts as movement. Shrinking stops at scale 1; a balloon at scale 2
    // that stays at rest needs about 693 calls to get there.
    if (balloon->transform()->localScale().x <= 1.0f || std::abs(body->velocity().y) >= 0.1f) continue;
    // A resting balloon gives up a thousandth of its size a frame, so that the pile settles onto the chest.
    balloon->transform()->setLocalScale(balloon->transform()->localScale() * 0.999f);
    // The factor is the reciprocal of 0.999, the scale step just taken.
    balloon->UpdateRadius(1.001001f);
  }
}

void LevelEnd::WhenDestroyed() { _balloons.clear(); }

}  // namespace zeppit
