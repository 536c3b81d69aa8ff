/*
 * Bursts a padlock into pieces that move on their own, and recolours the metal of a lock. The
 * rigid body is kinematic from creation until `DestroyParts`, which acts once: it detaches the
 * padlock, throws the pieces, starts the tweens and schedules the removal. After that the physics,
 * the tweens and the timed destruction finish the job without a per-frame update.
 */
#include "gameplay/locks/lock_in_game.h"

#include <cmath>

#include "framework/flags/ab_test_handler_so.h"
#include "platform/animation/animate.h"
#include "platform/math/random.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

constexpr float kLifeAfterBurst = 5.0f;  // seconds

}  // namespace

REGISTER_TYPE(LockInGame);
REGISTER_TYPE(RopePart);

void LockInGame::Describe(Type<LockInGame>& type) {
  type.Field("TorusHalf1", &LockInGame::TorusHalf1)
      .Field("TorusHalf2", &LockInGame::TorusHalf2)
      .Field("Shackle", &LockInGame::Shackle)
      .Field("Body", &LockInGame::Body)
      .Field("particle", &LockInGame::particle)
      .Field("rigidbody", &LockInGame::rigidbody)
      .Field("metalRenderers", &LockInGame::metalRenderers);
  type.Operation("DestroyParts", &LockInGame::DestroyParts);
}

void LockInGame::WhenCreated() {
  if (rigidbody) rigidbody->setKinematic(true);
}

void LockInGame::DestroyParts() {
  if (_opened) return;
  _opened = true;
  if (particle) particle->object()->SetActive(true);
  // Detached first, so that the padlock stays visible when its owner is switched off, as
  // `RopeBar::BreakRope` does right after `Open`.
  transform()->SetParent(nullptr, Keep::World);
  if (rigidbody) rigidbody->transform()->SetParent(nullptr, Keep::World);

  const float direction = Flags::INVERSION() ? -1.0f : 1.0f;
  const auto fling = [](const Ref<SceneObject>& half, Vector3 velocity) {
    if (!half) return;
    half->GetOrAddComponent<Body3D>()->setVelocity(velocity);
  };
  // With `INVERSION` the vertical speed turns from 5 to -5, while the speeds along x and z stay
  // the same.
  fling(TorusHalf1, {-1, 5 * direction, -7});
  fling(TorusHalf2, {1, 5 * direction, -7});

  if (rigidbody) {
    rigidbody->setKinematic(false);
    rigidbody->setVelocity({0, 5 * direction, -7});
  }
  if (Body) {
    // The callback keeps its own reference and checks it, as the body may be gone when the tween
    // ends.
    const Ref<Body3D> body = rigidbody;
    AnimateLocalPositionY(Body->transform(), -0.35f * direction, 0.25f)
        .Ease(Ease::OutBounce)
        .OnComplete(this, [body, direction] {
          if (body) body->AddForce({0, -5 * direction, 0}, ForceMode::VelocityChange);
        });
  }
  // Each burst tilts its own way, yet the same level plays the same.
  Random::Shared().Seed(static_cast<int64_t>(std::trunc(Time::sinceSceneLoad() * 1000.0f)));
  // A scene time of 12.3456 seconds gives the seed 12345, so equal milliseconds give equal tilts.
  if (rigidbody) {
    const int tilt = Random::Shared().Range(-20, 20);
    AnimateRotation(rigidbody->transform(), Vector3{0, 0, static_cast<float>(tilt)}, 0.5f);
  }

  Destroy(object(), kLifeAfterBurst);
  // The body was detached from its parent above, so it needs a removal of its own.
  if (rigidbody) Destroy(rigidbody->object(), kLifeAfterBurst);
  if (TorusHalf1) Destroy(TorusHalf1, kLifeAfterBurst);
  if (TorusHalf2) Destroy(TorusHalf2, kLifeAfterBurst);
}

void LockInGame::UpdateMaterial(const std::shared_ptr<Material>& material) {
  for (const Ref<Renderer>& renderer : metalRenderers) {
    if (renderer) renderer->setSharedMaterial(material);
  }
}

void RopePart::Describe(Type<RopePart>& type) { type.Field("renderer", &RopePart::renderer); }

void RopePart::UpdateMaterial(const std::shared_ptr<Material>& material) {
  if (renderer) renderer->setSharedMaterial(material);
}

}  // namespace zeppit
