#pragma once

#include <vector>

#include "platform/runtime.h"

namespace platform {
class Label;
}  // namespace platform

namespace zeppit {

class CurrentLevel;
class GenericBoosterConfig;

/// Puts the testers' cheats into the publisher's debug screen, the first time that screen opens, and does what they
/// ask.
class CheatsManager : public Component {
 public:
  static void Describe(Type<CheatsManager>& type);

  static Ref<CheatsManager> Instance();

  void OnDebugButtonClicked(bool appear);
  int GetCurrentLevel() const;
  void SetLevel(int val);
  /// Never below the first level.
  void AddLevel(int amount);
  int GetCurrentCoins() const;
  void SetCoins(int val);
  /// Never below no coins.
  void AddCoins(int amount);
  /// Loads the game scene again, at once.
  void Reload();

  std::vector<Ref<SceneObject>> CheatsPrefabs;
  Ref<CurrentLevel> currentLevel;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  bool _initialized = false;
  static inline Ref<CheatsManager> instance;
};

/// "Level 7", with a step up and a step down.
class LevelCheatHandler : public Component {
 public:
  static void Describe(Type<LevelCheatHandler>& type);
  void OnNextClicked();
  void OnPreviousClicked();

  Ref<Label> LevelText;

 private:
  void WhenEnabled() override { Refresh(); }
  void Refresh();
};

/// "Coins 1000300", a million at a time.
class CoinsCheatHandler : public Component {
 public:
  static void Describe(Type<CoinsCheatHandler>& type);
  void OnPlusClicked();
  void OnLessClicked();

  Ref<Label> CoinText;

 private:
  void WhenEnabled() override { Refresh(); }
  void Refresh();
};

/// The charges of one booster, one at a time, never below none.
class BoostersCheatHandler : public Component {
 public:
  static void Describe(Type<BoostersCheatHandler>& type);
  void OnNextClicked();
  void OnPreviousClicked();

  Ref<GenericBoosterConfig> Booster;
  Ref<Label> LevelText;

 private:
  void WhenEnabled() override { Refresh(); }
  void Refresh();
};

/// Unlocks or locks every item of the shop.
class SkinsCheatHandler : public Component {
 public:
  static void Describe(Type<SkinsCheatHandler>& type);
  void OnUnlockClicked();
  void OnLockClicked();
};

class ReloadCheat : public Component {
 public:
  static void Describe(Type<ReloadCheat>& type);
  void Reload();
};

/// Switches the on-screen frame rate on and off.
class FPSButton : public Component {
 public:
  static void Describe(Type<FPSButton>& type);
  void ToggleValueChanged();
  bool isAvailable() const { return _isAvailable; }

  Ref<SceneObject> FPSPrefab;
  Ref<SceneObject> OnIcon;
  Ref<SceneObject> OffIcon;

 private:
  void WhenCreated() override;
  void ShowIcons();

  Ref<SceneObject> _instanciatedPrefab;
  bool _isAvailable = false;
};

/// Shows the frames a second, averaged over the last half second.
class FrameRateDisplay : public Component {
 public:
  static void Describe(Type<FrameRateDisplay>& type);

  Ref<Label> text;

 private:
  void EachFrame() override;

  int frames_ = 0;
  float seconds_ = 0;
};

}  // namespace zeppit
