/*
 * Drives a spawned moves counter through direct calls and checks its labels, fade, loss flag and
 * sliding container. The fixture sets four flags, spawns the counter, then gathers low-move events
 * into a list that the tests compare. State is read straight after a call where the effect must be
 * immediate, and after running the clock where an animation or a timed pulse has to play out.
 */
#include "gameplay/hud/canvas_move.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// The shipped moves counter, with the moves budget on.
struct MovesCounter : RuntimeTest {
  MovesCounter() {
    // Set before the spawn, so whatever the counter reads while it wakes already has these values.
    flags->NUMBEROFMOVE_->value = true;
    flags->INCREMENTAL_->value = false;
    flags->EASIER_ONBOARDING_->value = false;
    flags->RV_SKIP_ON_PADLOCK_->value = false;
    counter = Spawn("template: hud/MovesCounter")->GetComponent<CanvasMove>();
    // The object stays inactive until its event and response are in place, so the listener is
    // complete when it is enabled.
    const Ref<SceneObject> ear = Spawn("active: false");
    const auto listener = ear->AddComponent<LHGameEventListenerInt>();
    listener->gameEvent = counter->onLowMove;
    listener->response.Subscribe(ear, [this](int left) { lowMoves.push_back(left); });
    ear->SetActive(true);
  }
  std::string Shown() const { return counter->textNumberOfMove->text(); }
  std::string Lost() const { return counter->fallingText->text(); }
  float LostAlpha() const { return counter->fallingTextCanvasGroup->alpha(); }

  // Loaded by its initialiser, which runs before the constructor body writes through it.
  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  Ref<CanvasMove> counter;
  std::vector<int> lowMoves;
};

TEST_F(MovesCounter, ShowALossOfTwoOrMoreAsAFallingNumberAndNeverGoBelowZero) {
  struct Case {
    int from;
    int to;
    int stored;
    std::string lost;
  };
  // A loss of one (5 to 4) leaves the falling text empty, while 5 to 3 shows -2. From 2 to -4 the
  // stored count stops at 0, yet the text gives the whole step, -6.
  for (const Case& c : {Case{5, 4, 4, ""}, Case{5, 3, 3, "-2"}, Case{2, -4, 0, "-6"}}) {
    SCOPED_TRACE(c.lost);
    counter->fallingText->setText("");
    counter->fallingTextCanvasGroup->setAlpha(0);
    // Setting the start value is itself a change: entering the third case it is 3 to 2, a loss of
    // one, which must not show either.
    counter->setNumberOfMove(c.from);
    RunSeconds(1);
    counter->setNumberOfMove(c.to);
    EXPECT_EQ(counter->numberOfMove(), c.stored);
    EXPECT_EQ(Shown(), std::to_string(c.stored));
    EXPECT_EQ(Lost(), c.lost);
    EXPECT_EQ(LostAlpha(), c.lost.empty() ? 0 : 1);
  }
  // The -6 of the last case is still up here, and its fade must be over within this time.
  RunSeconds(0.6);
  EXPECT_EQ(LostAlpha(), 0);
}

TEST_F(MovesCounter, FlagTheLossWhenTheMovesRunOutWhileTheLockHasValue) {
  counter->setNumberOfMove(0);
  EXPECT_TRUE(counter->isGameOver);
  counter->OnTransition();
  EXPECT_FALSE(counter->isGameOver);

  counter->setNumberOfMove(1);
  // With 0 as the second argument the last move is spent without flagging a loss; the pulse test
  // below passes 50 and expects the flag.
  counter->UseXMove(1, 0);
  EXPECT_EQ(counter->numberOfMove(), 0);
  EXPECT_FALSE(counter->isGameOver);

  counter->setNumberOfMove(3);
  counter->UseXMove(1, 20);
  counter->DOGameOver();
  // Ignored once the game is over: 3 less the first spend is 2, and it stays 2.
  counter->UseXMove(1, 20);
  EXPECT_EQ(counter->numberOfMove(), 2);
  counter->OnRevive(false);
  EXPECT_TRUE(counter->isGameOver);
  counter->OnRevive(true);
  EXPECT_FALSE(counter->isGameOver);
}

TEST_F(MovesCounter, SpendSeveralMovesOneAPulseApartAndStopAtTheLoss) {
  counter->setNumberOfMove(2);
  // Three moves are asked of two. The first goes at once, the second about a pulse later, and the
  // third finds nothing left to spend.
  counter->UseXMove(3, 50);
  EXPECT_EQ(counter->numberOfMove(), 1);
  EXPECT_GT(counter->textNumberOfMove->transform()->localScale().x, 0.99f);
  RunSeconds(0.05);
  EXPECT_GT(counter->textNumberOfMove->transform()->localScale().x, 1.05f);
  RunSeconds(0.1);
  EXPECT_EQ(counter->numberOfMove(), 0);
  EXPECT_TRUE(counter->isGameOver);
  RunSeconds(0.5);
  EXPECT_EQ(counter->numberOfMove(), 0);
  // Neither setting 2 directly nor arriving at 0 is reported.
  EXPECT_EQ(lowMoves, std::vector<int>{1});
}

TEST_F(MovesCounter, WarnOfLowMovesFromSixToOne) {
  counter->setNumberOfMove(8);
  // Counts 7 down to 0: the 7 and the final 0 stay silent.
  for (int i = 0; i < 8; ++i) counter->UseXMove(1, 50);
  EXPECT_EQ(lowMoves, (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

TEST_F(MovesCounter, SkipTheIntroAfterARevive) {
  counter->Init(5, false, true);
  RunFrames(1);
  EXPECT_EQ(counter->numberOfMove(), 5);
  EXPECT_EQ(counter->containerCG->alpha(), 0);
  EXPECT_FALSE(counter->containerCG->blocksTouches());
  // With central anchors and pivot, a canvas 1000 high and a container 200 high give 400, where
  // the upper edges meet.
  const float top = counter->canvas->rectTransform()->size().y / 2 - counter->container->size().y / 2;
  EXPECT_NEAR(counter->container->anchoredPosition().y, top, 0.5f);
  RunSeconds(1);
  EXPECT_EQ(counter->containerCG->alpha(), 0);
}

TEST_F(MovesCounter, PlayTheIntroAtTheStartPressOnlyWhereItWaitsForIt) {
  const Ref<CurrentLevel> level = LoadResource<CurrentLevel>("settings/CurrentLevel");
  level->setCurrentLevel(3);
  counter->Reset();
  EXPECT_EQ(counter->container->anchoredPosition().y, 0);
  RunSeconds(1.5);
  const float top = counter->container->anchoredPosition().y;
  EXPECT_GT(top, 100);
  // Put back to the middle so that any slide started by the press would show; with INCREMENTAL_
  // off there must be none.
  counter->container->setAnchoredPosition({0, 0});
  counter->OnClickedStart();
  RunSeconds(1.5);
  EXPECT_EQ(counter->container->anchoredPosition().y, 0);

  // Now Reset hides the container, and the press both shows it and starts the slide.
  flags->INCREMENTAL_->value = true;
  counter->Reset();
  EXPECT_FALSE(counter->container->object()->activeSelf());
  counter->OnClickedStart();
  EXPECT_TRUE(counter->container->object()->activeSelf());
  EXPECT_EQ(counter->container->anchoredPosition().y, 0);
  RunSeconds(1.5);
  EXPECT_GT(counter->container->anchoredPosition().y, 100);
  EXPECT_EQ(counter->containerCG->alpha(), 0);
}

TEST_F(MovesCounter, ShowTheGoalAndRemoveItselfWithoutTheBudget) {
  counter->UpdateGoalText(42);
  EXPECT_EQ(counter->goalText->text(), "42");
  EXPECT_EQ(CanvasMove::instance(), counter);

  flags->NUMBEROFMOVE_->value = false;
  counter->Init(10, true, false);
  // The frame lets the removal take effect, after which the held reference tests false.
  RunFrames(1);
  EXPECT_FALSE(counter);
  EXPECT_FALSE(CanvasMove::instance());
}

}  // namespace
}  // namespace zeppit
