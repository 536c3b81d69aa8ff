#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Sprite;
}

namespace zeppit {

/// The player's coins. The balance lives in the preferences, and the events are raised after it has changed.
class CurrencyManager : public Component {
 public:
  static constexpr const char* MONEY_PREF = "Ravelo.Currency.Current";

  static void Describe(Type<CurrencyManager>& type);
  /// Empty when no scene holds a wallet.
  static Ref<CurrencyManager> Instance();

  int CurrentCoins() const;
  /// Adds or removes the difference; the same balance removes 0.
  void setCurrentCoins(int coins);
  /// Stops at the largest int.
  void Add(int amount);
  /// More than the balance empties the wallet: callers check the price themselves.
  void Remove(int amount);
  /// Back to 0, without an event.
  void ResetAllCurrencies();

  /// From the moment a level is won until it advances, the balance changes in memory only: the coins of the win are
  /// stored with the level's advance, in the same save, or not at all.
  void HoldStoring();
  /// Stores what was held, and goes on storing at once.
  void StoreHeld();
  /// Forgets what was held, as a game that quits before the advance does.
  void DropHeld();
  /// Whole numbers of the preferences that move on with a win, as the rooms at the end of a level count: while a win
  /// is held they wait with its coins and are stored or forgotten with them; otherwise they are stored at once.
  static void SetIntWithWin(std::string_view key, int value);
  /// What the preferences hold, or what waits for them while a win is held.
  static int GetIntWithWin(std::string_view key, int fallback = 0);

  /// Coins won with a flight of icons to the counter. They are the player's at once: stored in the same frame as
  /// whatever marks them as won, so a quit or a kill in the middle of the flight keeps the two together. The
  /// counters show them as they land (`ShowArrived`), and all of them after `within` seconds at the latest, in case
  /// the flight is cut short. A flight cancelled with the animations, as a reload or a change of scene does, shows
  /// the rest at once. The answer counts the coins of this credit still on their way.
  std::shared_ptr<int> AddArriving(int amount, float within);
  /// Shows up to `amount` more of the coins of `arrival`, with the events of a credit.
  void ShowArrived(const std::shared_ptr<int>& arrival, int amount);
  /// The balance the counters show: the stored one without the coins still on their way. Once no flight is under
  /// way, it is the stored balance.
  int ShownCoins() const;

  /// `OnValueChanged` follows each of the other two.
  Signal<> OnAdd;
  Signal<> OnSpend;
  Signal<> OnValueChanged;
  std::shared_ptr<Sprite> Icon;

 private:
  /// The coins still on their way along with the timer that shows them at the latest.
  struct Flight {
    std::shared_ptr<int> arrival;
    Tween deadline;
  };

  void WhenCreated() override;
  void EachFrame() override;
  void Store(int coins);

  static inline Ref<CurrencyManager> instance;
  std::optional<int> held_;
  std::map<std::string, int, std::less<>> heldInts_;
  int arriving_ = 0;
  std::vector<Flight> flights_;
};

}  // namespace zeppit
