// What lies under a screen point. The tree is walked backwards, so the first thing found is the last one drawn.

#include "platform/canvas/canvas_drawable.h"
#include "platform/canvas/internal/canvas_tree.h"
#include "platform/canvas/pointer.h"
#include "platform/render/camera.h"

namespace platform {
namespace {

bool TakesTouches(const SceneObject& object) {
  bool hasGraphic = false;
  bool hasHandler = false;
  for (const Component* component : std::span(object.componentList()).subspan(1)) {
    if (const auto* drawable = dynamic_cast<const CanvasDrawable*>(component)) {
      if (component->enabled() && drawable->takesTouches()) return true;
      hasGraphic = true;
    }
    if (!component->enabled()) continue;
    if (dynamic_cast<const DragHandler*>(component)) return true;
    hasHandler = hasHandler || dynamic_cast<const PressHandler*>(component);
  }
  return hasHandler && !hasGraphic;
}

bool Covers(Transform& transform, const Ray& ray) {
  if (!transform.asRect()) return false;
  const std::optional<Vector2> local = canvas::Intersect(ray, transform);
  return local && transform.asRect()->rect().Contains(*local);
}

void CollectHits(const Canvas& layer, Transform& transform, const Ray& ray, GroupState groups,
                 std::vector<Ref<SceneObject>>& hits) {
  const canvas::TreeRules rules = canvas::TreeRules::Of(transform);
  if (rules.LeavesOut(layer) || (rules.canvas && !rules.canvas->takesTouches)) return;
  if (rules.group) groups = groups.Within(*rules.group);
  const bool covers = Covers(transform, ray);
  if (rules.masks && !covers) return;

  const std::vector<Transform*>& children = transform.childList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->object()->activeSelf()) CollectHits(layer, **child, ray, groups, hits);
  }
  if (covers && groups.blocksTouches && TakesTouches(*transform.object())) hits.push_back(transform.object());
}

/// Rises towards the player, as the frame is drawn: by camera, by order, by distance, and the overlay last.
std::tuple<float, int, float> Nearness(const Canvas& layer) {
  const Ref<Camera> camera = layer.camera();
  if (!camera) return {kInfinity, layer.sortingOrder(), 0};
  const Vector3 offset = layer.root()->transform()->position() - camera->transform()->position();
  return {camera->depth, layer.sortingOrder(), -Dot(offset, camera->transform()->forward())};
}

bool FacesThePlayer(const Canvas& layer) {
  const Canvas& root = *layer.root();
  if (root.mode() != Canvas::Mode::World) return true;
  const Ref<Camera> camera = root.camera();
  return camera && camera->SeesLayer(root.object()->layer()) && std::get<2>(Nearness(layer)) < 0;
}

}  // namespace

std::vector<Ref<SceneObject>> CanvasInput::Raycast(Vector2 screen) {
  // Equals keep the order in which they are put in.
  std::multimap<std::tuple<float, int, float>, const Canvas*> layers;
  for (const Canvas* layer : canvas::Layers()) {
    if (FacesThePlayer(*layer)) layers.emplace(Nearness(*layer), layer);
  }
  std::vector<Ref<SceneObject>> hits;
  for (auto front = layers.rbegin(); front != layers.rend(); ++front) {
    const Canvas* layer = front->second;
    CollectHits(*layer, *layer->transform(), canvas::RayThrough(*layer, screen), canvas::GroupsAbove(*layer), hits);
  }
  return hits;
}

std::optional<Vector2> CanvasInput::ReachablePoint(const SceneObject& object) {
  // The middle may be covered where the rest is not, as by a badge.
  constexpr std::array<Vector2, 5> kTries{{{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}};
  const Ref<RectTransform> rect = object.rectTransform();
  const std::optional<Rect> shown = rect && enabled() ? ShownRect(*rect) : std::nullopt;
  if (!shown) return std::nullopt;
  for (const Vector2& fraction : kTries) {
    Vector2 point = shown->min() + shown->size() * fraction;
    if (PressTarget(point) == &object) return point;
  }
  return std::nullopt;
}

}  // namespace platform
