#pragma once

#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Body2D;
class HingeJoint2D;
class Label;
class Material;
}  // namespace platform

namespace zeppit {

class Balloon;
class Level;
class LockInGame;
class RopePart;

enum class ROPE_TYPE {
  MAIN,  ///< The lock of a section.
  BAR,   ///< Worn down by the balloons that press on it: a bar or a chest.
  TUBE,  ///< Splits balloons into pachinko balls.
};

/// A numbered lock. Balloons lower its `value` at once; the number shown follows, and at 0 the lock breaks.
class RopeBase : public Component {
 public:
  static constexpr const char* kOutOfMoves = "NO MORE MOVE";

  static void Describe(Type<RopeBase>& type);

  virtual void OnCreated();
  /// Starts afresh with that value; a negative one keeps the present value.
  virtual void Init(int newValue, int numberOfTry);
  /// Takes that much off the lock.
  virtual void UpdateValue(int newValue);
  virtual void OnUpdate(bool gameHasStarted);
  virtual void BreakRope();
  virtual void OnLockDecrementStart() {}
  virtual void OnLockDecrementEnd() {}
  virtual void OnRevive(bool success);
  virtual void UpdateMaterial(bool gold);

  /// Applies the section's cap and the discount for retries, and shows the value.
  void DOStart();
  /// The value as it would be without the discount for retries: what a caller that scales the lock scales, so that
  /// the scaled value is discounted once, not twice.
  int ValueBeforeRetryDiscount() const { return value + retryDiscount_; }
  /// Fits a number of four digits or more to the label, once.
  void CheckTextSize();
  /// Loses the level for lack of moves, unless it is over or the lock is worn through.
  void CheckGameOver();

  int value_save_before_mult = 0;
  Ref<Level> myLevel;
  ROPE_TYPE ropeType = ROPE_TYPE::MAIN;
  /// What a balloon takes off a `BAR` lock in one step.
  int decreaseSpeed = 1;
  /// What is left; it may go below 0. A main lock authored at −1 gets the balloon controller's default.
  int value = 0;
  /// What is shown.
  float nextValue = 0.0f;
  bool isMainRope = true;
  /// Left empty, they are the hinges of its tree.
  std::vector<Ref<HingeJoint2D>> joints;
  /// The pieces, once it has broken.
  std::vector<Ref<Body2D>> _rigidbodies2D;
  Ref<Label> text;
  /// Balloons start only inside `ropePoints` (left to right), `levelBottomRight` and `levelBottomLeft`.
  bool checkInsidePolygon = true;
  std::vector<Ref<Transform>> ropePoints;
  Ref<Transform> levelBottomRight;
  Ref<Transform> levelBottomLeft;
  std::shared_ptr<Material> ropeMaterialGrey;
  std::shared_ptr<Material> ropeMaterialGold;
  Color normalTextColor{0, 0, 0, 1};
  Color decreaseTextColor{1, 1, 1, 1};
  std::vector<Ref<RopePart>> ropeParts;
  Ref<LockInGame> lockInGame;
  bool isDecementing = false;
  /// It counts down, can be worn down, and can end the level.
  bool active = false;
  bool opened = false;

 protected:
  void WhenCreated() override { OnCreated(); }
  /// Waits a frame, so that the level builder has set the value, and then runs `DOStart`.
  Routine BeforeFirstFrame() override;

  /// Whether the game manager has declared the level won or lost.
  static bool LevelIsOver();
  /// Whether the moves counter shows that none are left.
  static bool NoMovesLeft();
  /// Whether any of the four flags that stack sections is on.
  static bool StacksSections();
  /// What a second of the count-down takes off the number shown.
  static float CountDownSpeed();
  /// Whether the count-down of a main lock may end the level for lack of moves.
  bool IsOutOfMoves() const;
  /// The same in survival mode, for a lock at rest.
  bool IsOutOfMovesAtRest() const;
  /// The first steps of a break: the padlock bursts. False when it had already broken.
  bool Open();
  void ShowNumber(int number);
  /// Breaks it, unless the level is over.
  void BreakUnlessOver();

 private:
  void AdjustValue();
  void ShowGoal() const;
  void HideOnceFallen();
  /// Lets go of the joints and drops the pieces. True when sections are stacked.
  bool LoosenPieces();

  /// The number that the label shows.
  int myV = 0;
  /// Whether the value has been set, by the template or by `Init`, since the discount for retries was last taken.
  bool retryDiscountDue_ = true;
  /// What the discount for retries took off `value`.
  int retryDiscount_ = 0;
};

}  // namespace zeppit
