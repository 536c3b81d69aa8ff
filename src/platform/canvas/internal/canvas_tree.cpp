#include "platform/canvas/internal/canvas_tree.h"

#include "platform/render/camera.h"

namespace platform::canvas {

TreeRules TreeRules::Of(const Transform& transform) {
  TreeRules rules;
  for (const Component* component : std::span(transform.object()->componentList()).subspan(1)) {
    // None of these classes has subclasses, and this runs for every object of every walk.
    const std::type_info& type = typeid(*component);
    if (type == typeid(Canvas)) {
      rules.canvas = static_cast<const Canvas*>(component);
    } else if (type == typeid(CanvasGroup) && component->enabled()) {
      rules.group = static_cast<const CanvasGroup*>(component);
    } else if (type == typeid(Mask) && component->enabled()) {
      rules.masks = true;
    }
  }
  return rules;
}

bool TreeRules::LeavesOut(const Canvas& layer) const {
  return canvas && canvas != &layer && (!canvas->enabled() || canvas->overrideSorting);
}

GroupState GroupsAbove(const Canvas& layer) {
  const Ref<Transform> parent = layer.transform()->parent();
  return parent ? GroupState::Of(*parent) : GroupState{};
}

Ray RayThrough(const Canvas& canvas, Vector2 screen) {
  const Ref<Camera> camera = canvas.camera();
  return camera ? camera->ScreenPointToRay(screen) : Ray{ToVector3(screen), kForward};
}

std::optional<Vector2> Intersect(const Ray& ray, const Transform& transform) {
  // Only the x and y axes are used, because flat things are often given no scale along z.
  const Matrix4& toWorld = transform.localToWorld();
  const Vector3 xAxis(toWorld[0]);
  const Vector3 yAxis(toWorld[1]);
  const float facing = Dot(Cross(xAxis, yAxis), ray.direction);
  if (std::abs(facing) < 1e-12f) return std::nullopt;
  const Vector3 offset = ray.origin - Vector3(toWorld[3]);
  return Vector2{Dot(Cross(offset, yAxis), ray.direction), Dot(Cross(xAxis, offset), ray.direction)} / facing;
}

}  // namespace platform::canvas
