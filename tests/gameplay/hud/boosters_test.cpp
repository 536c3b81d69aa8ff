/*
 * Checks the charges, unlocking and timing of boosters, the counter that shows them, and the star
 * row that falls as steps are used. Booster tests work on shared config assets, whose change event
 * drives the counter. Star tests build a row of three, give it ten steps and then take steps away.
 * Simulated time runs wherever an effect or animation needs it.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "gameplay/hud/booster_config.h"
#include "gameplay/hud/stars_ui.h"
#include "gameplay/hud/ui_booster.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Boosters : RuntimeTest {
  Boosters() {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->INIT();
    LoadResource<ABTestHandlerSO>("settings/Flags")->INIT();
    LoadResource<GlobalBool>("flags/BOOSTER_UI")->Set(true);
  }
  // Hands out the shared asset, not a private copy: the counter test changes the charges through
  // it and expects the UI to follow.
  static std::shared_ptr<GenericBoosterConfig> Booster(const char* id) {
    return LoadAsset<GenericBoosterConfig>(std::string("boosters/") + id);
  }
};

TEST_F(Boosters, ANewPlayerHasThreeOfEachAndAUseSpendsOneOnlyWhenThereIsOne) {
  const auto freeze = Booster("FREEZE");
  int changes = 0;
  freeze->OnCountChanged.Subscribe(nullptr, [&changes] { ++changes; });
  EXPECT_EQ(freeze->Count(), 3);
  freeze->setCount(2);
  freeze->Use();
  EXPECT_EQ(freeze->Count(), 1);
  EXPECT_TRUE(freeze->InUse);
  // One change from setCount(2) and one from Use, which took the count from 2 to 1.
  EXPECT_EQ(changes, 2);
  // A use paid for by a video spends nothing.
  freeze->setCount(0);
  freeze->Use();
  EXPECT_EQ(freeze->Count(), 0);
  // The saved count must stay at 0 as well and not drop to -1.
  EXPECT_EQ(Preferences::GetInt("RaveloBoosterCountFREEZE"), 0);
  freeze->setHasShownTuto(true);
  freeze->ClearSave();
  EXPECT_EQ(freeze->Count(), 3);
  EXPECT_FALSE(freeze->HasShownTuto());
  // Only setCount(0) has added a change since. Neither the use at zero nor ClearSave raises the
  // event, although ClearSave puts the count back to 3.
  EXPECT_EQ(changes, 3);
}

TEST_F(Boosters, EachIsOfferedFromItsOwnLevel) {
  struct Case {
    const char* id;
    int firstLevel;
  };
  // Each booster is tried on the level just before its first and on that level itself, to pin the
  // exact boundary.
  for (const Case& c : {Case{"FREEZE", 3}, Case{"SHRINK", 5}, Case{"STEEL", 7}}) {
    CurrentLevel::instance()->setCurrentLevel(c.firstLevel - 1);
    EXPECT_FALSE(Booster(c.id)->Available()) << c.id;
    CurrentLevel::instance()->setCurrentLevel(c.firstLevel);
    EXPECT_TRUE(Booster(c.id)->Available()) << c.id;
  }
}

TEST_F(Boosters, AShrinkEndsAfterThreeRealSecondsEvenWithNoBalloon) {
  const auto shrink = Booster("SHRINK");
  EXPECT_FALSE(shrink->CanUse());
  // Use does not ask CanUse: with no balloon it still spends a charge and starts the timer.
  shrink->Use();
  EXPECT_TRUE(shrink->InUse);
  EXPECT_EQ(shrink->Count(), 2);
  // The checks at 2.9 s and 3.1 s close in on the three-second end from both sides.
  RunSeconds(2.9);
  EXPECT_TRUE(shrink->InUse);
  RunSeconds(0.2);
  EXPECT_FALSE(shrink->InUse);
}

TEST_F(Boosters, TheCounterBumpsOnlyWhenChargesAreAdded) {
  const Ref<SceneObject> counter = Spawn(R"(
components: [{UIBooster: {Config: boosters/STEEL, Text: ./Text}}]
children: [{name: Text, rect: {}, components: [Text]}]
)");
  // The counter needs a frame to start before the count changes.
  RunFrames(1);
  const auto steel = Booster("STEEL");
  // Going from the initial 3 down to 1 must not bump the counter; going from 1 up to 4 must.
  steel->setCount(1);
  RunSeconds(0.1);
  EXPECT_EQ(counter->transform()->localScale().x, 1);
  steel->setCount(4);
  RunSeconds(0.1);
  // Read after 0.1 s, while the bump is still under way and the scale is away from 1.
  EXPECT_NE(counter->transform()->localScale().x, 1);
  EXPECT_EQ(counter->transform()->GetInChildren<Label>()->text(), "4");
}

struct StarRating : RuntimeTest {
  StarRating() {
    row = Spawn(R"(
rect: {}
components: [StarsUI]
children:
  - {name: A, template: hud/Star}
  - {name: B, template: hud/Star}
  - {name: C, template: hud/Star}
)")
              ->GetComponent<StarsUI>();
    row->Init(10);
  }
  int Held() const {
    int held = 0;
    // Adds each active flag as 0 or 1, giving a count independent of nbActiveStars.
    for (const Ref<StarUI>& star : row->starList) held += star->active;
    return held;
  }
  Ref<StarsUI> row;
};

TEST_F(StarRating, StepsPastTheCountCostOneStarEach) {
  struct Case {
    int steps;
    int held;
    std::string lastText;
  };
  int taken = 0;
  for (const Case& c : {Case{10, 3, "0"}, Case{11, 2, "0"}, Case{13, 0, "0"}, Case{14, 0, "-4"}}) {
    // Steps add up over the cases, so c.steps is a running total: the second case removes only one
    // more.
    for (; taken < c.steps; ++taken) row->RemoveStep();
    RunSeconds(0.6);
    EXPECT_EQ(row->nbActiveStars, c.held) << c.steps;
    EXPECT_EQ(Held(), c.held) << c.steps;
    // The text stays at 0 while steps 11 to 13 each take a star. Once none is left it shows the
    // true overrun, 10 - 14 = -4.
    EXPECT_EQ(row->starList.back()->text->text(), c.lastText) << c.steps;
  }
}

TEST_F(StarRating, OnlyTheLastStarShowsTheCountAndALossChangesNothing) {
  EXPECT_FALSE(row->starList[0]->text->object()->activeSelf());
  EXPECT_TRUE(row->starList[2]->text->object()->activeSelf());
  row->OnLevelCompleted(1, false, 0);
  // The loss gets as long as the win below, so a growth that began late would still be seen.
  RunSeconds(0.5);
  EXPECT_EQ(row->transform()->localScale().x, 1);
  row->OnLevelCompleted(1, true, 0);
  RunSeconds(0.5);
  EXPECT_NEAR(row->transform()->localScale().x, 2, 1e-4f);
}

}  // namespace
}  // namespace zeppit
