/*
 * Plays real levels by bot commands while the SDKs' answers and the network are made to succeed,
 * fail or stay away, then checks that play goes on and what was asked of the SDKs. Answers go in
 * by the `sdk` command, or by a file named before the launch. The calls come back through Calls(),
 * and since each reading starts after the previous one, the tests also read it just to discard
 * what a later check must not see. Options are set before a test's first command.
 */
#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "platform/device/application.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk_card.h"
#include "platform/storage/files.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::ElementsAre;

class SdkPlaytest : public Playtest {
 protected:
  /// The SDK calls since the last time, as name and arguments, without the per-release ad question and the tuning
  /// events, which follow the bot's play.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    const nlohmann::json answer = Do("calls");
    for (const nlohmann::json& call : answer["calls"]) {
      const std::string name = call["name"];
      // The name and its JSON arguments are joined without a space: StartLevel with the one
      // argument "1" reads StartLevel["1"], the form that the expectations are written in.
      if (name != "IsAdBeOpenInLevel" && name != "TrackCustomEvent") calls.push_back(name + call["args"].dump());
    }
    return calls;
  }
  void Press(std::string_view button) { Do(fmt::format("until button {} 6\nwait 0.5\nclick {}", button, button)); }
};

// The first play runs in the child process of EXPECT_EXIT and leaves through _Exit, without an
// orderly quit. The parent then starts on the same folder, so the level and the coins it finds
// must have been saved during play.
TEST_F(SdkPlaytest, TheRealLevelEndsBothWaysAndItsProgressOutlivesTheProcess) {
  const TemporaryFolder saves;
  options.dataFolder = saves.path();
  const auto playAndDie = [this] {
    std::vector<int> scenes;
    // Subscribed before the first command, so that the launch's own scenes are counted. The vector
    // is captured by reference, which holds because the process ends inside this lambda.
    Scenes::loaded().Subscribe(nullptr, [&](int scene) { scenes.push_back(scene); });
    Do("until phase waiting 20");
    EXPECT_THAT(scenes, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Calls(),
                ElementsAre(R"(GetCustomSwitch["vlogo"])", R"(TJCustomEvent["app_loading_show"])",
                            R"(OpenAd["banner"])", R"(TJCustomEvent["app_home_show"])", R"(OnGameStarted["00001"])"));
    Do("click Play\nwin\nadvance");
    EXPECT_THAT(Calls(), ElementsAre(R"(StartLevel["1"])", R"(FinishLevel["1",""])",
                                     R"(OnGameFinished[true,1.0,"00001"])", R"(OnGameStarted["00002"])"));
    EXPECT_EQ(CurrentLevel::Get(), 2);
    Do("click Play\nlose\nadvance");
    // A win moved the regional SDK's level from 00001 to 00002; after this loss the same 00002 is
    // started again.
    EXPECT_THAT(Calls(), ElementsAre(R"(StartLevel["2"])", R"(FailLevel["2",""])",
                                     R"(OnGameFinished[false,2.0,"00002"])", R"(OnGameStarted["00002"])"));
    EXPECT_EQ(Field("phase"), "waiting");
    // The exit code carries the child's result to the parent, which does not see its failed
    // expectations otherwise. Zero needs no fault, no failure and some coins; one fault with a
    // failure and an empty wallet would give 1 + 10 + 20 = 31.
    std::_Exit(Log::faults() + (HasFailure() ? 10 : 0) + (CurrencyManager::Instance()->CurrentCoins() > 0 ? 0 : 20));
  };
  EXPECT_EXIT(playAndDie(), testing::ExitedWithCode(0), "");
  Do("until phase waiting 20");
  EXPECT_EQ(CurrentLevel::Get(), 2);
  EXPECT_GT(CurrencyManager::Instance()->CurrentCoins(), 0);
  EXPECT_THAT(Calls(), testing::Contains(R"(OnGameStarted["00002"])"));
}

// All the answers are tried in one run of the game, so each round must end on a waiting level for
// the next one to begin.
TEST_F(SdkPlaytest, EachAnswerToTheReviveVideoLeavesTheRealLevelPlayable) {
  struct Case {
    const char* name;
    // The regional SDK's answer, set only once the revive button is up.
    const char* ads;
    /// The player leaves the ad before it is over.
    bool closesIt;
    /// The network goes as the video is asked for.
    bool offline;
    // The phase expected three seconds after the answer.
    const char* phase;
    /// The buttons that a tap would reach afterwards, which later in the game include the skip.
    testing::Matcher<std::vector<std::string>> buttons;
  };
  using testing::Contains;
  using testing::Not;
  const auto lostWithoutRevive = testing::AllOf(Contains("Retry"), Not(Contains("Revive")));
  // The answers differ in what they leave: a failed video keeps Revive on offer, one that is not
  // ready takes it away, and "playAgain" resumes play with a Take button up.
  const Case cases[] = {{"shown", "success", false, false, "playing", ElementsAre("Settings", "Home")},
                        {"failed", "failed", false, false, "lost", ElementsAre("Revive", "Retry")},
                        {"not ready", "notReady", false, false, "lost", ElementsAre("Retry")},
                        {"play again", "playAgain", false, false, "playing", ElementsAre("Take")},
                        {"skipped", "success", true, false, "lost", Contains("Retry")},
                        {"offline", "success", false, true, "lost", lostWithoutRevive}};
  Do("until phase waiting 20");
  for (const Case& answer : cases) {
    SCOPED_TRACE(answer.name);
    // The button is offered only while a video is ready.
    Do(R"(sdk '{"regional": {"ads": "success"}}')");
    Do("click Play\nlose\nuntil button Revive 6\nwait 0.5");
    Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", answer.ads));
    // The network is cut only after the button has shown, since no revive is offered without it.
    // It is restored before the level is ended, so that the next round starts online.
    Application::setNetworkReachable(!answer.offline);
    Do("click Revive");
    if (answer.closesIt) Do("until text 'stands in for an ad' 1\nwait 0.5\nclick CloseAd");
    Do("wait 3");
    Application::setNetworkReachable(true);
    EXPECT_EQ(Field("phase"), answer.phase);
    std::vector<std::string> buttons;
    for (const nlohmann::json& button : Field("buttons")) buttons.push_back(button["name"]);
    EXPECT_THAT(buttons, answer.buttons);
    // Whatever the answer, the level can be ended and the next one reached. A revived level may be won.
    if (std::ranges::count(buttons, "Take") > 0) Do("wait 0.5\nclick Take\nwait 1");
    // Taking the offer may already have won the level, and `lose` can then be refused; ErrorOf
    // receives that error as a value instead of failing the test.
    if (answer.phase == std::string("playing")) ErrorOf("lose");
    Do("advance");
    EXPECT_EQ(Field("phase"), "waiting");
  }
}

TEST_F(SdkPlaytest, TheAdStandInEndsOnTheFrameThatReachesItsLength) {
  // A video that plays runs its two seconds, 120 frames; one that fails gives up half-way.
  const std::pair<const char*, int> cases[] = {{"success", 120}, {"failed", 60}};
  Do("until phase waiting 20");
  for (const auto& [ads, frames] : cases) {
    SCOPED_TRACE(ads);
    // Set back for each round, because the round before may have left an answer that keeps the
    // button from being offered.
    Do(R"(sdk '{"regional": {"ads": "success"}}')");
    Do("click Play\nlose\nuntil button Revive 6\nwait 0.5");
    Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", ads));
    Do("click Revive");
    ASSERT_TRUE(driver().WaitUntil(&AdCard::isShowing, 1));
    // The wait has just stopped on the card being up, so this is the frame on which it was first
    // seen.
    const int opened = Field("frame");
    ASSERT_TRUE(driver().WaitUntil([] { return !AdCard::isShowing(); }, 3));
    // The frame of opening counts too: a card seen at frame 100 and gone at frame 219 gives 219 -
    // 100 + 1 = 120.
    EXPECT_EQ(Field("frame").get<int>() - opened + 1, frames) << "frames that it was up, the first included";
    Do("wait 3");
    if (Field("phase") == "playing") ErrorOf("lose");
    Do("advance");
    EXPECT_EQ(Field("phase"), "waiting");
  }
}

TEST_F(SdkPlaytest, EachAnswerToTheInterstitialsBetweenSectionsLetsTheLevelGoOn) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  Do(R"(sdk '{"regional": {"interstitials": ["level_win"]}}')");
  Do("until phase waiting 20");
  // Drops the launch's calls, so that the first round is judged by its own.
  Calls();
  int level = 2;
  // The last pair has a willing SDK and no network, which sets the network's effect apart from the
  // SDK's.
  for (const auto& [ads, offline] : {std::pair{"success", false}, std::pair{"failed", false},
                                     std::pair{"notReady", false}, std::pair{"success", true}}) {
    SCOPED_TRACE(fmt::format("{}{}", ads, offline ? " offline" : ""));
    Do(fmt::format(R"(sdk '{{"regional": {{"ads": "{}"}}}}')", ads));
    Application::setNetworkReachable(!offline);
    // A booster may be offered over the play button first: pressing on collects it, which starts the level.
    Do("win\nadvance");
    Application::setNetworkReachable(true);
    // The level rises by one whatever the ad did, from 2 to 6 over the four rounds.
    EXPECT_EQ(CurrentLevel::Get(), ++level);
    EXPECT_THAT(Field("phase"), testing::AnyOf("waiting", "playing"));
    EXPECT_THAT(Calls(), testing::Contains(R"(OpenAd["level_win"])"));
  }
}

struct Surroundings {
  const char* name;
  bool offline;
  bool initialises;
};

// GoogleTest finds this by its argument's type and prints the case's name in place of the struct's
// bytes.
void PrintTo(const Surroundings& surroundings, std::ostream* out) { *out << surroundings.name; }

struct SdkPlaytestIn : SdkPlaytest, testing::WithParamInterface<Surroundings> {};

TEST_P(SdkPlaytestIn, TheRealLevelIsWonWhateverTheSdkAndTheNetworkDo) {
  options.offline = GetParam().offline;
  // Doubled braces are literal ones to fmt, and a bool is written as true or false, so the text
  // stays valid JSON.
  Do(fmt::format(R"(sdk '{{"publisher": {{"initialises": {}}}}}')", GetParam().initialises));
  // The launch and the level call both SDKs in the same order as when all is well.
  Do("until phase waiting 20");
  EXPECT_THAT(Calls(),
              ElementsAre(R"(GetCustomSwitch["vlogo"])", R"(TJCustomEvent["app_loading_show"])", R"(OpenAd["banner"])",
                          R"(TJCustomEvent["app_home_show"])", R"(OnGameStarted["00001"])"));
  Do("click Play\nwin\nadvance");
  EXPECT_EQ(CurrentLevel::Get(), 2);
  EXPECT_THAT(Calls(), ElementsAre(R"(StartLevel["1"])", R"(FinishLevel["1",""])",
                                   R"(OnGameFinished[true,1.0,"00001"])", R"(OnGameStarted["00002"])"));
  // Without the network no ad is ready, so no revive is offered, and the lost level still goes on.
  Do("click Play\nlose\nuntil button Retry 6\nwait 1");
  // The one expectation that differs between the cases. It follows the network alone: with the
  // publisher's SDK silent but the network there, the revive is still offered.
  EXPECT_EQ(Field("buttons").dump().find("Revive") != std::string::npos, !GetParam().offline);
  Do("advance");
  EXPECT_EQ(Field("phase"), "waiting");
}

// Only the troubled combinations are listed; the launch and the win with all well are checked in
// the first test.
INSTANTIATE_TEST_SUITE_P(, SdkPlaytestIn,
                         testing::Values(Surroundings{"Offline", true, true}, Surroundings{"SilentSdk", false, false},
                                         Surroundings{"OfflineSilentSdk", true, false}));

struct StudioVideo {
  const char* name;
  const char* video;
  bool offline;
};

void PrintTo(const StudioVideo& video, std::ostream* out) { *out << video.name; }

struct StudioVideoPlaytest : SdkPlaytest, testing::WithParamInterface<StudioVideo> {
  // The names in the order the game reports them, which the comparisons below depend on.
  std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    for (const nlohmann::json& button : Field("buttons")) names.push_back(button["name"]);
    return names;
  }
};

// The offer to break a lock goes through the studio's video: each answer is heard once, and the level goes on.
TEST_P(StudioVideoPlaytest, EachAnswerToTheStudioVideoLeavesTheRealLevelToBeEnded) {
  const StudioVideo& answer = GetParam();
  options.offline = answer.offline;
  // The flag that allows the offer comes with the publisher's records, so it is given before the
  // launch.
  Do(fmt::format(
      R"(sdk '{{"publisher": {{"video": "{}", "records": {{"ABTestList": {{"RV_SKIP_ON_PADLOCK": true}}}}}}}}')",
      answer.video));
  Do("until phase waiting 20\nclick Play\nwait 1");
  // Small balloons wear the lock down until the moves run low, and the offer shows.
  for (int i = 0; i < 8; ++i) Do("hold 0.5 0.7 0.15\nwait 1.5");
  // The offer depends on the moves left, so the test stops here if the eight holds did not bring
  // them to four.
  ASSERT_EQ(Field("moves"), 4);
  // Kept to show later that a video not watched to its end leaves the lock as it was.
  const nlohmann::json lock = Field("locks");
  Calls();
  Do("until button Button 3\nwait 0.5\nclick Button\nwait 0.5");
  // The card of a video, the popup of no network, or nothing at all when the SDK has none to show.
  const bool shown = answer.video != std::string("unavailable") && !answer.offline;
  // Dismissed and watched look alike at this point, both with the card up; they part only once the
  // card has gone.
  const std::vector<std::string> upNow = shown            ? std::vector<std::string>{"CloseAd"}
                                         : answer.offline ? std::vector<std::string>{"NoVideoOk"}
                                                          : std::vector<std::string>{"Settings", "Home"};
  EXPECT_EQ(Buttons(), upNow);
  if (answer.offline) Do("click NoVideoOk");
  Do("wait 3");
  // Without the network the SDK is not asked at all, while an SDK with no video to show is still
  // asked, once.
  EXPECT_THAT(Calls(), answer.offline ? std::vector<std::string>{}
                                      : std::vector<std::string>{R"(ShowRewardedVideo["SkipRvPadlock"])"});
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"Settings", "Home"}));
  if (answer.video == std::string("watched") && !answer.offline) {
    // A watched video breaks the lock and the level is then won without the `win` command.
    Do("until phase won 10");
  } else {
    EXPECT_EQ(Field("locks"), lock);
    Do("lose");
  }
  Do("advance");
  EXPECT_EQ(Field("phase"), "waiting");
}

// The offline case keeps the answer "watched", so that only the network stands in the video's way.
INSTANTIATE_TEST_SUITE_P(, StudioVideoPlaytest,
                         testing::Values(StudioVideo{"Watched", "watched", false},
                                         StudioVideo{"Dismissed", "dismissed", false},
                                         StudioVideo{"Unavailable", "unavailable", false},
                                         StudioVideo{"Offline", "watched", true}));

TEST_F(SdkPlaytest, TheCrossPromotionBoxStandsOverTheMapPageOnly) {
  const std::string opened = R"(OpenYsAd["mini_video",90.0,90.0,435.0,170.0,540.0,960.0])";
  const std::string closed = R"(CloseAd["mini_video"])";
  Do("until phase waiting 20\nclick Home\nwait 2");
  // The launch and the way home made calls as well, so only the latest is compared; from here on
  // each reading holds just what one click caused.
  EXPECT_EQ(Calls().back(), opened);
  Do("click Ranks\nwait 1");
  EXPECT_THAT(Calls(), ElementsAre(closed));
  Do("click Map\nwait 1");
  EXPECT_THAT(Calls(), ElementsAre(opened));
  Do("click Play\nuntil phase waiting 10");
  std::vector<std::string> box;
  // Starting a level makes other calls too. Those of the box are picked out, and the last must be
  // its closing.
  for (const std::string& call : Calls()) {
    if (call.find("mini_video") != std::string::npos) box.push_back(call);
  }
  ASSERT_FALSE(box.empty());
  EXPECT_EQ(box.back(), closed);
}

TEST_F(SdkPlaytest, TheLaunchCallsTheSdkInOrderAndHeedsTheAnswersFile) {
  const TemporaryFolder folder;
  options.sdkFile = folder.path() / "answers.json";
  // The file has to be there before the first command launches the game. The result tests true on
  // an error, hence the assertion that it is false.
  ASSERT_FALSE(ReplaceFile(options.sdkFile, R"({"regional": {"channel": "oppo"}})"));
  nlohmann::json calls = Do("wait 3\ncalls")["calls"];
  ASSERT_GE(calls.size(), 4u);
  // Only the first four calls are compared, whatever else the three seconds brought; the size is
  // asserted first, as erasing from past the end would be undefined.
  calls.erase(calls.begin() + 4, calls.end());
  EXPECT_EQ(calls, R"([{"name": "GetCustomSwitch", "args": ["vlogo"]},
                       {"name": "TJCustomEvent", "args": ["app_loading_show"]},
                       {"name": "OpenAd", "args": ["banner"]},
                       {"name": "TJCustomEvent", "args": ["app_home_show"]}])"_json);
  EXPECT_TRUE(GameTest::isOppoChanel);
  // The command above already took the calls, so a second reading at once finds none.
  EXPECT_TRUE(Do("calls")["calls"].empty());
}

TEST_F(SdkPlaytest, AnswersChangeWhileTheGameRunsAndAPlayerCanLeaveAnAd) {
  // Static, so that the callback reaches it without a capture and it is still there however late a
  // callback comes.
  static int rewards = 0;
  const auto watch = [] { AD::OpenVideo(AD::AdNames::StoreCoinMfzs, [] { ++rewards; }); };
  Do("wait 3");
  watch();
  Do("until text 'stands in for an ad' 1\nwait 0.5\nclick CloseAd\nwait 3");
  Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  watch();
  Do("wait 3");
  // Neither an ad closed early nor one that was not ready pays the reward.
  EXPECT_EQ(rewards, 0);

  // The misspelt answer is deliberate: it must be refused with a message that lists the accepted
  // ones.
  EXPECT_THAT(ErrorOf(R"(sdk '{"regional": {"ads": "sucess"}}')"), testing::HasSubstr("write one of success"));
  Do(R"(sdk '{"regional": {"ads": "success"}}')");
  watch();
  Do("wait 3");
  // Exactly one, so the two earlier requests have not paid late either.
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace zeppit
