// The skins on a level's start screen, played by touches from a real launch.
#include "platform/storage/preferences.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

class SkinCarouselPlaytest : public Playtest {
 protected:
  void LaunchAt(int level) {
    // The boosters have been presented, so that no popup stands over the level.
    Do(fmt::format(
        "pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterTutoSTEEL 1\n"
        "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nadvance\nwait 1",
        level));
  }
  static bool Shown(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path, Inactive::Include);
    return object && object->activeInHierarchy();
  }
};

TEST_F(SkinCarouselPlaytest, ALookThroughTheSkinsClearsTheMarkOfNewOnesAndKeepsTheWornOne) {
  LaunchAt(25);
  EXPECT_TRUE(Shown("Strip/Next"));
  EXPECT_FALSE(Shown("Strip/Previous"));
  EXPECT_FALSE(Shown("Strip/Locked"));
  EXPECT_FALSE(Shown("Strip/Try"));
  // Skins 1 and 2 came at levels 10 and 20, and nobody has looked at them yet.
  EXPECT_TRUE(Shown("Strip/Next/Dot"));
  Do("click Next\nwait 1");
  EXPECT_FALSE(Shown("Strip/Next/Dot"));
  EXPECT_TRUE(Preferences::HasKey("HAS_SEEN_ITEM_1"));
  EXPECT_TRUE(Preferences::HasKey("HAS_SEEN_ITEM_2"));
  Do("click PLAY\nwait 1");
  EXPECT_FALSE(Shown("Strip"));
  EXPECT_EQ(Preferences::GetInt("CurrentSkin", -1), 0);
}

TEST_F(SkinCarouselPlaytest, TheFirstTwoLevelsHaveNoCarousel) {
  LaunchAt(2);
  ASSERT_TRUE(FindObject("Strip", Inactive::Include));
  EXPECT_FALSE(Shown("Strip"));
}

}  // namespace
}  // namespace zeppit
