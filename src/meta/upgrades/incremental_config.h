#pragma once

#include "platform/math/keyframes.h"
#include "platform/runtime.h"

namespace platform {
class Sprite;
}

namespace zeppit {

/// One upgrade: its prices, and the level that the player has reached.
class IncrementalConfig : public Asset {
 public:
  static void Describe(Type<IncrementalConfig>& type);

  /// Reads the saved level.
  void Init();
  /// One step up, unless it is at the top. It takes no coins: callers pay first.
  void Upgrade();
  bool CanUpgrade() const;
  void ClearSave();
  /// Bakes `Prices` from `PricesCurve`, one for each whole time.
  void SetToArray();

  /// From 0 to `RoomLockedLevel`.
  int CurrentLevel() const { return _currentLevel; }
  /// How many levels there are.
  int MaxLevel() const { return RoomLockedLevel() + 1; }
  /// The top level.
  int RoomLockedLevel() const { return static_cast<int>(Prices.size()); }
  bool isAtTop() const { return _currentLevel >= RoomLockedLevel(); }
  /// 0 at the top.
  int UpgradeCost() const { return isAtTop() ? 0 : Prices[_currentLevel]; }
  /// The value to show, that many levels on.
  float Evaluate(int levelOffset) const;
  /// The rewarded video that buys a step; empty when there is none.
  std::string videoPlacement() const;

  std::string ID;    ///< "SPEED", "EARNINGS" or "MOVES".
  std::string Text;  ///< The title's term.
  std::string Desc;  ///< The pattern of the value, which is "{0}".
  std::shared_ptr<Sprite> Icon;
  std::string Sound;
  /// Entry k takes level k to k + 1.
  std::vector<int> Prices;
  Curve PricesCurve;
  float MinValue = 0;
  float PercentPerLevel = 0;
  /// The game level at which its button asks for attention.
  int LevelIndexRequiredToDisplay = 0;
  Signal<> OnValueChanged;
  Signal<> OnLevelUp;

 private:
  std::string saveKey() const { return "RaveloIncrementalLevel" + ID; }

  int _currentLevel = 0;
};

}  // namespace zeppit
