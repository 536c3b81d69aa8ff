/*
 * Drives the shop screen through the static Shop and checks what its tiles, page dots, message and
 * video button show. The fixture first starts the shop on a small catalogue and then spawns the
 * screen, which the tests open with Shop::Show. Page settings are changed on the shop's own pages
 * before the screen is shown, and frames are run after each visit so that the canvas catches up.
 * Shop is shared static state, so each test starts it anew through the fixture.
 */
#include "meta/shop/shop_screen.h"
#include "framework/wallet/currency_manager.h"
#include "meta/shop/shop.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_payment.h"
#include "platform/canvas/button.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/paged_view.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// The shop screen over a catalogue whose shapes fill three pages and whose colours fill one.
class ShopScreenTest : public RuntimeTest {
 protected:
  // The base value is the amount owned from the start and the maximum is the amount at which the
  // item is complete. With the defaults the item starts locked and one unlock completes it.
  static std::shared_ptr<ItemConfig> Config(int id, double max = 1, double base = 0) {
    auto config = std::make_shared<ItemConfigCustomMesh>();
    config->id = id;
    config->name = fmt::format("Item{}", id);
    config->maxValue = max;
    config->baseValue = base;
    return config;
  }
  // The identifier is the key under which the configuration list of the page is found in the
  // links.
  static PagePtr MakePage(int identifier) {
    auto page = std::make_shared<Page>();
    page->identifier = identifier;
    page->name = fmt::format("PAGE {}", identifier);
    return page;
  }

  ShopScreenTest() {
    Spawn("components: [CurrencyManager]");
    ShopStructure structure;
    // Identifier 1 belongs to the colours, so the shapes have 0, 2 and 3, and a page's position in
    // its category differs from its identifier.
    structure.categories.push_back({.name = "Shapes", .pages = {MakePage(0), MakePage(2), MakePage(3)}});
    structure.categories.push_back({.name = "Colors", .pages = {MakePage(1)}});
    Shop::Initialize(structure, ConfigLinks{{0, {Config(1, 1, 1), Config(2, 3, 1)}},
                                            {1, {Config(11, 1, 1), Config(12)}},
                                            {2, {Config(21)}},
                                            {3, {Config(31)}}});
    Spawn("template: shop/ShopScreen");
    RunFrames(2);
    // The lookups include inactive objects because the screen may still be hidden at this point.
    pages = FindObject("Pages", Inactive::Include)->GetComponent<PagedView>();
    dots = FindObject("Dots", Inactive::Include);
  }

  std::string Title() const { return FindObject("Title")->GetInChildren<Label>()->text(); }
  Ref<PagedView> pages;
  Ref<SceneObject> dots;
};

TEST_F(ShopScreenTest, ShowsADotForEachPageAndReopensOnTheLastPageSeen) {
  Shop::Show(Shop::GetCategory(0));
  RunFrames(2);
  EXPECT_TRUE(dots->activeInHierarchy());
  EXPECT_EQ(dots->transform()->childCount(), 3);
  EXPECT_EQ(pages->movement, ScrollView::Movement::Elastic);
  EXPECT_EQ(Title(), "PAGE 0");

  // JumpToPage counts from one: 2 is the second page of the shapes, at index 1, whose identifier
  // happens to be 2 as well.
  pages->JumpToPage(2);
  RunFrames(2);
  EXPECT_EQ(Title(), "PAGE 2");
  Shop::Hide();
  Shop::Show(Shop::GetCategory(1));
  RunFrames(2);
  // With a single page there is nothing to swipe to, so the dots go and the view no longer
  // stretches past its ends.
  EXPECT_FALSE(dots->activeInHierarchy());
  EXPECT_EQ(pages->movement, ScrollView::Movement::Clamped);
  // The last page is remembered for its own category, and the visit to the colours in between does
  // not reset it.
  Shop::Show(Shop::GetCategory(0));
  RunFrames(2);
  EXPECT_EQ(Title(), "PAGE 2");
}

TEST_F(ShopScreenTest, APartlyOwnedItemCountsUpToItsMaximum) {
  Shop::Show(Shop::GetCategory(0));
  RunFrames(2);
  const Ref<SceneObject> tile = FindObject("Item2");
  const Ref<Label> quantity = tile->GetInChildren<Label>(Inactive::Include);
  EXPECT_TRUE(quantity->object()->activeInHierarchy());
  EXPECT_EQ(quantity->text(), "1/3");
  // Each unlock adds one to the amount and the open tile follows at once, with no frame run in
  // between. At 3 of 3 the count disappears.
  Shop::UnlockItem(Shop::GetItems(0)[1], false, true);
  EXPECT_EQ(quantity->text(), "2/3");
  Shop::UnlockItem(Shop::GetItems(0)[1], false, true);
  EXPECT_FALSE(quantity->object()->activeInHierarchy());
}

TEST_F(ShopScreenTest, APagesMessageTakesTheRoomItsButtonsLeaveOnEveryVisit) {
  const PagePtr page = Shop::GetCategory(0)->pages[1];
  page->message = {.useMessage = true, .text = "Three more to come"};
  page->payment.usePayment = true;
  Shop::Show(Shop::GetCategory(0));
  RunFrames(2);
  const Ref<SceneObject> message = FindObject("Message", Inactive::Include);
  const Ref<LayoutElement> width = message->GetComponent<LayoutElement>();
  EXPECT_FALSE(message->activeSelf());
  // The second visit shows that the width is worked out afresh, 414 each time, and does not shrink
  // further with every showing.
  for (int visit = 1; visit <= 2; ++visit) {
    pages->JumpToPage(2);
    RunFrames(2);
    EXPECT_TRUE(message->activeSelf()) << visit;
    EXPECT_EQ(message->GetInChildren<Label>()->text(), "Three more to come") << visit;
    EXPECT_FLOAT_EQ(width->preferredWidth(), 880 - 466) << visit;
    pages->JumpToPage(1);
    RunFrames(2);
    EXPECT_FALSE(message->activeSelf()) << visit;
  }
}

TEST_F(ShopScreenTest, AVideoForAnItemUnlocksTheOfferedOneAndIsRefusedOnceNoneIsLeft) {
  Shop::askToReward = &ShopManager::Reward;
  const PagePtr page = Shop::GetCategory(1)->pages[0];
  page->reward = {.useReward = true, .rewardType = RewardType::Item};
  Shop::Show(Shop::GetCategory(1));
  RunFrames(2);
  const Ref<SceneObject> video = FindObject("Video", Inactive::Include);
  const Ref<ButtonReward> reward = video->GetComponent<ButtonReward>();
  const Ref<Button> button = video->GetComponent<Button>();
  EXPECT_EQ(video->GetInChildren<Label>(Inactive::Include)->text(), "FREE!");
  reward->OnRVLoaded(false);
  EXPECT_FALSE(button->interactable());
  reward->OnRVLoaded(true);
  EXPECT_TRUE(button->interactable());

  // Called directly, as after a watched video. Item12 is the only locked colour, so it is the one
  // unlocked, and it is selected too.
  Shop::Reward(page, reward->currentReward);
  EXPECT_TRUE(Shop::GetItems(1)[1]->IsMaxedOut());
  EXPECT_EQ(Shop::GetSelectedItem(1), Shop::GetItems(1)[1]);
  // A loaded video alone is not enough: with both colours owned the button stays off.
  reward->OnRVLoaded(true);
  EXPECT_FALSE(button->interactable());
}

// The tighter side decides. The height of 280 less 40 of padding leaves 80 for each of three
// lines, while the width of 330 less 20 would allow more than 103 for each column.
TEST_F(ShopScreenTest, TheGridTakesTheLargestSquareCellsThatFit) {
  Spawn(R"(
    rect: {size: [330, 280]}
    children:
      - name: Cells
        rect: {anchor: fill}
        components:
          - GridLayout: {padding: [10, 10, 20, 20], spacing: [0, 5]}
          - DynamicGridLayoutGroupCanvas: {gridLayoutGroup: ., containerRectTransform: .., line: 3, column: 3}
  )");
  RunFrames(2);
  EXPECT_FLOAT_EQ(FindObject("Cells")->GetComponent<GridLayout>()->cellSize().x, 80);
  EXPECT_FLOAT_EQ(FindObject("Cells")->GetComponent<DynamicGridLayoutGroupCanvas>()->uniformedCellSize, 80);
}

}  // namespace
}  // namespace zeppit
