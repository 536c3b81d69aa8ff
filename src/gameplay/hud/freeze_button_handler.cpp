/*
 * Offers a video and freezes the enemies when the video call reports back. The button appears only
 * with the flag on, from level 2, while a video is ready and the offer is unspent; the start
 * button renews the offer.
 */
#include "gameplay/hud/freeze_button_handler.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/level/game_manager.h"
#include "regional/ads/ad.h"

namespace zeppit {
namespace {

// Show() checks this id and OnButtonClicked() opens it, so both must keep using the same one.
constexpr const char* kFreezeVideo = "item_mfzs";

}  // namespace

REGISTER_TYPE(FreezeButtonHandler);

void FreezeButtonHandler::Describe(Type<FreezeButtonHandler>& type) {
  type.Field("Root", &FreezeButtonHandler::Root);
  type.Operation("Show", &FreezeButtonHandler::Show)
      .Operation("Hide", &FreezeButtonHandler::Hide)
      .Operation("OnButtonClicked", &FreezeButtonHandler::OnButtonClicked)
      .Operation("OnRVDone", &FreezeButtonHandler::OnRVDone)
      .Operation("OnGameStarted", &FreezeButtonHandler::OnGameStarted)
      .Operation("OnClickedStartButton", &FreezeButtonHandler::OnClickedStartButton);
}

void FreezeButtonHandler::Show() {
  if (!Flags::FREEZE_RV()) {
    Hide();
    return;
  }
  Log::Error("=================FREEZE_RV");
  if (_used || CurrentLevel::Get() < 2 || !AD::IsVideoReady(kFreezeVideo, true)) return;
  // A repeated call while the button is up must not play the sound and the haptic again.
  if (Root->activeSelf()) return;
  SoundManager::PlayFX("PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo");
  HapticHelper::LightImpact();
  Root->SetActive(true);
}

void FreezeButtonHandler::OnButtonClicked() {
  Hide();
  // Spent by the press itself, so a video that brings no reward still uses up the offer.
  _used = true;
  AD::OpenVideo(kFreezeVideo, Callback<>{this, [this] { OnRVDone(true); }});
}

void FreezeButtonHandler::OnRVDone(bool success) {
  if (!success) return;
  HapticHelper::LightImpact();
  if (GameManager::instance) GameManager::instance->FreezeEnemies();
}

}  // namespace zeppit
