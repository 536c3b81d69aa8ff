// What lies under a screen point. The tree is walked backwards, so the first thing found is the last one drawn.

#include "platform/canvas/canvas_drawable.h"
#include "platform/canvas/control.h"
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

/// What an object's picture takes over from those above it, as the canvas paints it.
struct Paint {
  GroupState groups;
  float shade = 1;
};

bool PaintsAt(const SceneObject& object, const Rect& rect, Vector2 local, float alpha) {
  for (const Component* component : std::span(object.componentList()).subspan(1)) {
    const auto* drawable = dynamic_cast<const CanvasDrawable*>(component);
    if (drawable && component->enabled() && drawable->PaintsAt(rect, local, alpha)) return true;
  }
  return false;
}

/// One object met on the way from the player's eye into a layer, and whether it paints where the eye looks.
struct Seen {
  SceneObject* object;
  bool paints;
};

/// Every object of the tree, the last drawn first, as `CollectHits` walks it for touches.
void CollectSeen(const Canvas& layer, Transform& transform, const Ray& ray, Paint paint, std::vector<Seen>& seen) {
  const canvas::TreeRules rules = canvas::TreeRules::Of(transform);
  if (rules.LeavesOut(layer)) return;
  if (rules.group) paint.groups = paint.groups.Within(*rules.group);
  if (const Ref<Control> control = transform.GetComponent<Control>(); control && !control->interactable()) {
    paint.shade *= control->disabledTint.a;
  }
  const RectTransform* rect = transform.asRect();
  const std::optional<Vector2> local = rect ? canvas::Intersect(ray, transform) : std::nullopt;
  if (rules.masks && !(local && rect->rect().Contains(*local))) return;

  const std::vector<Transform*>& children = transform.childList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->object()->activeSelf()) CollectSeen(layer, **child, ray, paint, seen);
  }
  const float alpha = paint.shade * paint.groups.alpha;
  seen.push_back(
      {transform.object(), local && alpha > 0 && PaintsAt(*transform.object(), rect->rect(), *local, alpha)});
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

/// The canvases that face the player, the one drawn last first. Touches and sight both go by it.
std::vector<const Canvas*> FrontFirst() {
  // Equals keep the order in which they are put in, as the frame draws them.
  std::multimap<std::tuple<float, int, float>, const Canvas*> layers;
  for (const Canvas* layer : canvas::Layers()) {
    if (FacesThePlayer(*layer)) layers.emplace(Nearness(*layer), layer);
  }
  std::vector<const Canvas*> front;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) front.push_back(layer->second);
  return front;
}

std::vector<Ref<SceneObject>> CanvasInput::Raycast(Vector2 screen) {
  std::vector<Ref<SceneObject>> hits;
  for (const Canvas* layer : FrontFirst()) {
    CollectHits(*layer, *layer->transform(), canvas::RayThrough(*layer, screen), canvas::GroupsAbove(*layer), hits);
  }
  return hits;
}

Ref<SceneObject> CanvasInput::DrawnOver(const SceneObject& object, Vector2 screen) {
  for (const Canvas* layer : FrontFirst()) {
    std::vector<Seen> seen;
    CollectSeen(*layer, *layer->transform(), canvas::RayThrough(*layer, screen), {canvas::GroupsAbove(*layer)}, seen);
    for (const Seen& one : seen) {
      // What the object holds is part of it; from the object itself on, everything lies behind it.
      if (one.object == &object) return nullptr;
      if (one.paints && !one.object->transform()->IsChildOf(object.transform())) return one.object;
    }
  }
  return nullptr;
}

std::optional<Vector2> CanvasInput::ReachablePoint(const SceneObject& object, bool inSight) {
  // The middle may be covered where the rest is not, as by a badge.
  constexpr std::array<Vector2, 5> kTries{{{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}};
  const Ref<RectTransform> rect = object.rectTransform();
  const std::optional<Rect> shown = rect && enabled() ? ShownRect(*rect) : std::nullopt;
  if (!shown) return std::nullopt;
  for (const Vector2& fraction : kTries) {
    Vector2 point = shown->min() + shown->size() * fraction;
    if (PressTarget(point) == &object && (!inSight || !DrawnOver(object, point))) return point;
  }
  return std::nullopt;
}

}  // namespace platform
