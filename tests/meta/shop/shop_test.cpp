/*
 * Tests the shop below its screen: the price formulas, the catalogue with its owned and selected
 * items, payment and rewards, and the saved files with their recovery. ShopData holds a catalogue
 * that a test may edit before it builds a ShopRuntimeData from it or starts the static Shop on it.
 * Shopping adds a wallet and the hooks through which Shop asks for payment, and ShopSaves opens a
 * temporary data folder, where building the data again plays the part of a restart. Coins live in
 * the preferences and items in files of their own, so several tests check that the two agree.
 */
#include <fstream>

#include "framework/wallet/currency_manager.h"
#include "meta/shop/shop.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_runtime_data.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Results are compared exactly, which plain binary arithmetic would fail: there 1.15*100 falls
// just short of 115 and 0.1 + 0.2 just exceeds 0.3. Division keeps its fraction, so 7/2 is 3.5.
// The value of x is put in as text, so "2x" at 5 reads as 25.
TEST(PriceEquation, WorksOutTheAuthoredFormsExactly) {
  const struct {
    const char* equation;
    double x;
    double price;
  } cases[] = {
      {"150*x + 150", 0, 150}, {"150*x + 150", 1, 300}, {"150*x + 150", 5, 900}, {"42", 7, 42},
      {"x/4", 2, 0.5},         {"(x+1)*100", 2, 300},   {"x*1.5", 3, 4.5},       {"1.15*x", 100, 115},
      {"7/2", 0, 3.5},         {"-x + 10 - 2*3", 3, 1}, {"0.1*x + 0.2", 1, 0.3}, {"x*x/3*3", 11, 121},
      {"2x", 5, 25},  // x is text: multiplication must be written out
  };
  for (const auto& c : cases) EXPECT_EQ(Page::GetValue(c.equation, c.x), c.price) << c.equation << " at " << c.x;
}

// In turn: empty text, two numbers with no operator, an open bracket, a missing operand, a
// division by zero, an unknown name, a malformed number and a product of about 1e22, which is too
// large. Each must throw and not return a price.
TEST(PriceEquation, RefusesWhatIsNoExpressionWithASentence) {
  for (const char* bad : {"", "150 x", "(x + 1", "x +", "x / 0", "price", "1..5", "99999999999*99999999999"}) {
    EXPECT_THROW(Page::GetValue(bad, 2), std::invalid_argument) << bad;
  }
}

/// Three shapes and three colours, each with its first item owned from the start.
class ShopData : public RuntimeTest {
 protected:
  // A base of 1 makes the item owned from the start, since the maximum is 1 by default.
  static std::shared_ptr<ItemConfig> Config(int id, std::string name, double base = 0, double max = 1) {
    auto config = std::make_shared<ItemConfigCustom>();
    config->id = id;
    config->name = std::move(name);
    config->baseValue = base;
    config->maxValue = max;
    return config;
  }

  ShopData() {
    // Category index, page identifier and link key are the same number here, 0 for the shapes and
    // 1 for the colours, so the tests use it for all three.
    for (int list : {0, 1}) {
      auto page = std::make_shared<Page>();
      page->identifier = list;
      page->payment.usePayment = true;
      structure.categories.push_back({.name = list ? "Colors" : "Shapes", .pages = {page}});
    }
    links = {{0, {Config(1, "Sphere", 1), Config(2, "Star"), Config(3, "Heart")}},
             {1, {Config(11, "Coral", 1), Config(12, "Sun"), Config(13, "Mint")}}};
  }

  // Builds fresh data on every call, and with a data folder open it takes up what was saved there.
  ShopRuntimeData Load() const { return ShopRuntimeData(structure, links); }
  static std::vector<std::string> Names(const std::vector<ItemPtr>& items) {
    std::vector<std::string> names;
    for (const ItemPtr& item : items) names.push_back(item->Name());
    return names;
  }

  ShopStructure structure;
  ConfigLinks links;
};

// Gem comes last and is owned like Sphere, and the last owned base item is the selected one.
// Within a category the lists run backwards, while the categories keep their order, so Coral
// follows both shapes.
TEST_F(ShopData, FirstStartOwnsTheBaseItemsAndListsTheLockedOnesLastFirst) {
  links[0].second.push_back(Config(4, "Gem", 1));
  const ShopRuntimeData data = Load();
  EXPECT_EQ(data.GetSelectedItem(0)->Name(), "Gem");
  EXPECT_EQ(data.GetSelectedItem(1)->Name(), "Coral");
  EXPECT_THAT(Names(data.GetLockedItems(0)), ElementsAre("Heart", "Star"));
  EXPECT_THAT(Names(data.GetUnlockedItems()), ElementsAre("Gem", "Sphere", "Coral"));
  EXPECT_EQ(data.GetCategoryIndex(data.GetItems(1)[2]), 1);
}

// Of two items with the same id the first stays, so Sun keeps 12. A list that no page refers to
// still has its items, but they have no category and do not count among the locked ones.
TEST_F(ShopData, DisabledDuplicateAndUnlistedItemsStayOut) {
  links[0].second[2]->enable = false;
  links[1].second.push_back(Config(12, "Twin of Sun"));
  links.push_back({7, {Config(70, "Nowhere")}});
  const ShopRuntimeData data = Load();
  EXPECT_THAT(Names(data.GetItems(0)), ElementsAre("Sphere", "Star"));
  EXPECT_THAT(Names(data.GetItems(1)), ElementsAre("Coral", "Sun", "Mint"));
  EXPECT_EQ(data.GetCategory(data.GetItems(7)[0]), nullptr);
  EXPECT_THAT(Names(data.GetLockedItems()), ElementsAre("Star", "Mint", "Sun"));
}

// The data works on its own copy of the categories: the empty page goes from that copy, and the
// structure passed in keeps it.
TEST_F(ShopData, APageWithNoEnabledItemLeavesItsCategory) {
  for (const auto& config : links[1].second) config->enable = false;
  const ShopRuntimeData data = Load();
  EXPECT_TRUE(data.categories()[1]->pages.empty());
  EXPECT_FALSE(structure.categories[1].pages.empty());
}

// Items passed in ready-made bypass the saved progress, and no ShopSaver object is created for
// them.
TEST_F(ShopData, ReadyItemsStartAShopThatReadsAndWritesNothingAndAnswersFromItsIndex) {
  ItemLinks items;
  for (const auto& [key, configs] : links) {
    std::vector<ItemPtr>& list = items.emplace_back(key, std::vector<ItemPtr>{}).second;
    for (const auto& config : configs)
      list.push_back(std::make_shared<Item>(Item{config, {config->id, config->baseValue}}));
  }
  Shop::Initialize(structure, items);
  EXPECT_TRUE(Shop::IsInit());
  EXPECT_FALSE(FindObject("ShopSaver", Inactive::Include));
  EXPECT_EQ(Shop::NextSkinPrice(), 0);
  const ShopRuntimeData& data = Shop::shopRuntimeData();
  EXPECT_EQ(data.GetUsedItems().size(), 2u);
  EXPECT_EQ(data.GetUsedItems().at(Shop::GetCategory(1))->Name(), "Coral");
  EXPECT_EQ(data.GetPageId([](const Item& item) { return item.Name() == "Mint"; }), 1);
  EXPECT_EQ(data.GetPageId([](const Item&) { return false; }), -1);
  const auto isStar = [](const Item& item) { return item.Name() == "Star"; };
  // The draw is random among the locked items that pass the filter, so it is repeated; one draw
  // could hit Star by luck among the four locked ones.
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Shop::GetRandomLockedItem(isStar)->Name(), "Star");
  // Coral passes the filter but is owned already, so there is nothing to draw.
  EXPECT_EQ(Shop::GetRandomLockedItem([](const Item& item) { return item.Name() == "Coral"; }), nullptr);
  const std::optional<std::vector<ItemPtr>> two = Shop::GetDistinctLockedItems(1, 2);
  ASSERT_TRUE(two);
  EXPECT_THAT(Names(*two), testing::UnorderedElementsAre("Sun", "Mint"));
  // Only two colours are locked. Asking for three gives no list at all, not a shorter one.
  EXPECT_FALSE(Shop::GetDistinctLockedItems(1, 3));
}

class Shopping : public ShopData {
 protected:
  // Shop does not touch the wallet by itself but goes through these hooks, so they and the
  // CurrencyManager must be in place before a test pays or rewards.
  Shopping() {
    wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
    Shop::askToPay = &ShopManager::Pay;
    Shop::askToReward = &ShopManager::Reward;
    Shop::askForCurrency = &ShopManager::UpdateCurrency;
  }

  Ref<CurrencyManager> wallet;
};

TEST_F(Shopping, TheNextColourCostsMoreForEachOwnedOne) {
  // With the random choice off, the preselected colour is the next locked one in order, first Sun
  // and then Mint.
  structure.categories[1].pages[0]->unlockRandomly = false;
  Shop::Initialize(structure, links);
  EXPECT_EQ(Shop::NextSkinPrice(), 300);
  // The second argument says whether the unlocked item is also put to use: Sun is selected here,
  // and further down Mint is unlocked with false and Sun stays.
  Shop::UnlockPreSelectedItem(1, true);
  EXPECT_EQ(Shop::GetSelectedItem(1)->Name(), "Sun");
  EXPECT_EQ(Shop::NextSkinPrice(), 450);
  EXPECT_EQ(Shop::GetPreSelectedItem(1)->Name(), "Mint");
  Shop::UnlockPreSelectedItem(1, false);
  // The price was 300 with one colour owned and 450 with two. With none left to buy it is 0.
  EXPECT_EQ(Shop::NextSkinPrice(), 0);
  EXPECT_EQ(Shop::GetPreSelectedItem(1), nullptr);
  EXPECT_EQ(Shop::GetSelectedItem(1)->Name(), "Sun");
}

// The wallet is compared with the full price, but only whole coins are taken. So 151 coins pay
// 150.7 and keep 1, while 150 coins are refused and stay untouched. An exact 300 is enough, and a
// price of 0 succeeds with an empty wallet.
TEST_F(Shopping, ThePriceIsPaidInWholeCoinsAndOnlyWhenItIsThere) {
  Shop::Initialize(structure, links);
  const PagePtr page = Shop::GetCategory(0)->pages[0];
  int paid = 0;
  Shop::paymentSucceeded.Subscribe(nullptr, [&](const PagePtr&) { ++paid; });
  const struct {
    int coins;
    double price;
    int left;
  } cases[] = {{151, 150.7, 1}, {150, 150.7, 150}, {300, 300, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    wallet->setCurrentCoins(c.coins);
    Shop::Pay(page, c.price);
    EXPECT_EQ(wallet->CurrentCoins(), c.left) << c.coins << " for " << c.price;
  }
  // Three of the four cases went through, and the refused one raised no event.
  EXPECT_EQ(paid, 3);
  page->reward.rewardType = RewardType::Coin;
  // The last case left the wallet empty, so 99 is the whole reward with its fraction dropped.
  Shop::Reward(page, 99.9);
  EXPECT_EQ(wallet->CurrentCoins(), 99);
}

TEST_F(Shopping, UnlockingAllAndLockingAllKeepTheBaseItemsInUse) {
  Shop::Initialize(structure, links);
  Shop::UnlockAllItems();
  EXPECT_EQ(Shop::GetLockedItems().size(), 0u);
  EXPECT_EQ(Shop::NextSkinPrice(), 300);
  Shop::SelectItem(Shop::GetItems(0)[2]);
  // Four of the six items lock again, as the base item of each category stays owned. Heart was in
  // use and is now locked, so the selection falls back to Sphere.
  Shop::LockAllItems();
  EXPECT_EQ(Shop::GetLockedItems().size(), 4u);
  EXPECT_EQ(Shop::GetSelectedItem(0)->Name(), "Sphere");
}

// Has no fixture because it needs a process state in which no shop is running. A query must then
// throw, so that it can't be mistaken for an empty shop.
TEST(ShopBeforeStart, SaysSoInsteadOfGuessing) {
  EXPECT_FALSE(Shop::IsInit());
  EXPECT_THROW(Shop::GetLockedItems(), std::logic_error);
}

class ShopSaves : public ShopData {
 protected:
  ShopSaves() { DataFolder::Open(home.path()); }
  // Runs before the member holding the temporary folder is destroyed, so the data folder is closed
  // while its directory still exists.
  ~ShopSaves() override { DataFolder::Close(); }

  // A missing file and an empty one both read as an empty string.
  std::string File(const std::string& name) const { return ReadFile(home.path() / name).value_or(""); }
  // Overwrites the file directly, leaving any copy beside it alone. The stream is a temporary, so
  // the bytes are written out by the end of the statement.
  void Damage(const std::string& name, const std::string& bytes) const { std::ofstream(home.path() / name) << bytes; }
  /// Owns Star, and then Sun, and uses them.
  void Buy(bool both = true) const {
    ShopRuntimeData data = Load();
    // Without both, the second item is Coral, which is owned and in use already, so only Star is
    // new.
    for (const ItemPtr& item : {data.GetItems(0)[1], data.GetItems(1)[both ? 1 : 0]}) {
      item->setAmount(1);
      // The old item must be cleared before the new one is set. When the item is Coral the two are
      // the same, and the other order would leave no colour in use.
      data.GetSelectedItem(data.GetCategoryIndex(item))->setIsUsed(false);
      item->setIsUsed(true);
    }
    ASSERT_TRUE(data.SaveProgression());
  }
  void ExpectBought(const ShopRuntimeData& data, bool both = true) const {
    EXPECT_EQ(data.GetSelectedItem(0)->Name(), "Star");
    EXPECT_EQ(data.GetSelectedItem(1)->Name(), both ? "Sun" : "Coral");
    // Six items less the two base ones and Star and Sun leave 2 locked; without Sun it is 3.
    EXPECT_EQ(data.GetLockedItems().size(), both ? 2u : 3u);
  }

  TemporaryFolder home;
};

TEST_F(ShopSaves, PurchasesSurviveARestartInTheSavedFormat) {
  Buy();
  ExpectBought(Load());
  const std::string items = File("ITEM_SAVE.json");
  // The raw text is checked as well, because parsing would hide a change in spacing or a trailing
  // line break.
  EXPECT_TRUE(items.starts_with(R"({"itemProgresses":[{)")) << items;
  EXPECT_TRUE(items.ends_with("}]}")) << items;
  // Locked items are saved too, so all six have an entry, in catalogue order with Star second.
  EXPECT_EQ(nlohmann::json::parse(items)["itemProgresses"].size(), 6u);
  EXPECT_EQ(nlohmann::json::parse(items)["itemProgresses"][1],
            nlohmann::json::parse(R"({"configId": 2, "currentValue": 1.0, "isUsed": true})"));
  EXPECT_EQ(nlohmann::json::parse(File("PRESELECTED_ITEM_SAVE.json"))["preSelectedItemDataList"].size(), 2u);
  // A file written by hand, with blanks and a last line break, reads the same.
  Damage("ITEM_SAVE.json", nlohmann::json::parse(items).dump(2) + "\n");
  ExpectBought(Load());
}

TEST_F(ShopSaves, ACutOrDamagedFileGivesWayToThePreviousGoodCopy) {
  const std::string damages[] = {"",
                                 R"({"itemProgresses":[{"configId":2,"currentValue":1,)",
                                 "garbage \xff\x01",
                                 R"({"itemProgresses":[{"configId":2,"currentValue":"one"}]})",
                                 R"({"itemProgresses":7})",
                                 R"([{"configId":2}])"};
  for (const std::string& damage : damages) {
    // Saves twice so that the copy kept beside the file holds the state before Sun was bought.
    // That is the state expected once the newer file is damaged.
    Buy(false);
    Buy();
    Damage("ITEM_SAVE.json", damage);
    ExpectBought(Load(), false);
  }
  EXPECT_EQ(File("ITEM_SAVE.json.unreadable-1"), "");
  // Refused files are set aside under a number that counts up, so the third round's garbage is
  // found under 3 with its bytes unchanged.
  EXPECT_EQ(File("ITEM_SAVE.json.unreadable-3"), damages[2]);
}

// Both the file and its previous copy are cut or broken, so only the base items are owned.
TEST_F(ShopSaves, WithNoUsableCopyTheShopStartsAfresh) {
  Damage("ITEM_SAVE.json", "rubbish");
  Damage("ITEM_SAVE.json.previous", "{\"itemProgresses\":[");
  const ShopRuntimeData data = Load();
  EXPECT_EQ(data.GetSelectedItem(0)->Name(), "Sphere");
  EXPECT_EQ(data.GetLockedItems().size(), 4u);
}

// Id 99 is no longer in the catalogue and is gone after the next save. Sphere and Heart are both
// marked as in use, and only the later one, Heart, keeps the mark. The preselection lists one
// page, and the missing one is filled in.
TEST_F(ShopSaves, SavedDataIsRepairedWhereItNoLongerFits) {
  Damage("ITEM_SAVE.json", R"({"itemProgresses":[{"configId":99,"currentValue":1,"isUsed":true},)"
                           R"({"configId":1,"currentValue":1,"isUsed":true},)"
                           R"({"configId":3,"currentValue":1,"isUsed":true}]})");
  Damage("PRESELECTED_ITEM_SAVE.json", R"({"preSelectedItemDataList":[{"pageId":0,"itemId":2}]})");
  const ShopRuntimeData data = Load();
  EXPECT_EQ(data.GetSelectedItem(0)->Name(), "Heart");
  EXPECT_FALSE(data.GetItems(0)[0]->IsUsed());
  EXPECT_EQ(data.preSelectedItems().size(), 2u);
  ASSERT_TRUE(data.SaveProgression());
  EXPECT_THAT(File("ITEM_SAVE.json"), testing::Not(testing::HasSubstr("99")));
}

TEST_F(ShopSaves, EachUnlockAndSelectionReachesTheDiskWithTheWallet) {
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  Shop::askToPay = &ShopManager::Pay;
  Shop::Initialize(structure, links);
  wallet->setCurrentCoins(500);
  Shop::Pay(Shop::GetCategory(1)->pages[0], 300);
  Shop::UnlockPreSelectedItem(1, true);
  // Read straight from the disk: the test itself asks for no save, so the unlock must have written
  // both the 500 less 300 coins and the items.
  const auto saved = nlohmann::json::parse(File("preferences.json"));
  EXPECT_EQ(saved["int"][CurrencyManager::MONEY_PREF], 200);
  EXPECT_THAT(File("ITEM_SAVE.json"), testing::HasSubstr(R"("isUsed": true)"));
  EXPECT_EQ(Load().GetUnlockedItems(1).size(), 2u);
}

TEST_F(ShopSaves, APurchaseCutShortAnywhereLeavesTheCoinsAndTheItemInStep) {
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  Shop::askToPay = &ShopManager::Pay;
  structure.categories[1].pages[0]->unlockRandomly = false;
  const PagePtr colors = structure.categories[1].pages[0];
  // Plays a restart: the preferences are read first, because the data looks in them for an item
  // that was paid for but not yet handed over. That note must be gone afterwards, or the item
  // could be granted again at a later start.
  const auto expectAfterRestart = [&](bool sunOwned, int coins, const char* moment) {
    Preferences::Load();
    const ShopRuntimeData data = Load();
    EXPECT_EQ(data.GetItems(1)[1]->IsMaxedOut(), sunOwned) << moment;
    EXPECT_EQ(data.GetSelectedItem(1)->Name(), sunOwned ? "Sun" : "Coral") << moment;
    EXPECT_EQ(Preferences::GetInt(CurrencyManager::MONEY_PREF), coins) << moment;
    EXPECT_FALSE(Preferences::HasKey(ShopRuntimeData::PaidItemKey)) << moment;
  };
  Shop::Initialize(structure, links);
  wallet->setCurrentCoins(500);
  // Writes both files once, so that the copies taken next are a matching pair with 500 coins and
  // Sun still locked.
  Shop::SaveProgression();
  const std::string preferencesBefore = File("preferences.json");
  const std::string itemsBefore = File("ITEM_SAVE.json");

  // Paid, and the wallet saved by a pause while the roulette still runs.
  Shop::Pay(colors, 300);
  // The item is not unlocked yet, but the payment has left its note in the preferences, so the
  // restart hands over Sun for the 300 coins taken.
  Preferences::Save();
  expectAfterRestart(true, 200, "during the roulette");

  // Unlocked and saved with the wallet, and killed before the item files were written.
  Damage("preferences.json", preferencesBefore);
  Damage("ITEM_SAVE.json", itemsBefore);
  Preferences::Load();
  Shop::Initialize(structure, links);
  Shop::Pay(colors, 300);
  Shop::UnlockPreSelectedItem(1, true);
  // Puts the older item file back beside a wallet that already shows 200 coins.
  Damage("ITEM_SAVE.json", itemsBefore);
  expectAfterRestart(true, 200, "between the wallet and the files");

  // The preferences could not be written: the item file, ahead of the wallet, gives way to the copy beside it.
  Damage("preferences.json", preferencesBefore);
  expectAfterRestart(false, 500, "with the wallet unwritten");

  // A video watched for the item, and the preferences saved while its roulette still runs.
  Damage("ITEM_SAVE.json", itemsBefore);
  Preferences::Load();
  Shop::Initialize(structure, links);
  Shop::askToReward = &ShopManager::Reward;
  colors->reward = {.useReward = true, .rewardType = RewardType::Item};
  // The item comes from the video and costs nothing, so the restart must find Sun owned and all
  // 500 coins still there.
  Shop::Reward(colors, 0);
  Preferences::Save();
  expectAfterRestart(true, 500, "during the roulette of a video");
}

TEST_F(ShopSaves, TheShopIsStillThereForAQuitThatComesAfterTheStaticsAreGone) {
  // A game kept in a static, as a benchmark keeps one, quits as the program ends, once the statics made after it
  // are destroyed; a handler registered before the shop starts runs at that moment.
  EXPECT_EXIT(
      {
        std::atexit([] {
          // The exit code tells the outcome: 0 if the save worked, 1 if it threw, and 2 if the
          // handler never ended the process. _Exit leaves at once, as calling exit again from an
          // exit handler is undefined. All of this happens in the child process of the death test.
          try {
            Shop::SaveProgression();
            std::_Exit(0);
          } catch (const std::exception&) {
            std::_Exit(1);
          }
        });
        Shop::Initialize(structure, links);
        std::exit(2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zeppit
