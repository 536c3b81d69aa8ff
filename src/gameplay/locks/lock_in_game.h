// The pieces of a lock that are seen.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Body3D;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace platform

namespace zeppit {

/// The padlock, which bursts open when its lock breaks.
class LockInGame : public Component {
 public:
  static void Describe(Type<LockInGame>& type);

  void DestroyParts();
  void UpdateMaterial(const std::shared_ptr<Material>& material);

 private:
  void WhenCreated() override;

  /// The halves of the ring that it hangs from.
  Ref<SceneObject> TorusHalf1;
  Ref<SceneObject> TorusHalf2;
  Ref<SceneObject> Shackle;
  /// Drops into its case as the padlock flies off.
  Ref<SceneObject> Body;
  Ref<ParticleSystem> particle;
  Ref<Body3D> rigidbody;
  std::vector<Ref<Renderer>> metalRenderers;
  bool _opened = false;
};

/// A piece that takes its lock's material.
class RopePart : public Component {
 public:
  static void Describe(Type<RopePart>& type);

  void UpdateMaterial(const std::shared_ptr<Material>& material);

 private:
  Ref<Renderer> renderer;
};

}  // namespace zeppit
