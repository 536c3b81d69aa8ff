#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"

namespace platform {
class Canvas;
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

namespace zeppit {

/// The moves that are left, and the card that announces the goal. It removes itself without the flag NUMBEROFMOVE.
class CanvasMove : public LHBehaviour {
 public:
  static void Describe(Type<CanvasMove>& type);
  /// Empty when the scene has none.
  static Ref<CanvasMove> instance();

  int numberOfMove() const { return numberOfMove_; }
  /// Stops at 0. A loss of two or more is shown as a falling number.
  void setNumberOfMove(int moves);

  void Init(int moves, bool withFadeOut, bool fromRevive);
  /// For a level that starts without a tap and keeps its budget to itself: no card, and the backdrop fades as it
  /// does for any other start.
  void InitHidden(int moves);
  /// Sends the card off to the top edge.
  void DOAnimStart(bool fromRevive);
  void OnClickedStart();
  /// Brings the card back.
  void Reset();
  /// Spends moves one at a time, unless they have run out.
  void UseXMove(int numOfMoveUsed, float lockValue);
  void DOGameOver() { isGameOver = true; }
  void OnTransition() { isGameOver = false; }
  void OnRevive(bool success);
  void OnLockDecrementStart();
  void OnLockDecrementEnd();
  void UpdateGoalText(int value);
  void DisableABTest();
  /// Flies `count` coin icons, which add nothing to the wallet, from a place in the world to the coin counter.
  void FlyCoinsFrom(Vector3 worldPosition, int count, float iconScale, Callback<> onLanded = {});

  Ref<Canvas> canvas;
  Ref<Label> textNumberOfMove;
  /// The card.
  Ref<RectTransform> container;
  Ref<CanvasGroup> containerCG;
  Ref<Label> fallingText;
  Ref<CanvasGroup> fallingTextCanvasGroup;
  Ref<RectTransform> coinUIStartPos;
  Ref<Label> goalText;
  /// Raised with 1 to 6 moves left.
  Ref<LHGameEventInt> onLowMove;
  /// Raised with the moves left, once for each move taken off the counter.
  Ref<LHGameEventInt> onMoveUsed;
  /// With the flag SAGA_MAP: where coins land, and where those for left-over moves start.
  Ref<RectTransform> CoinDestinationSagaMap;
  Ref<RectTransform> MoveDestinationSagaMap;
  /// The moves ran out while the lock still had value.
  bool isGameOver = false;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  Routine COUseXMove(int numOfMoveUsed);
  void ShowLoss(int change);
  void FadeBackdrop(bool fromRevive);
  void SetCardTakesTouches(bool takesTouches);
  bool DeservesSkipOffer() const;

  static inline Ref<CanvasMove> instance_;
  Ref<Canvas> canvasParent;
  Ref<Image> imageBackground;
  Ref<CanvasGroup> goalCanvasGroup;
  int numberOfMove_ = 0;
  float _currentLockValue = 10.0f;
};

/// Hides what belongs only to the game without a moves budget.
class DisableIfNumberOfMoveABTest : public Component {
 private:
  void WhenCreated() override { Apply(); }
  void WhenEnabled() override { Apply(); }
  Routine BeforeFirstFrame() override;
  void Apply();
};

}  // namespace zeppit
