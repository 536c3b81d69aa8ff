// What the leaderboard offers beyond the popup after a win: name tags, a turning flag, and the popup's own try.
#include "meta/leaderboard/flags.h"
#include "meta/leaderboard/leaderboard.h"
#include "meta/leaderboard/nicknames.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Opens a scene that offers a button for each thing tested: the tag, its hit and its flag, the
// popup's own game, and the loading page.
class NameTagsPlaytest : public Playtest {
 protected:
  NameTagsPlaytest() : Playtest("leaderboard", 93) {}
  std::vector<std::string> Texts() { return Field("texts"); }
};

TEST_F(NameTagsPlaytest, ATagFollowsItsBallAndShowsEachImpact) {
  Do("until button TAG\nclick TAG\nwait 0.5");
  const Ref<FlagAndNicknameInGame> tag = FindComponent<FlagAndNicknameInGame>();
  EXPECT_FALSE(tag->nickname.empty());
  // The energy is held as a number and also shown as text, so both are checked.
  EXPECT_EQ(tag->totalEnergy, 150);
  EXPECT_THAT(Texts(), Contains(tag->nickname));
  EXPECT_THAT(Texts(), Contains("150"));
  // The tag stands a fifth of the screen above its ball.
  const Vector3 ball = FindObject("Ball")->transform()->position();
  // The ball lives in the world and the tag on the screen, so the ball's place is converted before
  // the two are compared.
  const Vector3 seen = FindComponent<Camera>()->WorldToScreenPoint(ball);
  const Vector3 tagAt = FindObject("Container")->transform()->position();
  EXPECT_NEAR(tagAt.x, seen.x, 1);
  EXPECT_GT(tagAt.y, seen.y);
  // The impact's number is a passing one: it shows 0.2 seconds after the hit and is gone half a
  // second later. The first wait must stay short enough to catch it.
  Do("click HIT\nwait 0.2");
  EXPECT_THAT(Texts(), Contains("25"));
  Do("wait 0.5");
  EXPECT_THAT(Texts(), testing::Not(Contains("25")));
  Do("click FLAG\nwait 0.6\n" + Shot("tags.png"));
  // The flag is moving, so the angle holds for this moment, 0.6 seconds after the click, and a
  // change to the wait needs a new figure.
  EXPECT_NEAR(FindObject("Pole")->transform()->localEulerAngles().z, 8, 0.5);
}

TEST_F(NameTagsPlaytest, ThePopupsOwnTryClimbsAndComesBackToIdle) {
  Do("until button START\nclick START\nwait 1");
  // One second has passed since START, and the text counts it. Only part of the text is matched,
  // so whatever follows the 1.0 does not matter.
  EXPECT_THAT(Texts(), Contains(HasSubstr("Playing : 1.0")));
  Do("click END\nwait 0.5");
  EXPECT_THAT(Texts(), Contains("Your placement is being calculated!"));
  // The long wait lets the climb finish before NEXT takes the popup back to its idle text.
  Do("wait 9\nclick NEXT\nwait 0.2");
  EXPECT_THAT(Texts(), Contains("Start a new game!"));
  // A missing key reads as 1000, the start rank, so this fails both when nothing was stored and
  // when the rank did not move.
  EXPECT_NE(Preferences::GetInt("LeaderboardPlayerRank", 1000), 1000);
  // The names are drawn at random, so any one of three marks is enough. The last is a character
  // that every built-in default nickname contains.
  EXPECT_TRUE(Logged("Mirabel") || Logged("kite_42") || Logged("的"));
}

TEST_F(NameTagsPlaytest, TheShopsCoverFadesAsTheLoadingPageMoves) {
  Do("until button LOAD\nwait 0.2");
  EXPECT_TRUE(FindObject("Cover"));
  Do("click LOAD\nwait 0.05");
  // The cover is still there just after the click and gone 0.35 seconds after it, so it fades
  // instead of vanishing at once.
  EXPECT_TRUE(FindObject("Cover"));
  Do("wait 0.3");
  EXPECT_FALSE(FindObject("Cover"));
}

class FlagSheet : public RuntimeTest {
 protected:
  FlagSheet() : RuntimeTest("leaderboard") {}
};

TEST_F(FlagSheet, CodesComeFromTheSheetOnceEachAndAnUnknownOneGetsSomeFlag) {
  const Ref<FlagsSO> sheet = LoadResource<FlagsSO>("demo/Sheet");
  // Parsing fills both lists, with each code once and in the same order.
  sheet->ParseFlagList();
  EXPECT_EQ(sheet->countries, (std::vector<std::string>{"fr", "jp", "br"}));
  EXPECT_EQ(sheet->stringList, (std::vector<std::string>{"fr", "jp", "br"}));
  EXPECT_EQ(sheet->GetFlagFromCountry("jp"), "jp");
  // Nothing fixes which flag an unknown code gets, so the call is repeated and each answer has to
  // be a code from the sheet.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(sheet->stringList, Contains(sheet->GetFlagFromCountry("zz")));
}

}  // namespace
}  // namespace zeppit
