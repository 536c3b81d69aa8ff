#include "framework/utilities/notification_helper.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using RemindersPlaytest = Playtest;

TEST_F(RemindersPlaytest, LeavingTheGamePreparesRemindersAndComingBackClearsThem) {
  Do("wait 3");
  const Ref<SceneObject> holder = FindObject("NotificationHelper");
  ASSERT_TRUE(holder);
  const Ref<NotificationHelper> helper = holder->GetComponent<NotificationHelper>();
  Notifications::Schedule({.id = 3, .title = "left over"});
  // At noon, the daily gift of tomorrow is twelve hours away.
  Do("pause");
  ASSERT_EQ(helper->prepared().size(), 24u);
  const Notification& gift = helper->prepared().back();
  EXPECT_EQ(gift.title, "YOUR GIFT AWAITS!");
  EXPECT_GT(gift.delay, TimeSpan::FromHours(11.9));
  EXPECT_LE(gift.delay, TimeSpan::FromHours(12));
  Do("resume\nwait 1");
  EXPECT_TRUE(Notifications::scheduled().empty());
  // The helper outlives the scenes of play.
  Do("click Play\nwait 2");
  EXPECT_TRUE(helper);
  EXPECT_EQ(Field("faults"), 0);
}

}  // namespace
}  // namespace zeppit
