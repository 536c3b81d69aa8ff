#include "framework/game/hooks.h"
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
  hooks().dailyGiftTime = [] { return DateTime::Now() + TimeSpan::FromHours(3); };
  Notifications::Schedule({.id = 3, .title = "left over"});
  Do("pause");
  EXPECT_EQ(helper->prepared().size(), 24u);
  EXPECT_EQ(helper->prepared().back().title, "YOUR GIFT AWAITS!");
  Do("resume\nwait 1");
  EXPECT_TRUE(Notifications::scheduled().empty());
  // The helper outlives the scenes of play.
  Do("click Play\nwait 2");
  EXPECT_TRUE(helper);
  EXPECT_EQ(Field("faults"), 0);
}

}  // namespace
}  // namespace zeppit
