/*
 * Starts the game with a chosen channel and configuration file and checks the switches that
 * result, then the helpers around start-up: the daily offers, resource loading, the network clock,
 * the escape actions and stored data. The fixture lays a temporary folder over the real content,
 * so a test can swap the configuration without touching the source. SDK answers, clocks and stored
 * values must be in place before the call that reads them.
 */
#include "regional/startup/game_ctrl.h"

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "regional/services/regional_settings.h"
#include "regional/startup/game_data.h"
#include "regional/startup/game_test.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

// "oppo2" has two records on purpose, to show which one counts.
constexpr const char* kTwoChannels = R"({"configs": [
  {"channel": "def", "skipBanner": true},
  {"channel": "oppo2", "tool": true},
  {"channel": "oppo2", "skipAd": true, "oppoHutui": false, "contact_us": "Write to us", "unknown": 1}]})";

class RegionalStartUp : public RuntimeTest {
 protected:
  // The overlay's copy of a file wins over the one in the source content.
  RegionalStartUp() { Content::Open({SourceFolder() / "content", overlay.path()}); }

  // The file and the channel must be set before LoadGame reads them. The callback needs frames to
  // arrive, so the count is 0 right after the call and 1 after three frames.
  void Launch(std::string_view channel, std::string_view configuration) {
    ASSERT_FALSE(ReplaceFile(overlay.path() / "mygameconfig.json", configuration));
    AnswerRegional("channel", channel);
    GameCtrl::inst()->LoadGame({nullptr, [this] { ++completions; }});
    EXPECT_EQ(completions, 0);
    RunFrames(3);
    EXPECT_EQ(completions, 1);
  }

  TemporaryFolder overlay;
  int completions = 0;
};

TEST_F(RegionalStartUp, TheChannelsLastRecordSwitchesThingsOnAndNeverOff) {
  // No record mentions this switch, so it must still be on after the launch.
  GameTest::skipLoadmsg = true;
  Launch("oppo2", kTwoChannels);
  // The record says false for oppoHutui, yet OpenHutui is true: a record can only switch things
  // on.
  EXPECT_TRUE(GameTest::isOppoChanel && GameTest::isSkipVideoAd && GameTest::OpenHutui && GameTest::skipLoadmsg);
  // skipBanner stands in the "def" record and the tool flag in the first "oppo2" one, and neither
  // counts here.
  EXPECT_FALSE(GameTest::isXiaomiChanel || GameTest::skipBanner || GameTest::isEnabled());
  EXPECT_EQ(GameConfigs::channelConfig().contact_us, "Write to us");

  // The game is loaded already, so this callback runs inside the call.
  GameCtrl::inst()->LoadGame({nullptr, [this] { ++completions; }});
  EXPECT_EQ(completions, 2);
}

TEST_F(RegionalStartUp, AChannelWithoutARecordTakesTheDefaultOneAndATestProjectGetsTheTools) {
  // The tools come from the project id found in this list, since the "def" record has no tool
  // flag.
  RegionalSettings::Get().testProjectIds = {"123456"};
  AnswerRegional("projectId", "123456");
  Launch("xiaomimj", kTwoChannels);
  EXPECT_TRUE(GameTest::isXiaomiChanel && GameTest::skipBanner && GameTest::isEnabled());
  EXPECT_FALSE(GameTest::isOppoChanel || GameTest::isSkipVideoAd);
}

TEST_F(RegionalStartUp, AFileThatIsNoJsonCountsAsEmpty) {
  // The closing brackets are missing, so even the readable skipAd is not taken.
  Launch("desktop", R"({"configs": [{"channel": "def", "skipAd": true)");
  EXPECT_TRUE(Logged("get gameconfig fail"));
  EXPECT_FALSE(GameTest::isSkipVideoAd);
}

TEST_F(RegionalStartUp, TheVideoIconSwitchIsAskedForSixTimesAtMost) {
  // A null is no answer, so the question is repeated. After six tries it stops, and the icons stay
  // visible.
  AnswerRegional("switches", {{"vlogo", nullptr}});
  EXPECT_TRUE(GameTest::IsOppoVideoIconShow());
  RunSeconds(30);
  EXPECT_TRUE(GameTest::IsOppoVideoIconShow());
  EXPECT_EQ(TakeSdkCalls(), std::vector<std::string>(6, R"(GetCustomSwitch["vlogo"])"));
}

TEST_F(RegionalStartUp, ALateAnswerStillHidesTheVideoIcons) {
  AnswerRegional("switches", {{"vlogo", "pending"}});
  GameTest::IsOppoVideoIconShow();
  RunSeconds(7);
  AnswerRegional("switches", {{"vlogo", "0"}});
  RunSeconds(20);
  EXPECT_FALSE(GameTest::IsOppoVideoIconShow());
  // Four calls and not six, because asking ends with the first real answer.
  EXPECT_EQ(TakeSdkCalls().size(), 4u);
}

TEST_F(RegionalStartUp, ANewDayRenewsTheOffersOnceARun) {
  // Built from local noon, so the local day is the 15th in whatever time zone the test runs.
  DateTime::UseClock([] { return DateTime(2030, 1, 15, 12).ToUtc(); });
  Preferences::SetInt("day", 14);
  Preferences::SetInt("store_reward3", 99);
  Preferences::SetInt("store_reward6", 2);
  // 14 is stored and today is 15, so the offers are set again: store_reward3 drops from 99 to 0,
  // while store_reward6 keeps its 2.
  EXPECT_TRUE(GameTest::IsNewDay());
  EXPECT_EQ(Preferences::ToJson()["int"].dump(),
            R"({"FreeCoin":1,"dailyFree":1,"dailyRewardInfo":1,"day":15,"store_reward3":0,"store_reward6":2})");
  Preferences::SetInt("FreeCoin", 0);
  // Still a new day for the caller, but the offers were renewed once in this run, so the 0 set
  // above stays.
  EXPECT_TRUE(GameTest::IsNewDay());
  EXPECT_EQ(Preferences::GetInt("FreeCoin"), 0);
}

TEST_F(RegionalStartUp, TheSameDayOfAnotherMonthIsNoNewDay) {
  DateTime::UseClock([] { return DateTime(2030, 6, 15, 12).ToUtc(); });
  Preferences::SetInt("day", 15);
  EXPECT_FALSE(GameTest::IsNewDay());
  EXPECT_FALSE(Preferences::HasKey("dailyFree"));
}

TEST_F(RegionalStartUp, AMissingResourceGivesNoneAndIsNotCached) {
  std::vector<bool> found;
  const Callback<Ref<SceneObject>> note(nullptr, [&](Ref<SceneObject> loaded) { found.push_back(bool(loaded)); });
  for (const char* path : {"nothing/Here", "ui/Button"}) GameCtrl::inst()->LoadResource(path, note);
  RunFrames(2);
  EXPECT_THAT(found, testing::ElementsAre(false, true));
  // No frames run after this, so only the button, now cached, answers at once. The missing path
  // has to be looked up again.
  for (const char* path : {"nothing/Here", "ui/Button"}) GameCtrl::inst()->LoadResource(path, note);
  EXPECT_THAT(found, testing::ElementsAre(false, true, true));
}

TEST_F(RegionalStartUp, TheNetworkClockFollowsTheTimeServiceButNotFilesOrErrors) {
  LoopbackServer server;
  // The answer has no body: the time is read from the Date header.
  server.Get("/getTime", [](const auto&, auto& answer) { answer.set_header("Date", "Tue, 15 Jan 2030 12:00:00 GMT"); });
  server.Start();
  DateTime now;
  EXPECT_NE(GameCtrl::inst()->LoadStreamingAsset("/mygameconfig.json"), "");
  EXPECT_EQ(GameCtrl::inst()->LoadWebText(server.Url("/missing?ak=secret")), "");
  EXPECT_TRUE(Logged("request failed from url : " + server.Url("/missing")));
  EXPECT_FALSE(Logged("secret"));
  // Neither the local file nor the failed request has set the clock.
  EXPECT_FALSE(GameCtrl::TryGetTimeNow(now));

  RegionalSettings::Get().configServiceAddress = server.Url("");
  GameCtrl::inst()->GetDateTimeFromNet();
  // The request takes real time, so this waits at least 5 seconds before giving up.
  for (int i = 0; i < 5000 && !GameCtrl::TryGetTimeNow(now); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
  RunSeconds(60);
  // The clock goes on with the frames: 60 seconds after 12:00 it must show 12:01.
  EXPECT_NEAR((GameCtrl::GetTimeNow().ToUtc() - DateTime(2030, 1, 15, 12)).totalSeconds(), 60, 0.1);
}

TEST_F(RegionalStartUp, AnEscapeActionThatThrowsIsAFaultAndTheNextOneStillRuns) {
  std::string heard;
  GameCtrl::dealEventAction({{"HomeScreen", "Back", {nullptr, [&] { heard += "back "; }}},
                             {"ExitPanel", "Open", {nullptr, [] { throw std::runtime_error("no panel"); }}},
                             {"Settings", "Close", {nullptr, [&] { heard += "close "; }}}},
                            "OnEscapeKey");
  EXPECT_EQ(heard, "back close ");
  EXPECT_TRUE(Logged("OnEscapeKey event invoke exception, Please REMOVE the action rightly. ACTION: [ExitPanel.Open]"));
  EXPECT_TRUE(Logged("ExitPanel.Open: no panel"));
  // Announces the one fault that the throwing action causes.
  expectedFaults = 1;
}

TEST_F(RegionalStartUp, StoredDataThatCannotBeReadFallsBack) {
  const DateTime fallback(2001, 2, 3);
  EXPECT_EQ(GameData::GetDateTime("when", fallback), fallback);
  GameData::SetDateTime("when", DateTime(2030, 1, 15, 12, 30, 5));
  EXPECT_EQ(GameData::GetDateTime("when", fallback), DateTime(2030, 1, 15, 12, 30, 5));
  GameData::SetString("when", "soon");
  // The fallback is for a key that is not there. Text that is no date gives the empty DateTime
  // instead.
  EXPECT_EQ(GameData::GetDateTime("when", fallback), DateTime{});
  // "soon" is no JSON either, so a default record comes back, with notify on.
  EXPECT_TRUE(GameData::LoadData<ChannelConfig>("when").notify);
  GameData::SaveData("record", ChannelConfig{.initCoin = 7});
  EXPECT_EQ(GameData::LoadData<ChannelConfig>("record").initCoin, 7);
  GameData::SetInt("flag", 2);
  // The stored 2 reads as false although the default is true, so not every nonzero number counts
  // as true.
  EXPECT_FALSE(GameData::GetBool("flag", true));
}

}  // namespace
}  // namespace zeppit
