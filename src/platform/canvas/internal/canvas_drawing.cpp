// Hands the canvases to the frame: the overlay ones after the cameras, the others within their camera's pass.

#include "platform/canvas/canvas_drawable.h"
#include "platform/canvas/control.h"
#include "platform/canvas/internal/canvas_tree.h"
#include "platform/render/batch.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/graphics.h"

namespace platform::canvas {
namespace {

/// What an object takes over from those above it.
struct Inherited {
  GroupState groups;
  Color shade = kWhite;
  /// In world space: the squash of the pressed controls round it.
  Matrix4 squash{1.0f};
};

// `inherited` is the caller's own copy, so what is changed here reaches the control's tree but not
// its siblings.
void ApplyControl(const Control& control, Inherited& inherited) {
  if (!control.interactable()) inherited.shade = inherited.shade * control.disabledTint;
  const Vector2 scale = control.drawnScale();
  const RectTransform* rect = control.transform()->asRect();
  if (scale == kOne2 || !rect) return;
  const Matrix4 frame = Compose(rect->TransformPoint(ToVector3(rect->rect().center())), rect->rotation(), kOne);
  // Going into the frame, scaling and coming back draws everything towards the middle of the
  // rectangle, along its own axes: at a scale of 0.9, a point 100 units from the middle along x
  // ends up 90 away. The new factor goes on the right, so it acts before the squash of the
  // controls further out.
  inherited.squash = inherited.squash * glm::scale(frame, ToVector3(scale, 1)) * Inverse(frame);
}

void PaintTree(const Canvas& layer, Transform& transform, Inherited inherited, Batch& batch) {
  const TreeRules rules = TreeRules::Of(transform);
  if (rules.LeavesOut(layer)) return;
  if (rules.group) inherited.groups = inherited.groups.Within(*rules.group);
  if (const Ref<Control> control = transform.GetComponent<Control>()) ApplyControl(*control, inherited);

  const Matrix4 toPass = inherited.squash * transform.localToWorld();
  const CanvasPainter painter{batch, transform.asRect() ? transform.asRect()->rect() : Rect{},
                              WithAlpha(inherited.shade, inherited.shade.a * inherited.groups.alpha)};
  for (const Component* component : transform.object()->componentList()) {
    const auto* drawable = dynamic_cast<const CanvasDrawable*>(component);
    // A tint without alpha skips the object's own pictures, not the walk: its mask still clips and
    // its children are still visited.
    if (!drawable || !component->enabled() || painter.tint.a <= 0) continue;
    batch.setTransform(toPass);
    batch.setBlend(Batch::Blend::Alpha);
    Guarded(transform.name(), [&] { drawable->DrawOnCanvas(painter); });
  }

  // The clip starts after the object's own pictures, so it holds just the children. The transform
  // is set again because the loop may have skipped every component.
  if (rules.masks) {
    batch.setTransform(toPass);
    batch.PushClip(painter.rect);
  }
  for (Transform* child : transform.childList()) {
    if (child->object()->activeSelf()) PaintTree(layer, *child, inherited, batch);
  }
  if (rules.masks) batch.PopClip();
}

// The walk of the canvas above leaves out a layer of its own, so the groups up there are looked up
// here.
void PaintLayer(const Canvas& layer, Batch& batch) {
  PaintTree(layer, *layer.transform(), {GroupsAbove(layer)}, batch);
}

void PaintOverlay(Batch& batch) {
  for (const Canvas* layer : Layers()) {
    // A canvas that fills a camera's view has to make do with the overlay while there is no camera.
    if (!layer->camera() && layer->root()->mode() != Canvas::Mode::World) PaintLayer(*layer, batch);
  }
}

void JoinCamera(DrawList& list) {
  for (const Canvas* layer : Layers()) {
    const Canvas& root = *layer->root();
    // A world canvas goes to every camera that sees its layer, any other to the one camera it
    // names. One that names none fails the test, which leaves it to `PaintOverlay`.
    const bool seen = root.mode() == Canvas::Mode::World ? list.camera().SeesLayer(root.object()->layer())
                                                         : root.camera() == &list.camera();
    if (!seen) continue;
    list.Add({.sortingOrder = layer->sortingOrder(), .distance = list.DistanceTo(root.transform()->position())},
             [layer](Batch& batch) { PaintLayer(*layer, batch); });
  }
}

// Runs while the program's statics are set up; the value is there just to make the calls happen.
[[maybe_unused]] const bool kJoinedTheFrame = [] {
  Graphics::AddOverlayPainter(PaintOverlay);
  Graphics::AddCameraPainter(JoinCamera);
  return true;
}();

}  // namespace
}  // namespace platform::canvas
