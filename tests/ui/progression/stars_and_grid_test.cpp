/*
 * Covers three progress displays: a row of stars filled by halves, a grid that activates one cell
 * a step, and a bar with icons that loses stars as it fills. Their fixtures share a base that
 * counts the raises of any named channel, which is how the tests tell completing from merely
 * looking complete. A win announced from outside fills the grid and the bar without raising the
 * completion event.
 */
#include "framework/events/channels.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"
#include "ui/progression/fill_image_with_icon.h"
#include "ui/progression/stars_panel.h"
#include "ui/progression/ui_grid_manager.h"

namespace zeppit {
namespace {

class Displays : public RuntimeTest {
 protected:
  // Runs before the derived fixtures spawn their displays, so these frames do not reach them; the
  // tests start each display through OnGameManagerStarted or Init.
  Displays() { RunFrames(); }

  /// Starts counting the raises of a channel.
  int Count(const std::string& channel) {
    const Ref<SceneObject> ear = Spawn(fmt::format("components: [{{LHGameEventListener: {{event: {}}}}}]", channel));
    // The count sits behind a shared pointer, so the callback keeps writing to the same number
    // when the vector of counters grows.
    auto heard = std::make_shared<int>(0);
    ear->GetComponent<LHGameEventListener>()->response.Subscribe(nullptr, [heard] { ++*heard; });
    counters.push_back(heard);
    // The result is the counter's index, to be passed to heard().
    return static_cast<int>(counters.size()) - 1;
  }
  int heard(int counter) const { return *counters[static_cast<size_t>(counter)]; }

  std::vector<std::shared_ptr<int>> counters;
};

class Stars : public Displays {
 protected:
  std::string Fills() const {
    std::string fills;
    for (const Ref<StarElement>& star : panel->starElements)
      fills += fmt::format("{} ", star->fullYellow->fillAmount());
    return fills;
  }

  Ref<StarsPanel> panel = Spawn("{rect: {}, components: [Canvas], children: [{template: progression/StarsPanel}]}")
                              ->GetInChildren<StarsPanel>();
  int full = Count("events/StarsFull");
};

TEST_F(Stars, FillByHalvesLeftToRightAndTellWhenFull) {
  panel->OnGameManagerStarted();
  // The sixth half fills the last star and raises the event. The seventh changes nothing and must
  // not raise it again.
  const char* expected[] = {"0.5 0 0 ", "1 0 0 ", "1 0.5 0 ", "1 1 0 ", "1 1 0.5 ", "1 1 1 ", "1 1 1 "};
  for (int half = 0; half < 7; ++half) {
    panel->Add1HalfStar();
    EXPECT_EQ(Fills(), expected[half]) << half + 1 << " halves";
    EXPECT_EQ(heard(full), half >= 5 ? 1 : 0) << half + 1 << " halves";
  }
}

TEST_F(Stars, RoundAmountsUpToAHalfAndKeepFullStarsFull) {
  struct Case {
    void (StarsPanel::*add)(float);
    float stars;
    const char* fills;
  };
  // The rows build on one another. 1.2 is rounded up to 1.5 stars. Forcing 0.5 lowers the amount
  // but not the stars already shown, so adding 2 gives 2.5, shown as "1 1 0.5 "; counted from 1.5
  // it would have filled all three.
  const Case cases[] = {
      {&StarsPanel::DO_ADD_STARS_EVENT, 1.2f, "1 0.5 0 "},
      {&StarsPanel::DO_ADD_STARS_EVENT, 0, "1 0.5 0 "},
      {&StarsPanel::DO_FORCE_STAR_VALUE_EVENT, 0.5f, "1 0.5 0 "},
      {&StarsPanel::AddStars, 2, "1 1 0.5 "},
  };
  panel->OnGameManagerStarted();
  for (const Case& step : cases) {
    (panel->*step.add)(step.stars);
    EXPECT_EQ(Fills(), step.fills) << step.stars;
  }
  // Starting the game again is what empties the stars, which the forced lower value above did not.
  panel->OnGameManagerStarted();
  EXPECT_EQ(Fills(), "0 0 0 ");
}

class Grid : public Displays {
 protected:
  int Activated() const {
    int done = 0;
    for (const Ref<GridProgressionElement>& cell : grid->list)
      done += cell->state == GridProgressionElement::STATE::ACTIVATED;
    return done;
  }

  Ref<SceneObject> display = Spawn("{rect: {}, components: [Canvas], children: [{template: progression/Grid}]}");
  Ref<UIGridManager> grid = display->GetInChildren<UIGridManager>();
  int completions = Count("events/ProgressionCompleted");
};

TEST_F(Grid, UsesACellAStepAndCompletesOnTheLast) {
  struct Case {
    int steps;
    int cells;
  };
  // The grid shows one cell a step up to five, so 8 steps give 5 cells and complete on the fifth
  // increment. With 0 steps there are no cells, the loop below does not run, and the first
  // increment completes.
  for (const Case& level : {Case{3, 3}, Case{8, 5}, Case{0, 0}}) {
    grid->Init(4, level.steps);
    EXPECT_EQ(static_cast<int>(grid->list.size()), level.cells) << level.steps;
    for (int i = 1; i < level.cells; ++i) grid->Increment();
    EXPECT_FALSE(grid->completed) << level.steps;
    // The counter runs on across the rows, so each row compares with the count it started from.
    const int before = heard(completions);
    grid->Increment(true);
    EXPECT_TRUE(grid->completed) << level.steps;
    EXPECT_EQ(heard(completions), before + 1) << level.steps;
    EXPECT_EQ(Activated(), level.cells);
    grid->Increment();
    EXPECT_EQ(heard(completions), before + 1) << "once complete, more steps are ignored";
  }
}

TEST_F(Grid, StepsBackAndMarksOnlyThePerfectCell) {
  grid->Init(2, 5);
  grid->Increment(true);
  grid->Increment(false);
  RunSeconds(1);
  EXPECT_TRUE(grid->list[0]->imageStar->object()->activeSelf());
  EXPECT_FALSE(grid->list[1]->imageStar->object()->activeSelf());
  // Two steps were made, so going back three leaves -1: the step is not held at zero. The cells
  // and the star are cleared all the same.
  grid->DecrementProgression(3);
  EXPECT_EQ(grid->currentStep, -1);
  EXPECT_EQ(Activated(), 0);
  EXPECT_FALSE(grid->list[0]->imageStar->object()->activeSelf());
  grid->ForceProgression(7);
  EXPECT_TRUE(grid->completed);
  // A step back while still at or past the end completes it again.
  grid->DecrementProgression(1);
  // Forcing 7 raised the event once. One step back gives 6, still past the 5 steps, and raised it
  // a second time.
  EXPECT_EQ(heard(completions), 2);
}

TEST_F(Grid, AWinFillsEveryCellWithoutWinningAgain) {
  grid->Init(1, 4);
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(1, true, 0);
  // A second delivery of the same win, straight to the method, must change nothing either.
  grid->OnLevelCompleted(1, true, 0);
  EXPECT_EQ(Activated(), 4);
  EXPECT_EQ(heard(completions), 0);
}

class IconBar : public Displays {
 protected:
  Ref<SceneObject> display = Spawn("{rect: {}, components: [Canvas], children: [{template: progression/IconBar}]}");
  Ref<FillImageWithIcon> bar = display->GetInChildren<FillImageWithIcon>();
  int completions = Count("events/ProgressionCompleted");
};

TEST_F(IconBar, LosesTheStarsThatItsFillPassesAndShowsTheRestAtTheWin) {
  bar->Init(3, 10);
  // Six of ten steps take the fill past the first star's place but not past the second's.
  for (int i = 0; i < 6; ++i) bar->Increment();
  RunSeconds(1);
  EXPECT_EQ(bar->transform()->Find("Container/Track/Count")->GetComponent<Label>()->text(), "6/10");
  EXPECT_FALSE(bar->starParents[0]->IsEnabled());
  EXPECT_TRUE(bar->starParents[1]->IsEnabled());
  EXPECT_TRUE(bar->starParents[2]->IsEnabled());

  // Called directly instead of through the channel; the two stars still held then move to the
  // panel while the bar fills.
  bar->OnLevelCompleted(3, true, 0);
  RunSeconds(1.5);
  EXPECT_EQ(bar->fillImage->fillAmount(), 1);
  const auto& stars = bar->starsPanel->starElements;
  EXPECT_EQ(stars[0]->fullYellow->fillAmount(), 1);
  EXPECT_EQ(stars[1]->fullYellow->fillAmount(), 1);
  EXPECT_EQ(stars[2]->fullYellow->fillAmount(), 0) << "the first star to go is the panel's last";
  EXPECT_EQ(heard(completions), 0);
}

TEST_F(IconBar, CountsWholeStepsAndCompletesAtTheLast) {
  bar->Init(3, 2);
  bar->Increment();
  EXPECT_NEAR(bar->fillImage->fillAmount(), 0.5f, 1e-5f);
  bar->DecrementProgression(5.0f);
  // Unlike the grid's, this bar's step stops at 0 when more is taken off than was made.
  EXPECT_EQ(bar->currentStep, 0);
  bar->ForceProgression(2);
  EXPECT_TRUE(bar->completed);
  EXPECT_EQ(heard(completions), 1);
  bar->Increment();
  EXPECT_EQ(heard(completions), 1);
  // At the full count a step back of nothing completes it again.
  bar->DecrementProgression(0);
  EXPECT_EQ(heard(completions), 2);
}

}  // namespace
}  // namespace zeppit
