/*
 * Tests the level progress bar and its race variant, from the level numbers at their ends to the
 * moment they count as complete. Init sets the level and the number of steps, increments,
 * decrements and forced values then move the fill, and a full bar latches. Completing the race bar
 * raises the completion event, whereas the plain bar fills silently, also when the level is won.
 */
#include "framework/events/channels.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"
#include "ui/progression/fill_image.h"

namespace zeppit {
namespace {

class Bars : public RuntimeTest {
 protected:
  Bars() { RunFrames(); }

  Ref<SceneObject> display =
      Spawn("{rect: {}, components: [Canvas], children: [{template: progression/LevelProgression}]}");
  Ref<FillImage> bar = display->GetInChildren<FillImage>(Inactive::Include);
  Ref<FillImageRace> race = display->GetInChildren<FillImageRace>(Inactive::Include);
  // Nothing is counted until a test subscribes its own callback; only the two tests that check
  // completions do so.
  Ref<LHGameEventListener> counter = Spawn("components: [{LHGameEventListener: {event: events/ProgressionCompleted}}]")
                                         ->GetComponent<LHGameEventListener>();
  int completions = 0;
};

TEST_F(Bars, NumberTheirEndsAndKeepThreeDigitsInOneSize) {
  bar->Init(7, 1);
  EXPECT_EQ(bar->textLevel->text(), "LEVEL 7");
  EXPECT_EQ(bar->fillImage->fillAmount(), 0);
  EXPECT_EQ(bar->GetComponent<Transform>()->Find("Container/Right/Number")->GetComponent<Label>()->text(), "8");

  // Level 99 is the case where the two ends differ in length, "99" against "100". Automatic sizing
  // has to be off, or the longer number could shrink on its own.
  bar->Init(99, 1);
  const Ref<Label> current = bar->transform()->Find("Container/Left/Number")->GetComponent<Label>();
  const Ref<Label> next = bar->transform()->Find("Container/Right/Number")->GetComponent<Label>();
  EXPECT_EQ(next->text(), "100");
  EXPECT_FALSE(next->autoSize());
  EXPECT_EQ(current->fontSize(), next->fontSize());
}

TEST_F(Bars, FillToTheirTargetAndLatchOnceFull) {
  struct Step {
    const char* what;
    void (FillBar::*act)(float);
    float amount;
    float shown;
    bool completed;
  };
  // The rows build on one another. After a force to -0.5 the first increment only brings the bar
  // back to 0, and the second gives 0.25. Taking off 0.15 leaves 0.1. A force to 1.5 shows as 1
  // and completes the bar, after which the last decrement changes nothing.
  const Step steps[] = {
      {"force below zero", &FillBar::ForceProgression, -0.5f, 0, false},
      {"a step starts again from zero", &FillBar::Increment, 0.25f, 0, false},
      {"and goes on from there", &FillBar::Increment, 0.25f, 0.25f, false},
      {"a decrement lowers it", &FillBar::DecrementProgression, 0.15f, 0.1f, false},
      {"a force past the end", &FillBar::ForceProgression, 1.5f, 1, true},
      {"ignored once complete", &FillBar::DecrementProgression, 1, 1, true},
  };
  bar->Init(3, 4);
  for (const Step& step : steps) {
    (bar->*step.act)(step.amount);
    EXPECT_NEAR(bar->fillImage->fillAmount(), step.shown, 1e-5f) << step.what;
    EXPECT_EQ(bar->completed, step.completed) << step.what;
  }
}

TEST_F(Bars, ZeroStepsCompleteAtTheFirstIncrement) {
  // A level without steps must still be completable, so the first increment fills the bar whatever
  // its share would be.
  bar->Init(1, 0);
  bar->Increment();
  EXPECT_TRUE(bar->completed);
}

TEST_F(Bars, OnlyTheRaceBarWinsTheLevel) {
  counter->response.Subscribe(nullptr, [this] { ++completions; });
  bar->Init(1, 1);
  bar->ForceProgression(1);
  EXPECT_EQ(completions, 0);
  // The race bar was looked up with inactive objects included, so it is switched on before use.
  race->object()->SetActive(true);
  race->Init(1, 1);
  race->Increment();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(race->completed);
}

TEST_F(Bars, FillAtTheWinWithoutWinningAgain) {
  counter->response.Subscribe(nullptr, [this] { ++completions; });
  bar->Init(5, 1);
  // A lost level leaves the bar alone. The won one below marks it complete within the event, while
  // the fill is checked after half a second.
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(5, false, 0);
  EXPECT_FALSE(bar->completed);
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(5, true, 0);
  EXPECT_TRUE(bar->completed);
  RunSeconds(0.5);
  EXPECT_EQ(bar->fillImage->fillAmount(), 1);
  // The level is already won here, so filling the bar must not raise the completion event as well.
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace zeppit
