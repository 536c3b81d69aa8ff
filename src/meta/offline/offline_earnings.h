#pragma once

#include <string>

#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace zeppit {

class IncrementalConfig;

/// Coins earned while away: one an hour for each level of the earnings upgrade, for at most six hours.
class OfflineEarningsManager : public Component {
 public:
  static constexpr const char* kDateKey = "RaveloOfflineDate";
  static constexpr double kMostHours = 6;

  static void Describe(Type<OfflineEarningsManager>& type);
  /// Empty when no scene holds one.
  static Ref<OfflineEarningsManager> Instance();

  /// Whether an hour has passed since the last collection. Without the map, asking with `disableAfterChecking` uses
  /// up this run's chance.
  bool CanShowPopup(bool disableAfterChecking);
  int CurrentCoinsEarned() const;
  int CoinsPerHours() const;
  TimeSpan NextCollect() const;
  void DoCollect();
  DateTime lastCollect() const { return _lastCollect; }

  /// Coins for `hours` away at `perHour`, halves to even.
  static int CoinsFor(double hours, int perHour);
  /// "hh:mm:ss", without a sign.
  static std::string FormatSpan(TimeSpan span);
  /// A new run may collect again.
  static void ResetRun() { _canCollect = true; }

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  static inline Ref<OfflineEarningsManager> instance;
  static inline bool _canCollect = true;

  Ref<IncrementalConfig> Config;
  float FakeHours = 0;
  DateTime _lastCollect = DateTime::Now();
};

/// The popup that pays the coins earned while away, plainly or for a video (which pays the same).
class OfflineEarningsView : public Component {
 public:
  static void Describe(Type<OfflineEarningsView>& type);
  static Ref<OfflineEarningsView> Instance();

  void Show();
  void OnClaimClicked();
  void OnRVClicked();
  void Claim(int quantity);

 private:
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

  static inline Ref<OfflineEarningsView> instance;

  Ref<SceneObject> Root;
  Ref<Label> Quantity;
  bool _claimed = false;
};

/// The home button that opens the popup, with the time until the next collection.
class OfflineEarningsButton : public Component {
 public:
  static void Describe(Type<OfflineEarningsButton>& type);
  void OnButtonClicked();
  static void MySetActive(SceneObject* object, bool visible);

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void Refresh(bool disableAfterChecking);

  Ref<SceneObject> Notification;
  Ref<SceneObject> LoadingDock;
  Ref<Button> Button_;
  Ref<Label> Timer;
  float time = 0;
  std::string emptystr;
};

}  // namespace zeppit
