#pragma once

#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Image;
class Material;
class ParticleSystem;
}  // namespace platform

namespace zeppit {

/// The confetti over the success panel.
class UIConfettis : public Component {
 public:
  static void Describe(Type<UIConfettis>& type);

  /// Deals the colours out anew and fires.
  void Show();
  void Hide();
  void InitListParticleRenderers();

  std::vector<Ref<ParticleSystem>> allParticles;

 private:
  void WhenCreated() override;
  void DealMaterials();
  void SetSidesActive(bool active);
  void SetBottomActive(bool active);

  std::vector<std::shared_ptr<Material>> materials;
  /// The sides fire too, half a second after the bottom.
  bool spawnLeftRight = false;
  Ref<ParticleSystem> leftParticleParent;
  Ref<ParticleSystem> rightParticleParent;
  Ref<ParticleSystem> bottomLeftParticleParent;
  Ref<ParticleSystem> bottomRightParticleParent;
};

/// Confetti made of images, which jump from where they are towards two targets.
class ConfettiGameOver : public Component {
 public:
  static void Describe(Type<ConfettiGameOver>& type);

  void DOAnim();
  /// Stops them where they are.
  void OnSceneLoaded();

 private:
  Routine BeforeFirstFrame() override;
  void Throw(Image* image, const Transform* target) const;

  std::vector<Ref<Image>> imagesLeft;
  std::vector<Ref<Image>> imagesRight;
  Ref<RectTransform> leftTarget;
  Ref<RectTransform> rightTarget;
  float jumpMax = 1000;  // screen pixels
};

/// Marks a confetti effect.
class Confettis : public Component {};

}  // namespace zeppit
