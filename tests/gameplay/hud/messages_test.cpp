/*
 * Exercises the praise words, toast, big word, tutorial hint and loss banner of a level. The
 * fixture spawns the shared template, and the tests then reach most pieces through their static
 * instances, so that spawn has to come first. Each timed test shows a message, advances the clock
 * to points before and after an expected change, and checks scale, alpha or activity there.
 * Touches and level ends are raised straight on their channels.
 */
#include "framework/events/channels.h"
#include "gameplay/hud/canvas_toast_in_game.h"
#include "gameplay/hud/perfect_messages.h"
#include "gameplay/hud/ui_text_big_event.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "platform/canvas/canvas_group.h"
#include "platform/input/touch.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// The shipped messages of a level, as the menu scene holds them.
struct LevelMessages : RuntimeTest {
  LevelMessages() { Spawn("template: hud/LevelMessages"); }

  static void Touch() { Touch::down().Raise(Gesture{}); }
  static Ref<UITutoContainer> Hint() { return UITutoContainer::instance; }
  // Inactive objects are included because a hidden hint is a deactivated one and a plain search
  // could miss it.
  static std::string HintText() { return FindObject("Hint/Label", Inactive::Include)->GetComponent<Label>()->text(); }
};

TEST_F(LevelMessages, PraiseInTurnFromGreatAndStartAgainAfterSplendid) {
  std::vector<std::string> words;
  // The method is static and keeps its place between calls: indices 0 to 10 are eleven different
  // turns, and the twelfth call is back at the first word.
  for (int i = 0; i < 12; ++i) words.push_back(PerfectMessages::GetPerfectMessage());
  EXPECT_EQ(words[0], "great");
  EXPECT_EQ(words[3], "perfect");
  EXPECT_EQ(words[10], "splendid");
  EXPECT_EQ(words[11], "great");
}

TEST_F(LevelMessages, PopAToastThatFadesAndRestartsForTheNextLine) {
  const Ref<CanvasToastInGame> toast = CanvasToastInGame::instance;
  ASSERT_TRUE(toast);
  const Ref<SceneObject> box = FindObject("Toast", Inactive::Include);
  EXPECT_FALSE(box->activeSelf());
  toast->Show("+10 MOVES!");
  EXPECT_TRUE(box->activeSelf());
  // The box opens from a height of zero, so the scale is read before any frame runs.
  EXPECT_EQ(box->transform()->localScale().y, 0);
  RunSeconds(0.6);
  EXPECT_NEAR(box->transform()->localScale().y, 1, 0.01f);
  const Ref<CanvasGroup> group = box->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->alpha(), 1);
  RunSeconds(1);
  EXPECT_LT(group->alpha(), 0.9f);
  // Comes 1.6 seconds after the first Show, in the middle of its fade. Alpha must return to 1 at
  // once, and the old fade must not go on pulling it down.
  toast->Show("+5 MOVES!");
  EXPECT_EQ(group->alpha(), 1);
  RunSeconds(2);
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_EQ(box->GetInChildren<Label>()->text(), "+5 MOVES!");
}

TEST_F(LevelMessages, ZoomABigWordInAndOutAndCallBackOnlyForTheLastOne) {
  const Ref<UITextBigEvent> big = UITextBigEvent::instance;
  ASSERT_TRUE(big);
  int first = 0;
  int second = 0;
  big->Show("BONUS", kWhite, {nullptr, [&first] { ++first; }});
  RunSeconds(0.3);
  EXPECT_NEAR(big->container->transform()->localScale().x, 2.5f, 0.01f);
  // Replaces the first word 0.3 seconds in, before it has finished, so the first callback is
  // dropped for good and not merely delayed.
  big->Show("FEVER", kWhite, {nullptr, [&second] { ++second; }});
  RunSeconds(1.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(big->container->object()->activeSelf());
}

TEST_F(LevelMessages, KeepTheHintUpForItsFirstSecondsAndHideItAtTheNextTouch) {
  ASSERT_TRUE(Hint());
  Hint()->Show();
  EXPECT_EQ(HintText(), "Tap to play!");
  // Both the touch and the Hide arrive too early to count, so the hint is still fully opaque 1.5
  // seconds later.
  Touch();
  Hint()->Hide();
  RunSeconds(1.5);
  EXPECT_TRUE(Hint()->object()->activeSelf());
  EXPECT_EQ(Hint()->canvasGroup->alpha(), 1);
  RunSeconds(1);
  // At 2.5 seconds a touch is accepted. The fade is still running after 0.5 seconds and has
  // deactivated the hint by 1.1.
  Touch();
  RunSeconds(0.5);
  EXPECT_TRUE(Hint()->object()->activeSelf());
  RunSeconds(0.6);
  EXPECT_FALSE(Hint()->object()->activeSelf());
  EXPECT_FALSE(Hint()->touchEnabled);
}

TEST_F(LevelMessages, TakeTheNextHintAtEachShowInTurn) {
  Hint()->Show();
  Hint()->Show();
  EXPECT_EQ(HintText(), "Hold to inflate, let go to fly!");
  Hint()->Show();
  EXPECT_EQ(HintText(), "Tap to play!");
  // Two texts alternate, but the index keeps counting shows: after three it is 3, not wrapped back
  // to 1.
  EXPECT_EQ(Hint()->tutoIndex, 3);
}

TEST_F(LevelMessages, ForceTheHintAwayWithAFadeOrAtOnceWhenTheLevelEnds) {
  Hint()->Show();
  // Forced right after Show, when an ordinary Hide would be ignored, yet it still fades before
  // deactivating.
  Hint()->ForceHideTuto();
  RunSeconds(0.5);
  EXPECT_TRUE(Hint()->object()->activeSelf());
  RunSeconds(0.6);
  EXPECT_FALSE(Hint()->object()->activeSelf());

  Hint()->Show();
  // No time is run after the event, so the hint must be gone within the call itself.
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(1, true, 0);
  EXPECT_FALSE(Hint()->object()->activeSelf());
}

TEST_F(LevelMessages, ShowTheReasonOfALossAsItIsGiven) {
  // The banner has its own template, which the fixture does not spawn.
  const Ref<SceneObject> reason = Spawn("template: hud/GameOverReason");
  const Ref<UITutoContainerGameOver> banner = UITutoContainerGameOver::instance;
  ASSERT_TRUE(banner);
  banner->SetText("NO MORE MOVE");
  banner->Show();
  EXPECT_EQ(reason->GetInChildren<Label>()->text(), "NO MORE MOVE");
  // A level that ends while the reason shows takes it away at once, with the level's own hint.
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(1, false, 0);
  EXPECT_FALSE(reason->activeSelf());
}

}  // namespace
}  // namespace zeppit
