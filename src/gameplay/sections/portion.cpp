#include "gameplay/sections/portion.h"

#include "gameplay/sections/level.h"
#include "geometry/curves/bezier_curve.h"
#include "platform/render/renderer.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {

REGISTER_TYPE(Portion);

void Portion::Describe(Type<Portion>& type) {
  type.Field("bezierPath", &Portion::bezierPath)
      .Field("startPos", &Portion::startPos)
      .Field("endPos", &Portion::endPos)
      .Field("currentLevel", &Portion::currentLevel);
}

void Portion::Init(bool isPlayer, float precision, float groundScale, int numberOfOpponents, float xOffset,
                   const std::shared_ptr<Material>& /*playerMaterial*/, Level* level) {
  currentLevel = level;
  MeasureCurve(precision);
  if (!isPlayer) DestroyCoins();
  if (numberOfOpponents >= 1) ShiftLane(xOffset);
}

void Portion::MeasureCurve(float precision) {
  _bezierPoints.clear();
  curveLength = 0.0f;
  realCurveLength = 0.0f;
  // A piece without a curve is ground of no length.
  if (!bezierPath) return;
  bezierPath->Init(false);
  realCurveLength = bezierPath->totalCurveLength;
  _bezierPoints = bezierPath->CurveExtract({precision}, true, true);
  const Matrix4& toWorld = bezierPath->localToWorldMatrix;
  for (size_t i = 1; i < _bezierPoints.size(); ++i) {
    const Vector3 a = Vector3(toWorld * Vector4(_bezierPoints[i - 1]->position, 1.0f));
    const Vector3 b = Vector3(toWorld * Vector4(_bezierPoints[i]->position, 1.0f));
    curveLength += Distance(a, b);
  }
}

void Portion::ShiftLane(float xOffset) {
  const float scale = transform()->worldScale().x;
  if (scale == 0.0f) return;
  const Vector3 shift{xOffset / scale, 0.0f, 0.0f};
  for (const Ref<Transform>& child : transform()->children()) {
    if (!child->object()->activeSelf()) continue;
    // Curves and whatever is drawn move into the lane; empty markers stay where the pieces meet.
    if (child->GetInChildren<BezierCurve>() || child->GetInChildren<Renderer>()) {
      child->setLocalPosition(child->localPosition() + shift);
    }
  }
}

BezierPosPtr Portion::GetCurvePositionAt(float distance) const {
  return bezierPath ? bezierPath->GetBezierPointAt(distance) : nullptr;
}

bool Portion::HaveCoins() const { return static_cast<bool>(GetInChildren<NewCoin3D>()); }

void Portion::DestroyCoins() {
  for (const Ref<NewCoin3D>& coin : GetAllInChildren<NewCoin3D>()) Destroy(coin->object());
}

void Portion::DestroyPortion() {
  _bezierPoints.clear();
  curveLength = 0.0f;
}

}  // namespace zeppit
