/*
 * Moves physics bodies along a curve by steering their velocity toward a point a little ahead.
 * InitPath samples the curve and places the started objects; each fixed step then locates, steers
 * and, on an open curve, turns them. The speed's sign is the direction shared by all objects of
 * the path.
 */
#include "gameplay/sections/path.h"

#include <algorithm>
#include <cmath>

#include "gameplay/sections/path_object.h"
#include "geometry/curves/bezier_curve.h"

namespace zeppit {

REGISTER_TYPE(Path);

void Path::Describe(Type<Path>& type) {
  type.Field("bezierCurve", &Path::bezierCurve).Field("speed", &Path::speed).Field("pathObjects", &Path::pathObjects);
  type.Operation("InitPath", &Path::InitPath).Operation("DoFixedUpdate", &Path::DoFixedUpdate);
}

void Path::WhenCreated() {
  if (!bezierCurve) bezierCurve = GetComponent<BezierCurve>();
  _isBezierCurve = static_cast<bool>(bezierCurve);
  if (_isBezierCurve) bezierCurve->Init(true);
  InitPath();
}

void Path::InitPath() {
  if (_isBezierCurve) {
    bezierCurve->UpdateTransformMatrix();
    bezierCurve->Init(true);
  }
  for (const Ref<PathObject>& carried : pathObjects) {
    if (!carried) continue;
    // Gravity would pull the bodies off the curve, so it is off even for objects not yet started.
    if (carried->rigidbody) carried->rigidbody->setGravityScale(0.0f);
    carried->UpdateGFX(speed > 0.0f);
    if (!_isBezierCurve || !carried->active) continue;
    if (const BezierPosPtr nearest = Locate(*carried)) {
      carried->transform()->setPosition(nearest->globalPosition);
      if (carried->rigidbody) carried->rigidbody->setPosition(ToVector2(nearest->globalPosition));
    }
  }
}

// Stores distanceOnCurve as a side effect, which TurnBackAtEnds reads; Steer, which calls this,
// must therefore come first.
BezierPosPtr Path::Locate(PathObject& carried) const {
  const Vector3 at =
      carried.rigidbody ? ToVector3(carried.rigidbody->position()) : WithZ(carried.transform()->position(), 0);
  BezierPosPtr nearest = bezierCurve->GetClosestBezierPoint(at, true, 1.0f);
  if (nearest) carried.distanceOnCurve = nearest->totalDistance;
  return nearest;
}

void Path::DoFixedUpdate(bool /*gameHasStarted*/) {
  if (!_isBezierCurve || pathObjects.empty()) return;
  for (const Ref<PathObject>& carried : std::vector(pathObjects)) {
    if (!carried || !carried->active || !carried->rigidbody) continue;
    Steer(*carried);
    if (!bezierCurve->loop) TurnBackAtEnds(*carried);
  }
  // Those that have fallen off are done with.
  std::erase_if(pathObjects, [](const Ref<PathObject>& carried) {
    // Fall leaves an object inactive with its body released. One still waiting to start is
    // inactive too, but kinematic, and so stays listed.
    return carried && !carried->active && carried->rigidbody && carried->rigidbody->isDynamic();
  });
}

void Path::Steer(PathObject& carried) const {
  const BezierPosPtr nearest = Locate(carried);
  if (!nearest) return;
  const float length = bezierCurve->totalCurveLength;
  float target = nearest->totalDistance + 0.5f * (speed < 0.0f ? -1.0f : 1.0f);
  if (bezierCurve->loop) {
    // On a loop of length 10, going forward from 9.8 aims at 10.3, which wraps to 0.3.
    if (target < 0.0f) target += length;
    if (target > length) target -= length;
  } else {
    target = std::clamp(target, 0.0f, length);
  }
  const BezierPosPtr ahead = bezierCurve->GetBezierPointFastLerpAt(target, true);
  if (!ahead) return;
  Body2D& body = *carried.rigidbody;
  // The gap is about 0.5, so doubling the speed cancels it: at speed 3, 0.5 * 6 gives 3 units a
  // second. Speed 0 brings the body to rest.
  const Vector2 wanted = (ToVector2(ahead->globalPosition) - body.position()) * std::abs(2.0f * speed);
  // Half of the difference is made up in a step of 1/60 second, and all of it from 1/30 second up.
  const float blend = std::clamp(Time::fixedStep() * 0.5f * 60.0f, 0.0f, 1.0f);
  body.setVelocity(body.velocity() + (wanted - body.velocity()) * blend);
}

void Path::TurnBackAtEnds(PathObject& carried) {
  // The whole path turns, but only the object at the end is told.
  if (speed > 0.0f && bezierCurve->totalCurveLength - carried.distanceOnCurve < 0.1f) {
    speed = -std::abs(speed);
    carried.UpdateGFX(false);
  } else if (speed < 0.0f && carried.distanceOnCurve < 0.1f) {
    speed = std::abs(speed);
    carried.UpdateGFX(true);
  }
}

}  // namespace zeppit
