/*
 * Adds test tools to a debug screen and carries out what they ask. `CheatsManager` outlives scene
 * loads and waits for the panel's signal, then places its prefabs beside the screen's access
 * button. The level, coin and reload handlers reach it through `Instance()`, while the booster and
 * skin handlers work on their own targets. Handlers with a label read the value back after a
 * change, so the label shows what was really stored. The frame rate switch and its display work
 * apart from the manager.
 */
#include "meta/cheats/cheats.h"

#include <algorithm>
#include <limits>

#include "framework/game/current_level.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/booster_config.h"
#include "meta/shop/shop.h"
#include "platform/render/label.h"
#include "platform/sdk/debug_screen.h"

namespace zeppit {
namespace {

constexpr int kGameSceneIndex = 3;

}  // namespace

REGISTER_TYPE(CheatsManager);
REGISTER_TYPE(LevelCheatHandler);
REGISTER_TYPE(CoinsCheatHandler);
REGISTER_TYPE(BoostersCheatHandler);
REGISTER_TYPE(SkinsCheatHandler);
REGISTER_TYPE(ReloadCheat);
REGISTER_TYPE(FPSButton);
REGISTER_TYPE(FrameRateDisplay);

void CheatsManager::Describe(Type<CheatsManager>& type) {
  type.Field("CheatsPrefabs", &CheatsManager::CheatsPrefabs).Field("CurrentLevel", &CheatsManager::currentLevel);
  type.Operation("Reload", &CheatsManager::Reload);
}

// Looks the manager up again whenever the kept reference is empty. It may still come back empty,
// which is why callers test it first.
Ref<CheatsManager> CheatsManager::Instance() {
  if (!instance) instance = FindComponent<CheatsManager>();
  return instance;
}

void CheatsManager::WhenCreated() {
  if (instance && instance.get() != this) {
    // A second manager, such as one from a scene loaded again, removes its whole object and
    // returns before it subscribes.
    Destroy(object());
    return;
  }
  instance = this;
  // The debug screen opens from any scene, so the cheats stay for the run.
  KeepAlive(this);
  HidePanel::HideChangeState.Subscribe(this, &CheatsManager::OnDebugButtonClicked);
}

void CheatsManager::WhenDestroyed() { HidePanel::HideChangeState.Unsubscribe(this); }

// The argument is ignored, so showing and hiding both count as a chance to add the cheats.
void CheatsManager::OnDebugButtonClicked(bool) {
  if (_initialized) return;
  // Until both the screen and its button are found, nothing is marked as done and the next signal
  // tries again. Inactive objects are searched too, as the screen may still be closed.
  const Ref<DebuggerCanvas> screen = FindComponent<DebuggerCanvas>(Inactive::Include);
  if (!screen) return;
  const Ref<DebugAccessButton> access = screen->GetInChildren<DebugAccessButton>(Inactive::Include);
  if (!access) return;
  // Set before any prefab is made, so a signal raised meanwhile cannot add the cheats twice.
  _initialized = true;
  HidePanel::HideChangeState.Unsubscribe(this);
  // The button's parent is used so that the cheats become its siblings.
  const Ref<Transform> tools = access->transform()->parent();
  for (const Ref<SceneObject>& entry : CheatsPrefabs) {
    if (entry) Instantiate(entry.get(), tools.get());
  }
}

// The assigned level object comes first and the global one second. `SetLevel` chooses in the same
// order, so a step up or down reads and writes the same place.
int CheatsManager::GetCurrentLevel() const { return currentLevel ? currentLevel->currentLevel() : CurrentLevel::Get(); }

void CheatsManager::SetLevel(int val) {
  if (currentLevel) {
    currentLevel->setCurrentLevel(val);
  } else {
    CurrentLevel::instance()->setCurrentLevel(val);
  }
}

// Stops at 0: a step down from 0 gives -1, which is raised back to 0.
void CheatsManager::AddLevel(int amount) { SetLevel(std::max(GetCurrentLevel() + amount, 0)); }

// Without a wallet this reads as 0, and `SetCoins` does nothing.
int CheatsManager::GetCurrentCoins() const {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet ? wallet->CurrentCoins() : 0;
}

void CheatsManager::SetCoins(int val) {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->setCurrentCoins(val);
}

void CheatsManager::AddCoins(int amount) {
  // Widened, so that a million more on a full wallet cannot wrap round.
  const long long coins = std::max(static_cast<long long>(GetCurrentCoins()) + amount, 0LL);
  // Adding a million to 2,147,000,000 gives 2,148,000,000, which is held at 2,147,483,647, the
  // largest 32-bit `int`.
  SetCoins(static_cast<int>(std::min<long long>(coins, std::numeric_limits<int>::max())));
}

void CheatsManager::Reload() { LHSceneManager::LoadScene(kGameSceneIndex); }

void LevelCheatHandler::Describe(Type<LevelCheatHandler>& type) {
  type.Field("LevelText", &LevelCheatHandler::LevelText);
  type.Operation("OnNextClicked", &LevelCheatHandler::OnNextClicked)
      .Operation("OnPreviousClicked", &LevelCheatHandler::OnPreviousClicked);
}

// Without a manager the label keeps its last text.
void LevelCheatHandler::Refresh() {
  if (LevelText && CheatsManager::Instance()) {
    LevelText->setText(fmt::format("Level {}", CheatsManager::Instance()->GetCurrentLevel()));
  }
}

void LevelCheatHandler::OnNextClicked() {
  if (CheatsManager::Instance()) CheatsManager::Instance()->AddLevel(1);
  Refresh();
}

void LevelCheatHandler::OnPreviousClicked() {
  if (CheatsManager::Instance()) CheatsManager::Instance()->AddLevel(-1);
  // Asks the manager again instead of counting here, so a step that was stopped at the floor shows
  // correctly.
  Refresh();
}

void CoinsCheatHandler::Describe(Type<CoinsCheatHandler>& type) {
  type.Field("CoinText", &CoinsCheatHandler::CoinText);
  type.Operation("OnPlusClicked", &CoinsCheatHandler::OnPlusClicked)
      .Operation("OnLessClicked", &CoinsCheatHandler::OnLessClicked);
}

void CoinsCheatHandler::Refresh() {
  if (CoinText && CheatsManager::Instance()) {
    CoinText->setText(fmt::format("Coins {}", CheatsManager::Instance()->GetCurrentCoins()));
  }
}

void CoinsCheatHandler::OnPlusClicked() {
  if (CheatsManager::Instance()) CheatsManager::Instance()->AddCoins(1'000'000);
  Refresh();
}

void CoinsCheatHandler::OnLessClicked() {
  if (CheatsManager::Instance()) CheatsManager::Instance()->AddCoins(-1'000'000);
  Refresh();
}

void BoostersCheatHandler::Describe(Type<BoostersCheatHandler>& type) {
  type.Field("Booster", &BoostersCheatHandler::Booster).Field("LevelText", &BoostersCheatHandler::LevelText);
  type.Operation("OnNextClicked", &BoostersCheatHandler::OnNextClicked)
      .Operation("OnPreviousClicked", &BoostersCheatHandler::OnPreviousClicked);
}

void BoostersCheatHandler::Refresh() {
  if (LevelText && Booster) LevelText->setText(fmt::format("{} {}", Booster->Text, Booster->Count()));
}

void BoostersCheatHandler::OnNextClicked() {
  if (Booster) Booster->setCount(Booster->Count() + 1);
  Refresh();
}

void BoostersCheatHandler::OnPreviousClicked() {
  // The count is tested before the step, so a booster at 0 stays there and is not written.
  if (Booster && Booster->Count() > 0) Booster->setCount(Booster->Count() - 1);
  Refresh();
}

void SkinsCheatHandler::Describe(Type<SkinsCheatHandler>& type) {
  type.Operation("OnUnlockClicked", &SkinsCheatHandler::OnUnlockClicked)
      .Operation("OnLockClicked", &SkinsCheatHandler::OnLockClicked);
}

void SkinsCheatHandler::OnUnlockClicked() { Shop::UnlockAllItems(); }
void SkinsCheatHandler::OnLockClicked() { Shop::LockAllItems(); }

void ReloadCheat::Describe(Type<ReloadCheat>& type) { type.Operation("Reload", &ReloadCheat::Reload); }

void ReloadCheat::Reload() {
  if (CheatsManager::Instance()) CheatsManager::Instance()->Reload();
}

void FPSButton::Describe(Type<FPSButton>& type) {
  type.Field("FPSPrefab", &FPSButton::FPSPrefab)
      .Field("OnIcon", &FPSButton::OnIcon)
      .Field("OffIcon", &FPSButton::OffIcon);
  type.Operation("ToggleValueChanged", &FPSButton::ToggleValueChanged);
}

// The switch starts off, so the off icon shows first.
void FPSButton::WhenCreated() { ShowIcons(); }

void FPSButton::ShowIcons() {
  SetShown(OnIcon, _isAvailable);
  SetShown(OffIcon, !_isAvailable);
}

void FPSButton::ToggleValueChanged() {
  _isAvailable = !_isAvailable;
  if (_isAvailable) {
    // The display is made at the first switching on and afterwards just shown or hidden. If it has
    // been destroyed meanwhile, the reference is empty and a new one is made.
    if (!_instanciatedPrefab && FPSPrefab) {
      _instanciatedPrefab = Instantiate(FPSPrefab.get());
      // Keeps the display through scene loads.
      KeepAlive(_instanciatedPrefab);
    }
    SetShown(_instanciatedPrefab, true);
  } else {
    SetShown(_instanciatedPrefab, false);
  }
  ShowIcons();
}

void FrameRateDisplay::Describe(Type<FrameRateDisplay>& type) { type.Field("text", &FrameRateDisplay::text); }

void FrameRateDisplay::EachFrame() {
  ++frames_;
  // Unscaled time, so slowing or pausing the game does not distort the figure.
  seconds_ += Time::unscaledDelta();
  // Also keeps the division below away from zero.
  if (seconds_ < 0.5f) return;
  // Frames over seconds: 26 frames in 0.52 seconds show 50. One frame of two seconds gives 0.5,
  // which `lround` takes up to 1.
  if (text) text->setText(fmt::format("{} FPS", std::lround(frames_ / seconds_)));
  // Both are cleared together, so each reading covers its own stretch of time.
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace zeppit
