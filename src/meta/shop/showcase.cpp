/*
 * Four independent components serve a preview: one fixes its own world size at start, one turns
 * every frame, one supplies the camera that RecalculateSize fits to given bounds, and one copies a
 * canvas group's alpha to sprites. FillScreen keeps its camera in a static field, so the instance
 * that started last supplies it, and RecalculateSize returns early until there is one.
 */
#include "meta/shop/showcase.h"

#include "platform/canvas/canvas_group.h"
#include "platform/math/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace zeppit {

REGISTER_TYPE(Shop3DAutoScaler);
REGISTER_TYPE(RotateObject);
REGISTER_TYPE(FillScreen);
REGISTER_TYPE(CanvasGroupRenderer);

void Shop3DAutoScaler::Describe(Type<Shop3DAutoScaler>& type) {
  type.Field("fixedScale", &Shop3DAutoScaler::fixedScale);
}

Routine Shop3DAutoScaler::BeforeFirstFrame() {
  const Vector3 local = transform()->localScale();
  const Vector3 world = transform()->worldScale();
  // Dividing by the present world scale cancels the parents' share: local 2, world 4 and
  // fixedScale 52 give 26, which a parent scale of 2 brings to 52. An axis with zero world scale
  // keeps its local value to avoid the division.
  const auto axis = [&](int i) { return world[i] == 0 ? local[i] : local[i] * fixedScale / world[i]; };
  transform()->setLocalScale({axis(0), axis(1), axis(2)});
  co_return;
}

void RotateObject::Describe(Type<RotateObject>& type) {
  type.Field("speed", &RotateObject::speed).Field("rotateAxis", &RotateObject::rotateAxis);
}

void RotateObject::EachFrame() {
  transform()->setLocalRotation(transform()->localRotation() * AngleAxis(speed * Time::delta(), rotateAxis));
}

Routine FillScreen::BeforeFirstFrame() {
  camera = GetComponent<Camera>();
  if (camera && !camera->orthographic) {
    Log::Warning(
        "This script does only work with orthographic cameras and you camera is in perspective mode. Nothing will "
        "happen");
  }
  co_return;
}

void FillScreen::RecalculateSize(const Bounds& bounds) {
  if (!camera) return;
  Transform* rig = camera->transform();
  const Vector3 at = rig->position();
  rig->setPosition({at.x, bounds.center.y, at.z});
  const Vector3 p0 = camera->WorldToScreenPoint(bounds.center);
  const float reach = glm::length(bounds.extents());
  const Vector3 p1 = camera->WorldToScreenPoint(bounds.center + Vector3(2 * reach));
  const Vector2 picture = camera->targetTexture ? camera->targetTexture->size() : Vector2(1);
  // The tighter axis wins: 1000 pixels of picture over a projected 500 gives 2, which halves
  // orthographicSize. Bounds without extent divide by zero here, and the finite check below
  // discards the result.
  const float ratio = std::min(picture.x / (p1.x - p0.x), picture.y / (p1.y - p0.y));
  if (camera->orthographic && std::isfinite(ratio) && ratio > 0) camera->orthographicSize /= ratio;
}

void CanvasGroupRenderer::WhenCreated() {
  canvasGroup = GetComponent<CanvasGroup>();
  for (const Ref<SpriteRenderer>& sprite : GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    renderers.push_back(sprite);
  }
}

void CanvasGroupRenderer::EachFrame() {
  // The stored alpha starts at -1, so a group's 0 to 1 range differs from it on the first frame.
  if (!canvasGroup || canvasGroup->alpha() == alpha) return;
  alpha = canvasGroup->alpha();
  if (!canvasGroup->enabled()) return;
  for (const Ref<SpriteRenderer>& sprite : renderers) {
    if (!sprite) continue;
    Color color = sprite->color();
    color.a = alpha;
    sprite->setColor(color);
  }
}

}  // namespace zeppit
