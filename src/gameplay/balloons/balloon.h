#pragma once

#include <memory>
#include <vector>

#include "framework/pools/pooled_behaviour.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"

namespace zeppit {

class BalloonSpawner;
class Enemy;
class PathObject;
class RopeBase;
class RopeTube;

/// What the player inflates. Once released it rises, and wears a lock down by the value on its label.
/// Its "radius" is its uniform scale, which is really its diameter.
class Balloon : public PooledBehaviour, public ContactListener2D {
 public:
  static void Describe(Type<Balloon>& type);

  /// Stores the value and shows it on the label.
  void UpdateVolume(int value);
  /// Pays a tenth of its value in coins, and pops after `delay` seconds. `OnStart` runs when the last coin lands, or at
  /// once when there is none.
  void DOScaleBalloon(float delay, Callback<> OnStart = {}, Callback<> OnCompleted = {});
  /// Pops it. An enemy or a path object makes the player pay for it.
  void Explode(Enemy* enemy = nullptr, PathObject* po = nullptr);

  /// Whatever touches the balloon reports the contact as it sees it: `contact.own` is what gets listed.
  void AddCollision2D(const Contact2D& contact);
  void RemoveCollision2D(const Contact2D& contact);
  void ClearContacts();

  /// One step of wearing a bar or a chest down. Without `wait` the steps follow each other until either is at 0.
  void ScaleDownOnRopeCollision(RopeBase* rope, int decreaseValue, bool wait);
  /// Squeezes it into the tube, which splits it into pachinko balls.
  void FlattenBalloon(RopeTube* rope);

  /// Follows a world that has been shrunk by `scale`.
  void UpdateRadius(float scale);
  /// Shrinks it to that share of its size, keeping its value.
  void ScaleDown(float percent);
  /// Ties its present value to `endRadius`, and the value 1 to `startRadius`.
  void SaveRadius(float startRadius, float endRadius);
  /// The lock that it delivers to. The last balloon that the moves allow starts the wait for the game over.
  void SetRope(RopeBase* rope, bool isLastBaloon);
  static float Map(float x, float x1, float x2, float y1, float y2);

  void UpdateMaterial(std::shared_ptr<Material> newMat);
  void UpdateMesh(std::shared_ptr<Mesh> newMesh);
  /// The dimmed look of a balloon whose value has yet to reach the lock.
  void DeselectMaterial();
  /// The see-through colour of that size, blended at the borders between the palette's steps.
  void UpdateBallColor(float scale);
  /// The opaque palette colour of that size.
  Color GetFinalBallColor(float scale);
  void UpdateColorMaterial();

  /// Its local scale.
  float radius() const { return transform()->localScale().x; }
  /// The renderer whose material and colour change.
  Renderer* mainRenderer() const { return renderers.at(0); }
  /// Keeps the visual about as deep as a new balloon, however wide `radius` makes it.
  void FitDepth(float radius, float referenceRadius);

  void OnSpawned() override;
  void OnDespawned() override;

  /// Worn once its value has been delivered.
  std::shared_ptr<Material> _finalMat;
  Ref<Body2D> rigidbody2D;
  /// The visual.
  Ref<Transform> child;
  std::vector<Ref<Renderer>> renderers;
  /// Squashes and stretches as the balloon grows; a part of the visual that nothing else scales.
  Ref<Transform> squash;
  Ref<CircleCollider2D> circleCollider2D;
  bool isInflating = false;
  /// Paints the splat and the flash when it is popped.
  Color color{0, 0, 0, 0};
  bool getColorFromMaterial = true;
  Ref<Transform> textParent;
  Ref<WorldText> text;
  int balloonValue = 0;
  /// Its value has been delivered to the lock.
  bool hasTouchedTheRope = false;
  /// Enemies and saws do not pop it.
  bool IsSteelBalloon = false;
  /// Its place in the merge palette; −1 for none.
  int colorID = -1;
  bool isMerging = false;
  /// Raises the pitch of the merge sound.
  float mergedBalloonValue = 0.0f;
  Ref<BalloonSpawner> balloonSpawner;
  /// Left over from a cleared section.
  bool oldBall = false;
  /// The colliders that touch it, latest report last, and the contact point of each.
  std::vector<Vector2> collisions2D;
  std::vector<Ref<Collider2D>> colliders2D;
  /// Scale units for each colour of the palette, and the share of one over which two colours blend.
  float colorStep = 1.0f;
  float fadeValue = 0.1f;
  /// A wear-down step or the growth after a merge is under way.
  bool balloonIsScaling = false;
  bool balloonIsFlattening = false;
  Ref<Balloon> mergingBalloon;
  bool _isLastBalloon = false;
  Ref<RopeBase> _currentRope;
  /// Its scale at the value 1, and at `_endValue`.
  float startRadius = 0.0f;
  float endRadius = 0.0f;
  int _endValue = 0;

 private:
  void WhenCreated() override;
  void EachFrame() override;
  void OnContactBegin(const Contact2D& contact) override;
  void OnContactStay(const Contact2D& contact) override;
  void OnContactEnd(const Contact2D& contact) override;

  void StopAnimations();
  void Forget(const Collider2D* collider);
  /// Back to the pool, out of the list of those in play.
  void LeavePlay();
  /// The burst of a pop, in the colour that the balloon shows.
  void Burst(bool withSound);
  Color ShownColor() const;
  /// Its scale for its present value, between `startRadius` and `endRadius`.
  float RadiusForValue() const;
  void ShowFinalLook(float labelAlpha);
  bool PressAgainstLock();
  void StartWearingDown(RopeBase* rope, bool wait);
  bool TouchesChain() const;
  void Deliver(RopeBase* rope);

  int PaletteIndex(float scale) const;
  void MergeStep();
  Balloon* FindMergePartner();
  void StartMerge(Balloon* partner);
  void PullTogether(float squaredDistance);
  void CompleteMerge();

  /// The other balloon of the last contact that went on, and of the last that ended.
  Ref<Balloon> myballoon;
  Ref<Balloon> myballoon1;
  /// The value last read back from the label.
  int myv = -1;
  Color newColor{0, 0, 0, 0};
  Color startColor{0, 0, 0, 0};
  Color endColor{0, 0, 0, 0};
  /// The palette index of the last colour haptic.
  int _lastColorID = -1;
  /// The merge's working values: squared distance to the partner, the target scale and the visual's scale after it.
  float mydistance = 0.0f;
  float mynewScale = 0.0f;
  Vector3 myvc1{1, 1, 1};
  Vector2 mycenter = kZero2;
  Vector2 myvelocity = kZero2;
  Vector3 myotherVelocity = kZero;
  Ref<Balloon> myotherBalloon;
  /// The renderer's own colours as the template has them.
  PropertyBlock _authoredBlock;
};

}  // namespace zeppit
