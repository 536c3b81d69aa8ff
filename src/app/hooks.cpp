// Ties the framework's calls upward to the layers that answer them.
#include "framework/game/hooks.h"

#include "gameplay/balloons/lh_pool_manager.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/menu/tap_anywhere_to_trigger_click_button.h"
#include "ui/regional/exit_game_manager.h"
#include "ui/rewards/reward_manager.h"

#include "meta/daily/daily_reward_manager.h"
#include "meta/saga/saga_map.h"

namespace zeppit {
namespace {

// Each lambda looks up its target when it is called, not when the table is filled, so the table
// can be complete before any manager exists and follows a manager that is replaced later.
bool FillIn(Hooks& table) {
  // Gameplay.
  table.despawnAllPools = [] {
    if (LHPoolManager::instance) LHPoolManager::instance->DespawnAll();
  };
  table.poolParent = []() -> Transform* {
    // Callers such as Spawnable pass this straight on to a pool, so they hand it a null parent
    // while there is no pool manager.
    return LHPoolManager::instance ? LHPoolManager::instance->transform() : nullptr;
  };

  // Menus.
  table.animOutTextComboCount = [](float duration, float delay) {
    if (IMenuManager::instance) IMenuManager::AnimOutTextComboCount(duration, delay);
  };
  table.setMenuCanvasEnabled = [](bool enabled) {
    // The manager can exist while its canvas does not, so both are tested before the call.
    if (IMenuManager::instance && IMenuManager::CANVAS()) IMenuManager::CANVAS()->setEnabled(enabled);
  };
  table.unsubscribeTapAnywhereButtons = [] { TapAnywhereToTriggerClickButton::UnsubscribeAll(); };
  table.showAgainVideo = [] { ExitGameManager::ShowAgainVideo(); };
  table.pageIdx3 = [] { return ExitGameManager::pageIdx3; };
  table.coinsEarned = []() -> std::optional<int> {
    const Ref<RewardManager> rewards = RewardManager::instance();
    // An empty result means that there is no reward manager, which a caller can tell apart from 0
    // coins earned.
    if (!rewards) return std::nullopt;
    return rewards->coinsEarned();
  };

  // Meta progression.
  table.forcedLevel = [] { return SagaMapManager::ForcedLevel; };
  table.dailyGiftTime = [] { return DailyRewardManager::notifTime; };

  return true;
}

// The value exists to give the call a place to happen: initialising this constant fills the table
// during static initialisation, without a call from main.
[[maybe_unused]] const bool kFilledIn = FillIn(hooks());

}  // namespace
}  // namespace zeppit
