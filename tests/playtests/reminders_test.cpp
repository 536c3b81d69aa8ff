/*
 * Pauses and resumes the running game and checks the reminders it prepares: how many there are,
 * the title and delay of the last one, and that coming back empties the schedule. A second test
 * repeats the pause in four languages and looks up each title, message and ticker among the texts
 * shipped in that language. Both find the helper in the scene first and read its list only after
 * the pause.
 */
#include "framework/utilities/notification_helper.h"
#include "platform/content/library.h"
#include "platform/content/node.h"
#include "platform/device/language.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using RemindersPlaytest = Playtest;

TEST_F(RemindersPlaytest, LeavingTheGamePreparesRemindersAndComingBackClearsThem) {
  Do("wait 3");
  const Ref<SceneObject> holder = FindObject("NotificationHelper");
  ASSERT_TRUE(holder);
  const Ref<NotificationHelper> helper = holder->GetComponent<NotificationHelper>();
  // Scheduled by the test itself, not through the helper, so the empty schedule after the resume
  // also covers an entry that the pause did not make.
  Notifications::Schedule({.id = 3, .title = "left over"});
  // At noon, the daily gift of tomorrow is twelve hours away.
  Do("pause");
  ASSERT_EQ(helper->prepared().size(), 24u);
  const Notification& gift = helper->prepared().back();
  EXPECT_EQ(gift.title, "YOUR GIFT AWAITS!");
  // The seconds played before the pause shorten the delay a little, so it is held to a window of
  // six minutes (0.1 hour) that ends at twelve hours.
  EXPECT_GT(gift.delay, TimeSpan::FromHours(11.9));
  EXPECT_LE(gift.delay, TimeSpan::FromHours(12));
  Do("resume\nwait 1");
  EXPECT_TRUE(Notifications::scheduled().empty());
  // The helper outlives the scenes of play.
  Do("click Play\nwait 2");
  // The reference was taken before the scenes changed, so this asks about that same object and not
  // one found anew.
  EXPECT_TRUE(helper);
  EXPECT_EQ(Field("faults"), 0);
}

/// Every text that the game ships in that language.
std::set<std::string> ShippedIn(Language language) {
  std::set<std::string> texts;
  for (const std::string& file : Content::List(fmt::format("text/{}", LanguageCode(language)))) {
    if (!file.ends_with(".yaml")) continue;
    for (const Node& entry : Content::Parse(file).AsMap()) texts.insert(entry.AsText());
  }
  return texts;
}

class RemindersIn : public testing::WithParamInterface<Language>, public Playtest {
 protected:
  RemindersIn() { options.language = GetParam(); }
};

TEST_P(RemindersIn, TheLanguageOfTheGame) {
  Do("until phase waiting 20");
  const Ref<NotificationHelper> helper = FindObject("NotificationHelper")->GetComponent<NotificationHelper>();
  Do("pause");
  ASSERT_EQ(helper->prepared().size(), 24u) << "the daily gift was not reminded of";
  const std::set<std::string> shipped = ShippedIn(GetParam());
  // Gathered in a set, so that a failure names each missing text once and does not stop at the
  // first.
  std::set<std::string> untranslated;
  for (const Notification& reminder : helper->prepared()) {
    for (const std::string& text : {reminder.title, reminder.message, reminder.ticker}) {
      if (!shipped.contains(text)) untranslated.insert(text);
    }
  }
  EXPECT_THAT(untranslated, testing::IsEmpty());
  Do("resume");
}

INSTANTIATE_TEST_SUITE_P(, RemindersIn,
                         testing::Values(Language::French, Language::Japanese, Language::Korean, Language::Chinese),
                         [](const testing::TestParamInfo<Language>& info) {
                           // GoogleTest wants a unique name for each case, which the language's
                           // code gives.
                           return std::string(LanguageCode(info.param));
                         });

}  // namespace
}  // namespace zeppit
