/*
 * Pooled effects that go back by themselves, on a timer or once their particles are dead. Since an
 * instance is reused, its timer or routine is stopped when it is disabled, or it could end a later
 * use too early. The collected coin adds its own hop and spin to the timed effect.
 */
#include "framework/pools/pooled_effects.h"

#include "platform/animation/animate.h"
#include "platform/render/effects/particle_system.h"

namespace zeppit {

REGISTER_TYPE(TimedFXPoolObject);
REGISTER_TYPE(CoinCollectedPoolObject);
REGISTER_TYPE(LHParticleSystem);

Ref<TimedFXPoolObject> TimedFXPoolObject::Init(Transform* parent, Vector3 position, float duration) {
  transform()->SetParent(parent);
  setPosition(position);
  _killTween.Kill();
  if (duration >= 0.0f) _killTween = CallAfter(this, duration, &TimedFXPoolObject::ReturnToPool).Unscaled();
  return this;
}

void CoinCollectedPoolObject::WhenEnabled() {
  Transform* coin = transform();
  // The last run ended at scale 0.
  coin->setLocalScale(kOne);
  const float y = localPosition().y;
  _onCollectFX.Kill();
  // From y = 2 it rises to 8, settles at 7, swells to 1.1 and shrinks to nothing, 0.6 s in all.
  _onCollectFX = Sequence(this)
                     .Append(AnimateLocalPositionY(coin, y + 6.0f, 0.3f))
                     .Append(AnimateLocalPositionY(coin, y + 5.0f, 0.1f))
                     .Append(AnimateScale(coin, 1.1f, 0.1f))
                     .Append(AnimateScale(coin, 0.0f, 0.1f));
}

void CoinCollectedPoolObject::EachFrame() {
  // Two turns a second; the wrap falls on a full turn, so it does not show.
  transform()->setLocalEulerAngles({0.0f, Repeat(Time::now(), 1.0f) * 720.0f, 0.0f});
}

void LHParticleSystem::Describe(Type<LHParticleSystem>& type) {
  type.Base<PooledBehaviour>()
      .Field("particleSystem", &LHParticleSystem::particleSystem)
      .Field("particleSystems", &LHParticleSystem::particleSystems);
}

void LHParticleSystem::WhenEnabled() { coroutine = StartRoutine(ReturnWhenDead()); }

Routine LHParticleSystem::ReturnWhenDead() {
  co_await Frames(8);
  while (particleSystem->IsAlive()) co_await Frames(4);
  ReturnToPool();
}

}  // namespace zeppit
