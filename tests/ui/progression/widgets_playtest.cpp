// The HUD widgets that the shipped screens leave out, by touches: the option columns, the bonus strip, the race
// markers and the image confetti.
#include "framework/game/current_level.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "support/playtest.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/progression/ui_grid_step_to_bonus.h"
#include "ui/progression/ui_race_progression_manager.h"

namespace zeppit {
namespace {

// Plays the widgets through script commands, one on each line, that click and wait as a player
// would. Results are read from the fields the playtest reports or straight from the scene objects.
class ProgressionWidgets : public Playtest {
 protected:
  /// Takes a screenshot into the folder that ZEPPIT_LOOK names, for whoever wants to see the screen.
  void Look(std::string_view name) {
    if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
  ProgressionWidgets() : Playtest("progression_widgets", 97) {}

  // Tells whether the playtest lists the button at present. Alpha alone would not show that, since
  // a visible group can still refuse touches.
  bool Reachable(std::string_view button) {
    for (const auto& shown : Field("buttons")) {
      if (shown["name"] == button) return true;
    }
    return false;
  }
  static Ref<CanvasGroup> Group(std::string_view path) {
    // Inactive objects are included because parts of the columns are switched off. The path has to
    // exist, as the result is used unchecked.
    return FindObject(path, Inactive::Include)->GetComponent<CanvasGroup>();
  }
};

TEST_F(ProgressionWidgets, AGearFoldsItsColumnOutAndAwayAgain) {
  Do("until button Gear\nwait 0.5");
  // The column starts folded away, both invisible and deaf to touches.
  EXPECT_EQ(Group("Options/Column/Sound")->alpha(), 0);
  EXPECT_FALSE(Group("Options/Column/Sound")->interactable());
  Do("click Gear\nwait 0.5");
  Look("options");
  EXPECT_EQ(Group("Options/Column/Sound")->alpha(), 1);
  EXPECT_TRUE(Reachable("Sound"));
  // An open column is drawn over everything else.
  EXPECT_GE(FindObject("Options/Column/Vibration")->GetComponent<Canvas>()->sortingOrder(), 30000);
  // The sounds toggle starts off, and keeps what it is turned to.
  EXPECT_FALSE(FindObject("Options/Column/Sound/On", Inactive::Include)->activeSelf());
  Do("click Sound\nwait 0.2");
  EXPECT_TRUE(FindObject("Options/Column/Sound/On", Inactive::Include)->activeSelf());
  EXPECT_FALSE(FindObject("Options/Column/Sound/Off", Inactive::Include)->activeSelf());
  // The toggle also writes its state to the preferences, not just to its two icons.
  EXPECT_EQ(Field("prefs")["int"]["SoundsIsOn"], 1);
  Look("options-sound-on");
  // The column is open here. The second click comes while it is still folding away, and has to
  // turn it round so that it ends fully open.
  Do("click Gear\nwait 0.1\nclick Gear\nwait 0.5");
  EXPECT_EQ(Group("Options/Column/Vibration")->alpha(), 1);
  Do("click Gear\nwait 0.5");
  EXPECT_FALSE(Group("Options/Column/Vibration")->interactable());

  // The older column fades only the buttons that are there.
  Do("click Spanner\nwait 0.5");
  EXPECT_EQ(Group("OlderOptions/Column/Music")->alpha(), 1);
  // The Spare button is inactive, so the fade passes it over and its alpha stays at 1.
  EXPECT_EQ(Group("OlderOptions/Column/Spare")->alpha(), 1) << "an inactive button is left as it was";
}

TEST_F(ProgressionWidgets, TheBonusStripMarksTheLevelsOfItsCycle) {
  Do("until button Gear");
  LoadResource<MenuManagerSettings>("menu/MenuSettings")->gridBonusSettings.USE_GRID_STEP_BONUS =
      LoadResource<GlobalBool>("menu/DisplayTextLevel");
  struct Case {
    int level;
    int current;
    int ticked;
  };
  // The cycle is five levels long, so the marked place is (level - 1) % 5 + 1: level 6 is back at
  // 1, and level 8 stands at 3 with the two before it ticked.
  for (const Case& at : {Case{1, 1, 0}, Case{5, 5, 4}, Case{6, 1, 0}, Case{8, 3, 2}}) {
    LoadResource<CurrentLevel>("settings/CurrentLevel")->setCurrentLevel(at.level);
    const Ref<SceneObject> strip = FindObject("Widgets/Strip", Inactive::Include);
    strip->SetActive(true);
    const Ref<UiGridStepToBonus> bonus = strip->GetComponent<UiGridStepToBonus>();
    // The strip is the same object in each row, so starting again also has to remove the ticks of
    // the level before. Level 6 comes after level 5 and must show none of its four.
    bonus->OnGameManagerStarted();
    int ticked = 0;
    for (size_t i = 0; i < bonus->list.size(); ++i) {
      // The row counts places from 1, the list from 0.
      const bool here = static_cast<int>(i) == at.current - 1;
      EXPECT_EQ(bonus->list[i]->iconCurrentPosition->activeSelf(), here) << at.level << " " << i;
      ticked += bonus->list[i]->iconValidatedLevel->activeSelf();
    }
    EXPECT_EQ(ticked, at.ticked) << at.level;
    // The last place keeps its larger scale whether or not it is the current one.
    EXPECT_EQ(bonus->list.back()->transform()->localScale().x, 1.4f) << "the bonus level always stands out";
    EXPECT_THAT(Field("texts"), testing::Contains(fmt::format("LEVEL {}", at.level)));
  }
  Do("wait 0.5");
  Look("strip");
}

TEST_F(ProgressionWidgets, RacersRunAlongTheTrackAndStopAtItsEnd) {
  Do("until button Gear");
  EXPECT_FALSE(FindObject("Race/Third", Inactive::Include)->activeSelf()) << "two opponents race, the third sits out";
  const Ref<GlobalFloat> player = LoadResource<GlobalFloat>("race/Player");
  const Ref<GlobalListFloat> opponents = LoadResource<GlobalListFloat>("race/Opponents");
  ASSERT_EQ(opponents->value.size(), 2u);
  // The ends are read from the scene, so the expected positions follow the layout instead of
  // repeating its numbers.
  const float start = FindObject("Race/Start")->transform()->localPosition().x;
  const float end = FindObject("Race/End")->transform()->localPosition().x;
  // The race runs while the level is played.
  LoadResource<GlobalBool>("values/GameHasStarted")->value = true;
  player->value = 1.5f;
  // Half way puts the first opponent at the middle of the track. The second is below zero and is
  // not held at the start, so its marker stands before it.
  opponents->value = {0.5f, -0.25f};
  Do("wait 0.1");
  EXPECT_EQ(player->value, 1) << "a progress past the end is written back as the end";
  EXPECT_NEAR(FindObject("Race/Player")->transform()->localPosition().x, end, 0.01f);
  EXPECT_NEAR(FindObject("Race/First")->transform()->localPosition().x, (start + end) / 2, 0.01f);
  EXPECT_LT(FindObject("Race/Second")->transform()->localPosition().x, start);
}

TEST_F(ProgressionWidgets, PaperConfettiJumpsAndFadesAndAPressIsSquashedOnce) {
  Do("until button THROW\nclick THROW");
  // The first click has just begun the squash, so a second one straight after it must be refused
  // with an error.
  EXPECT_NE(ErrorOf("click THROW"), "") << "deaf while it squashes";
  Do("wait 1.2");
  Look("paper");
  Do("wait 4");
  // After more than five seconds in all, the paper has shrunk to nothing; two of the bits are
  // checked.
  for (const char* bit : {"Paper/Bits/A", "Paper/Bits/F"}) {
    EXPECT_EQ(FindObject(bit)->transform()->localScale().x, 0) << bit;
  }
  // The squash ends at the button's normal size.
  EXPECT_EQ(FindObject("Throw")->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace zeppit
