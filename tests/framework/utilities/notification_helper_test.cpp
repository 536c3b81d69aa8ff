/*
 * Checks what NotificationHelper prepares when the game is left and what it clears when the game
 * comes back. Pauses are reported through Loop, and two lists are compared: the helper's own
 * prepared reminders and those that Notifications holds as scheduled.
 */
#include "framework/utilities/notification_helper.h"

#include "framework/game/hooks.h"
#include "platform/scene/loop.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Reminders : public RuntimeTest {
 protected:
  Reminders() {
    // With the clock standing still, the gift's time less the present is exactly 15 hours.
    DateTime::UseClock([] { return DateTime(2026, 3, 14, 9, 0, 0); });
    // Scheduled before the helper exists, so the first test can see that its start clears what an
    // earlier run left.
    Notifications::Schedule({.id = 7, .title = "old"});
    helper = Spawn("components: [NotificationHelper]")->GetComponent<NotificationHelper>();
  }
  // The clock is shared by the whole program, so it must be given back.
  ~Reminders() override { DateTime::UseClock({}); }

  Ref<NotificationHelper> helper;
};

TEST_F(Reminders, LeavingPreparesTheDayRemindersInRotationAndSchedulesNothing) {
  EXPECT_TRUE(Notifications::scheduled().empty());
  // A gift time already past adds no reminder, which leaves the 23 day reminders.
  hooks().dailyGiftTime = [] { return DateTime::Now() - TimeSpan::FromHours(1); };
  Loop::ReportPause(true);
  const std::vector<Notification>& prepared = helper->prepared();
  ASSERT_EQ(prepared.size(), 23u);
  std::vector<int> days;
  for (const Notification& reminder : prepared) days.push_back(reminder.delay.days());
  EXPECT_EQ(days, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
  EXPECT_EQ(prepared[0].title, "Are you playing today?");
  EXPECT_EQ(prepared[0].ticker, "Someone beat your best score, come back and beat 'em!");
  EXPECT_EQ(prepared[1].title, "Hey mate! Come have some fun now!");
  EXPECT_EQ(prepared[3].message, "Are you playing today?");
  // Titles come round after four, and a message is the title of the next reminder: number 3
  // carries the title of number 4.
  EXPECT_EQ(prepared[4].title, "Are you playing today?");
  EXPECT_EQ(prepared[0].vibrationPattern, std::vector<int>(6, 500));
  EXPECT_EQ(prepared[0].smallIcon, "heart");
  EXPECT_NE(prepared[0].id, prepared[1].id);
  EXPECT_TRUE(Notifications::scheduled().empty());
  EXPECT_TRUE(Logged("SheduleNotificationDayNOTREWARDED"));

  // The next departure goes on where this one stopped, and adds the gift that waits.
  hooks().dailyGiftTime = [] { return DateTime::Now() + TimeSpan::FromHours(15); };
  Loop::ReportPause(false);
  Loop::ReportPause(true);
  ASSERT_EQ(helper->prepared().size(), 24u);
  // The first 23 used the rotation up to index 22, so this one starts at 23 mod 4 = 3. The list is
  // built anew, not appended to.
  EXPECT_EQ(helper->prepared()[0].title, "You fell in the leaderboard");
  const Notification& gift = helper->prepared().back();
  EXPECT_EQ(gift.title, "YOUR GIFT AWAITS!");
  EXPECT_EQ(gift.ticker, "YOUR GIFT AWAITS!");
  EXPECT_EQ(gift.message, "Your free daily gift is now ready to claim!");
  EXPECT_EQ(gift.delay, TimeSpan::FromHours(15));
}

TEST_F(Reminders, ComingBackClearsWhatTheSystemHolds) {
  // Added after the helper started, so only the return can have cleared it.
  Notifications::Schedule({.id = 8, .title = "older"});
  Loop::ReportPause(false);
  EXPECT_TRUE(Notifications::scheduled().empty());
  EXPECT_TRUE(Logged("CancelAllNotification"));
}

}  // namespace
}  // namespace zeppit
