/*
 * Plays real levels with the capture overlay switched off and on. The switch is a stored
 * preference, set by command before the level reaches its waiting phase. With it on, the tests
 * open the overlay through the settings, press its buttons, and then change level to see which
 * choices carry over.
 */
#include "framework/game/current_level.h"
#include "gameplay/level/game_manager.h"
#include "meta/offline/collect_offline_earnings.h"
#include "meta/skins/skin_choice_canvas.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "support/playtest.h"
#include "ui/creative/creative_test.h"
#include "ui/creative/creative_test_canvas.h"

namespace zeppit {
namespace {

// The capture overlay in the real game: made by the level's game manager where the stored tools switch is on.
class CaptureInLevel : public Playtest {
 protected:
  // Reads the colour from the backdrop's material, so the checks see what is set for drawing and
  // not what the overlay remembers.
  static std::string SkyTop() {
    const Ref<MeshRenderer> backdrop = FindObject("Backdrop")->GetComponent<MeshRenderer>();
    return CreativeColorText(backdrop->material()->GetColor("_TopColor"));
  }
  // The waits let each screen settle before the next click, since a click on a button that is not
  // showing is an error.
  void OpenOverlay() { Do("click Settings\nwait 0.5\nclick Capture\nwait 0.5"); }
};

TEST_F(CaptureInLevel, WithoutTheToolsSwitchThereIsNoOverlayAndNoRestyling) {
  Do("until phase waiting\nwait 1");
  EXPECT_FALSE(CreativeTestCanvas::Instance);
  // The object is part of the scene but stays inactive, which is why the search has to include
  // inactive ones.
  EXPECT_FALSE(FindObject("GameManager/CreativeTest", Inactive::Include)->activeSelf());
  EXPECT_EQ(SkyTop(), "A9E2FF");
  EXPECT_EQ(ErrorOf("click Capture"), "The button \"Capture\" is hidden.");
}

TEST_F(CaptureInLevel, TheLevelMakesTheOverlayAndEachNewLevelTakesItsLookAgain) {
  Do("pref int \"Canvas Creative Test App\" 1\nuntil phase waiting\nwait 1");
  ASSERT_TRUE(CreativeTestCanvas::Instance);
  // It steps out of the picture once the level has started, and the settings' tools button brings it back.
  EXPECT_FALSE(CreativeTestCanvas::Instance->canvasGroup->object()->activeSelf());
  OpenOverlay();
  EXPECT_TRUE(CreativeTestCanvas::Instance->canvasGroup->object()->activeSelf());
  EXPECT_EQ(CreativeTestCanvas::Instance->creativeTest.get(),
            GameManager::instance->_creativeTest->GetComponent<CreativeTest>().get());
  Do("click GreenScreen\nwait 0.2");
  EXPECT_EQ(SkyTop(), "00FF00");

  // The picker stands at level 1, so three clicks choose level 4.
  for (int i = 1; i < 4; ++i) Do("click Next");
  Do("click Apply\nwait 0.2");
  EXPECT_EQ(CurrentLevel::Get(), 4);
  EXPECT_FALSE(CreativeTestCanvas::Instance->canvasGroup->object()->activeSelf());
  // Apply has only stored the level and closed the overlay. Advancing brings level 4 up, and the
  // sky must be green there without another click.
  Do("advance\nwait 1");
  EXPECT_EQ(Field("level"), 4);
  EXPECT_EQ(SkyTop(), "00FF00");
  EXPECT_EQ(Field("faults"), 0);
}

TEST_F(CaptureInLevel, UnlocksTheCarouselNowAndLaterAndMovesTheOfflineClockBack) {
  Do("pref int \"Canvas Creative Test App\" 1\nuntil phase waiting\nwait 1");
  OpenOverlay();
  const Ref<SkinChoiceCanvas> carousel = FindComponent<SkinChoiceCanvas>(Inactive::Include);
  ASSERT_TRUE(carousel);
  EXPECT_FALSE(carousel->HasUnlockedAnyItem());
  Do("click UnlockSkins\nwait 0.1");
  EXPECT_TRUE(carousel->HasUnlockedAnyItem());
  EXPECT_EQ(Field("prefs")["int"]["OnCLickedButtonUnlockAllLevelSkin"], 1);

  // Taken before the click, so the stored time should lie an hour earlier. The one-minute
  // tolerance covers the time that passes in between.
  const DateTime before = DateTime::Now();
  Do("click Add1Hour");
  const std::optional<DateTime> moved = UICollectOfflineEarningsContainer::ReadStoredDate(
      Field("prefs")["string"][UICollectOfflineEarningsContainer::LAST_OPEN_TIME].get<std::string>());
  ASSERT_TRUE(moved);
  EXPECT_NEAR((before - *moved).totalMinutes(), 60, 1);
  // Losing and advancing changes the level. The carousel is then looked up again, not reached
  // through the reference taken before the change.
  Do("click Exit\nclick Done\nwait 0.2\nlose\nadvance");
  EXPECT_TRUE(FindComponent<SkinChoiceCanvas>(Inactive::Include)->HasUnlockedAnyItem());
}

}  // namespace
}  // namespace zeppit
