// Boxes that a growing balloon knocks loose, alone or in piles.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

namespace zeppit {

class Box : public Component, public ContactListener2D {
 public:
  static void Describe(Type<Box>& type);

  /// Flashes and comes loose, after a rattle if `shake`. Only the first call counts.
  void Shake(bool shake);
  /// Shrinks away over `duration` seconds, starting within `delay`; a negative delay stands for `destroyTimer`.
  void ShrinkAndDestroy(float duration, float delay);
  /// Leaves the lock that it was a piece of, tumbles, and shrinks away.
  void Drop(float duration, float delay);

  Ref<Renderer> renderer;
  Ref<Body2D> rigidbody2D;
  /// It has been set off.
  bool shakeEnabled = false;
  /// Its pile is about to set it off.
  bool readyToShake = false;

 private:
  void WhenCreated() override;
  void OnContactBegin(const Contact2D& contact) override;
  void Release();

  Color flashColor = kWhite;
  std::shared_ptr<Material> _originalMaterial;
  std::shared_ptr<Material> _flashMaterial;
  float shakeDuration = 0.25f;  // seconds
  bool activateWithBalloons = true;
  /// Above 0, a loose box starts to shrink away within that many seconds.
  int destroyTimer = -1;
  bool readyToDestroy = false;
};

/// Passes the shake of one of its boxes on to the rest, nearest first.
class Pile : public Component {
 public:
  static void Describe(Type<Pile>& type);

  /// Sets off the nearest box to `box` that is still at rest.
  void Activate(Box* box);
  void ActivateBox(float delay, Box* box);
  void OnLevelCompleted(int level, bool win, int score);
  void Fall();

 private:
  void WhenCreated() override { GatherBoxes(); }
  void GatherBoxes();

  std::vector<Ref<Box>> boxes;
  /// Real seconds from one box to the next.
  float propagationSpeed = 0.1f;
};

}  // namespace zeppit
