/*
 * Exercises the menu manager mostly through its static functions and checks what comes out in the
 * score resources, the best-score channel and the combo label. The fixture spawns one canvas
 * holding the manager and a Text child, and the static calls act on that instance. Score and best
 * score live outside the menu, so the tests that depend on them set them first.
 */
#include "framework/events/channels.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/score.h"
#include "platform/canvas/text.h"
#include "support/runtime_test.h"
#include "ui/menu/i_menu_manager.h"

namespace zeppit {
namespace {

class MenuManagerTest : public RuntimeTest {
 protected:
  MenuManagerTest() {
    LoadResource<Score>("settings/Score");
    LoadResource<BestScore>("settings/BestScore");
    // The label is wired by the relative path ./Combo, so a test reaches it through
    // menu->textComboCount.
    menu = Spawn(R"(
rect: {}
components:
  - Canvas
  - MenuManager: {isOldDevice: values/IsOldDevice, onNewBestScore: events/NewBestScore, textComboCount: ./Combo}
children:
  - {name: Combo, rect: {}, components: [Text]}
)")
               ->GetComponent<IMenuManager>();
  }
  Ref<IMenuManager> menu;
};

TEST_F(MenuManagerTest, OnlyABetterScoreIsANewBestAndCarriesHowTheLevelEnded) {
  struct Case {
    int best;
    int score;
    bool success;
    std::string heard;
  };
  // A tie (5 against 5) and a lower score stay silent. Beating 5 with 6 gives "6 won;", and 3 over
  // 0 counts although the level was lost, giving "3 lost;".
  const Case cases[] = {{5, 5, true, ""}, {5, 4, true, ""}, {5, 6, true, "6 won;"}, {0, 3, false, "3 lost;"}};
  std::string heard;
  LoadResource<LHGameEventIntBool>("events/NewBestScore");
  for (const Case& c : cases) {
    BestScore::setValue(c.best);
    Score::setValue(c.score);
    heard.clear();
    const auto listener = Spawn(R"(components: [{LHGameEventListenerIntBool: {event: events/NewBestScore}}])")
                              ->GetComponent<LHGameEventListenerIntBool>();
    listener->response.Subscribe(
        nullptr, [&](int best, bool won) { heard += fmt::format("{} {};", best, won ? "won" : "lost"); });
    IMenuManager::SaveLastScore(c.success);
    EXPECT_EQ(heard, c.heard) << c.best << " " << c.score;
    EXPECT_EQ(BestScore::value(), std::max(c.best, c.score));
    // Each listener appends to the same string. Left alive, three of them would hear the third row
    // and heard would hold "6 won;" three times.
    DestroyNow(listener);
  }
}

TEST_F(MenuManagerTest, AComboOfNothingHidesTheLabelAndLeavesItsTextAndScale) {
  Text* combo = menu->textComboCount;
  combo->object()->SetActive(true);
  combo->setText("x3");
  // Text and scale get recognisable values here, so a zero combo that touched either one before
  // hiding the label would show up below.
  combo->transform()->setLocalScale(Vector3(0.5f));
  IMenuManager::AnimTextComboCount("x", 0);
  EXPECT_FALSE(combo->object()->activeSelf());
  EXPECT_EQ(combo->text(), "x3");
  EXPECT_EQ(combo->transform()->localScale().x, 0.5f);
  IMenuManager::AnimTextComboCount("x", 4);
  EXPECT_EQ(combo->text(), "x4");
}

TEST_F(MenuManagerTest, AnOldDeviceGetsNoShortPraiseButStillTheLongOne) {
  Text* combo = menu->textComboCount;
  LoadResource<GlobalBool>("values/IsOldDevice")->value = true;
  combo->object()->SetActive(false);
  IMenuManager::DOCongrats("Great");
  EXPECT_FALSE(combo->object()->activeSelf());
  IMenuManager::DOCongratsLONG("+5 MOVES");
  EXPECT_TRUE(combo->object()->activeSelf());
  EXPECT_EQ(combo->text(), "+5 MOVES");
  // The long praise hides its label again by itself, within 2.1 seconds.
  RunSeconds(2.1);
  EXPECT_FALSE(combo->object()->activeSelf());
}

TEST_F(MenuManagerTest, PointsCountWithoutTextsAndLeaveTheFakeScoreAloneWithoutTheLeaderboard) {
  Score::setValue(0);
  int reported = 0;
  // The callback receives the running total, not the points just added: 3, then 3 + 4 = 7.
  menu->onScoreUpdated.Subscribe(nullptr, [&](int score) { reported = score; });
  menu->OnAddPoint(3);
  menu->OnAddPoint(4);
  EXPECT_EQ(reported, 7);
  EXPECT_EQ(IMenuManager::GetLastScore(), 7);
  EXPECT_EQ(IMenuManager::GetFakeCumulatedScore(), 10);
}

TEST_F(MenuManagerTest, ASecondMenuManagerRemovesItself) {
  // The second manager takes its whole object with it, so this reference turns false after the
  // frames below, while the instance stays the first menu.
  const Ref<SceneObject> second = Spawn("{rect: {}, components: [Canvas, MenuManager]}");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(IMenuManager::instance, menu);
}

}  // namespace
}  // namespace zeppit
