#pragma once

#include "framework/pools/pooled_behaviour.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"

namespace zeppit {

/// The paint that a popped balloon or a burst enemy leaves on the back wall.
class Splat : public PooledBehaviour {
 public:
  static void Describe(Type<Splat>& type);
  /// Just in front of the back wall.
  static constexpr float kDepth = 0.499f;

  /// Always opaque.
  void UpdateColor(Color newColor);
  /// Spreads from a quarter of its size.
  void Spread();
  void DOFadeAndDespawn();

  void OnSpawned() override;
  void OnDespawned() override;

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace zeppit
