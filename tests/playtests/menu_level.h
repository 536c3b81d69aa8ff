// The menus around a level that is won or lost by a button, as the level's own controller would end it.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/i_game_manager.h"
#include "gameplay/level/game_manager.h"
#include "meta/home/skip_level_rv_button.h"
#include "platform/render/graphics.h"
#include "support/playtest.h"
#include "support/runtime_test.h"
#include "ui/menu/revive_button_at_game_over.h"
#include "ui/menu/ui_panel_game_over.h"

namespace zeppit {

/// Counts the losses, offers the revive or the skip, and resumes after a revive, as the game's controller does.
class MenuTestLevel : public IGameManager {
 public:
  static void Describe(Type<MenuTestLevel>& type) {
    type.Base<IGameManager>();
    type.Operation("OnRevive", &MenuTestLevel::OnRevive);
  }
  void OnRevive(bool success) {
    if (!success) return;
    showingPopupContinue = false;
    isGameOver = false;
    OnGameOver_PopupContinueCallback(true);
  }
  void OnSuccess() override {
    if (gameHasStarted()) GameManager::GameOverCount = 0;
    IGameManager::OnSuccess();
  }
  void OnGameOver(const std::string& reason) override {
    if (!gameHasStarted() || showingPopupContinue) return;
    ++GameManager::GameOverCount;
    IGameManager::OnGameOver(reason);
    const Ref<UIPanelGameOver> panel = UIPanelGameOver::instance;
    const bool skip = Flags::RV_SKIP_2_FAILS() && GameManager::GameOverCount >= (Flags::REVIVE_POPUP() ? 3 : 2);
    if (!panel) return;
    skip || !Flags::instance()->REVIVE_AT_GAME_OVER ? panel->reviveButtonAtGameOver->Hide()
                                                    : panel->reviveButtonAtGameOver->Show();
    skip ? panel->buttonSkipLevelWithRV->Show() : panel->buttonSkipLevelWithRV->Hide();
  }

 private:
  void WhenCreated() override {
    LHFrumo::canShowPopupContinue = true;
    DOAwake();
  }
  Routine BeforeFirstFrame() override {
    co_await IGameManager::BeforeFirstFrame();
    initMenuManager->Raise(CurrentLevel::Get(), 1);
  }
};

/// The shipped menus, with the game scene's own roots left out in favour of the test level.
class MenuPlaytest : public Playtest {
 protected:
  MenuPlaytest() {
    namespace fs = std::filesystem;
    options.overlay = scratch.path() / "content";
    fs::copy(Overlay("menu_level"), options.overlay, fs::copy_options::recursive);
    const fs::path game = SourceFolder() / "content/scenes/3_game";
    for (const auto& entry : fs::directory_iterator(game)) {
      const std::string stem = entry.path().stem();
      if (stem.ends_with("UpdateManagers")) continue;
      std::ofstream(options.overlay / "scenes/3_game" / entry.path().filename()) << "{name: Blank" << stem << "}";
    }
  }

  static Ref<IGameManager> level() { return FindComponent<IGameManager>(); }

  /// Waits for this level's scene to give way to the next one, and for the next to be uncovered.
  void WaitForNextLevel() {
    const Ref<IGameManager> old = level();
    PassSkinPopup([&] { return !old && level(); });
    ASSERT_TRUE(driver().WaitUntil([&] { return !old && level(); }, 6));
    ASSERT_TRUE(driver().WaitUntil([] { return Graphics::cover().a == 0; }, 3));
  }

  TemporaryFolder scratch;
};

}  // namespace zeppit
