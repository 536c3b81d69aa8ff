#include "platform/audio/audio.h"
#include "platform/canvas/pointer.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "platform/input/touch.h"
#include "platform/render/screen.h"
#include "platform/sdk/debug_screen.h"
#include "platform/sdk/publisher_sdk.h"
#include "platform/sdk/regional_sdk.h"
#include "platform/sdk/sdk_card.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace platform {
namespace {

// The type's name is its key among the records, and Describe binds the JSON names to the members.
// The initial values stand in for whatever a record leaves out.
struct Tuning {
  static void Describe(Type<Tuning>& type) { type.Field("speed", &Tuning::speed).Field("lives", &Tuning::lives); }
  int speed = 1;
  int lives = 3;
};

class SdkStandIns : public RuntimeTest {
 protected:
  // The two subscriptions play the part of the game: touch starts and back keys that get past the
  // SDK pages raise one shared count.
  SdkStandIns() {
    Screen::Resize(540, 960);
    Touch::start().Subscribe(nullptr, [this](Gesture) { ++heardByGame; });
    Input::backKey().Subscribe(nullptr, [this] { ++heardByGame; });
  }
  void Tap(Vector2 point) {
    Input::PushFingerDown(point);
    Input::PushFingerUp(point);
    RunFrames(3);
  }
  // The press goes through real input at a point looked up for the object, instead of calling the
  // button directly, so something lying over the button would matter.
  void Click(std::string_view name) {
    RunSeconds(0.5);
    Tap(CanvasInput::ReachablePoint(*FindObject(name)).value());
  }
  void Back() {
    Input::PushBack();
    RunFrames(2);
  }

  int heardByGame = 0;
};

TEST_F(SdkStandIns, AnAdSwallowsAllInputAndPaysNothingWhenClosedEarly) {
  std::vector<bool> answers;
  const Callback<bool> note(nullptr, [&](bool due) { answers.push_back(due); });
  PublisherSdk::ShowRewardedVideo("Default", note);
  Tap({10, 10});
  Click("CloseAd");
  PublisherSdk::ShowRewardedVideo("Default", note);
  Back();
  // This leaves time for a late second answer. The list must still hold exactly one refusal for
  // each of the two ads.
  RunSeconds(3);
  EXPECT_THAT(answers, testing::ElementsAre(false, false));
  EXPECT_FALSE(Audio::paused());
  EXPECT_EQ(heardByGame, 0);
  Tap({10, 10});
  Back();
  // One touch start and one back key make 2, which shows that input reaches the game again once
  // the ads are gone.
  EXPECT_EQ(heardByGame, 2);
}

TEST_F(SdkStandIns, EveryPageClosesByItsButtonAndLeavesNothingBehind) {
  static bool told = false;
  // The elements of the list must share one type, so the unary plus turns the lambdas into plain
  // function pointers. Such lambdas cannot capture, which is why the flag is static.
  for (void (*open)() : {+[] { PublisherSdk::ShowPrivacySettings([] { told = true; }); }, PublisherSdk::ShowCohortMenu,
                         Platform::OpenPrivacyPolicy, Platform::OpenUserAgreementByWeb, Platform::OpenExitGame,
                         +[] { PayManager::Instance()->OpenMoreGame(); }}) {
    open();
    Click("CloseCard");
    EXPECT_EQ(LiveObjectCount(), 0);
  }
  EXPECT_TRUE(told);
  // Closing the exit page by its card button must not quit; the confirm button does.
  EXPECT_FALSE(Application::quitRequested());
  Platform::OpenExitGame();
  Click("ConfirmQuit");
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SdkStandIns, TheDebugScreenIsKeptAndTellsWhenItComesAndGoes) {
  std::vector<bool> states;
  HidePanel::HideChangeState.Subscribe(nullptr, [&](bool shown) { states.push_back(shown); });
  DebuggerCanvas::TryToOpen();
  const Ref<DebugAccessButton> access = FindComponent<DebugAccessButton>();
  Click("Cohorts");
  // Back closes the card on top and leaves the debug screen open, so no state change is reported
  // between the first opening and the click on CloseDebug.
  Back();
  EXPECT_TRUE(!FindComponent<SdkCard>() && access->object()->activeInHierarchy());
  Click("CloseDebug");
  DebuggerCanvas::TryToOpen();
  // The same button is found after reopening, so the screen was hidden and not built anew.
  EXPECT_EQ(FindComponent<DebugAccessButton>(), access);
  EXPECT_THAT(states, testing::ElementsAre(true, false, true));
}

TEST_F(SdkStandIns, InitIsToldOnceAndToALateSubscriberAtOnce) {
  int told = 0;
  PublisherSdk::WhenInitialised({nullptr, [&] { ++told; }});
  Spawn("components: [PublisherSdk]");
  // A second component must not announce the initialisation again to the first subscriber.
  Spawn("components: [PublisherSdk]");
  RunFrames(3);
  EXPECT_EQ(told, 1);
  PublisherSdk::WhenInitialised({nullptr, [&] { ++told; }});
  // No frame runs in between, so the late subscriber is called from within WhenInitialised.
  EXPECT_EQ(told, 2);
}

TEST_F(SdkStandIns, RecordsAreMergedOverTheirDefaultsAndABadPatchChangesNothing) {
  EXPECT_FALSE(RaveloVexaManager::GetItem<Tuning>());
  SdkAnswers::Merge(R"({"publisher": {"records": {"Tuning": {"speed": 5}}}})");
  // The third patch would remove the records and then fails on its video value. Speed 5 is still
  // there afterwards, so a patch is refused as a whole.
  for (const char* bad : {"{", "[]", R"({"publisher": {"records": null, "video": "maybe"}})", R"({"publisher": 1})"}) {
    EXPECT_THROW(SdkAnswers::Merge(bad), std::invalid_argument) << bad;
  }
  EXPECT_THAT([] { SdkAnswers::Merge("{\"publisher\":\n  {\"video\": \"watch"); },
              testing::ThrowsMessage<std::invalid_argument>(
                  testing::StrEq("The SDK answers are not JSON: they go wrong at line 2.")));
  // The record gives only the speed; the lives come from the member's initial value.
  EXPECT_EQ(ToJson(RaveloVexaManager::GetItemOrDefault<Tuning>()), R"({"speed":5,"lives":3})");
  // A null in a patch removes the record, and the type's own defaults apply again.
  SdkAnswers::Merge(R"({"publisher": {"records": {"Tuning": null}}})");
  EXPECT_EQ(RaveloVexaManager::GetItemOrDefault<Tuning>().speed, 1);
}

TEST_F(SdkStandIns, AnEnabledOfflineGuardReportsTheConnectionOnceEnoughGamesArePlayed) {
  Spawn("components: [{PlaneModeController: {guardEnabled: true, inGamePopup: true, AllowedGames: 1}}]");
  std::string heard;
  for (int games = 0; games < 3; ++games) {
    PlaneModeController::RegisterToInGameDisconnection({nullptr, [&] { heard += fmt::format("lost{} ", games); }},
                                                       {nullptr, [&] { heard += "back "; }});
    for (const bool reachable : {false, true}) {
      Application::setNetworkReachable(reachable);
      RunFrames(2);
    }
    PublisherSdk::ReportGameStarted("00001");
  }
  // With one game allowed, the round before any game is reported stays silent, for the loss and
  // for the return alike. Later rounds register again, yet each loss is told once, so earlier
  // registrations do not fire as well.
  EXPECT_EQ(heard, "lost1 back lost2 back ");
}

TEST_F(SdkStandIns, TheJournalKeepsOnlyTheLatestCalls) {
  // The loop makes one call more than the journal holds, so the call for "0" is pushed out and "1"
  // becomes the oldest.
  for (size_t i = 0; i <= SdkJournal::kCapacity; ++i) TjManager::Instance()->StartLevel(std::to_string(i));
  const std::vector<std::string> calls = TakeSdkCalls();
  EXPECT_EQ(calls.size(), SdkJournal::kCapacity);
  EXPECT_EQ(calls.front(), R"(StartLevel["1"])");
}

}  // namespace
}  // namespace platform
