/*
 * Prepares a series of reminders whenever the game is paused and cancels the scheduled ones when
 * it is created or resumed. The texts start out in English and are replaced by their translations
 * once, on the third change of the active scene. Pausing rebuilds `prepared_` from the day
 * reminders, then adds one for the daily gift if that is still to come.
 */
#include "framework/utilities/notification_helper.h"

#include "framework/game/hooks.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

const std::vector<std::string> kTexts = {
    "Are you playing today?",
    "Hey mate! Come have some fun now!",
    "Someone beat your best score, come back and beat 'em!",
    "You fell in the leaderboard",
};
constexpr const char* kGiftTitle = "YOUR GIFT AWAITS!";
constexpr const char* kGiftBody = "Your free daily gift is now ready to claim!";

/// Days after leaving on which the player is reminded.
std::vector<int> ReminderDays() {
  std::vector<int> days;
  for (int day = 1; day <= 15; ++day) days.push_back(day);
  // Daily for 15 days, then every fifth day from 20 to 55, which makes 15 + 8 = 23 reminders.
  for (int day = 20; day <= 55; day += 5) days.push_back(day);
  return days;
}

}  // namespace

REGISTER_TYPE(NotificationHelper);
REGISTER_TYPE(NotifAndDailyRewardHelper);

void NotificationHelper::Describe(Type<NotificationHelper>& type) {
  type.Operation("CancelAllNotification", &NotificationHelper::CancelAllNotification);
}

// The untranslated texts fill the list at once, since a pause may come before the third scene and
// `SheduleNotificationDay` takes a remainder by the list's size.
NotificationHelper::NotificationHelper() : notifs(kTexts) {}

void NotificationHelper::WhenCreated() {
  sceneChanges = Scenes::activeChanged().Subscribe(this, [this](int, int) { OnActiveSceneChanged(); });
  Notifications::CancelAll();
  KeepAlive(this);
}

void NotificationHelper::WhenDestroyed() { Scenes::activeChanged().Unsubscribe(sceneChanges); }

void NotificationHelper::OnActiveSceneChanged() {
  // The language is known by the third scene.
  if (++count < 3) return;
  // One translation is enough. The handle is set to `None` here so that `WhenDestroyed` does not
  // hand back a subscription that has already ended.
  Scenes::activeChanged().Unsubscribe(std::exchange(sceneChanges, Subscription::None));
  notifs.clear();
  // Translates from `kTexts`, not from the old contents of `notifs`, so the terms looked up are
  // the English ones.
  for (const std::string& text : kTexts) notifs.push_back(LHLocalizationManager::Translate(text));
}

void NotificationHelper::WhenPaused(bool paused) {
  if (!paused) {
    Log::Info("WhenPaused - CancelAllNotification");
    return CancelAllNotification();
  }
  Log::Info("WhenPaused - SheduleNotificationDayNOTREWARDED");
  // Drops what an earlier pause prepared; otherwise the days would pile up with each departure.
  prepared_.clear();
  for (const int day : ReminderDays()) SheduleNotificationDay(day);
  const DateTime gift = hooks().dailyGiftTime();
  // A gift that is already due gets no reminder, as its delay would not be positive.
  if (gift > DateTime::Now()) {
    SheduleNotificationGift(gift, LHLocalizationManager::Translate(kGiftTitle),
                            LHLocalizationManager::Translate(kGiftBody));
  }
}

void NotificationHelper::CancelAllNotification() { Notifications::CancelAll(); }

void NotificationHelper::SheduleNotificationDay(int day) {
  // Title, message and ticker are three neighbouring texts, wrapping round: with four texts and a
  // counter of 3 they are texts 3, 0 and 1. The counter is not reset between pauses, so after 23
  // reminders the next series opens with text 3.
  const auto text = [this](int offset) { return notifs[(countNotifList + offset) % notifs.size()]; };
  prepared_.push_back(Prepare(TimeSpan::FromDays(day), text(0), text(1), text(2)));
  ++countNotifList;
}

void NotificationHelper::SheduleNotificationGift(DateTime time, const std::string& title, const std::string& body) {
  prepared_.push_back(Prepare(time - DateTime::Now(), title, body, title));
}

Notification NotificationHelper::Prepare(TimeSpan delay, std::string title, std::string message,
                                         std::string ticker) const {
  return {.id = Notifications::NewId(),
          .delay = delay,
          .title = std::move(title),
          .message = std::move(message),
          .ticker = std::move(ticker),
          .sound = true,
          .vibrate = true,
          .vibrationPattern = {500, 500, 500, 500, 500, 500},
          .light = true,
          .lightOnMilliseconds = 1000,
          .lightOffMilliseconds = 1000,
          .smallIcon = "heart",
          .smallIconTint = {0.0f, 0.6f, 1.0f},
          .largeIcon = "app_icon",
          .exact = false};
}

}  // namespace zeppit
