#pragma once

#include <string>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/device/notifications.h"
#include "platform/runtime.h"

namespace zeppit {

/// Clears the game's reminders whenever the player comes back, and prepares a series of them, with one for the daily
/// gift, whenever the player leaves. The prepared ones are not handed to the system yet.
class NotificationHelper : public Component {
 public:
  static void Describe(Type<NotificationHelper>& type);

  NotificationHelper();

  /// Removes every scheduled reminder.
  void CancelAllNotification();
  /// What the last departure prepared, in order.
  const std::vector<Notification>& prepared() const { return prepared_; }
  /// The reminder texts, translated from the third scene on.
  const std::vector<std::string>& texts() const { return notifs; }

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenPaused(bool paused) override;
  void OnActiveSceneChanged();
  void SheduleNotificationDay(int day);
  void SheduleNotificationGift(DateTime time, const std::string& title, const std::string& body);
  Notification Prepare(TimeSpan delay, std::string title, std::string message, std::string ticker) const;

  int count = 0;
  std::vector<std::string> notifs;
  int countNotifList = 0;
  Subscription sceneChanges = Subscription::None;
  std::vector<Notification> prepared_;
};

/// Stands by for reminders of the daily reward; it schedules nothing.
class NotifAndDailyRewardHelper : public Component {};

}  // namespace zeppit
