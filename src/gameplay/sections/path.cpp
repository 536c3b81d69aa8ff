#include "gameplay/sections/path.h"

#include "gameplay/sections/path_object.h"
#include "geometry/curves/bezier_curve.h"

namespace zeppit {
namespace {

/// How far ahead of an object, along the curve, it is pulled; and how near an end of an open curve it turns back.
constexpr float kLookAhead = 0.5f;
constexpr float kTurnBack = 0.1f;

}  // namespace

REGISTER_TYPE(Path);

void Path::Describe(Type<Path>& type) {
  type.Field("bezierCurve", &Path::bezierCurve).Field("speed", &Path::speed).Field("pathObjects", &Path::pathObjects);
  type.Operation("InitPath", &Path::InitPath).Operation("DoFixedUpdate", &Path::DoFixedUpdate);
}

void Path::WhenCreated() {
  if (!bezierCurve) bezierCurve = GetComponent<BezierCurve>();
  _isBezierCurve = static_cast<bool>(bezierCurve);
  InitPath();
}

void Path::InitPath() {
  if (_isBezierCurve) bezierCurve->Init(true);
  for (const Ref<PathObject>& carried : pathObjects) {
    if (!carried) continue;
    if (carried->rigidbody) carried->rigidbody->setGravityScale(0.0f);
    carried->UpdateGFX(speed > 0);
    if (_isBezierCurve && carried->active) {
      if (const BezierPosPtr nearest = Locate(*carried)) carried->transform()->setPosition(nearest->globalPosition);
    }
  }
}

BezierPosPtr Path::Locate(PathObject& carried) const {
  const Vector2 at = carried.rigidbody ? carried.rigidbody->position() : Vector2(carried.transform()->position());
  BezierPosPtr nearest = bezierCurve->GetClosestBezierPoint({at.x, at.y, 0}, true, 1.0f);
  if (nearest) carried.distanceOnCurve = nearest->totalDistance;
  return nearest;
}

void Path::DoFixedUpdate(bool gameHasStarted) {
  if (!_isBezierCurve || pathObjects.empty()) return;
  for (const Ref<PathObject>& carried : pathObjects) {
    if (!carried || !carried->active || !carried->rigidbody) continue;
    Steer(*carried);
    if (!bezierCurve->loop) TurnBackAtEnds(*carried);
  }
  std::erase_if(pathObjects, [](const Ref<PathObject>& carried) {
    return carried && !carried->active && carried->rigidbody && carried->rigidbody->isDynamic();
  });
}

void Path::Steer(PathObject& carried) const {
  const BezierPosPtr nearest = Locate(carried);
  if (!nearest) return;
  const float length = bezierCurve->totalCurveLength;
  float target = nearest->totalDistance + kLookAhead * (speed >= 0 ? 1.0f : -1.0f);
  if (bezierCurve->loop) {
    if (target < 0) target += length;
    if (target > length) target -= length;
  } else {
    target = std::clamp(target, 0.0f, length);
  }
  const BezierPosPtr ahead = bezierCurve->GetBezierPointFastLerpAt(target, true);
  if (!ahead) return;
  Body2D& body = *carried.rigidbody;
  const Vector2 wanted = (Vector2(ahead->globalPosition) - body.position()) * std::abs(2.0f * speed);
  const float k = Clamp01(Time::fixedStep() * 0.5f * 60.0f);
  body.setVelocity(body.velocity() + (wanted - body.velocity()) * k);
}

void Path::TurnBackAtEnds(PathObject& carried) {
  // The new direction holds for the objects handled after this one, but only this one is told.
  if (speed > 0 && bezierCurve->totalCurveLength - carried.distanceOnCurve < kTurnBack) {
    speed = -std::abs(speed);
    carried.UpdateGFX(false);
  } else if (speed < 0 && carried.distanceOnCurve < kTurnBack) {
    speed = std::abs(speed);
    carried.UpdateGFX(true);
  }
}

}  // namespace zeppit
