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

}  // namespace
}  // namespace zeppit
