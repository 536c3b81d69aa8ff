/*
 * Runs the studio facade against recorded SDK calls and scripted SDK answers. Each test gets a
 * fresh LHFrumo instance, which brings up analytics and the no-video popup with it. Game events go
 * in through static calls and the LevelCompleted channel, and come out as SDK calls, stored
 * preferences or a callback. Video answers are gathered in one list, so a missing answer and a
 * doubled one both show.
 */
#include "framework/facades/lh_frumo.h"

#include "framework/events/channels.h"
#include "framework/facades/ads_manager.h"
#include "framework/facades/lh_analytics.h"
#include "framework/facades/rewarded_video_views.h"
#include "framework/game/hooks.h"
#include "platform/canvas/image.h"
#include "platform/device/application.h"
#include "platform/storage/preferences.h"
#include "regional/statistics/game_tj.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

using testing::ElementsAre;

class StudioFacade : public RuntimeTest {
 protected:
  StudioFacade() : RuntimeTest("framework_kit") {}
  void ShowVideo() {
    LHFrumo::ShowRewardedVideo({nullptr, [this](bool due) { answers.push_back(due); }}, "Default");
  }

  Ref<LHFrumo> facade = Instantiate(LoadResource<LHFrumo>("framework/LHFrumo"));
  std::vector<bool> answers;
};

TEST_F(StudioFacade, LevelsReachBothSdksInOrder) {
  // Start-up makes calls of its own, the banner and the home page, and this frame puts them ahead
  // of the levels in the record.
  RunFrames();
  const auto completed = LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted");
  LHFrumo::OnGameStarted(3);
  GameTJ::Level_Enter(3);
  completed->Raise(3, true, 250);
  LHFrumo::OnGameStarted(4);
  GameTJ::Level_Enter(4);
  completed->Raise(4, false, 90);
  LHAnalytics::TrackCustomEvent("RV_Watched", {{"source", "Revive"}});
  // The two SDKs name a level differently: level 3 is "00003" for one and "3" for the other. The
  // number in OnGameFinished is the level too, 3.0, not the score of 250.
  EXPECT_THAT(TakeSdkCalls(),
              ElementsAre(R"(OpenAd["banner"])", R"(TJCustomEvent["app_home_show"])", R"(OnGameStarted["00003"])",
                          R"(StartLevel["3"])", R"(FinishLevel["3",""])", R"(OnGameFinished[true,3.0,"00003"])",
                          R"(OnGameStarted["00004"])", R"(StartLevel["4"])", R"(FailLevel["4",""])",
                          R"(OnGameFinished[false,4.0,"00004"])",
                          R"(TrackCustomEvent["RV_Watched",{"source":"Revive"},"custom"])"));
  // The later score of 90 does not replace the higher 250.
  EXPECT_EQ(Preferences::GetFloat("LHFrumo_HighScore"), 250);
  EXPECT_EQ(Preferences::GetInt("GlobalPlayerPrefsInt_GAME_COUNT"), 2);
  EXPECT_EQ(AnalyticsStorageHelper::GetGameCount(), 2);
  EXPECT_EQ(AnalyticsStorageHelper::GetLevel(), "00004");
}

TEST_F(StudioFacade, ADuplicateLeavesTheFirstOneWhole) {
  const Ref<LHFrumo> duplicate = Instantiate(LoadResource<LHFrumo>("framework/LHFrumo"));
  RunFrames(2);
  EXPECT_FALSE(duplicate);
  // The duplicate must leave without clearing the static pointers that the first one set.
  EXPECT_EQ(LHFrumo::instance, facade);
  EXPECT_TRUE(LHAnalytics::instance && PopUpNoRvAvailable::instance);
}

TEST_F(StudioFacade, AVideoAnswersExactlyOnceWhateverHappens) {
  int unsubscribed = 0;
  // Counts the releases of the tap-anywhere buttons, one for each video whatever its outcome.
  hooks().unsubscribeTapAnywhereButtons = [&] { ++unsubscribed; };
  for (const char* outcome : {"watched", "dismissed", "unavailable"}) {
    // Doubled braces are fmt's escape for single ones in the JSON.
    SdkAnswers::Merge(fmt::format(R"({{"publisher": {{"video": "{}"}}}})", outcome));
    ShowVideo();
    RunSeconds(5);
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_EQ(unsubscribed, 3);
  // The unavailable video was not shown, so two of the three count.
  EXPECT_EQ(AnalyticsStorageHelper::GetRewardedVideoShownCount(), 2);
}

TEST_F(StudioFacade, TheStudiosOwnAdsShowNothingAndAnInterstitialEndsAtOnce) {
  const Ref<SceneObject> ads = Spawn("template: kit/StudioAds");
  EXPECT_EQ(ads->name(), "LHFRUMO ADS MANAGER");
  EXPECT_TRUE(IsKeptAlive(ads) && !FindObject("CanvasAds"));
  const Ref<LHFrumoAdsManager> manager = LHFrumoAdsManager::instance;
  EXPECT_TRUE(manager && !manager->IsInterstitialReady() && !manager->IsRewardedAdReady());
  int ended = 0;
  LHFrumo::ShowInterstitial({nullptr, [&] { ++ended; }}, true, "level_win");
  // Ended within the call, before a frame has run; the second after it would reveal a late repeat.
  EXPECT_EQ(ended, 1);
  RunSeconds(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(StudioFacade, OfflineAVideoIsRefusedAtOnceWithAPopupAndTheSpinnerWaits) {
  Application::setNetworkReachable(false);
  ShowVideo();
  // Refused in the same call, with no wait for a time-out.
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_TRUE(FindObject("NoVideoOk"));

  const auto spinner = Spawn("template: kit/VideoSpinner")->GetComponent<Image>();
  // Long enough for the spinner to have turned visibly while there is no network.
  RunSeconds(1.1);
  EXPECT_TRUE(spinner->enabled() && !FindObject("Reel"));
  EXPECT_NE(spinner->transform()->localRotation(), kIdentity);
  Application::setNetworkReachable(true);
  RunSeconds(0.25);
  EXPECT_TRUE(!spinner->enabled() && FindObject("Reel"));
  // Back upright once the network returns, so the next wait starts from the same pose.
  EXPECT_EQ(spinner->transform()->localRotation(), kIdentity);
}

}  // namespace
}  // namespace zeppit
