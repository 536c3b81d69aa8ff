#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/base/so_singleton.h"
#include "framework/events/channels.h"
#include "framework/values/global_values.h"

namespace platform {
class Canvas;
}

namespace zeppit {

class Coin3D;
class CoinUI;
class CoinUiParent;

class RewardManagerSettings : public SOSingleton<RewardManagerSettings> {
 public:
  static void Describe(Type<RewardManagerSettings>& type);

  /// Off, the coin counters remove themselves.
  bool useCoins = true;
  bool showUiCoinsDuringGame = true;
  /// Off, each picked coin goes straight into the wallet and the level's end has nothing to claim.
  bool giveCoinsWhenLevelCompleted = true;
};

/// Counts the coins earned in the level, and flies coin icons across the screen. Its object holds a canvas.
class RewardManager : public TemplateBehaviour {
 public:
  static constexpr int kMostIcons = 50;

  static void Describe(Type<RewardManager>& type);
  /// Empty when no scene holds one.
  static Ref<RewardManager> instance();
  static Ref<RewardManagerSettings> settings() { return RewardManagerSettings::instance(); }

  /// In memory only, and not yet in the wallet.
  int coinsEarned() const;
  void setCoinsEarned(int coins);
  /// One coin was picked up.
  void OnCollectCoin();
  static void DOCollectCoin();
  /// Multiplies the coins earned.
  void OnClickedClaimCoin(int mult);
  /// Also stops the tap-anywhere buttons from listening.
  static void ForceCoinsEarned(int forcedValue);

  /// Flies icons under `parent` to `targetT`, from `startT` with `ForceStartPos` and else from the middle of the
  /// screen. With `addToCurrency` they stand for the coins earned, which go into the wallet as they set off and
  /// show on the counter as they land; without, for `fakeAmount`. `callback` runs shortly after the last has landed, or
  /// at once when there is none to fly.
  static void SpawnUICoins(RectTransform* startT, RectTransform* targetT, RectTransform* parent, Callback<> callback,
                           bool ForceStartPos, bool addToCurrency, int fakeAmount, float scaleCoef);
  /// Icon number `d` of a flight; `callback` runs as it lands.
  static void AnimCoin(CoinUI* coin, RectTransform* startT, RectTransform* targetT, RectTransform* parent, int d,
                       Callback<> callback, bool forceStartPos, float scaleCoef);
  /// Whether the counter has yet to show the last flight's total.
  bool IsPlaying() const;
  /// Flights overlap happily, so one under way is left to land.
  void CancelCurrentAnim() {}

  /// A coin from the pool; `container` may be null.
  static Ref<Coin3D> SpawnCoin(Vector3 pos, Quaternion rot, Transform* container);
  /// The point of a canvas that covers a point of the world.
  Vector3 worldToUISpace(const Canvas* parentCanvas, Vector3 worldPos) const;
  /// The point of the world under the coin counter, `zDist` farther from the camera than `t`.
  static Vector3 GetEndPosCoin(const Transform* t, float zDist);

  void OnGameHasStarted(bool started);
  void OnMainSceneWillBeReloaded();
  void OnTemporaryEventsRefreshed(TemporaryEventType type, bool firstShow);

  /// The live one of the two counters; empty while the game uses no coins.
  Ref<CoinUiParent> coinUiParent;
  /// Where the flights of a level land. A scene may point it at a place of its own for as long as it lasts.
  Ref<RectTransform> coinDestination;
  /// A free rectangle, to be moved to where a flight starts.
  Ref<RectTransform> coinPos;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void AimAtCounter();
  void CreditOneCoin();
  /// Shows `amount` coins of a flight's `arrival`, on the counter where there is one.
  void Land(const std::shared_ptr<int>& arrival, int amount, bool iconLanded);
  void CompleteFlight(const Callback<>& callback, const std::shared_ptr<int>& arrival);

  /// Past this a flight cut short shows its coins all the same.
  static constexpr float kLongestFlight = 5.0f;

  static inline Ref<RewardManager> _instance;

  Ref<CoinUiParent> coinUiParentDEFAULT;
  Ref<CoinUiParent> coinUiParentNUMBERofMOVE;
  Ref<GlobalBool> useRewardManager;
  Ref<CoinUI> coinUIPrefab;
  Ref<Coin3D> coin3DPrefab;
  Ref<LHGameEvent> onUpdateCoinTotal;
  bool _doubleCoins = false;
  int earnedWithoutCounter = 0;

  // Of the latest flight, which takes over from any still under way.
  int total = 0;
};

}  // namespace zeppit
