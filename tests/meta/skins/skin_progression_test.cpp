/*
 * Checks the skin popup against the shop: the levels that bring the coming skins, the movement of
 * its bar and its answer when no shape is left. Each case stores its progress and thins out the
 * locked shapes before the popup reads them.
 */
#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "meta/shop/shop.h"
#include "meta/skins/skin_progression_popup.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// The shipped shop, with its six shapes.
class SkinProgress : public RuntimeTest {
 protected:
  SkinProgress() {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->INIT();
    Spawn("components: [CurrencyManager]");
    Spawn(
        "components: [{ShopManager: {itemsShapes: shop/Shapes, itemColors: shop/Colors, structure: shop/Structure}}]");
  }

  // Unlocks the locked shapes after the first `locked` and locks none again, so the cases of one
  // test must run with falling counts, such as 5, 5, 2, 0.
  void LockAllBut(size_t locked) {
    std::vector<ItemPtr> shapes = Shop::GetLockedItems(Shop::kShapes);
    for (size_t i = locked; i < shapes.size(); ++i) shapes[i]->setAmount(1);
  }
  void Set(int progress, int step = 0) {
    Preferences::SetInt("RaveloSkinProgressionSave", progress);
    Preferences::SetInt("RaveloSkinProgressionStepSave", step);
  }

  Ref<SkinProgressionPopup> popup = Spawn("template: skins/SkinProgressionPopup")->GetComponent<SkinProgressionPopup>();
  Ref<Image> fill = FindObject("Fill", Inactive::Include)->GetComponent<Image>();
  Ref<Label> percent = FindObject("Percent", Inactive::Include)->GetComponent<Label>();
};

TEST_F(SkinProgress, PredictsTheLevelsOfTheComingSkins) {
  // A skin takes 4 levels, but 10 for each of the last two. Level 12 with progress 2 counts from
  // 10, giving 14, 18, 22, then 32 and 42; steps of 4 back from 14 add 10 and 6.
  const struct {
    int level, progress;
    size_t locked;
    std::vector<int> levels;
  } cases[] = {{12, 2, 5, {6, 10, 14, 18, 22, 32, 42}},
               {1, 0, 5, {5, 9, 13, 23, 33}},
               {30, 4, 2, {8, 12, 16, 20, 24, 28, 32, 36, 46}},
               {3, 0, 0, {}}};
  for (const auto& c : cases) {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->setCurrentLevel(c.level);
    Set(c.progress);
    LockAllBut(c.locked);
    EXPECT_EQ(SkinProgressionPopup::LevelsForNextRewards(), c.levels) << c.level << " " << c.progress;
  }
}

TEST_F(SkinProgress, TheBarOpensWhereTheLastWinLeftItAndFillsOneStep) {
  // Progress 3 is 75% of 4 steps with five shapes locked, but 30% of 10 with two. A full 4 of 4
  // opens as an empty bar.
  const struct {
    int progress;
    size_t locked;
    float opens, fills;
    const char *before, *after;
  } cases[] = {{0, 5, 0.0f, 0.35f, "0%", "25%"},
               {3, 5, 0.425f, 1.0f, "75%", "100%"},
               {4, 5, 0.0f, 0.35f, "0%", "25%"},
               {3, 2, 0.29f, 0.44f, "30%", "40%"}};
  for (const auto& c : cases) {
    Set(c.progress);
    LockAllBut(c.locked);
    popup->Show({});
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.opens);
    EXPECT_EQ(percent->text(), c.before);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fills);
    EXPECT_EQ(percent->text(), c.after);
    popup->Hide();
  }
}

TEST_F(SkinProgress, WrapsTheOfferedShapeAndRepairsABadStep) {
  int called = 0;
  for (const int step : {5, -3}) {
    Set(0, step);
    LockAllBut(3);
    popup->Show({popup.get(), [&] { ++called; }});
    EXPECT_EQ(Preferences::GetInt("RaveloSkinProgressionStepSave"), 0);
    popup->Hide();
  }
  LockAllBut(0);
  popup->Show({popup.get(), [&] { ++called; }});
  EXPECT_FALSE(popup->object()->activeSelf());
  // One call for each Hide in the loop, and one from the Show that found nothing to offer.
  EXPECT_EQ(called, 3);
}

}  // namespace
}  // namespace zeppit
