/*
 * Colours a pooled paint mark, spreads it, and fades it out before handing it back to its pool.
 */
#include "gameplay/balloons/splat.h"

#include "platform/animation/animate.h"

namespace zeppit {

REGISTER_TYPE(Splat);

void Splat::Describe(Type<Splat>& type) {
  type.Base<PooledBehaviour>().Field("spriteRenderer", &Splat::spriteRenderer);
  type.Operation("DOFadeAndDespawn", &Splat::DOFadeAndDespawn);
}

// The full alpha also undoes the fade to 0 of an earlier use.
void Splat::UpdateColor(Color newColor) { spriteRenderer->setColor(WithAlpha(newColor, 1.0f)); }

void Splat::Spread() {
  Transform* mark = transform();
  // The target is the scale at the time of the call, so set the size first: 0.2 starts at 0.05 and
  // grows back to 0.2.
  const Vector3 full = mark->localScale();
  mark->setLocalScale(full * 0.25f);
  AnimateScale(mark, full, 0.15f).Ease(Ease::OutQuad);
}

void Splat::DOFadeAndDespawn() {
  // A second call replaces the running fade, so only one is left to return the splat.
  KillAnimations(spriteRenderer);
  AnimateAlpha(spriteRenderer, 0.0f, 5.0f).Ease(Ease::Linear).OnComplete(this, &Splat::ReturnToPool);
}

void Splat::OnSpawned() {
  PooledBehaviour::OnSpawned();
  KillAnimations(spriteRenderer);
  KillAnimations(transform());
}

void Splat::OnDespawned() {
  PooledBehaviour::OnDespawned();
  KillAnimations(spriteRenderer);
  KillAnimations(transform());
}

}  // namespace zeppit
