/*
 * Checks what a request for an ad leads to: which callbacks run, in what order, and which calls
 * reach the SDK. A test sets the SDK's answer with AnswerRegional, makes a request, lets time run
 * and compares two records: the words its callbacks added to one string, and the calls from
 * TakeSdkCalls. Both are emptied as they are read, so a check covers what happened since the last
 * one.
 */
#include "regional/ads/ad.h"

#include "framework/game/hooks.h"
#include "platform/audio/audio.h"
#include "platform/render/screen.h"
#include "regional/ads/ad_hutui.h"
#include "regional/startup/game_test.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Ads : public RuntimeTest {
 protected:
  Ads() {
    hooks().showAgainVideo = [this] { heard += "panel "; };
  }

  // Each word gets a blank after it, so one expected string such as "failed done " checks both the
  // order and the number of callbacks.
  Callback<> Hear(std::string word) {
    return {nullptr, [this, word] { heard += word + " "; }};
  }
  Callback<bool> HearPlayed() {
    return {nullptr, [this](bool again) { heard += again ? "again " : "played "; }};
  }
  void OpenVideo() { AD::OpenVideo("revive_video", HearPlayed(), Hear("failed"), Hear("notReady"), Hear("done")); }
  void OpenPlaque(const std::string& name, int level) {
    AD::OpenPlaqueByLevel(name, level, HearPlayed(), Hear("failed"), Hear("notReady"), Hear("done"));
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(Ads, EachVideoOutcomeReachesItsCallbacksOnceAndInOrder) {
  AD::RegEventVideoPlayed({nullptr, [this](const std::string& name) { heard += "+" + name + " "; }});
  AD::RegEventVideoFailed({nullptr, [this](const std::string& name) { heard += "-" + name + " "; }});
  // A granted video runs the caller's callback, then the registered listener, then done. With
  // playAgain the callback gets true and the panel opens as well; with notReady neither listener
  // hears anything.
  const struct {
    const char* answer;
    const char* heard;
    bool granted;
  } cases[] = {{"success", "played +revive_video done ", true},
               {"playAgain", "again panel +revive_video done ", true},
               {"failed", "failed -revive_video done ", false},
               {"notReady", "notReady done ", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.answer);
    AnswerRegional("ads", each.answer);
    OpenVideo();
    EXPECT_EQ(Heard(), "");
    RunSeconds(5);
    EXPECT_EQ(Heard(), each.heard);
    std::vector<std::string> calls{R"(OpenAd["revive_video"])"};
    if (each.granted) calls.push_back(R"(TJCustomEvent["ad_video_ready",{"ad_pos":"revive_video"}])");
    EXPECT_EQ(TakeSdkCalls(), calls);
  }
}

TEST_F(Ads, AVideoTakesTwoUnscaledSecondsWithTheSoundPaused) {
  // A scale of 0 stops scaled time, so a video timed by it would not end. The checks at 1.9 s and
  // 2.1 s enclose the two seconds.
  Time::setScale(0);
  for (const bool pausedBefore : {false, true}) {
    Audio::setPaused(pausedBefore);
    AD::OpenVideo("shop_mfzs", Hear("reward"));
    RunSeconds(1.9);
    EXPECT_TRUE(Audio::paused());
    EXPECT_EQ(Heard(), "");
    RunSeconds(0.2);
    EXPECT_EQ(Heard(), "reward ");
    // The sound returns to its state from before the video, so one that was already paused stays
    // paused.
    EXPECT_EQ(Audio::paused(), pausedBefore);
  }
}

TEST_F(Ads, TheSkipSwitchGrantsAVideoInTheNextFrameWithoutTheSdk) {
  // The SDK would refuse, so the reward can come from the switch alone.
  AnswerRegional("ads", "notReady");
  GameTest::isSkipVideoAd = true;
  EXPECT_TRUE(AD::IsVideoReady("revive_video", true));
  OpenVideo();
  RunFrames();
  EXPECT_EQ(Heard(), "played done ");
  EXPECT_EQ(AD::ecpm(), 1);
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(StartsWith("TJCustomEvent")));
}

TEST_F(Ads, ASuccessWithoutARecordPaysAndAThrowingListenerStopsNothing) {
  const AD::PlacementListener counted(nullptr, [this](const std::string&) { heard += "listener "; });
  // It stands ahead of the counted listener, which is registered twice and must still be heard,
  // once.
  AD::RegEventVideoPlayed({nullptr, [](const std::string&) { throw std::runtime_error("broken"); }});
  AD::RegEventVideoPlayed(counted);
  AD::RegEventVideoPlayed(counted);
  OpenVideo();
  // This success is handed in directly, without a record, which leaves the ecpm at 0. Two frames
  // are far short of the two seconds a video takes, so the one just opened has not answered yet.
  AD::onOpenVideoCallback("revive_video", ADResult::Success, std::nullopt);
  RunFrames(2);
  EXPECT_EQ(Heard(), "played listener done ");
  EXPECT_EQ(AD::ecpm(), 0);
  EXPECT_EQ(
      std::ranges::count_if(log, [](const std::string& line) { return line.find("EXCPTION") != std::string::npos; }),
      1);
  EXPECT_TRUE(Logged("eventVideoPlayed EXCPTION : broken"));
  expectedFaults = 1;
}

TEST_F(Ads, ASecondRequestDuringAVideoIsNeverPaidTwice) {
  OpenVideo();
  RunFrames(5);
  OpenVideo();
  RunSeconds(3);
  EXPECT_EQ(Heard(), "notReady done played done ");
}

TEST_F(Ads, AnInterstitialThatIsLeftOutCountsAsPlayedAtOnce) {
  // An empty name and a level of -1 both fail before the SDK is asked.
  OpenPlaque("", 3);
  OpenPlaque("level_win", -1);
  EXPECT_EQ(Heard(), "failed done failed done ");
  EXPECT_THAT(TakeSdkCalls(), IsEmpty());

  // Here the SDK is asked and the ad is not due, so the caller goes on as if it had played.
  OpenPlaque("level_win", 3);
  EXPECT_EQ(Heard(), "played done ");
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(R"(IsAdBeOpenInLevel["level_win",3])"));

  // Placed by the SDK, a due one answers nothing.
  AnswerRegional("interstitials", {"level_win"});
  AD::OpenAutoPlaqueByLevel("level_win", 3, HearPlayed(), Hear("failed"), Hear("notReady"), Hear("done"));
  AD::OpenAutoPlaqueByLevel("game_fail", 3, HearPlayed(), Hear("failed"), Hear("notReady"), Hear("done"));
  // The one answer belongs to game_fail, which is not due; level_win went to OpenAutoPos.
  EXPECT_EQ(Heard(), "played done ");
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(R"(IsAdBeOpenInLevel["level_win",3])", R"(OpenAutoPos["level_win"])",
                                          R"(IsAdBeOpenInLevel["game_fail",3])"));

  GameTest::isSkipPlaqueAd = true;
  OpenPlaque("level_win", 3);
  // An empty name fails even with the switch on.
  AD::OpenPlaque("", HearPlayed(), Hear("failed"), Hear("notReady"), Hear("done"));
  EXPECT_EQ(Heard(), "played done failed done ");
  EXPECT_THAT(TakeSdkCalls(), IsEmpty());
}

TEST_F(Ads, AnInterstitialThatIsDueAnswersAsTheSdkDoes) {
  AnswerRegional("interstitials", {"level_win"});
  // notReady is answered inside the call, the other two only after time has passed.
  for (const auto& [answer, atOnce, later] :
       {std::tuple{"success", "", "played done "}, std::tuple{"failed", "", "failed done "},
        std::tuple{"notReady", "notReady done ", ""}}) {
    AnswerRegional("ads", answer);
    OpenPlaque("level_win", 3);
    EXPECT_EQ(Heard(), atOnce) << answer;
    RunSeconds(3);
    EXPECT_EQ(Heard(), later) << answer;
  }
}

TEST_F(Ads, TheBannerOpensOnceUntilItIsClosed) {
  AD::OpenBanner();
  AD::OpenBanner();
  AD::CloseBanner();
  AD::OpenBanner();
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(R"(OpenAd["banner"])", R"(CloseAd["banner"])", R"(OpenAd["banner"])"));
}

TEST_F(Ads, ReadinessIsCachedForFiveSecondsAndSubscribersHearOnlyChanges) {
  const Listener<bool> listener(nullptr, [this](bool ready) { heard += ready ? "ready " : "gone "; });
  AD::SubscribeVideoReady("coin_mfzs", true, 0, 0, true, listener);
  EXPECT_TRUE(AD::IsVideoReady_Lazy("coin_mfzs", false));
  // Readiness is first read at 0 s. At 4.5 s the old answer still holds, though the SDK's changed
  // at 2.5 s; by 5.5 s it has been read anew.
  RunSeconds(2.5);
  AnswerRegional("ads", "notReady");
  RunSeconds(2);
  EXPECT_TRUE(AD::IsVideoReady_Lazy("coin_mfzs", false));
  RunSeconds(1);
  EXPECT_FALSE(AD::IsVideoReady_Lazy("coin_mfzs", false));
  AD::UnsubscribeVideoReady("coin_mfzs", listener);
  AnswerRegional("ads", "success");
  RunSeconds(2);
  EXPECT_EQ(Heard(), "ready gone ");
}

TEST_F(Ads, TheNativeAdIsASquareAtTheBottomCentre) {
  Screen::Resize(1080, 2340);
  AD::OpenLoadMsg(1, true);
  AD::OpenLoadMsg(0.5f, false);
  AD::OpenLoadMsg(0.1f, false);
  AD::OpenLoadMsg_4_3(1, false);
  Screen::Resize(1000, 3000);
  AD::OpenLoadMsg(0.9f, true);
  // Five requests give four calls, as a size of 0.1 opens nothing. The numbers are width, height,
  // left, top and the screen's size. A side of 818 leaves (1080 - 818) / 2 = 131 at the left, and
  // 2340 - 818 - 20 = 1502 keeps it 20 above the bottom.
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(R"(OpenYsAd["load_msg",818.0,818.0,131.0,1502.0,1080.0,2340.0])",
                                          R"(OpenYsAd["load_msg",389.0,389.0,345.0,1931.0,1080.0,2340.0])",
                                          R"(OpenYsAd["load_msg",1040.0,780.0,20.0,1540.0,1080.0,2340.0])",
                                          R"(OpenYsAd["load_msg",960.0,960.0,20.0,2020.0,1000.0,3000.0])"));
}

TEST_F(Ads, TheCrossPromotionBoxReturnsAfterAsManyRestoresAsHides) {
  Screen::Resize(1080, 1920);
  Spawn(
      "{rect: {}, components: [Canvas], children: [{name: Box, rect: {anchor: top-left, pos: [100, -300], size: 100},"
      " components: [Image, AdHutui]}]}");
  RunFrames();
  AD::ShowHutui();
  EXPECT_THAT(TakeSdkCalls(), IsEmpty());

  hooks().pageIdx3 = [] { return true; };
  // The box has its centre 100 from the left and 300 from the top and a side of 100, so its corner
  // is at 50, 250.
  const std::string opened = R"(OpenYsAd["mini_video",100.0,100.0,50.0,250.0,1080.0,1920.0])";
  const std::string closed = R"(CloseAd["mini_video"])";
  AD::ShowHutui();
  AD::HideHutui(true);
  AD::HideHutui(true);
  // Both hides send a close. After one restore a hide is still outstanding, so the box opens again
  // only at the second.
  AD::RestoreHutui();
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(opened, closed, closed));
  AD::RestoreHutui();
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(opened));

  AnswerRegional("ads", "notReady");
  AD::ShowHutui();
  AD::ShowHutui();
  EXPECT_TRUE(Logged("Don't open same positionName repeated!"));
  AD::CloseHutui();
  // Ads are ready again, but after CloseHutui nothing may open by itself.
  AnswerRegional("ads", "success");
  RunFrames(2);
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(closed));

  // The other form fits the design area to a screen taller than the design, half of the extra height above it.
  Screen::Resize(1080, 2340);
  const Ref<SceneObject> designed = Spawn(
      "{rect: {}, components: [Canvas], children: [{name: Box, components: [{AdHutui: {m_screenSize: [1080, 1920],"
      " m_adArea: [100, 250, 100, 100], m_MatchHeight: 0.5}}]}]}");
  RunFrames();
  AD::ShowHutui(designed->transform()->child(0)->object()->GetComponent<AdHutui>().get());
  RunFrames();
  // The screen is 2340 - 1920 = 420 taller than the design; half of that, 210, added to 250 gives
  // 460.
  EXPECT_THAT(TakeSdkCalls(), ElementsAre(R"(OpenYsAd["mini_video",100.0,100.0,100.0,460.0,1080.0,2340.0])"));
}

}  // namespace
}  // namespace zeppit
