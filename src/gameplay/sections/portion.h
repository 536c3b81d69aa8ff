#pragma once

#include <memory>
#include <vector>

#include "geometry/curves/bezier_pos.h"
#include "platform/runtime.h"

namespace platform {
class Material;
}  // namespace platform

namespace zeppit {
namespace spline {
class MeshAlongSplineV2;
}  // namespace spline

class BezierCurve;
class Level;

/// One piece of a section's ground: a curve, the things laid along it, and perhaps coins.
class Portion : public Component {
 public:
  static void Describe(Type<Portion>& type);

  /// Measures the curve at samples `precision` apart. An opponent's copy loses its coins and moves into its lane.
  void Init(bool isPlayer, float precision, float groundScale, int numberOfOpponents, float xOffset,
            const std::shared_ptr<Material>& playerMaterial, Level* level);
  BezierPosPtr GetCurvePositionAt(float distance) const;
  bool HaveCoins() const;
  void DestroyCoins();
  /// Forgets what `Init` worked out.
  void DestroyPortion();
  void SetOffset(Vector3 offset) { _offset = offset; }

  /// May be empty; both lengths are then 0.
  Ref<BezierCurve> bezierPath;
  /// The curve's length in the world, and in its own units.
  float curveLength = 0.0f;
  float realCurveLength = 0.0f;
  /// Where it meets the piece before, and where and in which direction the next one goes on.
  Ref<Transform> startPos;
  Ref<Transform> endPos;
  Ref<Level> currentLevel;

 private:
  void MeasureCurve(float precision);
  void ShiftLane(float xOffset);
  /// Gives the ground strips the shared looks and width, swaps in the round or lane ground, and builds every strip.
  void BuildGroundStrips(bool isPlayer, float groundScale, int numberOfOpponents);
  /// An opponent's strip becomes a bare lane with a copy beside it that carries the rails.
  void BuildRails(spline::MeshAlongSplineV2& strip);
  /// Gives the rails the shared meshes and materials that replace theirs, and bends them anew.
  void SwapBentMeshes();
  /// Moves what stands along the curve out with the wider ground.
  void WidenObjectsAlongCurve(float groundScale);

  std::vector<BezierPosPtr> _bezierPoints;
  /// Added to the objects along the curve when the ground is widened or narrowed.
  Vector3 _offset = kZero;
};

}  // namespace zeppit
