// The star rating of the flag STARS, as a player sees it above the field: ten steps, then a star a move.
#include "framework/values/global_values.h"
#include "gameplay/hud/stars_ui.h"
#include "support/playtest.h"
#include "ui/menu/ui_panel_in_game.h"

namespace zeppit {
namespace {

class StarsPlay : public Playtest {
 protected:
  /// The flag is authored, not remote: this build of the game turns it on.
  void Launch() {
    driver();
    LoadAsset<GlobalBool>("flags/STARS")->value = true;
    Do("until phase waiting\nwait 1");
  }
  static Ref<StarsUI> Row() { return UIPanelInGame::instance ? UIPanelInGame::instance->starsUI : Ref<StarsUI>(); }
};

TEST_F(StarsPlay, EachMoveTakesAStepAndTheStarsSpreadOutOnAWin) {
  Launch();
  const Ref<StarsUI> row = Row();
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->object()->activeInHierarchy());
  EXPECT_EQ(row->starList.size(), 3u);
  EXPECT_EQ(row->steps, 10);
  Do("tap 0.5 0.75\nwait 2");
  ASSERT_TRUE(row->canvasGroup);
  EXPECT_FLOAT_EQ(row->canvasGroup->alpha(), 1.0f);
  const int before = row->steps;
  Do("hold 0.3 0.8 0.5\nwait 2\nhold 0.7 0.8 0.5\nwait 2");
  EXPECT_EQ(row->steps, before - 2);
  EXPECT_THAT(Field("texts"), testing::Contains(std::to_string(row->steps)));
  EXPECT_EQ(row->nbActiveStars, 3);
  Do(Shot("stars.png") + "\nwin\nwait 1\n" + Shot("stars-won.png"));
  EXPECT_EQ(row->nbActiveStars, 3);
}

}  // namespace
}  // namespace zeppit
