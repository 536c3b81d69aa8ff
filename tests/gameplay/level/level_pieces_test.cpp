// The small pieces round the level: the gameplay palette, the flag switch and the persistent sound player.
#include "gameplay/level/color_manager.h"
#include "gameplay/level/flag_switches.h"
#include "gameplay/level/game_sounds.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using LevelPieces = RuntimeTest;

TEST_F(LevelPieces, PalettesFollowTheLevelsInRotationAndNameWhatIsMissing) {
  Gameplay::ColorManager palettes;
  // Keys count from 0 and levels from 1, so with three palettes the key is (level - 1) mod 3:
  // level 4 gives 0, red again, and level 5 gives 1, blue.
  palettes.colorLevelDictionary = {{0, {{{"ground", kRed}}}}, {1, {{{"ground", kBlue}}}}, {2, {{{"wall1", kGreen}}}}};
  const std::pair<int, Color> cases[] = {{1, kRed}, {2, kBlue}, {4, kRed}, {5, kBlue}};
  for (const auto& [level, color] : cases) EXPECT_EQ(palettes.GetColor(level, "ground"), color) << level;
  EXPECT_EQ(palettes.GetColor(3, "wall1"), kGreen);
  EXPECT_THROW(palettes.GetColor(3, "ground"), std::runtime_error);
  // Two palettes, but keyed 0 and 5: level 2 gives (2 - 1) mod 2 = 1, which is no key, so the
  // lookup throws instead of falling back to another palette.
  palettes.colorLevelDictionary = {{0, {}}, {5, {}}};
  EXPECT_THROW(palettes.GetColor(2, "ground"), std::runtime_error);
}

TEST_F(LevelPieces, AnObjectGoesWhenAnyOfItsFlagsIsOn) {
  const auto stays = [&](const char* flags) {
    // Doubled braces come out of the formatter as single ones; the flag list goes in at the lone
    // pair.
    return Spawn(fmt::format("components: [{{DeactivateWithABTest: {{globalBoolList: {}}}}}]", flags))->activeSelf();
  };
  // With no flags listed there is nothing to switch the object off.
  EXPECT_TRUE(stays("[]"));
  EXPECT_TRUE(stays("[{GlobalBool: {value: false}}]"));
  EXPECT_FALSE(stays("[{GlobalBool: {value: false}}, {GlobalBool: {value: true}}]"));
}

TEST_F(LevelPieces, OnlyTheFirstSoundPlayerStays) {
  const Ref<SceneObject> first = Spawn("components: [GameSounds]");
  const Ref<SceneObject> second = Spawn("components: [GameSounds]");
  // The duplicate is gone only after a frame has passed.
  RunFrames(1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameSounds::instance->object(), first);
  // Without sources nothing plays, and nothing fails.
  GameSounds::PlayVictorySFX();
}

}  // namespace
}  // namespace zeppit
