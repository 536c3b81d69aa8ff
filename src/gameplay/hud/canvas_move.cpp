/*
 * Keeps the count of moves for a level and runs the goal card that introduces it. Init or
 * InitHidden sets the budget, and UseXMove spends it one move at a time in a routine. Each of
 * these changes the count through setNumberOfMove, which also updates the label and decides
 * whether running out loses the level. The card leaves through DOAnimStart, called directly, after
 * the backdrop's fade or from the start button, depending on level and flags. With the
 * NUMBEROFMOVE flag off, the object removes itself.
 */
#include "gameplay/hud/canvas_move.h"

#include <string>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/utilities/s_util.h"
#include "gameplay/hud/skip_rv_padlock.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

// With one to six moves left, each move spent raises the low-move event; with one to four, the
// padlock may offer a skip.
constexpr int kLowMovesEvent = 6;
constexpr int kLowMovesOffer = 4;

int LevelNumber() { return CurrentLevel::GetOr(1); }

}  // namespace

REGISTER_TYPE(CanvasMove);
REGISTER_TYPE(DisableIfNumberOfMoveABTest);

void CanvasMove::Describe(Type<CanvasMove>& type) {
  type.Base<LHBehaviour>();
  type.Field("canvasParent", &CanvasMove::canvasParent)
      .Field("imageBackground", &CanvasMove::imageBackground)
      .Field("textNumberOfMove", &CanvasMove::textNumberOfMove)
      .Field("container", &CanvasMove::container)
      .Field("containerCG", &CanvasMove::containerCG)
      .Field("canvas", &CanvasMove::canvas)
      .Field("goalCanvasGroup", &CanvasMove::goalCanvasGroup)
      .Field("fallingText", &CanvasMove::fallingText)
      .Field("fallingTextCanvasGroup", &CanvasMove::fallingTextCanvasGroup)
      .Field("coinUIStartPos", &CanvasMove::coinUIStartPos)
      .Field("goalText", &CanvasMove::goalText)
      .Field("onLowMove", &CanvasMove::onLowMove)
      .Field("onMoveUsed", &CanvasMove::onMoveUsed)
      .Field("CoinDestinationSagaMap", &CanvasMove::CoinDestinationSagaMap)
      .Field("MoveDestinationSagaMap", &CanvasMove::MoveDestinationSagaMap);
  type.Operation("Init", &CanvasMove::Init)
      .Operation("DOAnimStart", &CanvasMove::DOAnimStart)
      .Operation("OnClickedStart", &CanvasMove::OnClickedStart)
      .Operation("Reset", &CanvasMove::Reset)
      .Operation("UseXMove", &CanvasMove::UseXMove)
      .Operation("DOGameOver", &CanvasMove::DOGameOver)
      .Operation("OnTransition", &CanvasMove::OnTransition)
      .Operation("OnRevive", &CanvasMove::OnRevive)
      .Operation("OnLockDecrementStart", &CanvasMove::OnLockDecrementStart)
      .Operation("OnLockDecrementEnd", &CanvasMove::OnLockDecrementEnd)
      .Operation("UpdateGoalText", &CanvasMove::UpdateGoalText)
      .Operation("DisableABTest", &CanvasMove::DisableABTest);
}

Ref<CanvasMove> CanvasMove::instance() {
  // Looks for the component if none has registered yet, for callers that come before WhenCreated.
  // The result may still be null, so callers must check it.
  if (!instance_) instance_ = FindComponent<CanvasMove>();
  return instance_;
}

void CanvasMove::WhenCreated() {
  if (!Flags::NUMBEROFMOVE()) {
    DisableABTest();
    return;
  }
  instance_ = this;
  if (containerCG) containerCG->setAlpha(1);
  if (container) container->setAnchoredPosition(kZero2);
}

Routine CanvasMove::BeforeFirstFrame() {
  if (Flags::SAGA_MAP() && CoinDestinationSagaMap) {
    // FlyCoinsFrom reads this same destination, so its coins follow the change too.
    if (const Ref<RewardManager> rewards = RewardManager::instance()) rewards->coinDestination = CoinDestinationSagaMap;
  }
  co_return;
}

void CanvasMove::WhenDisabled() {
  // Cleared only by its owner, so disabling an old copy doesn't drop a newer one that has already
  // registered.
  if (instance_ == this) instance_ = nullptr;
}

void CanvasMove::setNumberOfMove(int moves) {
  const int change = moves - numberOfMove_;
  // Losing two or more at once shows the falling number. Ordinary spending goes one by one, a
  // change of −1, and doesn't show it.
  if (change <= -2) ShowLoss(change);
  numberOfMove_ = moves;
  if (moves <= 0) {
    numberOfMove_ = 0;
    // Running out loses only while the lock still has value, so a last move that brings the lock
    // to zero isn't a defeat. The count itself stops at zero: setting −1 from 5 shows −6 falling
    // and leaves 0.
    if (_currentLockValue > 0) isGameOver = true;
  }
  if (textNumberOfMove) textNumberOfMove->setText(std::to_string(numberOfMove_));
}

void CanvasMove::ShowLoss(int change) {
  if (!fallingText || !fallingTextCanvasGroup) return;
  RectTransform* place = fallingText->rectTransform();
  // Both animations are stopped before the text is put back, so a second loss starts again from
  // the top at full strength.
  KillAnimations(fallingTextCanvasGroup);
  KillAnimations(place);
  if (place) place->setAnchoredPosition(kZero2);
  fallingTextCanvasGroup->setAlpha(1);
  fallingText->setText(std::to_string(change));
  AnimateAnchoredPosition(place, {0, -50}, 0.5f).Ease(Ease::InQuad).Unscaled();
  AnimateAlpha(fallingTextCanvasGroup, 0.0f, 0.5f).Ease(Ease::InExpo).Unscaled();
}

void CanvasMove::Init(int moves, bool withFadeOut, bool fromRevive) {
  if (!Flags::NUMBEROFMOVE()) {
    DisableABTest();
    return;
  }
  if (textNumberOfMove) {
    KillAnimations(textNumberOfMove->transform());
    textNumberOfMove->transform()->setLocalScale(kOne);
  }
  if (containerCG) containerCG->setAlpha(1);
  SetCardTakesTouches(!fromRevive);
  if (container) container->setAnchoredPosition(kZero2);
  // A fresh budget is no loss, whatever the copy of the scene left in the count before it.
  isGameOver = false;
  setNumberOfMove(moves);
  // Must follow the new count: going from 30 to 20 counts as a drop of ten and has just lit the
  // falling text.
  if (fallingTextCanvasGroup) fallingTextCanvasGroup->setAlpha(0);

  if (withFadeOut) {
    FadeBackdrop(fromRevive);
    // In this mode the card stays hidden after level 1 until OnClickedStart switches it on again.
    if (Flags::INCREMENTAL() && !fromRevive && LevelNumber() > 1 && container) container->object()->SetActive(false);
  } else {
    if (imageBackground) imageBackground->setEnabled(false);
    DOAnimStart(fromRevive);
  }
  if (fromRevive) {
    // A revived player goes straight back to play: a slide already begun jumps to its end and the
    // card is made invisible.
    if (container) CompleteAnimations(container);
    if (containerCG) containerCG->setAlpha(0);
  }
}

// Sets the budget without presenting the card first. Unlike Init, it leaves isGameOver as it was.
void CanvasMove::InitHidden(int moves) {
  setNumberOfMove(moves);
  if (containerCG) SUtil::DisableCG(containerCG);
  FadeBackdrop(false);
}

void CanvasMove::FadeBackdrop(bool fromRevive) {
  if (!imageBackground) return;
  imageBackground->setEnabled(!fromRevive);
  // The fade runs even for a revive, where the backdrop is disabled, because its completion is
  // what starts the card. Level 1 and the incremental mode don't start it here and rely on
  // OnClickedStart instead.
  AnimateAlpha(imageBackground, 0.0f, 0.5f).Unscaled().OnComplete(this, [this, fromRevive] {
    if (LevelNumber() > 1 && !Flags::INCREMENTAL()) DOAnimStart(fromRevive);
  });
}

void CanvasMove::SetCardTakesTouches(bool takesTouches) {
  if (!containerCG) return;
  containerCG->setInteractable(takesTouches);
  containerCG->setBlocksTouches(takesTouches);
}

void CanvasMove::DOAnimStart(bool fromRevive) {
  SetCardTakesTouches(!fromRevive);
  if (container) {
    const float travel = canvasParent && canvasParent->rectTransform() ? canvasParent->rectTransform()->size().y : 0;
    const float height = container->size().y;
    // Half the canvas less half the card puts a centred card's upper edge at the top of the
    // canvas: heights of 1920 and 300 give 960 − 150 = 810.
    AnimateAnchoredPosition(container, {0, travel / 2 - height / 2}, 0.75f)
        .Ease(Ease::InBack)
        .Unscaled()
        .OnComplete(this, [this, fromRevive] {
          const Tween card = AnimateAlpha(containerCG, 0.0f, 0.35f).Unscaled();
          const Tween goal = AnimateAlpha(goalCanvasGroup, 0.0f, 0.5f).Ease(Ease::Linear).Unscaled();
          if (!fromRevive) return;
          // On a revive the fades are dropped and both groups go to zero at once, so neither
          // lingers over the resumed game.
          card.Kill();
          goal.Kill();
          if (containerCG) containerCG->setAlpha(0);
          if (goalCanvasGroup) goalCanvasGroup->setAlpha(0);
        });
  }
  if (imageBackground) imageBackground->setEnabled(false);
  AnimateAlpha(containerCG, 0.0f, 0.75f).Unscaled();
}

void CanvasMove::OnClickedStart() {
  const int level = LevelNumber();
  // What passes is level 1 without the easier onboarding, and later levels in incremental mode. On
  // other later levels the backdrop's fade starts the card, and a second start here would repeat
  // it.
  if ((Flags::EASIER_ONBOARDING() && level == 1) || (level != 1 && !Flags::INCREMENTAL())) return;
  if (Flags::INCREMENTAL() && container) container->object()->SetActive(true);
  DOAnimStart(false);
}

// Puts the card, goal and backdrop back to their opening look and plays the introduction again.
// The number of moves is left alone, so a new budget has to come from Init or InitHidden.
void CanvasMove::Reset() {
  isGameOver = false;
  if (container) container->setAnchoredPosition(kZero2);
  if (containerCG) containerCG->setAlpha(1);
  if (goalCanvasGroup) goalCanvasGroup->setAlpha(1);
  if (imageBackground) {
    imageBackground->setAlpha(1);
    AnimateAlpha(imageBackground, 0.0f, 0.5f).Unscaled().OnComplete(this, [this] {
      if (LevelNumber() > 1 && !Flags::INCREMENTAL()) DOAnimStart(false);
    });
  }
  if (Flags::INCREMENTAL() && LevelNumber() > 1 && container) container->object()->SetActive(false);
}

void CanvasMove::UseXMove(int numOfMoveUsed, float lockValue) {
  if (isGameOver) return;
  // Stored before the routine starts, because setNumberOfMove reads it to tell a loss from a win
  // on the last move.
  _currentLockValue = lockValue;
  StartRoutine(COUseXMove(numOfMoveUsed));
}

// Spends the moves a tenth of a second apart so the player sees them count down. Using 3 with 8
// left shows 7, 6 and 5, and the low-move event is raised for 6 and 5.
Routine CanvasMove::COUseXMove(int numOfMoveUsed) {
  int remaining = numOfMoveUsed;
  while (remaining > 0) {
    setNumberOfMove(numberOfMove_ - 1);
    --remaining;
    if (onMoveUsed) onMoveUsed->Raise(numberOfMove_);
    if (numberOfMove_ >= 1 && numberOfMove_ <= kLowMovesEvent && onLowMove) onLowMove->Raise(numberOfMove_);
    // Leaves before the pulse and the wait, so the last move adds no delay and a lost game spends
    // nothing further.
    if (remaining <= 0 || isGameOver) break;
    if (textNumberOfMove) {
      Transform* label = textNumberOfMove->transform();
      KillAnimations(label);
      label->setLocalScale(kOne);
      AnimateScale(label, 1.2f, 0.1f).Yoyo(2);
    }
    co_await Seconds(0.1f);
  }
}

void CanvasMove::OnRevive(bool success) {
  if (success) isGameOver = false;
}

bool CanvasMove::DeservesSkipOffer() const {
  // Zero isn't low: with no moves left there is nothing for a skip to save. A harder level
  // qualifies whatever the count.
  const bool low = numberOfMove_ >= 1 && numberOfMove_ <= kLowMovesOffer;
  const bool hard = GameManager::instance && GameManager::instance->currentGameLevel &&
                    GameManager::instance->currentGameLevel->isHarderLevel;
  return low || hard;
}

void CanvasMove::OnLockDecrementStart() {
  if (!Flags::RV_SKIP_ON_PADLOCK() || !SkipRvPadlock::instance) return;
  // An offer already on screen stays if it is still deserved. Nothing is shown at this point; a
  // new offer waits for OnLockDecrementEnd, when the count has changed.
  if (SkipRvPadlock::instance->isShown && DeservesSkipOffer()) return;
  SkipRvPadlock::instance->Hide();
}

void CanvasMove::OnLockDecrementEnd() {
  if (!Flags::RV_SKIP_ON_PADLOCK() || !SkipRvPadlock::instance) return;
  if (DeservesSkipOffer()) {
    SkipRvPadlock::instance->Show();
  } else {
    SkipRvPadlock::instance->Hide();
  }
}

void CanvasMove::UpdateGoalText(int value) {
  if (goalText) goalText->setText(std::to_string(value));
}

void CanvasMove::DisableABTest() {
  // Switched off first, so the object is out of play at once, whenever its destruction takes
  // effect.
  object()->SetActive(false);
  Destroy(object());
}

void CanvasMove::FlyCoinsFrom(Vector3 worldPosition, int count, float iconScale, Callback<> onLanded) {
  const Ref<RewardManager> rewards = RewardManager::instance();
  if (!rewards || !coinUIStartPos || !canvas || count <= 0) {
    // The callback runs even when no coins can fly, so a caller waiting for the landing isn't left
    // hanging.
    onLanded();
    return;
  }
  // The start marker is moved before the coins are spawned, since they set out from it.
  coinUIStartPos->setPosition(rewards->worldToUISpace(canvas, worldPosition));
  RewardManager::SpawnUICoins(coinUIStartPos, rewards->coinDestination, canvas->rectTransform(), std::move(onLanded),
                              true, false, count, iconScale);
}

Routine DisableIfNumberOfMoveABTest::BeforeFirstFrame() {
  Apply();
  co_return;
}

void DisableIfNumberOfMoveABTest::Apply() {
  // The counterpart of CanvasMove: what carries this component disappears when the move counter is
  // in use.
  if (Flags::NUMBEROFMOVE()) object()->SetActive(false);
}

}  // namespace zeppit
