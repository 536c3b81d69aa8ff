/*
 * Forwards the game's calls to the publisher's SDK, so that callers depend on this class alone.
 * Most methods are a single hand-over, with callbacks moved along rather than kept here; a few are
 * answered on the spot.
 */
#include "framework/facades/ravelo_frumo.h"

#include "platform/sdk/sdk_answers.h"

namespace zeppit {

void RaveloFrumo::SubscribeOnInitFinishedEvent(Callback<> callback) {
  PublisherSdk::WhenInitialised(std::move(callback));
}

std::string RaveloFrumo::GetPlayerCohort() { return PublisherSdk::cohort(); }

// Loads the settings by name on each call and uses the result unchecked, so the resource must
// exist.
bool RaveloFrumo::IsChinaApp() { return LoadResource<RaveloSettings>("RaveloSettings")->IsChinaApp(); }

void RaveloFrumo::OnGameStarted(const std::string& levelNumber) { PublisherSdk::ReportGameStarted(levelNumber); }

void RaveloFrumo::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber) {
  PublisherSdk::ReportGameFinished(levelComplete, score, levelNumber);
}

void RaveloFrumo::ShowRewardedVideo(Callback<bool> onComplete, const std::string& placement) {
  PublisherSdk::ShowRewardedVideo(placement, std::move(onComplete));
}

void RaveloFrumo::ShowGDPRSettings(Callback<> onClosed) { PublisherSdk::ShowPrivacySettings(std::move(onClosed)); }

// Answers yes before returning, so whatever the callback uses must be ready before the call.
void RaveloFrumo::RequestGdprApplicability(Callback<bool> callback) { callback(true); }

void RaveloFrumo::ShowCohortDebugMenu() { PublisherSdk::ShowCohortMenu(); }

void RaveloFrumo::TrackCustomEvent(const std::string& eventName, const EventProperties& properties,
                                   const std::string& type, const std::vector<AnalyticsProvider>& providers,
                                   const EventProperties& context) {
  // Only the name, properties and type are recorded; providers and context are dropped, so a
  // caller's choice of providers changes nothing here.
  SdkJournal::Record("TrackCustomEvent", {eventName, properties, type});
}

}  // namespace zeppit
