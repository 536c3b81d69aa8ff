/*
 * Checks the small helpers for points, contours, transforms and joints on figures that can be
 * worked out by hand. The point and contour helpers are plain functions of their arguments, while
 * the transform and joint helpers change spawned objects, which are then read back. Degenerate
 * input, such as a segment of no length, has a defined result.
 */
#include "geometry/curves/geometry_utilities.h"

#include "platform/physics/physics_3d.h"
#include "support/near.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using GeometryUtilities = RuntimeTest;

TEST_F(GeometryUtilities, ClampsPointsToSegments) {
  const std::tuple<Vector3, Vector3, Vector3, Vector3> cases[] = {
      {{5, 1, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}},
      {{2, 3, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 0}},
      {{-1, -1, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}},
      {{3, 3, 3}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
  };
  for (const auto& [point, start, end, nearest] : cases) {
    EXPECT_TRUE(IsNear(VectorUtil::ClampPoint(point, start, end), nearest)) << point.x;
  }
  // Unlike ClampPoint, this projects onto the endless line, so x stays 6 though the segment ends
  // at 4.
  EXPECT_TRUE(IsNear(VectorUtil::ProjectPoint({6, 2, 0}, kZero, {4, 0, 0}), {6, 0, 0}));
  EXPECT_EQ(VectorUtil::ClampProjection({1, 1, 0}, {2, 2, 0}, {2, 2, 0}), Vector3(2, 2, 0));
}

TEST_F(GeometryUtilities, TestsContoursAndCrossings) {
  const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(MathUtils::IsPointInsideCountour(square, {1, 1}));
  EXPECT_FALSE(MathUtils::IsPointInsideCountour(square, {3, 1}));
  // Two points enclose nothing, even for a point halfway between them.
  EXPECT_FALSE(MathUtils::IsPointInsideCountour(std::vector<Vector2>{{0, 0}, {2, 2}}, {1, 1}));

  EXPECT_FALSE(MathUtils::LineSegmentsIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}));
  EXPECT_EQ(MathUtils::LineSegmentsIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), Vector2(1, 1));
  // Touching at a shared end counts as crossing.
  EXPECT_EQ(MathUtils::LineSegmentsIntersection({0, 0}, {2, 0}, {2, 0}, {2, 3}), Vector2(2, 0));
  // The endless lines would meet at (2, 0), but the first segment stops at x 1.
  EXPECT_FALSE(MathUtils::LineSegmentsIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}));
  EXPECT_EQ(GameUtils::Map(5, 0, 10, 100, 200), 150.0f);
}

TEST_F(GeometryUtilities, KeepsChildrenInPlaceWhileTheParentChanges) {
  Ref<SceneObject> parent = Spawn("{name: Parent, scale: 4, children: [{name: Child, position: [1, 0, 0]}]}");
  Transform& child = *parent->transform()->child(0);
  const Vector3 before = child.position();
  TransformUtils::SetTRSUpdateChilds(*parent->transform(), {3, 1, 0}, Euler(0, 0, 30), {2, 2, 2});
  EXPECT_TRUE(IsNear(child.position(), before));
  // The parent's scale drops from 4 to 2, so the child's local scale has to double for its world
  // scale to stay 4.
  EXPECT_TRUE(IsNear(child.worldScale(), {4, 4, 4}, 1e-3f));

  Ref<SceneObject> scaled = Spawn("{name: Scaled, scale: 4, children: [{name: Inner}]}");
  Transform& inner = *scaled->transform()->child(0);
  TransformUtils::SetWorldScale(inner, {2, 2, 2});
  // The wanted world scale is divided by the parent's: 2 / 4 = 0.5.
  EXPECT_TRUE(IsNear(inner.localScale(), {0.5f, 0.5f, 0.5f}));
}

TEST_F(GeometryUtilities, BalancesJointsByTheirBodiesMasses) {
  Ref<SceneObject> chain = Spawn(
      "{name: Anchor, components: [{Body3D: {mass: 1}}], children: [{name: Link, components: [{Body3D: {mass: 2}}, "
      "Joint3D]}]}");
  Joint3D& joint = *chain->transform()->child(0)->GetComponent<Joint3D>();
  joint.connectedBody = chain->GetComponent<Body3D>();
  joint.connectedMassScale = 3.0f;
  NormalizeMass::Apply(*chain->transform());
  // The connected body's mass over the joint's own: 1 / 2. The other scale goes back to 1,
  // whatever it was before.
  EXPECT_EQ(joint.massScale, 0.5f);
  EXPECT_EQ(joint.connectedMassScale, 1.0f);
}

}  // namespace
}  // namespace zeppit
