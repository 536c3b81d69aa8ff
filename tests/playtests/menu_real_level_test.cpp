// The menus round the real level, played by the bot's touches: a win and on, and a loss revived, retried and skipped.
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/wallet/currency_manager.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

class MenuRealLevel : public Playtest {
 protected:
  void Press(std::string_view button) { Do(fmt::format("until button {} 6\nwait 0.5\nclick {}", button, button)); }
};

TEST_F(MenuRealLevel, AWinIsClaimedAndLeadsOn) {
  Do("until phase waiting 20\nclick Play\nwin");
  const int earned = hooks().coinsEarned().value_or(0);
  EXPECT_GT(earned, 0);
  Do("advance");
  EXPECT_EQ(CurrentLevel::Get(), 2);
  EXPECT_EQ(Field("phase"), "waiting");
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), earned);
}

TEST_F(MenuRealLevel, ALossIsRevivedThenRetriedThenSkipped) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nclick Play\nlose");
  Press("Revive");
  Do("until phase playing 6");
  EXPECT_GT(Field("moves").get<int>(), 0);
  Do("lose");
  Press("Close");
  Press("Retry");
  Do("until phase waiting 10\nclick Play\nlose");
  Press("Close");
  Press("Skip");
  Do("until phase waiting 10");
  EXPECT_EQ(CurrentLevel::Get(), 3);
}

/// Where the player takes the revive: from the pop-up that counts down, or from the game-over panel behind it.
struct RevivePlace {
  const char* name;
  bool pastThePopUp;
};

void PrintTo(const RevivePlace& place, std::ostream* out) { *out << place.name; }

struct MenuRealLevelRevive : MenuRealLevel, testing::WithParamInterface<RevivePlace> {};

TEST_P(MenuRealLevelRevive, TheMovesGivenAreAnnouncedForTheWholeMessage) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nclick Play\nlose");
  if (GetParam().pastThePopUp) Press("Close");
  Press("Revive");
  // Frame by frame, as the player watches it, from the press until well after the message has gone.
  int resumed = -1, first = -1, last = -1, shown = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    driver().Step();
    if (resumed < 0 && Field("phase") == "playing") resumed = frame;
    if (!testing::Value(Field("texts"), testing::Contains("+5 MOVES"))) continue;
    if (first < 0) first = frame;
    last = frame;
    ++shown;
  }
  ASSERT_GE(resumed, 0) << "the revive never came";
  ASSERT_GE(first, 0) << "the message never showed";
  EXPECT_EQ(first, resumed) << "the message did not come with the revive";
  EXPECT_EQ(shown, last - first + 1) << "the message went away and came back";
  EXPECT_GE(shown, 1.8 * 60) << "the message was cut short";
}

INSTANTIATE_TEST_SUITE_P(, MenuRealLevelRevive,
                         testing::Values(RevivePlace{"FromThePopUp", false}, RevivePlace{"FromThePanel", true}));

}  // namespace
}  // namespace zeppit
