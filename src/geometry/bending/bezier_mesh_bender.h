#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/records.h"
#include "geometry/bending/lateral_vector.h"
#include "geometry/bending/source_mesh.h"
#include "geometry/curves/bezier_curve.h"
#include "platform/render/material.h"

namespace platform {
class MeshRenderer;
}

namespace zeppit {

/// Repeats a mesh along stretches of a curve and bends each copy onto it: the mesh's x runs along the curve, its y
/// and z across. Rails, walls and strips of the levels are made so.
///
/// ```yaml
/// - BezierCurve: {path: [[0, 0], [4, 0], [4, 3]]}
/// - BezierMeshBender: {mesh: rails/Plank, material: materials/Rail, fillingMode: StartToEnd, layerToAdd: Wall}
/// ```
class BezierMeshBender : public Component {
 public:
  enum class FillingMode { nTimes, Interval, StartToEnd };

  static void Describe(Type<BezierMeshBender>& type);

  /// Builds every interval, and gives the first interval's object; none without a mesh or a curve.
  Ref<SceneObject> CreateMesh();
  Ref<SceneObject> CreateMesh(const std::string& name, std::shared_ptr<Mesh> newMesh);
  /// Removes what was built.
  void DestroyMesh();
  /// A new object under `parent` at its origin, with these types of component.
  static Ref<SceneObject> Create(const std::string& name, Transform* parent,
                                 const std::vector<std::string>& components);
  /// Fills `interval` into one mesh, or into copies under `go`.
  void Compute(Mesh* target, SceneObject& go);

  const SourceMesh& Source() const { return source; }
  void setSource(SourceMesh value) {
    if (!(value == source)) source = std::move(value);
  }
  FillingMode Mode() const { return mode; }
  void setMode(FillingMode value) { mode = value; }
  /// Whether `nTimes` is worth showing to whoever lays out the level.
  bool CheckRepeatCount() const { return fillingMode == FillingMode::nTimes; }

  Ref<BezierCurve> bezierCurve;
  bool createMeshAtStart = true;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Vector3 scale = kOne;
  Vector3 rotate = kZero;  ///< Euler degrees.
  FillingMode fillingMode = FillingMode::Interval;
  int nTimes = 1;
  /// The copies fill their interval exactly.
  bool doStretch = true;
  /// One mesh for each interval, in place of an object for each copy.
  bool mergeMeshes = true;
  /// Taken in turn by the copies that are not merged.
  std::vector<std::shared_ptr<Material>> materials;
  bool lastMergeMeshes = false;
  bool addMeshCollider = true;
  bool lastAddMeshCollider = false;
  bool convexCollider = false;
  bool triggerCollider = false;
  SingleLayer layerToAdd;
  LateralVector interval;
  std::vector<LateralVector> intervals;
  int lastIntervals = 0;
  std::vector<Ref<SceneObject>> newMeshGOList;
  std::vector<std::shared_ptr<Mesh>> newMeshList;
  std::string meshName = "newMesh";
  bool receiveShadows = true;
  bool castShadows = true;

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override { DestroyMesh(); }

  /// How many copies, how much each is stretched, and the interval brought onto the curve.
  std::pair<int, float> Layout(bool stretch, bool repeatToEnd, int repetitionCount);
  void MapCopy(float offset, float stretch, std::vector<Vector3>& outPositions, std::vector<Vector3>& outNormals);
  void FillRepeatMerged(Mesh* target, bool stretch, bool repeatToEnd, int repetitionCount);
  void FillRepeatSeparate(SceneObject& go, bool stretch, bool repeatToEnd, int repetitionCount);
  void Dress(MeshRenderer& renderer, std::shared_ptr<Material> chosen) const;

  std::map<float, BezierPosPtr> bezierPosCache;
  SourceMesh source;
  FillingMode mode = FillingMode::nTimes;
};

}  // namespace zeppit
