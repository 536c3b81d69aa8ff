/*
 * Handles the shortcuts to the home scene, the settings panel, the links to the legal texts and a
 * tester's panel. Buttons are wired in the first frame, and references left unset are skipped. A
 * trip home stores the wanted page in `ExitGameManager` before the scene is loaded, while the
 * settings panel uses the flags there to share the native ad with the exit panel. The tester's
 * panel collects the ad switch and applies it only when it is disabled.
 */
#include "ui/regional/home_buttons.h"

#include <limits>

#include "framework/facades/lh_analytics.h"
#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/math/text.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_ctrl.h"
#include "regional/startup/game_test.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

/// The daily and right-hand shortcuts come after the first levels.
constexpr int kShortcutsAfterLevel = 3;
constexpr int kDiscountAfterLevel = 8;
// Page numbers for `ExitGameManager::noremalEnterMain`, where 0 stands for the usual page.
constexpr int kStorePage = 2;
constexpr int kSkinsPage = 5;

// Empty when there is no game controller or no configuration, so the labels that show it go blank.
// The text depends on the channel.
std::string ContactText() {
  const Ref<GameCtrl> game = GameCtrl::existing();
  if (!game || !game->gameConfig) return {};
  return game->gameConfig->GetConfigOfChannel().contact_us;
}

}  // namespace

REGISTER_TYPE(MyButton);
REGISTER_TYPE(SettingBtn);
REGISTER_TYPE(SettingPanel);
REGISTER_TYPE(MyInfoButton);
REGISTER_TYPE(ContentUs);
REGISTER_TYPE(MoreGame);
REGISTER_TYPE(HuTuiManager);
REGISTER_TYPE(ToolsVisible);
REGISTER_TYPE(ToolsPanel);

void MyButton::Describe(Type<MyButton>& type) {
  type.Field("dailyRoot", &MyButton::dailyRoot)
      .Field("rightRoot", &MyButton::rightRoot)
      .Field("skinBtn", &MyButton::skinBtn)
      .Field("storeBtn", &MyButton::storeBtn)
      .Field("dailyRedDot", &MyButton::dailyRedDot)
      .Field("ShopRedDot", &MyButton::ShopRedDot)
      .Field("chaozhizhekouRoot", &MyButton::chaozhizhekouRoot)
      .Field("MainSceneWillBeReloaded", &MyButton::MainSceneWillBeReloaded);
  type.Operation("OnclickSkinBtn", &MyButton::OnclickSkinBtn)
      .Operation("OnclickStoreBtn", &MyButton::OnclickStoreBtn)
      .Operation("OnclickHome", &MyButton::OnclickHome)
      .Operation("OnUpdateUi", &MyButton::OnUpdateUi);
}

void MyButton::WhenEnabled() {
  // Level 3 still hides the shortcuts and level 4 shows them. With no level known the 0 hides them
  // too.
  const bool later = CurrentLevel::GetOr(0) > kShortcutsAfterLevel;
  GameTest::MySetActive(dailyRoot, later);
  GameTest::MySetActive(rightRoot, later);
  RefreshRedDots();
}

Routine MyButton::BeforeFirstFrame() {
  if (skinBtn) skinBtn->onClick.Subscribe(this, &MyButton::OnclickSkinBtn);
  if (storeBtn) storeBtn->onClick.Subscribe(this, &MyButton::OnclickStoreBtn);
  co_return;
}

// A dot shows only when the stored number is exactly 1; a key that was never written reads as 0
// and leaves it off.
void MyButton::RefreshRedDots() {
  GameTest::MySetActive(dailyRedDot, Preferences::GetInt(dailyFree, 0) == 1);
  GameTest::MySetActive(ShopRedDot, Preferences::GetInt(FreeCoin, 0) == 1);
}

void MyButton::OnUpdateUi() {
  Log::Error("==============UI刷新");
  RefreshRedDots();
  // The offer needs both a video that is ready and level 9 or later. It is judged only here, not
  // on enabling, so it changes with the next UI update.
  GameTest::MySetActive(chaozhizhekouRoot,
                        AD::IsVideoReady(AD::AdNames::HomeMfzs, true) && CurrentLevel::GetOr(0) > kDiscountAfterLevel);
}

void MyButton::OnclickSkinBtn() { OnclickHome(kSkinsPage); }

void MyButton::OnclickStoreBtn() { OnclickHome(kStorePage); }

void MyButton::OnclickHome(int page) {
  // Leaving reports the level as failed, so a level already won must not go through
  // `LeaveForHome`.
  if (GameManager::LevelInPlayIsWon()) return;
  // Set before leaving, because the home scene opens on this page.
  ExitGameManager::noremalEnterMain = page;
  LeaveForHome();
}

// Loading the scene comes last: pools are emptied, listeners told, preferences saved and the level
// reported while the current scene is still in place.
void MyButton::LeaveForHome() {
  // A survival run ends where the player leaves it: the home's play button plays the level that the map shows.
  if (const Ref<GlobalVariables> globals = GlobalVariables::instance()) globals->survivalModeActivation = false;
  LHAnalytics::TrackCustomEvent("ButtonHome", {}, "custom");
  hooks().despawnAllPools();
  if (MainSceneWillBeReloaded) MainSceneWillBeReloaded->Raise();
  Preferences::Save();
  // Walking out counts as a failed level with a score of 0.
  if (LHFrumo::instance) LHFrumo::instance->OnLevelCompleted(CurrentLevel::Get(), false, 0);
  LHSceneManager::LoadScene(kHomeScene);
}

void SettingBtn::Describe(Type<SettingBtn>& type) {
  type.Field("settingPanel", &SettingBtn::settingPanel).Field("settingBtn", &SettingBtn::settingBtn);
  type.Operation("onClickSetting", &SettingBtn::onClickSetting);
}

Routine SettingBtn::BeforeFirstFrame() {
  if (settingBtn) settingBtn->onClick.Subscribe(this, &SettingBtn::onClickSetting);
  co_return;
}

void SettingBtn::onClickSetting() {
  // Other screens can clear `settingBtnClick` to keep the panel from opening.
  if (ExitGameManager::settingBtnClick && settingPanel) settingPanel->SetActive(true);
}

void SettingPanel::Describe(Type<SettingPanel>& type) {
  type.Field("btn_close", &SettingPanel::btn_close)
      .Field("btn_sound", &SettingPanel::btn_sound)
      .Field("btn_yszc", &SettingPanel::btn_yszc)
      .Field("btn_yhxy", &SettingPanel::btn_yhxy)
      .Field("_btn_tools", &SettingPanel::_btn_tools)
      .Field("imageYES", &SettingPanel::imageYES)
      .Field("imageNO", &SettingPanel::imageNO)
      .Field("_textEmail", &SettingPanel::_textEmail)
      .Field("_container", &SettingPanel::_container);
  type.Operation("OnBtnClose", &SettingPanel::OnBtnClose)
      .Operation("OnBtnSound", &SettingPanel::OnBtnSound)
      .Operation("OnBtnYSXY", &SettingPanel::OnBtnYSXY)
      .Operation("OnBtnYHXY", &SettingPanel::OnBtnYHXY)
      .Operation("OnTools", &SettingPanel::OnTools);
}

Routine SettingPanel::BeforeFirstFrame() {
  if (_textEmail) _textEmail->setText(ContactText());
  // The way to the tester's panel appears only when test mode is enabled.
  if (_btn_tools) _btn_tools->object()->SetActive(GameTest::isEnabled());
  if (btn_close) btn_close->onClick.Subscribe(this, &SettingPanel::OnBtnClose);
  if (btn_sound) btn_sound->onClick.Subscribe(this, &SettingPanel::OnBtnSound);
  if (btn_yszc) btn_yszc->onClick.Subscribe(this, &SettingPanel::OnBtnYSXY);
  if (btn_yhxy) btn_yhxy->onClick.Subscribe(this, &SettingPanel::OnBtnYHXY);
  if (_btn_tools) _btn_tools->onClick.Subscribe(this, &SettingPanel::OnTools);
  // The marks are redrawn whenever the active scene changes; which scenes are involved does not
  // matter, so both arguments are ignored.
  Scenes::activeChanged().Subscribe(this, [this](int, int) { ShowSoundMarks(); });
  ShowSoundMarks();
  co_return;
}

// Shows one mark and hides the other. Without the sound manager or the flags both stay as they
// were.
void SettingPanel::ShowSoundMarks() {
  if (!SoundManager::InstanceEnabled() || !Flags::instance()) return;
  if (imageYES) imageYES->SetActive(SoundManager::isActivate);
  if (imageNO) imageNO->SetActive(!SoundManager::isActivate);
}

void SettingPanel::WhenEnabled() {
  // Set even if the exit panel is up and the rest is skipped: when that panel closes, it reads
  // this flag and leaves the native ad to the settings.
  ExitGameManager::settingPanelShow = true;
  if (ExitGameManager::isShowExitGame) return;
  AD::OpenLoadMsg(1, true);
  AD::CloseHutui();
}

void SettingPanel::WhenDisabled() {
  // Must be cleared first, because `RestoreHutuiIfNothingIsOpen` reads it and would otherwise
  // still count this panel as open.
  ExitGameManager::settingPanelShow = false;
  // While the exit panel is up the ad stays for it, and that panel closes the ad on either answer.
  if (!ExitGameManager::isShowExitGame) AD::CloseLoadMsg();
  if (!ExitGameManager::isShowExitGame) ExitGameManager::RestoreHutuiIfNothingIsOpen();
}

void SettingPanel::OnBtnSound() {
  // The click is handled before the marks are drawn, since they read `SoundManager::isActivate`.
  SoundManager::OnClicked();
  ShowSoundMarks();
}

void SettingPanel::OnBtnYSXY() { Platform::OpenPrivacyPolicy(); }

void SettingPanel::OnBtnYHXY() { Platform::OpenUserAgreementByWeb(); }

void SettingPanel::OnTools() {
  if (_container) _container->SetActive(true);
}

void MyInfoButton::Describe(Type<MyInfoButton>& type) {
  type.Field("isPrivacy", &MyInfoButton::isPrivacy);
  type.Operation("infoButtonClick", &MyInfoButton::infoButtonClick);
}

Routine MyInfoButton::BeforeFirstFrame() {
  button = GetComponent<Button>();
  if (button) button->onClick.Subscribe(this, &MyInfoButton::infoButtonClick);
  co_return;
}

// One class serves both legal links; `isPrivacy`, set on each button, chooses the document.
void MyInfoButton::infoButtonClick() { isPrivacy ? Platform::OpenPrivacyPolicy() : Platform::OpenUserAgreementByWeb(); }

void ContentUs::Describe(Type<ContentUs>& type) {}

Routine ContentUs::BeforeFirstFrame() {
  if (text) text->setText(ContactText());
  co_return;
}

void MoreGame::Describe(Type<MoreGame>& type) {
  type.Field("_moreGame", &MoreGame::_moreGame);
  type.Operation("OnClickMoreGame", &MoreGame::OnClickMoreGame);
}

void MoreGame::WhenCreated() {
  if (_moreGame) _moreGame->object()->SetActive(GameTest::isOppoChanel);
}

Routine MoreGame::BeforeFirstFrame() {
  // Checks the channel flag a second time, so a value set between creation and the first frame
  // still decides whether the button shows.
  WhenCreated();
  if (_moreGame) _moreGame->onClick.Subscribe(this, &MoreGame::OnClickMoreGame);
  co_return;
}

void MoreGame::WhenDisabled() {
  if (_moreGame) _moreGame->onClick.Unsubscribe(this, &MoreGame::OnClickMoreGame);
}

void MoreGame::OnClickMoreGame() {
  Log::Info("更多精彩");
  PayManager::Instance()->OpenMoreGame();
}

void HuTuiManager::Describe(Type<HuTuiManager>& type) { type.Field("hutuiGo", &HuTuiManager::hutuiGo); }

Routine HuTuiManager::BeforeFirstFrame() {
  // Read once, in the first frame; a later change of the flag does not reach the box from here.
  if (hutuiGo) hutuiGo->SetActive(GameTest::OpenHutui);
  co_return;
}

void ToolsVisible::Describe(Type<ToolsVisible>& type) {
  type.Field("toolsBtn", &ToolsVisible::toolsBtn).Field("_content", &ToolsVisible::_content);
  type.Operation("OnClickTools", &ToolsVisible::OnClickTools);
}

void ToolsVisible::WhenCreated() {
  if (toolsBtn) toolsBtn->object()->SetActive(GameTest::isEnabled());
}

Routine ToolsVisible::BeforeFirstFrame() {
  // Test mode may be switched on after creation, so the button's visibility is settled again here.
  WhenCreated();
  if (toolsBtn) toolsBtn->onClick.Subscribe(this, &ToolsVisible::OnClickTools);
  co_return;
}

void ToolsVisible::OnClickTools() {
  if (_content) _content->SetActive(true);
}

void ToolsPanel::Describe(Type<ToolsPanel>& type) {
  type.Field("_adEnableBtn", &ToolsPanel::_adEnableBtn)
      .Field("_adMoneyBtn", &ToolsPanel::_adMoneyBtn)
      .Field("_JumpLevelBtn", &ToolsPanel::_JumpLevelBtn)
      .Field("_CloseBtn", &ToolsPanel::_CloseBtn)
      .Field("_textLevel", &ToolsPanel::_textLevel)
      .Field("_textGold", &ToolsPanel::_textGold)
      .Field("_textAD", &ToolsPanel::_textAD);
  type.Operation("OnAdEnableBtn", &ToolsPanel::OnAdEnableBtn)
      .Operation("OnAdMoneyBtn", &ToolsPanel::OnAdMoneyBtn)
      .Operation("OnJumpLevelBtn", &ToolsPanel::OnJumpLevelBtn)
      .Operation("OnCloseBtn", &ToolsPanel::OnCloseBtn);
}

Routine ToolsPanel::BeforeFirstFrame() {
  if (_adEnableBtn) _adEnableBtn->onClick.Subscribe(this, &ToolsPanel::OnAdEnableBtn);
  if (_adMoneyBtn) _adMoneyBtn->onClick.Subscribe(this, &ToolsPanel::OnAdMoneyBtn);
  if (_JumpLevelBtn) _JumpLevelBtn->onClick.Subscribe(this, &ToolsPanel::OnJumpLevelBtn);
  if (_CloseBtn) _CloseBtn->onClick.Subscribe(this, &ToolsPanel::OnCloseBtn);
  co_return;
}

void ToolsPanel::WhenEnabled() {
  // Opening and closing the panel without a press then leaves the ad settings in `GameTest`
  // untouched.
  changedAdsToggle = false;
  ShowAdState();
}

void ToolsPanel::ShowAdState() {
  if (_textAD) _textAD->setText(std::string("当前的广告状态为") + (isOpenAD ? "开" : "关"));
}

// Flips only the panel's own state and its text; `WhenDisabled` carries the choice over to
// `GameTest`.
void ToolsPanel::OnAdEnableBtn() {
  isOpenAD = !isOpenAD;
  ShowAdState();
  changedAdsToggle = true;
}

void ToolsPanel::WhenDisabled() {
  // Any press counts as a change, even two that cancel out: the flags are then written from the
  // final state.
  if (!changedAdsToggle) return;
  // The switch says "ads on" while the flags say "skip", hence the inversion. Turning ads off sets
  // all four to true, for videos, interstitials, native ads and banners alike.
  GameTest::isSkipVideoAd = !isOpenAD;
  GameTest::isSkipPlaqueAd = !isOpenAD;
  GameTest::skipLoadmsg = !isOpenAD;
  GameTest::skipBanner = !isOpenAD;
}

// Text that is not a number, zero and negative numbers all give no value, so callers need only one
// check: "250" gives 250, while "0" and "-5" give nothing.
std::optional<int> ToolsPanel::PositiveNumber(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  if (!number || *number <= 0) return std::nullopt;
  return number;
}

void ToolsPanel::OnAdMoneyBtn() {
  const std::optional<int> amount = _textGold ? PositiveNumber(_textGold->text()) : std::nullopt;
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (!amount || !wallet) return;
  // A tester's large number fills the wallet rather than wrapping it round to a debt.
  const int balance = wallet->CurrentCoins();
  // With a balance of 2147483600 there is room for 47 coins, so a request for 100 adds 47 and ends
  // exactly at the largest `int`.
  const int room = std::numeric_limits<int>::max() - balance;
  wallet->setCurrentCoins(balance + std::min(*amount, room));
}

void ToolsPanel::OnJumpLevelBtn() {
  const std::optional<int> level = _textLevel ? PositiveNumber(_textLevel->text()) : std::nullopt;
  // Without a positive number or a level object nothing happens. No scene is loaded here; only the
  // current level is set.
  if (level && CurrentLevel::instance()) CurrentLevel::instance()->setCurrentLevel(*level);
}

}  // namespace zeppit
