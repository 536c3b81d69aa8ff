/*
 * Hides the game-over screens, plays a rewarded video, and passes the outcome on. Both press
 * operations go through PlayVideo with a placement of their own, and each ending of the video
 * arrives in OnRVDone as true or false.
 */
#include "ui/menu/revive_button_at_game_over.h"

#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "gameplay/level/game_manager.h"
#include "regional/ads/ad.h"
#include "ui/menu/continue_screen.h"
#include "ui/menu/ui_panel_game_over.h"

namespace zeppit {

REGISTER_TYPE(ReviveButtonAtGameOver);

void ReviveButtonAtGameOver::Describe(Type<ReviveButtonAtGameOver>& type) {
  type.Base<LHBehaviour>();
  type.Field("onClickedReviveButtonAtGameOver", &ReviveButtonAtGameOver::onClickedReviveButtonAtGameOver)
      .Field("isContinueScreenButton", &ReviveButtonAtGameOver::isContinueScreenButton);
  type.Operation("DoRevive", &ReviveButtonAtGameOver::DoRevive)
      .Operation("DoRevive5Second", &ReviveButtonAtGameOver::DoRevive5Second);
}

void ReviveButtonAtGameOver::Show() { object()->SetActive(AD::IsVideoReady(AD::AdNames::ReviveVideo, true)); }

void ReviveButtonAtGameOver::DoRevive() { PlayVideo(AD::AdNames::ReviveVideo); }

void ReviveButtonAtGameOver::DoRevive5Second() { PlayVideo(AD::AdNames::LevelFail_mfzs); }

void ReviveButtonAtGameOver::PlayVideo(const std::string& placement) {
  if (ContinueScreen::instance) ContinueScreen::instance->Desactivate();
  if (UIPanelGameOver::instance && UIPanelGameOver::instance->container) UIPanelGameOver::instance->container->Hide();
  // Only the first callback counts as success; the other two both report false.
  AD::OpenVideo(placement, Callback<>(this, [this] { OnRVDone(true); }), Callback<>(this, [this] { OnRVDone(false); }),
                Callback<>(this, [this] { OnRVDone(false); }));
}

void ReviveButtonAtGameOver::OnRVDone(bool success) {
  // Cleared whatever the outcome.
  LHFrumo::canShowPopupContinue = false;
  const Ref<UIPanelGameOver> panel = UIPanelGameOver::instance;
  if (success) {
    ++GameManager::GameOverCount;
    LHAnalytics::TrackCustomEvent("RV_Watched", {{"source", "Revive"}}, "custom");
    Hide();
  } else if (panel && panel->container) {
    // PlayVideo hid the panel, so a failed video has to bring it back. After a success it stays
    // hidden.
    panel->container->Show();
  }
  // Listeners hear of failures too and have to look at the value.
  if (onClickedReviveButtonAtGameOver) onClickedReviveButtonAtGameOver->Raise(success);
  if (!success && isContinueScreenButton) {
    // The continue screen's button has no second try: a failure closes that screen and goes on to
    // the normal game over.
    if (ContinueScreen::instance) ContinueScreen::instance->Desactivate();
    if (panel) panel->DOOnGameOver();
  }
}

}  // namespace zeppit
