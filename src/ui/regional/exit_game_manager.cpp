/*
 * Answers the back key with the platform's own exit dialog or, where there is none, with an
 * in-game panel, and pays coins when the play-again panel appears. The panels work together
 * through the static flags of `ExitGameManager`: each looks at what else is open before it touches
 * the native ad or the cross-promotion box, which they share.
 */
#include "ui/regional/exit_game_manager.h"

#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "platform/device/application.h"
#include "platform/input/input.h"
#include "regional/ads/ad.h"

namespace zeppit {
namespace {

constexpr int kPlayAgainBonus = 200;

// The order is settings, daily reward, offline: "TrueFalseFalse" means that only the settings
// panel is open.
std::string OpenFlags() {
  const auto text = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format("{}{}{}", text(ExitGameManager::settingPanelShow), text(ExitGameManager::dailyrewardView),
                     text(ExitGameManager::offlineView));
}

}  // namespace

REGISTER_TYPE(ExitGameManager);
REGISTER_TYPE(ExitGamePanel);
REGISTER_TYPE(AgainVideoPanel);

void ExitGameManager::Describe(Type<ExitGameManager>& type) {
  type.Field("_container", &ExitGameManager::_container).Field("_againVideo", &ExitGameManager::_againVideo);
}

void ExitGameManager::RestoreHutuiIfNothingIsOpen() {
  Log::Error(OpenFlags());
  if (!settingPanelShow && !dailyrewardView && !offlineView) AD::ShowHutui();
}

void ExitGameManager::EachFrame() {
  // Reading and clearing the request in one step shows the panel once per request.
  if (std::exchange(againVideo, false) && _againVideo) _againVideo->SetActive(true);
  if (Input::backPressed()) OnBackKey();
}

void ExitGameManager::OnBackKey() {
  Log::Info("按返回键 - 退出游戏");
  if (Platform::IsSupportExit()) {
    Log::Info("按返回键 - 原生退出游戏");
    Platform::OpenExitGame();
    // Leaves before the flag is set, so `isShowExitGame` stands for the in-game panel alone.
    return;
  }
  const int level = CurrentLevel::Get();
  Log::Info("按返回键 - 游戏内退出{}", level);
  // Pressing back again while the panel is up must not open another ad. Both answers in
  // `ExitGamePanel` clear the flag; if one did not, the key would stop working here.
  if (isShowExitGame) return;
  isShowExitGame = true;
  if (_container) _container->SetActive(true);
  AD::OpenPlaqueByLevel(AD::AdNames::ExitGame, level);
}

void ExitGamePanel::Describe(Type<ExitGamePanel>& type) {
  type.Field("sureBtn", &ExitGamePanel::sureBtn).Field("cancleBtn", &ExitGamePanel::cancleBtn);
  type.Operation("OnSureBtnClick", &ExitGamePanel::OnSureBtnClick)
      .Operation("OnCancleBtnClick", &ExitGamePanel::OnCancleBtnClick);
}

Routine ExitGamePanel::BeforeFirstFrame() {
  if (sureBtn) sureBtn->onClick.Subscribe(this, &ExitGamePanel::OnSureBtnClick);
  if (cancleBtn) cancleBtn->onClick.Subscribe(this, &ExitGamePanel::OnCancleBtnClick);
  co_return;
}

void ExitGamePanel::WhenEnabled() {
  AD::CloseHutui();
  // The settings panel holds the native ad already while it is open.
  if (!ExitGameManager::settingPanelShow) AD::OpenLoadMsg(1, true);
}

void ExitGamePanel::OnSureBtnClick() {
  if (!ExitGameManager::settingPanelShow) AD::ShowHutui();
  if (!ExitGameManager::settingPanelShow) AD::CloseLoadMsg();
  // Elsewhere than on Android, agreeing only closes the panel.
  if (Application::kPlatformName == "Android") ToolManager::Instance()->ApplicationExit();
  ExitGameManager::isShowExitGame = false;
  object()->SetActive(false);
}

void ExitGamePanel::OnCancleBtnClick() {
  object()->SetActive(false);
  ExitGameManager::isShowExitGame = false;
  // An open settings panel still uses the native ad, and closes it itself when it is disabled.
  if (!ExitGameManager::settingPanelShow) AD::CloseLoadMsg();
  ExitGameManager::RestoreHutuiIfNothingIsOpen();
}

void AgainVideoPanel::Describe(Type<AgainVideoPanel>& type) {
  type.Field("sureBtn", &AgainVideoPanel::sureBtn);
  type.Operation("OnSureBtnClick", &AgainVideoPanel::OnSureBtnClick);
}

Routine AgainVideoPanel::BeforeFirstFrame() {
  if (sureBtn) sureBtn->onClick.Subscribe(this, &AgainVideoPanel::OnSureBtnClick);
  co_return;
}

void AgainVideoPanel::WhenEnabled() {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  // Paid on appearing, not on the button, which merely closes the panel. Without a wallet nothing
  // is paid.
  if (wallet) wallet->setCurrentCoins(wallet->CurrentCoins() + kPlayAgainBonus);
}

}  // namespace zeppit
