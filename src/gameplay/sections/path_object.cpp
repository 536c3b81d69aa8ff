#include "gameplay/sections/path_object.h"

#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/balloons/balloon.h"
#include "platform/animation/animate.h"

namespace zeppit {
namespace {

constexpr int kBalloonLayer = 13;
/// How fast a saw's visual turns toward its next angle, per second.
constexpr float kSpinRate = 15.0f;

}  // namespace

REGISTER_TYPE(PathObject);
REGISTER_TYPE(Saw);

void PathObject::Describe(Type<PathObject>& type) {
  type.Field("rigidbody", &PathObject::rigidbody).Field("gfx", &PathObject::gfx);
  type.Operation("StartObject", &PathObject::StartObject)
      .Operation("DoUpdate", &PathObject::DoUpdate)
      .Operation("OnLevelCompleted", &PathObject::OnLevelCompleted)
      .Operation("Fall", &PathObject::Fall);
}

void PathObject::OnCreated() {
  active = false;
  if (rigidbody) rigidbody->setKinematic(true);
}

void PathObject::StartObject(bool dynamic) {
  active = true;
  if (dynamic && rigidbody) rigidbody->setKinematic(false);
}

void PathObject::OnContactBegin(const Contact2D& contact) {
  // Only the balloon under the finger pops; a released one glances off.
  if (contact.otherLayer() != kBalloonLayer) return;
  const Ref<Balloon> balloon = contact.other->GetInParents<Balloon>(Inactive::Include);
  if (balloon && balloon->isInflating && !balloon->IsSteelBalloon) balloon->Explode(nullptr, this);
}

void PathObject::OnLevelCompleted(int level, bool win, int score) {
  if (win) Fall();
}

void PathObject::Fall() {
  if (!active) return;
  if (rigidbody) {
    rigidbody->setKinematic(false);
    // The world's gravity points up, so a negative scale drops it down the screen.
    rigidbody->setGravityScale(Flags::INVERSION() ? 2.0f : -2.0f);
  }
  active = false;
  AnimateScale(transform(), transform()->localScale() * 0.75f, 5.0f).Ease(Ease::Linear).OnComplete(this, [this] {
    KillAnimations(transform());
    Destroy(object());
  });
}

void Saw::Describe(Type<Saw>& type) {
  type.Base<PathObject>();
  type.Field("rotationSpeed", &Saw::rotationSpeed);
}

void Saw::UpdateGFX(bool clockwise) {
  if (gfx) gfx->setLocalScale(clockwise ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
  rotationSpeed = clockwise ? -std::abs(rotationSpeed) : std::abs(rotationSpeed);
}

void Saw::DoUpdate(bool gameHasStarted) {
  if (!active) return;
  const Vector3 angles = transform()->localEulerAngles();
  const Quaternion target = Euler({angles.x, angles.y, angles.z + rotationSpeed});
  const float t = Clamp01(Time::delta() * kSpinRate);
  transform()->setLocalRotation(glm::normalize(glm::lerp(transform()->localRotation(), target, t)));
}

}  // namespace zeppit
