/*
 * Offers a rewarded video that skips the level. Enabling the button checks for a ready video and
 * hides it again if there is none; a finished video leads through OnRVDone to the event that asks
 * for the skip.
 */
#include "meta/home/skip_level_rv_button.h"

#include "framework/facades/lh_analytics.h"
#include "framework/startup/ab_test_handler.h"
#include "gameplay/level/game_manager.h"
#include "regional/ads/ad.h"

namespace zeppit {

REGISTER_TYPE(SkipLevelRVButton);

void SkipLevelRVButton::Describe(Type<SkipLevelRVButton>& type) {
  type.Field("onClickedSkipLevelWithRVGameOverUI", &SkipLevelRVButton::onClickedSkipLevelWithRVGameOverUI);
  type.Operation("DoSkip", &SkipLevelRVButton::DoSkip)
      .Operation("Show", &SkipLevelRVButton::Show)
      .Operation("Hide", &SkipLevelRVButton::Hide);
}

void SkipLevelRVButton::WhenEnabled() {
  if (ABTestHandler::instance && AD::IsVideoReady(AD::AdNames::PassMfzs, true)) {
    Show();
  } else {
    Hide();
  }
}

void SkipLevelRVButton::DoSkip() {
  AD::OpenVideo(AD::AdNames::PassMfzs, Callback<>(this, [this] { OnRVDone(true); }));
}

void SkipLevelRVButton::OnRVDone(bool success) {
  if (!success) return;
  // Reset before the event is raised, so its listeners already see a count of zero.
  GameManager::GameOverCount = 0;
  LHAnalytics::TrackCustomEvent("RV_Watched", {{"source", "SkipLevel"}}, "custom");
  if (onClickedSkipLevelWithRVGameOverUI) onClickedSkipLevelWithRVGameOverUI->Raise();
  Hide();
}

}  // namespace zeppit
