#pragma once

#include "platform/runtime.h"

namespace zeppit {

class CurrentLevel;
class IncrementalConfig;

/// Loads the upgrades' levels, and pays for them from the wallet.
class IncrementalManager : public Component {
 public:
  static void Describe(Type<IncrementalManager>& type);
  static Ref<IncrementalManager> Instance();

  int GetMoney() const;
  void UseMoney(int amount);
  /// The game's level.
  int GetCurrentLevel() const;
  void OnMoneyHasChanged() { OnMoneyChanged.Raise(); }
  void ClearSave();

  std::vector<Ref<IncrementalConfig>> IncrementalConfigs;
  Signal<> OnMoneyChanged;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  static inline Ref<IncrementalManager> instance;
  Ref<CurrentLevel> currentLevel;
};

}  // namespace zeppit
