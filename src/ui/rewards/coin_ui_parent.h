#pragma once

#include <memory>

#include "framework/events/channels.h"

namespace platform {
class Canvas;
class CanvasGroup;
}  // namespace platform

namespace zeppit {

/// The coin counter on screen, which also holds the level's coins. The views inside it draw the numbers.
class CoinUiParent : public Component {
 public:
  static void Describe(Type<CoinUiParent>& type);

  int coinsEarned() const { return _cointsEarned; }
  void setCoinsEarned(int coins) { _cointsEarned = coins; }
  /// The wallet's balance.
  int coinCount() const;
  void setCoinCount(int coins);
  void AddCoin(int valueToAdd);
  void Add1coin();
  /// Sets the wallet to `total`.
  void ForceAddCoin(int total);
  /// Shows `amount` coins of `arrival`, already in the wallet: one as its icon lands, with its sound, or the rest
  /// once the flight is over.
  void Land(const std::shared_ptr<int>& arrival, int amount, bool iconLanded);

  /// Shows it if there is any coin to count.
  void Show();
  void ForceShow();
  /// Hides it, unless the settings keep it on screen.
  void Hide();

  void OnGameManagerStarted();
  void OnGameHasStarted(bool started);
  void OnLevelCompleted(int level, bool success, int score);
  void OnUpdateCoinTotal() { ForceShow(); }

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  Ref<LHGameEvent> onUpdateCoinTotal;
  int _cointsEarned = 0;
};

}  // namespace zeppit
