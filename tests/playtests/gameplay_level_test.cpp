// A level played the way a player meets it: the shipped scenes and sections, by touches.
#include <algorithm>

#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/main_camera_parent.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/rope_tube.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/level_end.h"
#include "support/playtest.h"
#include "ui/menu/ui_button_start.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

using nlohmann::json;

class PlayedLevel : public Playtest {
 protected:
  explicit PlayedLevel(std::string_view overlay = {}) : Playtest(overlay) {}
  /// Merges `sdk` into the stand-ins' answers, starts at `level` and waits for its first tap.
  void Launch(int level = 1, std::string_view sdk = "{}") {
    std::string oneLine(sdk);
    std::ranges::replace(oneLine, '\n', ' ');
    Do(fmt::format("sdk '{}'", oneLine));
    if (level > 1) Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}", level));
    Do("until phase waiting\nwait 1.5");
  }
  /// Leaves the level by a button of the level-end panels, and waits for the next to wait for its tap.
  void Leave(std::string_view button) {
    const Ref<GameManager> old = manager();
    Do(fmt::format("until button {} 20\nclick {}", button, button));
    PassSkinPopup([&] { return !old && manager(); });
    ASSERT_TRUE(driver().WaitUntil([&] { return !old && manager(); }, 10));
    Do("until phase waiting\nwait 1.5");
  }
  static Ref<GameManager> manager() { return GameManager::instance; }
  /// The level counts as won once the coins of the left-over moves have flown in.
  void ExpectLevelSoon(int level) {
    EXPECT_TRUE(driver().WaitUntil([&] { return Field("level") == level; }, 15)) << "Still at level " << Field("level");
  }
};

TEST_F(PlayedLevel, TheFirstLevelWaitsForATapOnThePlayArea) {
  Launch();
  EXPECT_EQ(Field("level"), 1);
  EXPECT_EQ(Field("section"), 0);
  EXPECT_EQ(manager()->_levels.size(), 1);
  EXPECT_EQ(Field("moves"), 12);
  Do("wait 2");
  EXPECT_EQ(Field("phase"), "waiting");
  EXPECT_EQ(Field("balloons").size(), 0);
  // A touch on the interface starts nothing; the next one on the play area does.
  Do("click Settings\nwait 0.5\nclick Done\nwait 1");
  EXPECT_EQ(Field("phase"), "waiting");
  // Without its start button the level still starts.
  ASSERT_TRUE(UIButtonStart::instance);
  Destroy(UIButtonStart::instance->object());
  Do("wait 0.2\ntap 0.5 0.75\nwait 0.2");
  EXPECT_EQ(Field("phase"), "playing");
}

/// Also runs under the sanitizers.
using PlayedLevelSmoke = PlayedLevel;

TEST_F(PlayedLevelSmoke, TheFirstLevelIsWonByTouchesAndCounted) {
  Launch();
  Do("win");
  ExpectLevelSoon(2);
  EXPECT_EQ(Field("faults"), 0);
}

TEST_F(PlayedLevel, TheFirstLevelIsWonByTouchesAndTheSecondIsAZoomingStackOfFour) {
  Launch();
  Do("win");
  ExpectLevelSoon(2);
  Leave("Next");
  const std::vector<Ref<Level>>& sections = manager()->_levels;
  ASSERT_EQ(sections.size(), 4);
  // Each section is twice the one below, and starts where that one ends, a quarter of a unit lower.
  const float heights[] = {0, 19.25f, 57.75f, 134.75f};
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_FLOAT_EQ(sections[i]->transform()->localScale().x, static_cast<float>(1 << i)) << i;
    EXPECT_FLOAT_EQ(sections[i]->transform()->position().y, heights[i]) << i;
  }
  // The camera shows the stack from its top and comes down to the first section, at its own size.
  const Transform* rig = MainCameraParent::instance->transform();
  EXPECT_GT(rig->localScale().x, 1.25f);
  // The backdrop stays behind the sections at every zoom, never between them and the eye.
  const Ref<SceneObject> backdrop = FindObject("Backdrop");
  ASSERT_TRUE(backdrop);
  EXPECT_GT(backdrop->transform()->position().z, 1);
  Do("wait 5");
  EXPECT_FLOAT_EQ(rig->localScale().x, 1);
  EXPECT_NEAR(rig->position().y, 0, 1e-3);
  EXPECT_GT(backdrop->transform()->position().z, 1);
  const json locks = Field("locks");
  ASSERT_EQ(locks.size(), 4);
  for (std::size_t i = 1; i < locks.size(); ++i) EXPECT_GT(locks[i].get<int>(), locks[i - 1].get<int>()) << i;
  EXPECT_LE(locks[0].get<int>(), 50);
  EXPECT_TRUE(manager()->GetLevelEnd());
  Do("win");
  ExpectLevelSoon(3);
}

TEST_F(PlayedLevel, TheFirstFiveLevelsAreWonOneAfterAnother) {
  Launch();
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(manager()->_levels.size(), level == 1 ? 1 : 4);
    Do("win");
    ExpectLevelSoon(level + 1);
    Leave("Next");
  }
}

TEST_F(PlayedLevel, ALostLevelIsRevivedWithFiveMovesAndThenRetried) {
  // The first level has no enemy, and more moves than its lock needs even with the smallest balloons.
  Launch(2);
  // A big balloon earns coins before the loss, and a revive must not lose them.
  Do("tap 0.5 0.75\nwait 4\nhold 0.5 0.45 1.2\nwait 3\nlose");
  EXPECT_EQ(Field("phase"), "lost");
  const int earned = RewardManager::instance()->coinsEarned();
  EXPECT_GT(earned, 0);
  // The offer may come on more than one screen; the video plays before the level goes on.
  for (int offer = 0; offer < 3 && Field("phase") == "lost"; ++offer)
    Do("until button Revive 10\nclick Revive\nwait 12");
  EXPECT_EQ(Field("phase"), "playing");
  EXPECT_EQ(Field("phase"), "playing");
  EXPECT_EQ(Field("moves"), 5);
  EXPECT_EQ(RewardManager::instance()->coinsEarned(), earned);
  Do("lose\nuntil button Close 10\nclick Close");
  Leave("Retry");
  EXPECT_EQ(Field("level"), 2);
  EXPECT_EQ(Field("prefs")["int"]["numberOfTry 2"], 2);
  Do("win");
}

TEST_F(PlayedLevel, AReplayFromPastTheTopOfTheStackStartsFromItsBottom) {
  Launch(2, R"({"publisher": {"records": {"ABTestList": {"REPLAY_PER_SUBSECTION": true}}}})");
  GlobalVariables::instance()->replaySubSectionIndex = 4;
  const Ref<GameManager> old = manager();
  manager()->ForceReload();
  ASSERT_TRUE(driver().WaitUntil([&] { return !old && manager(); }, 10));
  Do("until phase waiting\nwait 5");
  EXPECT_EQ(Field("section"), 0);
  EXPECT_EQ(GlobalVariables::instance()->replaySubSectionIndex, 0);
  EXPECT_TRUE(manager()->_levels.front()->object()->activeSelf());
  Do("win");
}

TEST_F(PlayedLevel, AReplayStartsFromTheSectionWhereTheLevelWasLost) {
  Launch(2, R"({"publisher": {"records": {"ABTestList": {"REPLAY_PER_SUBSECTION": true}}}})");
  GlobalVariables::instance()->replaySubSectionIndex = 1;
  const Ref<GameManager> old = manager();
  manager()->ForceReload();
  ASSERT_TRUE(driver().WaitUntil([&] { return !old && manager(); }, 10));
  Do("until phase waiting\nwait 5");
  EXPECT_EQ(Field("section"), 1);
  EXPECT_FALSE(manager()->_levels.front()->object()->activeSelf());
  // The second section counts double, also for a balloon let go between two fixed steps, as on a fast display.
  Do("tap 0.5 0.75\nwait 1.5");
  const float step = Time::fixedStep();
  Time::setFixedStep(0.1f);
  Do("down 0.5 0.75\nwait 0.016\nup\nwait 0.016");
  Time::setFixedStep(step);
  const std::vector<Ref<Balloon>>& released = BalloonManager::instance->GetBalloons();
  ASSERT_FALSE(released.empty());
  EXPECT_FALSE(released.back()->isInflating);
  EXPECT_EQ(released.back()->balloonValue, 2);
  Do("win");
  EXPECT_EQ(GlobalVariables::instance()->replaySubSectionIndex, 0);
}

TEST_F(PlayedLevel, WithoutAMovesBudgetTheNextSectionPromisesNoMoves) {
  Launch(2, R"({"publisher": {"IsChinaApp": false, "records": {"ABTestList": {"NUMBER_OF_MOVE": false,
                "TRANSITIONS": true, "TRANSITIONS_ZOOM": false, "TRANSITION_BOSS": false}}}})");
  Do("tap 0.5 0.75\nwait 1\nhold 0.3 0.75 2.2\nwait 0.2\nhold 0.6 0.75 2.2\nuntil phase transition 8\nwait 0.5");
  EXPECT_EQ(Field("section"), 1);
  EXPECT_THAT(Field("texts"), testing::Not(testing::Contains(testing::HasSubstr("MOVES!"))));
  Do("win");
}

// The first section's lock is lowered to its cap as the level is built, and on a later try that lowered value is also
// made easier. The colour merge then raises every lock from its full value, and each lock of a stack adds the one below
// at its full value, so that every lock is made easier once.
struct BigFirstLock : PlayedLevel {
  BigFirstLock() : PlayedLevel("big_first_lock") {}
};

TEST_F(BigFirstLock, ALaterTryOfAColourMergeLevelDiscountsItsLocksOnce) {
  Launch(2, R"({"publisher": {"records": {"ABTestList": {"MERGE_COLOR": true, "EASIER_3_LOSE": true}}}})");
  const json firstTry = Field("locks");
  ASSERT_GE(firstTry.size(), 2);
  EXPECT_EQ(firstTry[0], 50);
  Do("pref int 'numberOfTry 2' 3");
  const Ref<GameManager> old = manager();
  manager()->ForceReload();
  ASSERT_TRUE(driver().WaitUntil([&] { return !old && manager(); }, 10));
  Do("until phase waiting\nwait 1.5");
  const json laterTry = Field("locks");
  ASSERT_EQ(laterTry.size(), firstTry.size());
  for (std::size_t i = 0; i < firstTry.size(); ++i) {
    const int full = firstTry[i];
    EXPECT_EQ(laterTry[i], full - static_cast<int>(static_cast<float>(full) * 0.2f)) << "section " << i;
  }
}

struct FlagSet {
  const char* name;
  const char* publisher;
};

void PrintTo(const FlagSet& set, std::ostream* out) { *out << set.name; }

struct LevelWith : PlayedLevel, testing::WithParamInterface<FlagSet> {};

TEST_P(LevelWith, AStackedLevelIsWonByTouches) {
  Launch(2, fmt::format(R"({{"publisher": {}}})", GetParam().publisher));
  Do("win");
  ExpectLevelSoon(3);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, LevelWith,
    testing::Values(
        FlagSet{"PlainClimb",
                R"({"records": {"ABTestList": {"TRANSITIONS": true, "TRANSITIONS_ZOOM": false, "TRANSITION_BOSS": false,
                    "CAMERA_TRANSITION": false}}})"},
        FlagSet{"CameraClimb",
                R"({"records": {"ABTestList": {"TRANSITIONS": true, "TRANSITIONS_ZOOM": false, "TRANSITION_BOSS": false,
                    "CAMERA_TRANSITION": true}}})"},
        FlagSet{"ZoomOfThree", R"({"records": {"ABTestList": {"TRANSITION_BOSS": false}}})"},
        FlagSet{
            "Infinite",
            R"({"records": {"ABTestList": {"TRANSITIONS": false, "TRANSITIONS_ZOOM": false, "TRANSITION_BOSS": false,
                    "TRANSITIONS_INFINITE": true}}})"},
        // Play resumes as each climb starts rather than when it arrives.
        FlagSet{"PlayDuringTheClimb", R"({"records": {"ABTestList": {"FS_BEFORE_LEADERBOARD": true}}})"},
        FlagSet{"Pachinko", R"({"records": {"ABTestList": {"END_CHEST": false, "END_PACHINKO": true}}})"},
        FlagSet{"Merging", R"({"records": {"ABTestList": {"MERGE_COLOR": true}}})"},
        FlagSet{"Inversion", R"({"records": {"ABTestList": {"INVERSION": true}}})"},
        FlagSet{"LoweringAtRelease", R"({"records": {"ABTestList": {"BALLOON_NEED_TO_TOUCH_THE_ROPE": false}}})"},
        FlagSet{"NotChina", R"({"IsChinaApp": false})"},
        // The regional edition always counts moves.
        FlagSet{"NoMovesBudget", R"({"IsChinaApp": false, "records": {"ABTestList": {"NUMBER_OF_MOVE": false}}})"}),
    [](const testing::TestParamInfo<FlagSet>& info) { return std::string(info.param.name); });

// The shipped tuning leaves the stars of coins out of the sections and ends every level in a chest room; the sdk
// answers bring the stars back with the flag COLLECTIBLE, and with END_PACHINKO a broken chest is followed by a
// pachinko room. Level 25 is the one that brings the stars.
struct Extras {
  const char* name;
  const char* records;
  std::size_t stars;
  const char* roomAfterTheChest;
};

void PrintTo(const Extras& extras, std::ostream* out) { *out << extras.name; }

struct LevelExtras : PlayedLevel, testing::WithParamInterface<Extras> {
  /// The stars of the sections, not the one that the chest holds; those that balloons have taken, or those still there.
  static std::size_t StarsInTheSections(bool taken = false) {
    return std::ranges::count_if(FindComponents<CollectibleStar>(Inactive::Include), [&](const CollectibleStar* star) {
      return !star->GetInParents<LevelEnd>(Inactive::Include) && star->isCollected == taken &&
             (taken || star->object()->activeInHierarchy());
    });
  }
  static std::string Room() {
    const Ref<LevelEnd> room = manager()->GetLevelEnd();
    if (!room) return "none";
    if (room->GetInChildren<RopeTube>(Inactive::Include)) return "pachinko";
    return room->GetInChildren<RopeEndChest>(Inactive::Include) ? "chest" : "other";
  }
};

TEST_P(LevelExtras, StarsAndThePachinkoRoomComeOnlyWithTheirFlags) {
  const auto [name, records, stars, roomAfterTheChest] = GetParam();
  // The chests of the levels before have been worn down to their last point.
  Do(fmt::format(R"(sdk '{{"publisher": {{"records": {{"ABTestList": {}}}}}}}')", records));
  Do("pref int ZOOM_CHEST_VALUE 1\npref int GlobalPlayerPrefsInt_CURRENT_LEVEL 25");
  Do("until button PLAY 60\nclick Play\nuntil phase waiting 60\nwait 1.5");
  ASSERT_EQ(Field("level"), 25);
  EXPECT_EQ(StarsInTheSections(), stars);
  EXPECT_EQ(Room(), "chest");
  Do("win");
  // The bot does not aim at them, but its balloons take some on their way up.
  EXPECT_EQ(StarsInTheSections(true) > 0, stars > 0);
  ExpectLevelSoon(26);
  Leave("Next");
  EXPECT_EQ(Room(), roomAfterTheChest);
  Do("win");
  ExpectLevelSoon(27);
  EXPECT_EQ(Field("faults"), 0);
}

INSTANTIATE_TEST_SUITE_P(, LevelExtras,
                         testing::Values(Extras{"Shipped", "{}", 0, "chest"},
                                         Extras{"WithStarsAndPachinko",
                                                R"({"COLLECTIBLE": true, "END_PACHINKO": true})", 8, "pachinko"}),
                         [](const testing::TestParamInfo<Extras>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeppit
