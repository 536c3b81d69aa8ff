/*
 * Prepares one piece of ground for play: it measures the curve, moves the piece into its lane,
 * then rebuilds the strips, the bent meshes and the objects placed along the curve. `Init` runs
 * these steps in a fixed order and works on what is active in the hierarchy below the component.
 * The shared `GlobalVariables` supply the replacement meshes, materials and scales; without them
 * the strips are still built as they stand. `DestroyPortion` takes the strips' generated objects
 * away again but leaves the piece's own object alive.
 */
#include "gameplay/sections/portion.h"

#include "framework/base/layers.h"
#include "framework/flags/global_variables.h"
#include "gameplay/sections/level.h"
#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/prefab_along_curve.h"
#include "geometry/splines/mesh_along_spline.h"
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

// `scale` is 2 for a `groundScale` of 1 with one opponent, and stays 1 without opponents. In a
// race the player's piece is shifted by `xOffset` just as the others are. `SetOffset` has to come
// first, because the offset is read during the last step.
void Portion::Init(bool isPlayer, float precision, float groundScale, int numberOfOpponents, float xOffset,
                   const std::shared_ptr<Material>& /*playerMaterial*/, Level* level) {
  currentLevel = level;
  MeasureCurve(precision);
  // Opponents race on ground twice as wide.
  const float scale = numberOfOpponents > 0 ? 2.0f * groundScale : groundScale;
  if (!isPlayer) DestroyCoins();
  if (numberOfOpponents >= 1) ShiftLane(xOffset);
  BuildGroundStrips(isPlayer, scale, numberOfOpponents);
  SwapBentMeshes();
  WidenObjectsAlongCurve(scale);
}

namespace {

/// The same template's entry in `replacements`, counting round.
void Replace(Ref<SceneObject>& entry, const std::vector<Ref<SceneObject>>& originals,
             const std::vector<Ref<SceneObject>>& replacements) {
  // An entry that is not among the originals stays as it is, and so does every entry when there
  // are no replacements. With two replacements the third original, at index 2, gets 2 % 2 = 0, the
  // first one.
  const auto found = std::ranges::find(originals, entry);
  if (found == originals.end() || replacements.empty()) return;
  entry = replacements[static_cast<size_t>(found - originals.begin()) % replacements.size()];
}

std::vector<Ref<spline::MeshAlongSplineV2>> ActiveStrips(const Component& root) {
  std::vector<Ref<spline::MeshAlongSplineV2>> strips = root.GetAllInChildren<spline::MeshAlongSplineV2>();
  // A strip below an inactive parent is dropped too, since the whole hierarchy counts and not just
  // the strip's own flag.
  std::erase_if(strips, [](const Ref<spline::MeshAlongSplineV2>& strip) {
    return !strip || !strip->object()->activeInHierarchy();
  });
  return strips;
}

}  // namespace

void Portion::BuildGroundStrips(bool isPlayer, float groundScale, int numberOfOpponents) {
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  const float widening = std::abs(groundScale - 1.0f);
  // All the ground of one piece shares one list, so a tint reaches every strip at once.
  const std::vector<std::shared_ptr<Material>> looks =
      globals ? std::vector{globals->ground1Mat, globals->ground2Mat} : std::vector<std::shared_ptr<Material>>{};
  // The list is complete before the loop starts, so the copies that `BuildRails` adds are not
  // visited here; it builds them itself.
  for (const Ref<spline::MeshAlongSplineV2>& strip : ActiveStrips(*this)) {
    if (globals && strip->layerForColliders == LayersInt::GROUND) {
      strip->materialList = looks;
      strip->scale.x = globals->groundStripesScale;
      if (widening > 0.01f) strip->scale.z *= groundScale;
      const bool rounded = globals->useRoundedGround && globals->useRoundedGround->value;
      // Round ground is for pieces without opponents; in a race the lane and rail meshes are used
      // instead.
      if (numberOfOpponents <= 0 && rounded) {
        for (Ref<SceneObject>& entry : strip->meshPrefab) {
          Replace(entry, globals->currentGroundPrefabs, globals->newGroundPrefabs);
          Replace(entry, globals->currentCylinderGroundPrefabs, globals->newCylinderGroundPrefabs);
        }
      } else if (numberOfOpponents >= 1 && isPlayer) {
        const auto& ground = globals->currentGroundPrefabs;
        // A lane is a strip whose first mesh is one of the first two current ground prefabs. `min`
        // keeps the search inside a list shorter than two.
        const bool lane =
            !strip->meshPrefab.empty() &&
            std::ranges::find(ground.begin(), ground.begin() + std::min<size_t>(2, ground.size()),
                              strip->meshPrefab.front()) != ground.begin() + std::min<size_t>(2, ground.size());
        if (lane) {
          BuildRails(*strip);
        } else if (Transform* parent = strip->transform()->parent()) {
          parent->setLocalScale({2.0f, 1.0f, 1.0f});
        }
      } else if (numberOfOpponents >= 1) {
        // In a race the player's piece alone keeps its ground strips. The `continue` keeps a strip
        // that is being destroyed from being built.
        Destroy(strip->object());
        continue;
      }
    }
    strip->FastInit(true);
  }
}

void Portion::BuildRails(spline::MeshAlongSplineV2& strip) {
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  strip.meshPrefab = globals->oneOpponentGroundPrefabs;
  strip.prefabMode = spline::PREFAB_MODE::STARTEND;
  strip.convexColliders = false;
  // The rails go on a copy of the strip's parent, placed beside it, so both a parent and a
  // grandparent are needed. Without them the lane is still built by the caller, only without
  // rails.
  Transform* holder = strip.transform()->parent();
  if (!holder || !holder->parent()) return;
  const Ref<Transform> copy = Instantiate(holder->object(), holder->parent())->transform();
  const Ref<spline::MeshAlongSplineV2> rails = copy->GetInChildren<spline::MeshAlongSplineV2>();
  if (!rails) return;
  rails->meshPrefab = globals->groundRailsPrefabs;
  if (Transform* railsHolder = rails->transform()->parent()) {
    railsHolder->setLocalPosition(holder->localPosition());
    railsHolder->setLocalRotation(holder->localRotation());
    railsHolder->setLocalScale(holder->localScale());
  }
  rails->prefabMode = spline::PREFAB_MODE::STARTEND;
  // The copy took over the ground's material list and widened scale from the strip, so both are
  // replaced here.
  rails->materialList.clear();
  rails->convexColliders = true;
  rails->castShadows = false;
  rails->receiveShadows = true;
  rails->scale = globals->groundRailsScale;
  rails->FastInit(true);
}

void Portion::SwapBentMeshes() {
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  if (!globals || !globals->swapMeshes) return;
  for (const Ref<BezierMeshBender>& bender : GetAllInChildren<BezierMeshBender>()) {
    if (!bender->object()->activeInHierarchy()) continue;
    for (const MeshSwap& swap : globals->meshesToSwap) {
      // Matching goes by layer, and several entries can apply to one bender in list order.
      // Materials change on a layer match alone; the mesh and scale change only if the bender
      // still uses the entry's original mesh. A scale of 2 with a ratio of 0.5 becomes 1.
      if (bender->layerToAdd.value() != swap.originalLayer.value()) continue;
      if (!swap.newMaterials.empty()) {
        bender->materials = swap.newMaterials;
        bender->material = swap.newMaterials.front();
      }
      if (bender->mesh == swap.originalMesh) {
        bender->mesh = swap.newMesh;
        bender->scale *= swap.scaleRatio;
      }
      bender->CreateMesh();
    }
  }
}

void Portion::WidenObjectsAlongCurve(float groundScale) {
  if (std::abs(groundScale - 1.0f) <= 0.01f) return;
  for (const Ref<PrefabAlongCurve>& placed : GetAllInChildren<PrefabAlongCurve>()) {
    if (!placed->object()->activeInHierarchy()) continue;
    // An object 3 to the side stands at 6 on ground twice as wide. The position along the curve is
    // worked out again from that, and `_offset` is added to the result.
    placed->deltaXPosition *= groundScale;
    placed->UpdatePrefabPosition(1.0f);
    placed->transform()->setLocalPosition(placed->transform()->localPosition() + _offset);
  }
}

void Portion::MeasureCurve(float precision) {
  // Starting from zero lets `Init` run again without adding the new length to the old one.
  _bezierPoints.clear();
  curveLength = 0.0f;
  realCurveLength = 0.0f;
  // A piece without a curve is ground of no length.
  if (!bezierPath) return;
  bezierPath->Init(false);
  realCurveLength = bezierPath->totalCurveLength;
  _bezierPoints = bezierPath->CurveExtract({precision}, true, true);
  const Matrix4& toWorld = bezierPath->localToWorldMatrix;
  // The world length is the sum of the straight lines between neighbouring samples: points at x =
  // 0, 3 and 5 give 3 + 2 = 5. A smaller `precision` follows bends more closely. Fewer than two
  // samples leave it at 0.
  for (size_t i = 1; i < _bezierPoints.size(); ++i) {
    const Vector3 a = Vector3(toWorld * Vector4(_bezierPoints[i - 1]->position, 1.0f));
    const Vector3 b = Vector3(toWorld * Vector4(_bezierPoints[i]->position, 1.0f));
    curveLength += Distance(a, b);
  }
}

void Portion::ShiftLane(float xOffset) {
  const float scale = transform()->worldScale().x;
  if (scale == 0.0f) return;
  // The offset is in world units but children move in local ones: an offset of 4 under a world
  // scale of 2 is a local shift of 2. A scale of zero is turned away above, as it would divide by
  // zero.
  const Vector3 shift{xOffset / scale, 0.0f, 0.0f};
  for (const Ref<Transform>& child : transform()->children()) {
    if (!child->object()->activeSelf()) continue;
    // Curves and whatever is drawn move into the lane; empty markers stay where the pieces meet.
    if (child->GetInChildren<BezierCurve>() || child->GetInChildren<Renderer>()) {
      child->setLocalPosition(child->localPosition() + shift);
    }
  }
}

// Null when the piece has no curve, so callers must test the result.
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
  for (const Ref<spline::MeshAlongSplineV2>& strip : ActiveStrips(*this)) {
    strip->DestroyObjects(0);
    strip->updateSpline = false;
  }
}

}  // namespace zeppit
