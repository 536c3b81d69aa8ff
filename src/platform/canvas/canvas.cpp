/*
 * Keeps a list of all created canvases and fits the outermost ones to the screen, on each relevant
 * change and again in every layout phase. An inner canvas only remembers the canvas round it, and
 * asks the outermost for mode, camera and scale. The functions at the end turn screen points into
 * rectangle space and back, cut a rectangle to what its masks leave, and order the shown canvases
 * from back to front.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/internal/canvas_tree.h"
#include "platform/canvas/layout.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace platform {
namespace {

// Allocated once and never destroyed, so it outlives all static objects. Entries can turn empty,
// so readers test each one until `UpdateAll` drops them.
std::vector<Ref<Canvas>>& CreatedCanvases() {
  static auto& canvases = *new std::vector<Ref<Canvas>>;
  return canvases;
}

/// Sorts as a depth-first walk of all objects would.
std::vector<int> PlaceInScene(const Transform& transform) {
  std::vector<int> place;
  const Transform* step = &transform;
  // Collected from the object upwards, then reversed: the first child of the third child of the
  // second root gives {1, 2, 0}. A parent's place is a prefix of its children's and so sorts
  // before them.
  for (; step->parent(); step = step->parent()) place.push_back(step->siblingIndex());
  const std::vector<Transform*>& roots = RootTransforms();
  place.push_back(static_cast<int>(std::ranges::find(roots, step) - roots.begin()));
  std::ranges::reverse(place);
  return place;
}

bool IsShown(const Canvas& canvas) {
  if (!canvas.activeAndEnabled()) return false;
  // Disabling an outer canvas leaves its objects active, so the canvas's own state does not tell.
  return std::ranges::all_of(canvas.GetAllInParents<Canvas>(), [](const auto& outer) { return outer->enabled(); });
}

Vector2 Ratio(Vector2 screenSize, Vector2 reference) {
  // Both sides are at least 1, so the ratio is finite and above zero, and `FitToScreen` can divide
  // by a scale made from it.
  return glm::max(screenSize, kOne2) / glm::max(reference, kOne2);
}

/// Writes only what differs, so that a canvas at rest leaves its tree untouched.
void Pose(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
  Vector3 localScale(scale);
  if (const Ref<Transform> parent = transform.parent()) {
    const Vector3 parentScale = parent->worldScale();
    // A parent flattened to nothing has no inverse; the transform then keeps its last pose.
    if (parentScale.x * parentScale.y * parentScale.z == 0) return;
    position = parent->InverseTransformPoint(position);
    rotation = Inverse(parent->rotation()) * rotation;
    // A world scale of 2 under a parent scaled by 4 becomes 0.5.
    localScale /= parentScale;
  }
  if (transform.localPosition() != position) transform.setLocalPosition(position);
  if (transform.localRotation() != rotation) transform.setLocalRotation(rotation);
  if (transform.localScale() != localScale) transform.setLocalScale(localScale);
}

}  // namespace

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasScaler);
// Steps of a phase run in order of name. This one must stay ahead of
// `canvas::NoteWhereControlsStand`, which records the rectangles placed here.
REGISTER_LOOP_STEP(Phase::Layout, Canvas::UpdateAll);

void Canvas::Describe(Type<Canvas>& type) {
  type.WakesFirst();
  type.Field("mode", &Canvas::mode_).Field("camera", &Canvas::camera_).Field("planeDistance", &Canvas::planeDistance_);
  type.Field("sortingOrder", &Canvas::sortingOrder_).Field("overrideSorting", &Canvas::overrideSorting);
  type.Field("takesTouches", &Canvas::takesTouches);
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : CreatedCanvases()) {
    if (canvas && !canvas->outer_ && canvas->object()->activeInHierarchy()) roots.push_back(canvas);
  }
  return roots;
}

void Canvas::UpdateAll() {
  std::erase_if(CreatedCanvases(), [](const Ref<Canvas>& canvas) { return !canvas; });
  for (Canvas* canvas : Roots()) canvas->FitToScreen();
  // Comes after the fitting, which may have resized the outermost rectangles.
  Layout::Flush();
}

void Canvas::WhenCreated() {
  CreatedCanvases().push_back(this);
  WhenReparented();
}

void Canvas::WhenEnabled() { WhenReparented(); }

void Canvas::WhenReparented() {
  const Ref<Transform> parent = transform()->parent();
  // The search starts at the parent so that a canvas cannot find itself, and includes inactive
  // objects so that an inner canvas in a switched-off tree is not taken for an outermost one.
  outer_ = parent ? parent->GetInParents<Canvas>(Inactive::Include) : nullptr;
  FitToScreen();
}

void Canvas::setMode(Mode mode) {
  mode_ = mode;
  FitToScreen();
}

Ref<Camera> Canvas::camera() const {
  const Canvas* outermost = root();
  if (outermost->mode_ == Mode::Overlay) return nullptr;
  return outermost->camera_ ? outermost->camera_ : Camera::main();
}

void Canvas::setCamera(Camera* camera) {
  camera_ = camera;
  FitToScreen();
}

void Canvas::setPlaneDistance(float distance) {
  planeDistance_ = distance;
  FitToScreen();
}

Canvas* Canvas::root() const { return outer_ ? outer_->root() : const_cast<Canvas*>(this); }

float Canvas::scaleFactor() const {
  const Ref<CanvasScaler> scaler = root()->GetComponent<CanvasScaler>();
  // A disabled scaler counts as none. On a 540 x 1200 screen the default ratios are 0.5 and 0.625;
  // the smaller wins, and the canvas becomes 1080 x 2400 units.
  if (scaler && scaler->enabled()) return scaler->ScaleFor(Screen::size());
  const Vector2 ratio = Ratio(Screen::size(), CanvasScaler::kReferenceResolution);
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  RectTransform* rect = transform()->asRect();
  // The setters can call this at any time: inner, world and inactive canvases are left alone, and
  // an inactive one is fitted by `UpdateAll` once it is active.
  if (outer_ || mode_ == Mode::World || !rect || !object()->activeInHierarchy()) return;
  const float scale = scaleFactor();
  const Vector2 size = Screen::size() / scale;
  constexpr Vector2 kCenter{0.5f, 0.5f};
  // `Pose` places the pivot, and the positions below are those of the screen's or view's centre.
  if (rect->pivot() != kCenter) rect->setPivot(kCenter);
  if (rect->size() != size) rect->setSize(size);

  if (const Ref<Camera> eye = camera()) {
    const Transform& view = *eye->transform();
    // World units to a canvas unit: if the camera sees 10 units of height at the plane and the
    // canvas is 2000 high, 0.005.
    const float unit = 2 * eye->HalfHeightAt(planeDistance_) / size.y;
    Pose(*rect, view.position() + view.forward() * planeDistance_, view.rotation(), unit);
  } else {
    // Also taken in camera mode when there is no camera to be had.
    Pose(*rect, ToVector3(Screen::size() / 2.0f), kIdentity, scale);
  }
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  const Ref<Camera> eye = camera();
  return ToVector2(eye ? eye->WorldToScreenPoint(world) : world);
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  const Transform& plane = *root()->transform();
  // A ray that misses the plane gives the outermost canvas's own position.
  return plane.TransformPoint(ToVector3(canvas::Intersect(canvas::RayThrough(*this, screen), plane).value_or(kZero2)));
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("mode", &CanvasScaler::mode).Field("referenceResolution", &CanvasScaler::referenceResolution);
  type.Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  const Vector2 ratio = Ratio(screenSize, referenceResolution);
  switch (mode) {
    case Mode::Expand:
      return std::min(ratio.x, ratio.y);
    case Mode::Match:
      // A geometric blend: ratios of 2 and 0.5 with `match` at 0.5 give 1, where a plain average
      // would give 1.25.
      return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    case Mode::Pixels:
      break;
  }
  return 1;
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screen) {
  const Ref<Canvas> owner = rect.GetInParents<Canvas>(Inactive::Include);
  return owner ? canvas::Intersect(canvas::RayThrough(*owner, screen), rect) : std::nullopt;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
  const std::optional<Vector2> local = ScreenToLocal(rect, screen);
  // Tested in the rectangle's own plane, so a turned rectangle is matched exactly and not by its
  // wider screen box.
  return local && rect.rect().Contains(*local);
}

Rect ScreenRect(const RectTransform& rect) {
  const Ref<Canvas> owner = rect.GetInParents<Canvas>(Inactive::Include);
  std::array<Vector2, 4> corners;
  std::ranges::transform(rect.worldCorners(), corners.begin(),
                         [&](Vector3 corner) { return owner ? owner->WorldToScreen(corner) : ToVector2(corner); });
  return Rect::Around(corners);
}

std::optional<Rect> ShownRect(const RectTransform& rect) {
  if (!rect.object()->activeInHierarchy()) return std::nullopt;
  Rect window = Rect::FromMinMax(kZero2, Screen::size());
  bool onCanvas = false;
  bool masked = true;
  for (Transform* above = rect.transform(); above; above = above->parent()) {
    const canvas::TreeRules rules = canvas::TreeRules::Of(*above);
    // A mask cuts what is below it, not its own rectangle.
    if (rules.masks && masked && above != &rect && above->asRect()) {
      window = window.Intersection(ScreenRect(*above->asRect()));
    }
    if (!rules.canvas) continue;
    // One disabled canvas anywhere above is enough to hide it.
    if (!rules.canvas->enabled()) return std::nullopt;
    onCanvas = true;
    // Set only after this object's own mask was applied: a mask beside the overriding canvas still
    // cuts, those further out do not.
    masked = masked && !rules.canvas->overrideSorting;
  }
  const Rect box = ScreenRect(rect);
  // A box without area still counts where it lies inside: text overflows its box.
  const bool inside = box.Overlaps(window) || window.Contains(box.center());
  if (!onCanvas || !inside) return std::nullopt;
  return Rect::FromMinMax(glm::max(box.min(), window.min()), glm::min(box.max(), window.max()));
}

std::vector<const Canvas*> canvas::Layers() {
  std::vector<std::tuple<int, std::vector<int>, const Canvas*>> sorted;
  for (const Canvas* canvas : CreatedCanvases()) {
    // An inner canvas without `overrideSorting` gets no layer of its own.
    if (!canvas || (canvas->root() != canvas && !canvas->overrideSorting) || !IsShown(*canvas)) continue;
    sorted.emplace_back(canvas->sortingOrder(), PlaceInScene(*canvas->transform()), canvas);
  }
  // By sorting order, then by place in the scene, so the last layer is the one in front.
  std::ranges::sort(sorted);
  std::vector<const Canvas*> layers;
  for (const auto& [order, place, canvas] : sorted) layers.push_back(canvas);
  return layers;
}

}  // namespace platform
