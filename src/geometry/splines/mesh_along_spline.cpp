/*
 * Fills a spline with bent copies of mesh templates laid end to end. FastInit drives the work in a
 * fixed order: measure the templates and choose the sequence, derive the stretch from it, remove
 * the old pieces, build the new ones, and leave the collider meshes to a routine that runs a frame
 * later. Two kinds of index are in play: meshes, lengths and materials go by template, while
 * benders, colliders and shared meshes go by piece, and prefabIndex leads from a piece to its
 * template.
 */
#include "geometry/splines/mesh_along_spline.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

#include "platform/math/random.h"

namespace zeppit::spline {

REGISTER_TYPE(MeshAlongSplineV2);
[[maybe_unused]] static const bool kCheckedMeshAlongSplineV2 =
    platform::CheckWritten<MeshAlongSplineV2>(&GeometryLimits::CheckNumbersOf<MeshAlongSplineV2>);

// The strings are the keys that authored content uses, so renaming one breaks that content. The
// lists worked out from the templates and the lists of built pieces are left out, since FastInit
// makes them anew.
void MeshAlongSplineV2::Describe(Type<MeshAlongSplineV2>& type) {
  type.Field("posPrecision", &MeshAlongSplineV2::posPrecision)
      .Field("dirPrecision", &MeshAlongSplineV2::dirPrecision)
      .Field("spline", &MeshAlongSplineV2::spline)
      .Field("meshPrefab", &MeshAlongSplineV2::meshPrefab)
      .Field("prefabMode", &MeshAlongSplineV2::prefabMode)
      .Field("materialList", &MeshAlongSplineV2::materialList)
      .Field("physicMaterial", &MeshAlongSplineV2::physicMaterial)
      .Field("meshShift", &MeshAlongSplineV2::meshShift)
      .Field("rotation", &MeshAlongSplineV2::rotation)
      .Field("scale", &MeshAlongSplineV2::scale)
      .Field("layerForColliders", &MeshAlongSplineV2::layerForColliders)
      .Field("tagForCollider", &MeshAlongSplineV2::tagForCollider)
      .Field("tagIfMeshShiftPositive", &MeshAlongSplineV2::tagIfMeshShiftPositive)
      .Field("prefabToAddOverMesh", &MeshAlongSplineV2::prefabToAddOverMesh)
      .Field("stretchMeshes", &MeshAlongSplineV2::stretchMeshes)
      .Field("convexColliders", &MeshAlongSplineV2::convexColliders)
      .Field("isTrigger", &MeshAlongSplineV2::isTrigger)
      .Field("castShadows", &MeshAlongSplineV2::castShadows)
      .Field("receiveShadows", &MeshAlongSplineV2::receiveShadows)
      .Field("copyLayerFromPrefab", &MeshAlongSplineV2::copyLayerFromPrefab)
      .Field("updateSpline", &MeshAlongSplineV2::updateSpline)
      .Field("meshBenderPrefab", &MeshAlongSplineV2::meshBenderPrefab)
      .Field("meshColliderPrefab", &MeshAlongSplineV2::meshColliderPrefab)
      .Field("objectNamePrefix", &MeshAlongSplineV2::objectNamePrefix)
      .Field("movePrefabFromCenter", &MeshAlongSplineV2::movePrefabFromCenter)
      .Field("initOnEnable", &MeshAlongSplineV2::initOnEnable)
      .Field("parentSpline", &MeshAlongSplineV2::parentSpline);
  type.Operation("Init", &MeshAlongSplineV2::Init)
      .Operation("DestroyObjects", &MeshAlongSplineV2::DestroyObjects)
      .Operation("ApplyGrid", &MeshAlongSplineV2::ApplyGrid);
}

int MeshAlongSplineV2::ToLayer(int bitmask) {
  // Negative masks have to leave here too: a right shift keeps the sign, so the loop below would
  // never reach zero. For a mask of 12 the loop passes 6, 3 and 1 before it ends, which gives
  // layer 3.
  if (bitmask <= 0) return 31;
  int layer = 0;
  while (bitmask >>= 1) ++layer;
  return layer;
}

void MeshAlongSplineV2::WhenEnabled() {
  if (isInit) StartColliders();
  if (initOnEnable) Init();
}

void MeshAlongSplineV2::WhenDisabled() {
  // The pieces go away here, so the flag is cleared to let the next Init build them again.
  isInit = false;
  DestroyObjects(0);
  StopAllRoutines();
}

void MeshAlongSplineV2::WhenDestroyed() {
  DestroyObjects(0);
  if (parentSpline) Destroy(parentSpline.get());
  parentSpline = nullptr;
  StopAllRoutines();
}

void MeshAlongSplineV2::Init() {
  // Only Init looks at this flag. FastInit neither reads nor sets it and can be called repeatedly
  // to rebuild.
  if (isInit) return;
  isInit = true;
  FastInit(true);
}

void MeshAlongSplineV2::FastInit(bool updateColliders, MeshBender* mb, SplinePieceColliderContainer* mc) {
  // An inactive object returns before anything changes, so even the templates passed in are not
  // taken over.
  if (!object()->activeInHierarchy()) return;
  updateSpline = true;
  isFastInit = true;
  if (mb) meshBenderPrefab = mb;
  if (mc) meshColliderPrefab = mc;
  transformParent = transform();
  if (!spline) spline = GetComponent<Spline>();
  UpdateMeshPrefab();
  CheckSplineLengthChange();
  // BuildPiece reuses whatever it finds in a piece's slot, and a shorter sequence would leave
  // surplus pieces standing, so the lists are emptied first.
  DestroyObjects(0);
  UpdateMeshes();
  // Stopped even when no colliders are wanted, so that a routine waiting from an earlier build
  // does not go on to work on the new pieces.
  colliderRoutine_.Stop();
  if (updateColliders) StartColliders();
}

void MeshAlongSplineV2::StartColliders() {
  colliderRoutine_.Stop();
  if (object()->activeInHierarchy()) colliderRoutine_ = StartRoutine(UpdateColliders());
}

// Gives the template that follows `current`. The count must be at least 1, as the remainder and
// the clamps depend on it; UpdateMeshPrefab returns early when there are no templates.
int MeshAlongSplineV2::NextTemplate(int current, int count) {
  switch (prefabMode) {
    case PREFAB_MODE::ORDER:
      return (current + 1) % count;
    case PREFAB_MODE::RANDOM:
      return RandomRange(0, count);
    case PREFAB_MODE::STARTEND:
      // Every piece after the first gets template 1, or 0 if there is just one. UpdateMeshPrefab
      // puts the last template at the end once the sequence is complete.
      return std::clamp(1, 0, count - 1);
    case PREFAB_MODE::YOYO:
      // The walk turns round without repeating an end: three templates give 0, 1, 2, 1, 0, 1. The
      // clamps keep a single template at 0. The direction lives in a member between calls, so it
      // is reset before each new sequence.
      if (yoyoDirect) {
        if (++current < count) return current;
        yoyoDirect = false;
        return std::clamp(count - 2, 0, count - 1);
      }
      if (current > 0) return current - 1;
      yoyoDirect = true;
      return std::clamp(1, 0, count - 1);
  }
  return 0;
}

void MeshAlongSplineV2::UpdateMeshPrefab() {
  prefabIndex.clear();
  meshes.clear();
  lengths.clear();
  materials.clear();
  PhysicMaterials.clear();
  prefabPhysicMaterial.clear();
  splineLength = 0.0f;
  // With no usable spline the lists stay empty, and the later steps then build no pieces.
  if (!spline || spline->Length <= 0.0f) return;
  splineLength = spline->Length;
  // Empty entries are removed from the authored list itself, so that a template's index means the
  // same in meshPrefab and in the lists filled below.
  std::erase_if(meshPrefab, [](const Ref<SceneObject>& prefab) { return !prefab; });

  for (const Ref<SceneObject>& prefab : meshPrefab) {
    const Ref<MeshRenderer> renderer = prefab->GetInChildren<MeshRenderer>(Inactive::Include);
    const std::shared_ptr<Mesh> mesh = renderer ? renderer->sharedMesh() : nullptr;
    const Transform& placed = *prefab->transform();
    // The turned x axis weighs the sides of the bounds to give the template's length along the
    // spline. A mesh sized 1 by 1 by 4 and turned a quarter about y has the axis along z, so its
    // length is 4 at scale 1; a meshShift of 0.5 makes it 4.5.
    orientation = zeppit::Rotate(placed.localRotation() * Euler(rotation), kRight);
    const Vector3 size = mesh ? mesh->bounds().size : kZero;
    const float length = meshShift + (size.x * std::abs(orientation.x) + size.y * std::abs(orientation.y) +
                                      size.z * std::abs(orientation.z)) *
                                         scale.x * placed.localScale().x;
    meshes.push_back(mesh);
    // The floor keeps every piece longer than zero, even for a template without a mesh or with a
    // large negative shift. The laying loop needs that to advance.
    lengths.push_back(std::max(length, 0.05f));
    materials.push_back(renderer ? renderer->sharedMaterial() : nullptr);
    const Ref<Collider3D> collider = prefab->GetInChildren<Collider3D>(Inactive::Include);
    prefabPhysicMaterial.push_back(collider ? collider->material : nullptr);
    // The filler's material stands in only where the template has no collider. A collider without
    // a material leaves null here, and BuildPiece fills that in.
    PhysicMaterials.push_back(collider ? collider->material : physicMaterial);
  }

  const int count = static_cast<int>(meshPrefab.size());
  if (count == 0) return;
  int a = prefabMode == PREFAB_MODE::RANDOM ? RandomRange(0, count) : 0;
  yoyoDirect = true;
  // With an overlap each length is short by the shift, so the start makes up for it once and
  // `laid` is the true end of the last mesh. Meshes of 4 with a shift of -0.5 count as 3.5: on a
  // spline of 12 the ends are 4, 7.5 and 11, which makes three pieces.
  float laid = meshShift < 0.0f ? std::abs(meshShift) : 0.0f;
  currentLength = laid;
  if (laid >= splineLength) return;
  // Bounded, since at a great length single precision adds nothing more.
  while (std::ssize(prefabIndex) < GeometryLimits::kMostObjects && laid + lengths[a] > laid) {
    laid += lengths[a];
    currentLength = laid;
    // A piece that reaches the spline's end is not laid, even on an exact fit: lengths of 2 on a
    // spline of 10 give four pieces. currentLength still includes the piece left out.
    if (laid >= splineLength) break;
    prefabIndex.push_back(a);
    a = NextTemplate(a, count);
  }
  // The last piece was measured as another template, so its length may change here. The stretch is
  // worked out afterwards and uses the final sequence.
  if (prefabMode == PREFAB_MODE::STARTEND && !prefabIndex.empty()) prefabIndex.back() = count - 1;
}

void MeshAlongSplineV2::CheckSplineLengthChange() {
  // Reset first, so that a ratio from an earlier build does not linger when stretching is off or
  // nothing was laid. Four pieces of 2 on a spline of 10 give 10 / 8 = 1.25.
  stretchRatio = 1.0f;
  if (!stretchMeshes) return;
  totalLength = 0.0f;
  for (int index : prefabIndex) totalLength += lengths[index];
  if (meshShift < 0.0f) totalLength += std::abs(meshShift);
  if (totalLength > 0.0f && spline) stretchRatio = spline->Length / totalLength;
}

// Adds up the pieces before this one, because lengths differ between templates. The cost grows
// with the index, and each piece built asks for it twice.
float MeshAlongSplineV2::StartOf(int index) const {
  float start = 0.0f;
  for (int i = 0; i < index; ++i) start += lengths[prefabIndex[i]] * stretchRatio;
  return start;
}

std::optional<CurveSample> MeshAlongSplineV2::GetCurveSample(int index) const {
  if (!spline) return std::nullopt;
  // Taking the shift off again leaves the mesh's own length, so the sample falls in the middle of
  // the mesh and not of mesh plus gap. With lengths of 4.5, a shift of 0.5 and no stretch, piece 1
  // starts at 4.5 and has its centre at 6.5.
  const float centre = StartOf(index) + (lengths[prefabIndex[index]] - meshShift) * stretchRatio / 2.0f;
  return spline->GetSampleAtDistance(std::clamp(centre, 0.0f, spline->Length));
}

// Grows the list with empty references until the index exists. A null result means that the caller
// has to create the object and store it in the slot itself.
template <class T>
static T* Slot(std::vector<Ref<T>>& list, int index) {
  if (static_cast<int>(list.size()) <= index) list.resize(index + 1);
  return list[index].get();
}

void MeshAlongSplineV2::UpdateMeshes() {
  for (int i = 0; i < static_cast<int>(prefabIndex.size()); ++i) {
    const std::optional<CurveSample> sample = GetCurveSample(i);
    if (!sample) return;
    BuildPiece(i, *sample);
  }
}

void MeshAlongSplineV2::BuildPiece(int i, const CurveSample& sample) {
  const int t = prefabIndex[i];
  const SceneObject& prefab = *meshPrefab[t];
  const Transform& placed = *prefab.transform();

  SceneObject* over = nullptr;
  if (prefabToAddOverMesh) {
    over = Slot(prefabsOverMesh, i);
    if (!over) prefabsOverMesh[i] = over = Instantiate(prefabToAddOverMesh, transformParent.get()).get();
    over->transform()->setLocalPosition(sample.location);
    const Quaternion fillerRotation = transform()->rotation();
    // Cancels the filler's own rotation, so the overlay does not turn with it. The scale below is
    // therefore carried over to the overlay's axes: with the filler turned a quarter about y, (2,
    // 1, 1) becomes (1, 1, 2).
    over->transform()->setLocalRotation(Inverse(fillerRotation));
    over->transform()->setLocalScale(
        glm::abs(zeppit::Rotate(fillerRotation, {scale.x * stretchRatio, scale.y, scale.z})));
  }

  MeshBender* bender = Slot(meshBender, i);
  if (!bender) {
    meshBender[i] = bender = Instantiate(meshBenderPrefab, transform()).get();
    bender->transform()->setLocalPosition(kZero);
    bender->transform()->setLocalRotation(kIdentity);
    bender->transform()->setLocalScale(kOne);
  }
  bender->transform()->SetParent(transformParent.get());
  // The piece gets its place from the interval it is bent along, so its transform stays at the
  // filler's origin.
  bender->transform()->setLocalPosition(kZero);
  if (copyLayerFromPrefab) bender->object()->setLayer(prefab.layer());

  const Ref<MeshRenderer> renderer = bender->GetComponent<MeshRenderer>();
  if (renderer) {
    if (static_cast<int>(renderers.size()) <= i) renderers.resize(i + 1);
    renderers[i] = renderer;
    // The list is cycled by piece number, not by template: with two materials, pieces 0, 2 and 4
    // take the first. An empty entry falls back to the template's own material.
    const std::shared_ptr<Material>& listed = materialList.empty() ? nullptr : materialList[i % materialList.size()];
    renderer->setSharedMaterial(listed ? listed : materials[t]);
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receiveShadows;
  }

  const Vector3 templateScale = placed.localScale();
  // SourceMesh turns before it scales, so x here already runs along the spline however the
  // template was modelled. That is why the stretch goes into x alone.
  bender->setSource(
      SourceMesh::Build(meshes[t])
          .Rotate(placed.localRotation() * Euler(rotation))
          .Scale(scale.x * stretchRatio * templateScale.x, scale.y * templateScale.y, scale.z * templateScale.z));
  bender->setMode(MeshBender::FillingMode::Once);
  bender->SetInterval(spline.get(), StartOf(i), 0.0f);

  if (static_cast<int>(sharedMeshes.size()) <= i) sharedMeshes.resize(i + 1);
  // Shares the bender's mesh instead of copying it, so that UpdateColliders sees the bent shape
  // later.
  if (!sharedMeshes[i]) sharedMeshes[i] = bender->result;

  SplinePieceColliderContainer* holder = Slot(meshCollider, i);
  // Without a collider template the slot stays empty, but Slot has already grown the list. Its
  // size thus still matches the benders', which UpdateColliders requires.
  if (!holder && meshColliderPrefab) {
    meshCollider[i] = holder = Instantiate(meshColliderPrefab, bender->transform()->parent().get()).get();
  }
  if (holder) {
    holder->setConvex(convexColliders);
    holder->setIsTrigger(isTrigger);
    holder->id = i;
    holder->setSharedMaterial(PhysicMaterials[t] ? PhysicMaterials[t] : physicMaterial);
    // The pose is copied while holder and bender have the same parent, so the two coincide before
    // the holder moves under the bender.
    holder->transform()->setLocalPosition(bender->transform()->localPosition());
    holder->transform()->setLocalRotation(bender->transform()->localRotation());
    holder->transform()->setLocalScale(bender->transform()->localScale());
    holder->transform()->SetParent(bender->transform());
    if (layerForColliders >= 0) holder->object()->setLayer(layerForColliders);
    holder->object()->setTag(meshShift > 0.0f ? tagIfMeshShiftPositive : tagForCollider);
  }

  // This comes last because the steps above rely on the bender's local pose. The overlay has a
  // position, turn and scale of its own, and keeping the world pose stops these from being applied
  // to the bent mesh.
  if (over) {
    bender->transform()->SetParent(over->transform(), Keep::World);
    if (holder) holder->transform()->SetParent(over->transform(), Keep::World);
    over->setTag(prefab.tag());
  }
}

Routine MeshAlongSplineV2::UpdateColliders() {
  // The benders bend at their next step.
  co_await NextFrame();
  if (meshCollider.size() != meshBender.size()) co_return;
  for (size_t i = 0; i < meshCollider.size(); ++i) {
    SplinePieceColliderContainer* holder = meshCollider[i].get();
    // A slot can be empty because no collider template was given or because
    // DestroySharedMeshAndCollider cleared it during the wait.
    if (!holder || i >= sharedMeshes.size() || !sharedMeshes[i]) continue;
    sharedMeshes[i]->RecalculateBounds();
    // The mesh was altered in place, so it is taken out and put back: the second call is then a
    // change even if the holder already had this mesh.
    holder->setSharedMesh(nullptr);
    holder->setSharedMesh(sharedMeshes[i]);
    holder->setConvex(convexColliders);
    holder->setIsTrigger(isTrigger);
  }
}

void MeshAlongSplineV2::DestroyObjects(int index) {
  const auto cut = [index](auto& list, auto destroy) {
    // Each list is cut by its own size, since some may be shorter or empty. Index 2 on a list of
    // five removes entries 2 to 4, and a negative index counts as 0.
    const size_t keep = std::min(list.size(), static_cast<size_t>(std::max(index, 0)));
    for (size_t i = keep; i < list.size(); ++i) destroy(list[i]);
    list.resize(keep);
  };
  cut(sharedMeshes, [](std::shared_ptr<Mesh>& mesh) { mesh = nullptr; });
  cut(meshBender, [](Ref<MeshBender>& bender) {
    if (bender) Destroy(bender->object());
  });
  cut(meshCollider, [](Ref<SplinePieceColliderContainer>& holder) {
    if (!holder) return;
    if (holder->meshCollider || holder->GetComponent<MeshCollider>()) holder->setSharedMesh(nullptr);
    Destroy(holder->object());
  });
  cut(prefabsOverMesh, [](Ref<SceneObject>& over) {
    if (over) Destroy(over.get());
  });
  cut(renderers, [](Ref<MeshRenderer>& renderer) {
    if (renderer) Destroy(renderer->object());
  });
}

// The bender and collider templates, the grid steps and initOnEnable are not copied, so this
// filler must already have a bender template. A new setting that copies should share has to be
// added here as well as in Describe.
void MeshAlongSplineV2::CopyFiller(const MeshAlongSplineV2& filler, bool colliderUpdate) {
  if (!spline) spline = GetComponent<Spline>();
  // A filler that has not been built yet knows its spline only as the one on its object.
  const Ref<Spline> source = filler.spline ? filler.spline : filler.GetComponent<Spline>();
  if (spline && source) spline->CopySpline(*source);
  meshPrefab = filler.meshPrefab;
  prefabMode = filler.prefabMode;
  materialList = filler.materialList;
  meshShift = filler.meshShift;
  rotation = filler.rotation;
  scale = filler.scale;
  objectNamePrefix = filler.objectNamePrefix;
  layerForColliders = filler.layerForColliders;
  tagForCollider = filler.tagForCollider;
  tagIfMeshShiftPositive = filler.tagIfMeshShiftPositive;
  prefabToAddOverMesh = filler.prefabToAddOverMesh;
  movePrefabFromCenter = filler.movePrefabFromCenter;
  physicMaterial = filler.physicMaterial;
  stretchMeshes = filler.stretchMeshes;
  convexColliders = filler.convexColliders;
  isTrigger = filler.isTrigger;
  copyLayerFromPrefab = filler.copyLayerFromPrefab;
  updateSpline = filler.updateSpline;
  castShadows = filler.castShadows;
  receiveShadows = filler.receiveShadows;
  FastInit(colliderUpdate);
}

void MeshAlongSplineV2::ApplyGrid() {
  if (!spline) return;
  // Truncation pulls towards zero: at a step of 0.5, 1.3 becomes 1 and -1.3 becomes -1. Height is
  // set to 0 for both positions and handles, which flattens the spline. The step must not be 0.
  const auto snap = [](Vector3 v, float step) {
    return Vector3(step * std::trunc(v.x / step), 0.0f, step * std::trunc(v.z / step));
  };
  for (const SplineNodePtr& node : spline->nodes) {
    node->setPosition(snap(node->position, posPrecision));
    node->setDirection(snap(node->direction, dirPrecision));
  }
}

void MeshAlongSplineV2::DestroySharedMeshAndCollider(SceneObject* holderObject) {
  if (!holderObject) return;
  const Ref<SplinePieceColliderContainer> holder = holderObject->GetComponent<SplinePieceColliderContainer>();
  if (!holder) return;
  // The id is the piece's index. Slots are emptied and not erased, so the ids of the other pieces
  // stay valid; the bender is left in place.
  const int i = holder->id;
  if (i >= 0 && i < static_cast<int>(sharedMeshes.size())) sharedMeshes[i] = nullptr;
  if (i >= 0 && i < static_cast<int>(meshCollider.size()) && meshCollider[i]) {
    meshCollider[i]->setSharedMesh(nullptr);
    Destroy(meshCollider[i]->object());
    meshCollider[i] = nullptr;
  }
}

}  // namespace zeppit::spline
