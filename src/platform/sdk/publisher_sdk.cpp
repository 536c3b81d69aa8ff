/*
 * Answers the game's calls to the publisher SDK from SdkAnswers and writes its reports and
 * requests to SdkJournal. Game starts and rewarded videos are also counted in the preferences,
 * where AnalyticsStorageHelper reads them back. The game count in turn decides when
 * PlaneModeController begins to watch the connection. Callbacks that wait for initialisation are
 * held at file level and run before the component's first frame.
 */
#include "platform/sdk/publisher_sdk.h"

#include <thread>

#include "platform/device/application.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_card.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kGameCountKey = "Ravelo.Analytics.GameCount";
constexpr std::string_view kLevelKey = "Ravelo.Analytics.Level";
constexpr std::string_view kVideoCountKey = "Ravelo.Analytics.RewardedVideoShownCount";

bool initialised = false;
std::vector<Callback<>> waitingForInit;
std::thread::id mainThread;

// Adding 1.0 makes the sum a double, so the addition itself cannot overflow an int at 2147483647.
void Count(std::string_view key) { Preferences::SetInt(key, TruncateToInt(Preferences::GetInt(key) + 1.0)); }

}  // namespace

REGISTER_TYPE(PublisherSdk);
REGISTER_TYPE(RaveloSettings);
REGISTER_TYPE(PlaneModeController);

void PublisherSdk::WhenCreated() {
  // If the search returns another instance, this one destroys its own object and never reaches
  // KeepAlive.
  if (FindComponent<PublisherSdk>() != this) return Destroy(object());
  KeepAlive(this);
}

Routine PublisherSdk::BeforeFirstFrame() {
  // When the answer is false, the callbacks stay in the queue.
  if (initialised || !SdkAnswers::Flag("/publisher/initialises", true)) co_return;
  initialised = true;
  // The flag is set and the queue emptied first, so a callback that registers another one runs it
  // at once and does not grow the vector being walked.
  for (const Callback<>& callback : std::exchange(waitingForInit, {})) Guarded("the SDK's init event", callback);
}

bool PublisherSdk::isInitialised() { return initialised; }

void PublisherSdk::WhenInitialised(Callback<> callback) {
  if (initialised) return callback();
  waitingForInit.push_back(std::move(callback));
}

std::string PublisherSdk::cohort() { return SdkAnswers::Text("/publisher/cohort"); }

std::optional<std::string> PublisherSdk::FindRecord(const std::string& name) {
  const nlohmann::json& records = SdkAnswers::Find("/publisher/records");
  if (!records.contains(name)) return std::nullopt;
  return records[name].dump();
}

void PublisherSdk::ReportGameStarted(const std::string& level) {
  SdkJournal::Record("OnGameStarted", {level});
  Count(kGameCountKey);
  Preferences::SetString(kLevelKey, level);
}

void PublisherSdk::ReportGameFinished(bool levelComplete, float score, const std::string& level) {
  SdkJournal::Record("OnGameFinished", {levelComplete, score, level});
}

void PublisherSdk::ShowRewardedVideo(const std::string& placement, Callback<bool> onComplete) {
  SdkJournal::Record("ShowRewardedVideo", {placement});
  const std::string outcome = SdkAnswers::Text("/publisher/video", "watched");
  if (outcome == "unavailable" || AdCard::isShowing()) return onComplete(false);
  // Counted before the outcome is known: a dismissed video counts, an unavailable one does not.
  Count(kVideoCountKey);
  AdCard::Show(placement, outcome == "watched", std::move(onComplete));
}

void PublisherSdk::ShowPrivacySettings(Callback<> onClosed) {
  SdkJournal::Record("ShowGDPRSettings");
  SdkCard::Open("PrivacySettings", {}, std::move(onClosed));
}

void PublisherSdk::ShowCohortMenu() {
  SdkJournal::Record("ShowCohortDebugMenu");
  SdkCard::Open("Cohort", cohort());
}

bool RaveloSettings::IsChinaApp() const { return SdkAnswers::Flag("/publisher/IsChinaApp"); }

void ThreadUtils::Init() { mainThread = std::this_thread::get_id(); }
// Before Init the stored id stands for no thread, so the answer is false on every thread.
bool ThreadUtils::isMainThread() { return mainThread == std::this_thread::get_id(); }

int AnalyticsStorageHelper::GetGameCount() { return Preferences::GetInt(kGameCountKey); }
std::string AnalyticsStorageHelper::GetLevel() { return Preferences::GetString(kLevelKey); }
int AnalyticsStorageHelper::GetRewardedVideoShownCount() { return Preferences::GetInt(kVideoCountKey); }

void PlaneModeController::Describe(Type<PlaneModeController>& type) {
  type.Field("guardEnabled", &PlaneModeController::guardEnabled)
      .Field("inGamePopup", &PlaneModeController::inGamePopup)
      .Field("AllowedGames", &PlaneModeController::AllowedGames);
}

void PlaneModeController::RegisterToInGameDisconnection(Callback<> onDisconnected, Callback<> onReconnected) {
  SdkJournal::Record("RegisterToInGameDisconnection");
  const Ref<PlaneModeController> guard = FindComponent<PlaneModeController>();
  if (!guard || !guard->guardEnabled || !guard->inGamePopup) return;
  // The count rises when a game starts, so with AllowedGames at 3 a count of 2 returns here and
  // the third start passes.
  if (AnalyticsStorageHelper::GetGameCount() < guard->AllowedGames) return;
  guard->onDisconnected = std::move(onDisconnected);
  guard->onReconnected = std::move(onReconnected);
  // One task serves all later registrations. These only replace the callbacks, which the task
  // reads from the guard at each change.
  if (!std::exchange(guard->tracking, true)) StartTask(guard, guard->TrackConnection());
}

// Reports strictly in turn, first a loss and then a return. If the network is already away at the
// start, the loss is reported first.
Routine PlaneModeController::TrackConnection() {
  while (true) {
    co_await Until([] { return !Application::isNetworkReachable(); });
    onDisconnected();
    co_await Until(Application::isNetworkReachable);
    onReconnected();
  }
}

}  // namespace platform
