/*
 * Turns a camera's settings into matrices, viewport and screen points, rays and a culling test.
 * HalfHeightAt is the common root: the projection and both viewport conversions take their extent
 * from it, so what is drawn and what is picked agree, `keepWidth` included. Cameras and lights
 * join an enabled list when enabled and leave it when disabled, and the static lookups read that
 * list.
 */
#include "platform/render/camera.h"

#include "platform/render/draw_list.h"
#include "platform/render/internal/enabled_list.h"
#include "platform/render/internal/frame.h"
#include "platform/render/internal/frustum.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

// Sets one bit per name: layers 0 and 3 give 9. An empty list gives 0, which matches no layer
// under `layers` and, inverted, every layer under `exceptLayers`.
int MaskOf(const std::vector<std::string>& layerNames) {
  uint32_t mask = 0;
  for (const std::string& name : layerNames) {
    const int layer = LayerByName(name);
    if (layer < 0) throw ContentError(fmt::format("A camera names the layer '{}', which layers.yaml lacks.", name));
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace

REGISTER_TYPE(Camera);
REGISTER_TYPE(PostEffect);
REGISTER_TYPE(Light);

void Camera::Describe(Type<Camera>& type) {
  type.WakesFirst().Field("main", &Camera::isMain).Field("depth", &Camera::depth);
  type.Field("orthographic", &Camera::orthographic).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("keepWidth", &Camera::keepWidth).Field("keepWidthAt", &Camera::keepWidthAt);
  type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip);
  type.Field("clear", &Camera::clear).Field("backgroundColor", &Camera::backgroundColor);
  type.Field("cullingMask", &Camera::cullingMask).Field("targetTexture", &Camera::targetTexture);
  type.Shorthand<std::vector<std::string>>(
      "layers", [](Camera& self, const std::vector<std::string>& names) { self.cullingMask = MaskOf(names); });
  type.Shorthand<std::vector<std::string>>(
      "exceptLayers", [](Camera& self, const std::vector<std::string>& names) { self.cullingMask = ~MaskOf(names); });
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  for (Camera* camera : EnabledList<Camera>::All()) {
    // Inserting after equal depths keeps cameras of the same depth in list order: depths 0, -1, 0
    // come out as second, first, third.
    cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
  }
  return cameras;
}

Ref<Camera> Camera::main() {
  for (Camera* camera : EnabledList<Camera>::All()) {
    if (camera->isMain) return camera;
  }
  return nullptr;
}

void Camera::WhenEnabled() { EnabledList<Camera>::Add(this); }
void Camera::WhenDisabled() { EnabledList<Camera>::Remove(this); }

Vector2 Camera::pixelSize() const { return targetTexture ? targetTexture->size() : Screen::size(); }
float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

float Camera::HalfHeightAt(float distance) const {
  // Half the height at which the view is `keepWidth` wide: 10 units at an aspect of 0.5 need 10 /
  // 2 / 0.5 = 10, which beats an `orthographicSize` of 5. With `keepWidth` at 0 this is 0, and the
  // camera's own size or angle decides.
  const float needed = keepWidth / 2 / aspect();
  if (orthographic) return std::max(orthographicSize, needed);
  // The clamp keeps the half angle short of 90 degrees, where the tangent has no finite value.
  const float slope = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) / 2 * kDegreesToRadians);
  return distance * std::max(slope, keepWidthAt > 0 ? needed / keepWidthAt : 0);
}

Matrix4 Camera::viewMatrix() const {
  // The translation applies first, then the inverse rotation. WorldToViewportPoint does the same
  // two steps by hand, so the two must change together.
  return glm::translate(glm::mat4_cast(Inverse(transform()->rotation())), -transform()->position());
}

Matrix4 Camera::projectionMatrix() const {
  // Dividing `top` by `nearClip` below gives back the slope that HalfHeightAt chose, so the angle
  // passed on includes `keepWidth`. Perspective therefore needs a `nearClip` above 0.
  const float top = HalfHeightAt(nearClip), right = top * aspect();
  return orthographic ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                      : glm::perspectiveLH_NO(2 * std::atan(top / nearClip), aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = Rotate(Inverse(transform()->rotation()), world - transform()->position());
  // In perspective this is 0 in the eye's own plane, where there is nothing to divide by, and
  // negative behind it, which mirrors x and y. A negative z in the result marks such points.
  const float half = HalfHeightAt(seen.z);
  if (half == 0) return kZero;
  return {Vector2(seen) / Vector2(half * aspect(), half) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float half = HalfHeightAt(viewport.z);
  const Vector3 seen{(Vector2(viewport) * 2.0f - 1.0f) * Vector2(half * aspect(), half), viewport.z};
  return transform()->position() + Rotate(transform()->rotation(), seen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToViewportPoint(world) * Vector3(pixelSize(), 1);
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(screen / Vector3(pixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Unprojecting at both clip distances serves both projections: orthographic rays run parallel,
  // perspective ones fan out. The two distances must differ, or there is no direction to
  // normalise.
  const Vector3 start = ScreenToWorldPoint({screen, nearClip});
  return {start, Normalized(ScreenToWorldPoint({screen, farClip}) - start)};
}

bool Camera::Sees(const Bounds& box) const { return Frustum(projectionMatrix() * viewMatrix()).Meets(box); }

void Camera::Render() {
  if (!targetTexture) throw std::logic_error("Give the camera a target texture before asking it to draw.");
  DrawToTargetTexture(*this);
}

// The eye and axes are copied here, so they stay fixed if the camera moves later, while the camera
// itself is held by reference and must outlive the list.
DrawList::DrawList(const Camera& camera)
    : camera_(camera),
      eye_(camera.transform()->position()),
      right_(camera.transform()->right()),
      up_(camera.transform()->up()),
      forward_(camera.transform()->forward()) {}

void PostEffect::Describe(Type<PostEffect>& type) { type.Field("vignette", &PostEffect::vignette); }

void Light::Describe(Type<Light>& type) {
  type.WakesFirst().Field("shadows", &Light::shadows).Field("shadow", &Light::shadow);
}

void Light::Shadow::Describe(Type<Shadow>& type) {
  type.Field("color", &Shadow::color).Field("offset", &Shadow::offset);
}

const Light* Light::current() {
  const std::vector<Light*> lights = EnabledList<Light>::All();
  return lights.empty() ? nullptr : lights.front();
}

void Light::WhenEnabled() { EnabledList<Light>::Add(this); }
void Light::WhenDisabled() { EnabledList<Light>::Remove(this); }

}  // namespace platform
