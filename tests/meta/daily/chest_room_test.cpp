#include "meta/daily/chest_room.h"

#include "platform/storage/preferences.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

// The chest room's overlay: a key in a level with a balloon that a button lets go onto it, the key counter, and a
// button that asks the keys manager to open the room.
class ChestRoom : public Playtest {
 protected:
  ChestRoom() : Playtest("dormant_screens", 85) {}

  static Ref<ChestRoomKeysManager> Keys() { return ChestRoomKeysManager::Instance(); }
  static Ref<ChestRoomAdapter> Room() { return ChestRoomAdapter::Instance(); }
  static bool Shown(std::string_view path) { return FindObject(path, Inactive::Include)->activeInHierarchy(); }
  static bool RoomShown() { return Shown("ChestRoom/Screen"); }
  // The chest in row and column, each from 0, by where it sits on the screen.
  void TapChest(int row, int column) {
    Do(fmt::format("tap {} {}\nwait 0.4", 0.263 + 0.235 * column, 0.346 + 0.132 * row));
  }
};

TEST_F(ChestRoom, AKeyMayAppearFromLevelThreeAndThenAfterOneOrTwoLevels) {
  struct Case {
    int keys, lastLevel, level;
    bool spawns;
  };
  const Case cases[] = {{0, 0, 2, false}, {0, 0, 3, true},  {1, 5, 5, false},
                        {1, 5, 6, true},  {2, 6, 7, false}, {2, 6, 8, true}};
  Do("wait 0.1");
  for (const Case& c : cases) {
    ChestRoomKeysManager::setKeysCount(c.keys);
    ChestRoomKeysManager::setLastCollectedKey(c.lastLevel);
    EXPECT_EQ(Keys()->ShouldSpawnKey(c.level), c.spawns) << c.keys << " keys, last at " << c.lastLevel;
  }
}

TEST_F(ChestRoom, ABalloonCollectsTheKeyOnceAndTheCounterShowsItForAMoment) {
  Do("pref int Ravelo_Total_Collected_Key 1\nwait 0.5\nclick Touch\nwait 0.3");
  EXPECT_EQ(Field("prefs")["int"]["Ravelo_Total_Collected_Key"], 2);
  EXPECT_EQ(Field("prefs")["int"]["Ravelo_Last_Collected_Key_Level"], 0);
  EXPECT_TRUE(Shown("KeyCounter/Pill"));
  EXPECT_TRUE(Shown("KeyCounter/Pill/Slot1/Full"));
  EXPECT_TRUE(Shown("KeyCounter/Pill/Slot2/Full"));
  EXPECT_FALSE(Shown("KeyCounter/Pill/Slot3/Full"));
  EXPECT_TRUE(Shown("KeyCounter/Pill/Slot3/Empty"));
  // The balloon stays on the key: it is not collected twice.
  Do("wait 3.2");
  EXPECT_FALSE(Shown("KeyCounter/Pill"));
  EXPECT_EQ(Field("prefs")["int"]["Ravelo_Total_Collected_Key"], 2);
}

TEST_F(ChestRoom, TooFewKeysCloseAtOnceAndKeepTheKeys) {
  Do("pref int Ravelo_Total_Collected_Key 2\nwait 0.5");
  int closed = 0;
  Keys()->TryOpenChestRoom(Callback<>(nullptr, [&closed] { ++closed; }));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ChestRoomKeysManager::KeysCount(), 2);
  Do("wait 0.5");
  EXPECT_FALSE(RoomShown());
}

TEST_F(ChestRoom, KeysOpenChestsAVideoGivesThemAgainAndTheRoomClosesOnceAllAreOpen) {
  Do("pref int Ravelo_Total_Collected_Key 3\nwait 0.5");
  int closed = 0;
  Keys()->TryOpenChestRoom(Callback<>(nullptr, [&closed] { ++closed; }));
  Do("wait 1");
  ASSERT_TRUE(RoomShown());
  EXPECT_EQ(ChestRoomKeysManager::KeysCount(), 0);
  // Nine authored rewards and the best one, dealt in some order.
  EXPECT_EQ(Room()->rewardsLeft().size(), 10u);

  for (int column = 0; column < 3; ++column) TapChest(0, column);
  Do("wait 1");
  EXPECT_EQ(Room()->rewardsLeft().size(), 7u);
  EXPECT_TRUE(Shown("ChestRoom/Screen/Dialog/Panel/More"));
  EXPECT_FALSE(Shown("ChestRoom/Screen/Dialog/Panel/NoThanks"));
  // Without a key a chest stays shut.
  TapChest(1, 0);
  EXPECT_EQ(Room()->rewardsLeft().size(), 7u);
  Do("wait 2.2");
  EXPECT_TRUE(Shown("ChestRoom/Screen/Dialog/Panel/NoThanks"));

  // After a watched video the way out does not come back on its own.
  Do("click More\nwait 3.5");
  EXPECT_FALSE(Shown("ChestRoom/Screen/Dialog/Panel/More"));
  EXPECT_FALSE(Shown("ChestRoom/Screen/Dialog/Panel/NoThanks"));
  for (int row = 1; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      TapChest(row, column);
      if (row == 2 && column == 0) EXPECT_EQ(Room()->rewardsLeft().size(), 3u);
    }
    if (row == 1) Do("wait 1\nclick More\nwait 2");
  }
  EXPECT_EQ(closed, 0);
  Do("wait 1.5");
  EXPECT_FALSE(RoomShown());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Room()->rewardsLeft().size(), 1u);
  EXPECT_EQ(Field("faults"), 0);
}

TEST_F(ChestRoom, NoThanksClosesTheRoomWithChestsStillShut) {
  Do("pref int Ravelo_Total_Collected_Key 3\nwait 0.5\nclick OpenRoom\nwait 1");
  for (int column = 0; column < 3; ++column) TapChest(0, column);
  Do("sdk '{\"publisher\": {\"video\": \"dismissed\"}}'\nwait 1\nclick More\nwait 3.5");
  // A video that was not watched changes nothing.
  EXPECT_TRUE(Shown("ChestRoom/Screen/Dialog/Panel/More"));
  Do("click NoThanks\nwait 0.3");
  EXPECT_FALSE(RoomShown());
}

TEST_F(ChestRoom, TheKeyAreaReusesUsedKeysBeforeMakingNewOnes) {
  Do("pref int Ravelo_Total_Collected_Key 3\nwait 0.5\nclick OpenRoom\nwait 1");
  const Ref<KeyArea> keys = FindComponent<KeyArea>();
  ASSERT_EQ(keys->keys.size(), 3u);
  EXPECT_TRUE(keys->UseAKey());
  EXPECT_TRUE(keys->UseAKey());
  keys->SetKeys(3);
  EXPECT_EQ(keys->keys.size(), 3u);
  EXPECT_TRUE(
      std::all_of(keys->keys.begin(), keys->keys.end(), [](const Ref<KeyVisual>& key) { return key->isKeyEnable; }));
  keys->SetKeys(5);
  EXPECT_EQ(keys->keys.size(), 5u);
}

}  // namespace
}  // namespace zeppit
