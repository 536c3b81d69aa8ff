/*
 * Checks the stored and flag-driven state around a level: the current level number, the rotation
 * of levels and palettes, the win/lose ratio and the camera rig. A test loads a shared settings
 * object or spawns a small rig, writes the flags or persisted values the logic reads, and then
 * compares what comes out, often from a table of inputs and expected results. The rig tests also
 * follow whether touches are enabled while the rig animates.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/color_manager.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "framework/game/main_camera_parent.h"
#include "framework/game/win_lose_ratio_manager.h"
#include "framework/values/persisted_values.h"
#include "platform/input/touch.h"
#include "platform/render/material.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using LevelState = RuntimeTest;

TEST_F(LevelState, AStoredLevelBelowOneIsRepaired) {
  Preferences::SetInt("GlobalPlayerPrefsInt_CURRENT_LEVEL", -3);
  EXPECT_EQ(LoadResource<CurrentLevel>("settings/CurrentLevel")->currentLevel(), 1);
  // The repaired value is also written back to storage, not just returned by the getter.
  EXPECT_EQ(Preferences::GetInt("GlobalPlayerPrefsInt_CURRENT_LEVEL"), 1);
}

TEST_F(LevelState, LevelsRotateAfterTheTutorialWithEveryKthABonus) {
  Content::AddFile("templates/y.yaml", "components: [LevelInterface]");
  const Ref<LevelManager> levels = LoadResource<LevelManager>("level_lists/LevelManager");
  // Each list is a name followed by its tutorial, ordinary and bonus levels. One-letter paths let
  // twelve levels be read as one string.
  levels->_levelLists = {{"first", {}, {"f"}, {}}, {"mine", {"1", "2"}, {"a", "b", "c"}, {"x", "y"}}};
  const auto twelve = [&](const std::string& list, bool tutorial, bool bonus, int frequency) {
    levels->TUTO_LEVEL->value = tutorial;
    levels->BONUS_LEVEL->value = bonus;
    levels->levelBonusFrequency->value = frequency;
    levels->INIT_LEVEL_MANAGER(list);
    std::string paths;
    for (int level = 1; level <= 12; ++level) paths += levels->DOLevelLogic(level);
    return paths;
  };
  // An unknown name falls back to the first list. That list has no tutorial or bonus levels, so
  // its one ordinary level repeats even with both flags on.
  EXPECT_EQ(twelve("unknown", true, true, 5), "ffffffffffff");
  EXPECT_TRUE(Logged("issue with levle list!unknown"));
  EXPECT_FALSE(levels->GetLevelBonus(0));
  // Levels 1 and 2 are the tutorial, and 5 and 10 are bonuses. A bonus uses up no ordinary level:
  // b at level 4 is followed by x at 5 and then c at 6.
  EXPECT_EQ(twelve("mine", true, true, 5), "12abxcabcyab");
  // At a frequency of 1 the bonus wins over the tutorial too, so 1 and 2 do not appear.
  EXPECT_EQ(twelve("mine", true, true, 1), "xyxyxyxyxyxy");
  // A frequency of 0 gives no bonus levels, even with the flag on.
  EXPECT_EQ(twelve("mine", false, true, 0), "abcabcabcabc");
  EXPECT_EQ(twelve("mine", true, false, 5), "12abcabcabca");
  EXPECT_FALSE(levels->GetLevel(0));
  // The path of level 1 is "1", which has no template, so the result is null.
  EXPECT_FALSE(levels->GetLevel(1));
  EXPECT_EQ(levels->GetLevelBonus(7)->name(), "y");
}

TEST_F(LevelState, LevelsShareAPaletteByTheStoredFrequency) {
  const Ref<ColorManager> colors = LoadResource<ColorManager>("palettes/ColorManager");
  colors->levelColors = {{{"k", kRed}}, {{"k", kGreen}}, {{"k", kBlue}}};
  // At a frequency of 5, levels 1 to 5 are red, 6 to 10 green, 11 to 15 blue, and 16 is red again.
  // Frequencies of 0 and below act as 1: level 5 is then (5 - 1) % 3 = 1, green.
  const std::tuple<int, int, Color> cases[] = {{5, 5, kRed},    {5, 6, kGreen}, {5, 16, kRed},
                                               {-1, 2, kGreen}, {0, 3, kBlue},  {-7, 5, kGreen}};
  for (const auto& [frequency, level, color] : cases) {
    colors->changeColorFrequency->setValue(frequency);
    EXPECT_EQ(colors->GetColor(level, "k"), color) << frequency << " " << level;
  }

  const auto tinted = std::make_shared<Material>();
  const auto other = std::make_shared<Material>();
  other->setColor(kGray);
  // The null material under a known key has to be skipped, and a key that the palette lacks has to
  // leave its material grey.
  colors->dicoKeyMat = {{"k", {nullptr, tinted}}, {"missing", {other}}};
  colors->SetColors(2);
  EXPECT_EQ(tinted->color(), kGreen);
  colors->SetColors(3, 0.5f);
  RunSeconds(0.6);
  EXPECT_EQ(tinted->color(), kBlue);
  EXPECT_EQ(other->color(), kGray);
}

TEST_F(LevelState, EveryShippedPaletteHasTheGamesColoursOnAPaleGround) {
  const Ref<ColorManager> colors = LoadResource<ColorManager>("palettes/ColorManager");
  ASSERT_GE(colors->levelColors.size(), 6u);
  for (int i = 0; i < std::ssize(colors->levelColors); ++i) {
    // ContainsColor takes a palette index from 0, while GetColor below takes a level number from
    // 1, hence i + 1.
    for (const char* key : {"wall1", "wall2", "enemy1", "enemy2"}) EXPECT_TRUE(colors->ContainsColor(i, key)) << i;
    EXPECT_GT(Grayscale(colors->GetColor(i + 1, "ground")), 0.85f) << i;
  }
}

TEST_F(LevelState, TheWinLoseRatioTurnsQuicklyAndStaysInBounds) {
  Spawn("components: [{WinLoseRatioManager: {winLoseRatioSO: values/WIN_LOSE_RATIO}}]");
  // Each row is the ratio before, the outcome and the ratio after. A loss takes 2 straight to -1
  // but 1 only to 0, and a win takes both 0 and 1 to 2. Results are held to -5 to 5, which also
  // pulls a stored 9 back to 5.
  const std::tuple<int, bool, int> cases[] = {{0, true, 2}, {1, true, 2},    {2, false, -1}, {1, false, 0},
                                              {5, true, 5}, {-5, false, -5}, {9, true, 5}};
  for (const auto& [before, won, after] : cases) {
    WinLoseRatioManager::SetRatio(before);
    // OnSuccess is called for losses as well; its second argument carries the outcome.
    WinLoseRatioManager::instance->OnSuccess(1, won, 0);
    EXPECT_EQ(WinLoseRatioManager::GetRatio(), after) << before << " " << won;
  }
}

// The rig finds its camera by relative path, so the child has to keep the name Camera.
constexpr const char* kRig = R"(
components: [{MainCameraParent: {mainCamera: ./Camera, OnAnimCamUpgradeUICompleted: events/UpgradeZoomCompleted}}]
children: [{name: Camera, components: [Camera]}])";

TEST_F(LevelState, TheRigPlacesItsCameraByTheFlags) {
  const Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  // The flags are inverted, unzoomed and saga map, followed by the camera's local position.
  // Unzoomed moves z from -30 to -33. Without the saga map y is -0.55, and with all three flags
  // set it is -1.2125.
  const std::tuple<bool, bool, bool, Vector3> cases[] = {
      {false, false, false, {0, 0, -30}},     {false, true, true, {0, 0, -33}}, {false, true, false, {0, -0.55f, -33}},
      {true, true, true, {0, -1.2125f, -33}}, {true, false, true, {0, 0, -30}}, {true, false, false, {0, -0.55f, -30}},
  };
  for (const auto& [inverted, unzoomed, sagaMap, place] : cases) {
    flags->INVERSION_->value = inverted;
    flags->CAMERA_UNZOOMED_->value = unzoomed;
    flags->SAGA_MAP_->value = sagaMap;
    // Rigs from earlier rows are not destroyed here, so the checks rely on instance being the
    // newest one.
    Spawn(kRig);
    RunFrames();
    EXPECT_EQ(MainCameraParent::instance->mainCamera->transform()->localPosition(), place);
    // Inversion turns the rig itself upside down, which leaves the camera's local position as the
    // table gives it.
    EXPECT_EQ(MainCameraParent::instance->transform()->up().y < 0, inverted);
  }
}

TEST_F(LevelState, TheUpgradeZoomGivesTouchesBackEvenIfTheRigGoes) {
  const auto rig = Spawn(kRig)->GetComponent<MainCameraParent>();
  rig->OnUpgradeCompetence("SPEED");
  RunSeconds(1);
  EXPECT_NEAR(rig->transform()->localScale().x, 0.5f, 0.02f);
  EXPECT_FALSE(Touch::enabled());
  RunSeconds(1.3);
  EXPECT_EQ(rig->transform()->localScale(), kOne);
  EXPECT_TRUE(Touch::enabled());

  // A second zoom takes touches away again, and the rig is destroyed before it can finish. Unless
  // the rig gave touches back on its way out, the game would stay deaf to input.
  rig->OnUpgradeCompetence("SPEED");
  Destroy(rig->object());
  RunFrames(2);
  EXPECT_TRUE(Touch::enabled());
}

}  // namespace
}  // namespace zeppit
