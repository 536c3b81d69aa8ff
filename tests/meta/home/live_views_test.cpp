/*
 * Checks home screen views on a scene whose buttons send the events: the timed event's banner,
 * icon and timers, the race's smiley, and the entries for the shop and the quests. Two plain tests
 * cover the time format and the stored form of an event. The others share the LiveViews fixture,
 * which drives the scene with playtest commands and then looks at objects by path, hidden ones
 * included. Waits add up within a test, so changing one moves the moment of every later check in
 * it.
 */
#include "meta/home/live_views.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

// Minutes are not carried into hours, and a part of a second is cut off, not rounded: 3725 seconds
// are 62 minutes and 5 seconds, and 59.5 seconds read as 0:59.
TEST(TemporaryEventTimer, ShowsMinutesAndTwoDigitSeconds) {
  const std::pair<double, const char*> cases[] = {{125, "2:05"}, {300, "5:00"}, {59.5, "0:59"}, {3725, "62:05"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(TemporaryEventHandler::FormatTimeLeft(TimeSpan::FromSeconds(seconds)), text) << seconds;
  }
}

TEST(TemporaryEventsSave, KeepsTheKindAndTheDateThroughItsStoredForm) {
  const TemporaryEventsState state{TemporaryEventType::SPEED_BONUS, DateTime::FromUnixSeconds(1'900'000'000)};
  const TemporaryEventsState back = TemporaryEventsSave::ToSave(state).ToState();
  EXPECT_EQ(back.EventType, TemporaryEventType::SPEED_BONUS);
  EXPECT_EQ(back.Date, state.Date);
}

// A home screen with the timed events' badges, banner and flying icon, the quests' entry and the race's smiley, and
// buttons that stand in for what the game never sends.
class LiveViews : public Playtest {
 protected:
  LiveViews() : Playtest("dormant_screens", 84) {}

  // Hidden objects must be found too, or the call through the result would fail instead of giving
  // false. A hidden parent also makes the answer false, whatever the object's own state. The path
  // has to exist.
  static bool Shown(std::string_view path) { return FindObject(path, Inactive::Include)->activeInHierarchy(); }
  static Ref<TemporaryEventsView> View() { return FindComponent<TemporaryEventsView>(); }
  static std::string Text(std::string_view path) {
    return FindObject(path, Inactive::Include)->GetComponent<Label>()->text();
  }
  // Raises the event directly, so a test can choose pairs of type and first showing freely.
  static void Refresh(TemporaryEventType type, bool firstShow) {
    LoadResource<LHGameEventTemporaryEventTypeBool>("events/TemporaryEventRefresh")->Raise(type, firstShow);
  }
};

TEST_F(LiveViews, ASpeedEventAnnouncesItselfFliesToPlayAndTimesItsFiveMinutes) {
  // The first level hides the shop's entry, and Shown takes parents into account, so there the
  // check of the shop's timer below would pass whatever the timer did.
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nwait 0.5\nclick Speed\nwait 0.1");
  EXPECT_TRUE(Shown("Home/Announcement/Banner"));
  EXPECT_EQ(Text("Home/Announcement/Banner/Ribbon/Text"), "SPEED X2!");
  EXPECT_EQ(View()->Banner->color(), View()->SpeedBannerColor);
  EXPECT_TRUE(Shown("Home/Announcement/Banner/Ribbon/Icons/Speed"));
  EXPECT_FALSE(Shown("Home/Announcement/Banner/Ribbon/Icons/Gold"));
  EXPECT_TRUE(Shown("Home/Entries/Play/Speed"));
  EXPECT_FALSE(Shown("Home/Entries/Play/Gold"));
  // A tenth of a second has gone from the five minutes, and the 299.9 seconds left are cut to
  // 4:59.
  EXPECT_EQ(Text("Home/Entries/Play/Timer/Label"), "4:59");
  // The shop times free skins only.
  EXPECT_FALSE(Shown("Home/Entries/Shop/Timer"));

  // Counted from the click, this is about 1.8 seconds: the icon is in flight. At 2.1 it has landed
  // and is hidden.
  Do("wait 1.7");
  EXPECT_TRUE(Shown("Home/Announcement/Fx/Icons"));
  const Vector3 play = FindObject("Home/Entries/Play")->transform()->position();
  Do("wait 0.3");
  EXPECT_FALSE(Shown("Home/Announcement/Fx/Icons"));
  // The icon keeps the place where it landed after it is hidden, so the end of its flight can
  // still be compared with the play entry, to within one unit.
  EXPECT_NEAR(FindObject("Home/Announcement/Fx/Icons", Inactive::Include)->transform()->position().x, play.x, 1);
  EXPECT_NEAR(FindObject("Home/Announcement/Fx/Icons", Inactive::Include)->transform()->position().y, play.y, 1);
  // The banner outlasts the icon: it still stands at about 4.4 seconds and is gone at 4.7.
  Do("wait 2.3");
  EXPECT_TRUE(Shown("Home/Announcement/Banner"));
  Do("wait 0.3");
  EXPECT_FALSE(Shown("Home/Announcement/Banner"));

  // About 4.7 seconds have passed since the click, so some 295.3 remain. Skipping 296 takes the
  // event just past its end.
  EXPECT_EQ(Text("Home/Entries/Play/Timer/Label"), "4:55");
  Do("skip 296\nwait 0.1");
  EXPECT_FALSE(Shown("Home/Entries/Play/Timer"));
}

TEST_F(LiveViews, ALaterShowingOrNoEventHasNoBanner) {
  Do("wait 0.5");
  // Each round lacks one of the two things a banner needs: first a real event that is not on its
  // first showing, then a first showing with no event.
  for (const bool firstShow : {false, true}) {
    Refresh(firstShow ? TemporaryEventType::NONE : TemporaryEventType::GOLD_BONUS, firstShow);
    Do("wait 0.05");
    EXPECT_FALSE(Shown("Home/Announcement/Banner"));
    EXPECT_FALSE(View()->animating());
  }
  Do("click Gold\nwait 0.5");
  // Makes sure that an animation is running, since cancelling an idle view would prove nothing. No
  // wait follows the cancel, so the banner has to vanish within the call.
  ASSERT_TRUE(View()->animating());
  View()->CancelAnimation();
  EXPECT_FALSE(Shown("Home/Announcement/Banner"));
}

TEST_F(LiveViews, TheSmileyAnswersTheFirstTwoRanksOnly) {
  Do("wait 0.5\nclick Third\nwait 0.3");
  const Ref<SmileyManager> smiley = FindComponent<SmileyManager>();
  // A scale of zero is how the smiley hides. The object stays in the scene, so its scale can be
  // read at any time.
  EXPECT_EQ(smiley->AnimatedTr->localScale().x, 0);
  Do("click Second\nwait 0.3");
  EXPECT_NEAR(smiley->AnimatedTr->localScale().x, 1, 1e-4);
  EXPECT_EQ(smiley->SpriteRenderer->sprite, LoadResource<SmileyConfig>("dormant/Smileys")->OpponentGetFirstSmileys[0]);
  // The smiley puts itself away: 2.6 seconds after the click its scale is back at zero.
  Do("wait 2.3");
  EXPECT_EQ(smiley->AnimatedTr->localScale().x, 0);
  // Once the player is over the line an opponent's finish is no longer news.
  smiley->OnFinished(true);
  // The argument tells whether the player finished, so this is an opponent coming in after the
  // player.
  smiley->OnFinished(false);
  Do("wait 0.3");
  EXPECT_EQ(smiley->AnimatedTr->localScale().x, 0);
}

TEST_F(LiveViews, TheEntriesHideOnTheFirstLevelAndOncePlayStarts) {
  Do("wait 0.5");
  EXPECT_FALSE(Shown("Home/Entries/Shop"));
  // The quests' entry is shut by turning off its canvas, not its object, so the component can
  // still be found.
  EXPECT_FALSE(FindComponent<QuestsButton>()->canvas->enabled());
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 3");
  // Applies the new level by hand, as the preference is changed while the home is already open.
  FindComponent<RaveloVexaButtonsVisibility>()->Apply();
  EXPECT_TRUE(Shown("Home/Entries/Shop"));
  // Quests never run in this game, so their entry stays shut.
  EXPECT_FALSE(FindComponent<QuestsButton>()->canvas->enabled());
  // The level is still 3, so it is the start of play alone that hides the entry now.
  FindComponent<RaveloVexaButtonsVisibility>()->OnGameHasStarted(true);
  EXPECT_FALSE(Shown("Home/Entries/Shop"));
}

TEST_F(LiveViews, TheQuestsRecordIsReadAndNoManagerIsEverInstalled) {
  Do("wait 0.5");
  const Ref<QuestsManager> quests = FindComponent<QuestsManager>();
  ASSERT_TRUE(quests && quests->Config);
  // A manager stands in the scene with its configuration, yet Instance stays empty. Code that asks
  // for it has to expect that.
  EXPECT_FALSE(QuestsManager::Instance());
  EXPECT_TRUE(quests->CurrentSave().CurrentQuests.empty());
  ASSERT_EQ(quests->Config->Quests.size(), 1u);
  const Ref<QuestData> quest = quests->Config->Quests[0];
  EXPECT_EQ(quest->type, QuestType::KillXEnemies);
  EXPECT_EQ(quest->LongTextTranslated(), "PLAY");
  // The quest is done at a progress of 3 or more: 2.9 is not rounded up, and 4 still counts.
  for (const auto& [progress, completed] : {std::pair{2.9f, false}, {3.0f, true}, {4.0f, true}}) {
    EXPECT_EQ((QuestState{.Data = quest, .Progress = progress}.IsCompleted()), completed) << progress;
  }
  // A state without a quest has no goal to compare with, and has to answer false without reading
  // one.
  EXPECT_FALSE(QuestState{}.IsCompleted()) << "no quest, nothing done";
}

}  // namespace
}  // namespace zeppit
