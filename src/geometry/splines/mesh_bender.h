#pragma once

#include <map>

#include "geometry/splines/source_mesh.h"
#include "geometry/splines/spline.h"
#include "platform/physics/physics_3d.h"

namespace zeppit::spline {

/// Bends a mesh along a stretch of a spline or along one piece of it, into the mesh of its object's renderer. It bends
/// again whenever what it follows changes.
class MeshBender : public Component {
 public:
  enum class FillingMode { Once, Repeat, StretchToInterval };

  static void Describe(Type<MeshBender>& type);

  const SourceMesh& Source() const { return source; }
  void setSource(SourceMesh value);
  FillingMode Mode() const { return mode; }
  void setMode(FillingMode value);

  /// From `intervalStart` to `intervalEnd` along the spline; an end of 0 is the spline's end. A bad interval is
  /// std::invalid_argument and keeps the one before.
  void SetInterval(Spline* spline, float intervalStart, float intervalEnd = 0.0f);
  void SetInterval(CubicBezierCurvePtr curve);

  void SetDirty() { isDirty = true; }
  void ComputeIfNeeded();
  void Compute();

  bool isDirty = false;
  std::shared_ptr<Mesh> result;
  bool useSpline = false;
  Ref<Spline> spline;
  float intervalStart = 0.0f;
  float intervalEnd = 0.0f;
  CubicBezierCurvePtr curve;

 private:
  void WhenEnabled() override;
  void EachFrame() override { ComputeIfNeeded(); }
  void WhenDestroyed() override;

  void FillOnce();
  void FillRepeat();
  void FillStretch();
  std::optional<CurveSample> SampleFor(float d, bool wrapAlways);
  void Release();

  std::map<float, CurveSample> sampleCache;
  SourceMesh source;
  FillingMode mode = FillingMode::Once;
  std::vector<MeshVertex> bentVertices;
  Subscription curveWatch_ = Subscription::None;
};

/// The collider of one piece of a filled spline.
class SplinePieceColliderContainer : public Component {
 public:
  static void Describe(Type<SplinePieceColliderContainer>& type);

  const std::shared_ptr<Mesh>& sharedMesh() const;
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  bool convex() const;
  void setConvex(bool value);
  bool isTrigger() const;
  void setIsTrigger(bool value);
  const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<PhysicsMaterial> material);

  /// The piece's index.
  int id = 0;
  Ref<MeshCollider> meshCollider;

 private:
  MeshCollider& Collider() const;
};

}  // namespace zeppit::spline
