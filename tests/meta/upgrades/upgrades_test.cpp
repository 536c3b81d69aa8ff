/*
 * Checks an upgrade whose level is stored in the preferences and whose price list sets both its
 * costs and its top. The tests drive the config directly, while the fixture's wallet supplies the
 * coins that decide whether it can be bought.
 */
#include "framework/wallet/currency_manager.h"
#include "meta/upgrades/incremental_config.h"
#include "meta/upgrades/incremental_manager.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Upgrades : public RuntimeTest {
 protected:
  Upgrades() {
    config->ID = "MOVES";
    config->Prices = {100, 200, 300};
  }

  std::shared_ptr<IncrementalConfig> config = CreateAsset<IncrementalConfig>("MOVES");
  Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  Ref<IncrementalManager> manager = Spawn("components: [IncrementalManager]")->GetComponent<IncrementalManager>();
};

TEST_F(Upgrades, ClimbThePriceListToATopThatGoesNoFurther) {
  int levelUps = 0;
  config->OnLevelUp.Subscribe(nullptr, [&] { ++levelUps; });
  EXPECT_EQ(config->MaxLevel(), 4);
  std::vector<int> costs;
  // Two rounds more than there are prices: at level 3 the cost is 0, and Upgrade neither raises
  // the level nor fires the event. MaxLevel is 4, one above the highest level reached.
  for (int i = 0; i < 5; ++i) {
    costs.push_back(config->UpgradeCost());
    config->Upgrade();
  }
  EXPECT_EQ(costs, (std::vector<int>{100, 200, 300, 0, 0}));
  EXPECT_EQ(config->CurrentLevel(), 3);
  EXPECT_EQ(levelUps, 3);
  EXPECT_EQ(Preferences::GetInt("RaveloIncrementalLevelMOVES"), 3);
}

TEST_F(Upgrades, CanBeBoughtOnlyWithTheCoinsAndBelowTheTop) {
  const struct {
    int level, coins;
    bool can;
  } cases[] = {{0, 99, false}, {0, 100, true}, {2, 300, true}, {2, 299, false}, {3, 100000, false}};
  for (const auto& c : cases) {
    Preferences::SetInt("RaveloIncrementalLevelMOVES", c.level);
    // Init takes up the stored level, so it must follow the write.
    config->Init();
    wallet->setCurrentCoins(c.coins);
    EXPECT_EQ(config->CanUpgrade(), c.can) << c.level << " " << c.coins;
  }
}

TEST_F(Upgrades, AStoredLevelOutsideThePricesIsHeldToThem) {
  // With three prices the level stays within 0 to 3: 7 comes down to 3 and -2 up to 0.
  for (const auto& [stored, level] : {std::pair{7, 3}, {-2, 0}, {2, 2}}) {
    Preferences::SetInt("RaveloIncrementalLevelMOVES", stored);
    config->Init();
    EXPECT_EQ(config->CurrentLevel(), level);
  }
  config->ClearSave();
  EXPECT_FALSE(Preferences::HasKey("RaveloIncrementalLevelMOVES"));
}

TEST_F(Upgrades, ShowValuesFromTheirFormula) {
  // Above a minimum of 0 the percentage scales that minimum: 10 + 10 * 0.1 * 3 = 13. With a
  // minimum of 0 it is added per level: 5 * 2 = 10. Evaluate(1) looks one level ahead.
  const struct {
    float minValue, percent;
    int level;
    float now, next;
  } cases[] = {{0, 5, 2, 10, 15}, {10, 0.1f, 3, 13, 14}, {0, 1, 0, 0, 1}};
  for (const auto& c : cases) {
    config->MinValue = c.minValue;
    config->PercentPerLevel = c.percent;
    Preferences::SetInt("RaveloIncrementalLevelMOVES", c.level);
    config->Init();
    EXPECT_FLOAT_EQ(config->Evaluate(0), c.now);
    EXPECT_FLOAT_EQ(config->Evaluate(1), c.next);
  }
}

TEST_F(Upgrades, BakeTheirPricesFromTheCurveToTheNearestCoin) {
  // The line rises 50 a level, and sampling it at 0 to 4 replaces the three prices with five.
  config->PricesCurve = Curve::Linear(0, 100, 4, 300);
  config->SetToArray();
  EXPECT_EQ(config->Prices, (std::vector<int>{100, 150, 200, 250, 300}));
  config->ID = "LUCK";
  EXPECT_EQ(config->videoPlacement(), "");
}

}  // namespace
}  // namespace zeppit
