#include "gameplay/sections/portion.h"

#include <algorithm>
#include <cmath>

#include "framework/base/layers.h"
#include "framework/flags/global_variables.h"
#include "gameplay/sections/level.h"
#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/prefab_along_curve.h"
#include "geometry/splines/mesh_along_spline.h"
#include "geometry/splines/spline.h"
#include "platform/render/renderer.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {

REGISTER_TYPE(Portion);

namespace {

using spline::MeshAlongSplineV2;

/// A strip whose colliders lie on the play area's layer is ground; the other strips are rails, edges and the like.
bool IsGround(const MeshAlongSplineV2& strip) { return strip.layerForColliders == LayersInt::GROUND; }

void Shift(Transform* moved, Vector3 shift) {
  if (moved) moved->setLocalPosition(moved->localPosition() + shift);
}

/// The templates of one list take the place of another's, entry for entry, so that a strip keeps its pattern.
void Replace(Ref<SceneObject>& entry, const std::vector<Ref<SceneObject>>& from,
             const std::vector<Ref<SceneObject>>& to) {
  const auto found = std::ranges::find(from, entry);
  if (found == from.end()) return;
  if (to.empty()) throw std::runtime_error("The rounded ground needs as many new ground templates as current ones.");
  entry = to[static_cast<std::size_t>(found - from.begin()) % to.size()];
}

}  // namespace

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
  // A lane shared with opponents is twice as wide.
  const float width = numberOfOpponents > 0 ? 2.0f * groundScale : groundScale;
  const bool widened = std::abs(width - 1.0f) > 0.01f;
  if (!isPlayer) DestroyCoins();
  if (numberOfOpponents >= 1) ShiftLane(xOffset);
  BuildGroundStrips(isPlayer, width, widened, numberOfOpponents);
  SwapMeshes();
  if (widened) WidenAlongCurve(width);
}

void Portion::BuildGroundStrips(bool isPlayer, float width, bool widened, int numberOfOpponents) {
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  if (!globals) return;
  // The strips of a piece share one list, so that the level's palette reaches them all.
  const std::vector<std::shared_ptr<Material>> grounds{globals->ground1Mat, globals->ground2Mat};
  for (const Ref<MeshAlongSplineV2>& strip : GetAllInChildren<MeshAlongSplineV2>()) {
    if (IsGround(*strip)) {
      strip->materialList = grounds;
      strip->scale = {globals->groundStripesScale, strip->scale.y, widened ? width * strip->scale.z : strip->scale.z};
      if (numberOfOpponents <= 0) {
        if (IsOn(globals->useRoundedGround)) {
          for (Ref<SceneObject>& entry : strip->meshPrefab) {
            Replace(entry, globals->currentGroundPrefabs, globals->newGroundPrefabs);
            Replace(entry, globals->currentCylinderGroundPrefabs, globals->newCylinderGroundPrefabs);
          }
        }
      } else if (isPlayer) {
        const std::vector<Ref<SceneObject>>& plain = globals->currentGroundPrefabs;
        const bool railed =
            !strip->meshPrefab.empty() && !plain.empty() &&
            (strip->meshPrefab.front() == plain[0] || (plain.size() > 1 && strip->meshPrefab.front() == plain[1]));
        if (railed) {
          LayRails(*strip, *globals);
        } else if (Transform* holder = strip->transform()->parent()) {
          holder->setLocalScale({2.0f, 1.0f, 1.0f});
        }
      } else {
        Destroy(strip->object());
        continue;
      }
    }
    strip->FastInit(true);
  }
}

void Portion::LayRails(MeshAlongSplineV2& strip, const GlobalVariables& globals) {
  strip.meshPrefab = globals.oneOpponentGroundPrefabs;
  strip.prefabMode = spline::PREFAB_MODE::STARTEND;
  strip.convexColliders = false;
  Transform* holder = strip.transform()->parent();
  if (!holder) return;
  // The rails are a copy of the strip's holder beside it, filled with rail pieces instead of ground.
  const Ref<SceneObject> copy = Instantiate(holder->object(), holder->parent());
  const Ref<MeshAlongSplineV2> rails = copy->GetInChildren<MeshAlongSplineV2>(Inactive::Include);
  if (!rails) return;
  rails->meshPrefab = globals.groundRailsPrefabs;
  if (Transform* railsHolder = rails->transform()->parent()) {
    railsHolder->setLocalPosition(holder->localPosition());
    railsHolder->setLocalRotation(holder->localRotation());
    railsHolder->setLocalScale(holder->localScale());
  }
  rails->prefabMode = spline::PREFAB_MODE::STARTEND;
  rails->materialList.clear();
  rails->convexColliders = true;
  rails->castShadows = false;
  rails->receiveShadows = true;
  rails->scale = globals.groundRailsScale;
  rails->FastInit(true);
}

void Portion::SwapMeshes() {
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  if (!globals || !globals->swapMeshes) return;
  for (const Ref<BezierMeshBender>& bender : GetAllInChildren<BezierMeshBender>()) {
    for (const MeshSwap& swap : globals->meshesToSwap) {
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

void Portion::WidenAlongCurve(float width) {
  // What stands along the curve keeps its place across a wider or narrower ground.
  for (const Ref<PrefabAlongCurve>& placed : GetAllInChildren<PrefabAlongCurve>()) {
    placed->deltaXPosition *= width;
    placed->UpdatePrefabPosition(1.0f);
    Shift(placed->transform(), _offset);
  }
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
  // Curves, rails and whatever is drawn move into the lane; the ground strips stay, and so do empty markers.
  const auto shiftRails = [&shift](const std::vector<Found<MeshAlongSplineV2>>& strips) {
    for (const Ref<MeshAlongSplineV2>& strip : strips) {
      if (!IsGround(*strip)) Shift(strip->transform()->parent(), shift);
    }
  };
  for (const Ref<Transform>& child : transform()->children()) {
    if (!child->object()->activeSelf()) continue;
    const Ref<BezierCurve> curve = child->GetInChildren<BezierCurve>();
    const auto strips = child->GetAllInChildren<MeshAlongSplineV2>();
    if (curve && curve->spline) {
      const Ref<MeshAlongSplineV2> first = curve->spline->GetInChildren<MeshAlongSplineV2>();
      if (first && !IsGround(*first)) Shift(child, shift);
      shiftRails(strips);
    } else if (curve) {
      Shift(child, shift);
    } else if (!strips.empty()) {
      shiftRails(strips);
    } else if (child->GetInChildren<Renderer>()) {
      Shift(child, shift);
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
  for (const Ref<MeshAlongSplineV2>& strip : GetAllInChildren<MeshAlongSplineV2>()) {
    strip->DestroyObjects(0);
    strip->updateSpline = false;
  }
  _bezierPoints.clear();
  curveLength = 0.0f;
}

}  // namespace zeppit
