// The map of levels on the home screen, played by touches from a real launch.
#include "framework/game/current_level.h"
#include "meta/saga/saga_map.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "playtest/touches.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;

class SagaMapPlaytest : public Playtest {
 protected:
  /// Launches at that level, which is above 3, so the game opens on the map, and lets the map stand for `seconds`
  /// after it has placed the strip: by 3 s its opening roll is over.
  void LaunchAt(int level, double seconds = 3) {
    // The boosters have been presented, so that no popup stands over the level.
    Do(
        fmt::format("pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int "
                    "RaveloBoosterTutoSTEEL 1\npref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nuntil scene 4\nwait {}",
                    level, seconds));
  }
  /// Back to the map from a level, through the level's home button.
  void BackHome() { Do("until button Home\nclick Home\nuntil scene 4\nwait 3"); }

  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const Ref<SagaMapElement>& node : SagaMapManager::Instance()->elements()) levels.push_back(node->level());
    return levels;
  }
  static Ref<SagaMapElement> Node(int level) {
    for (const Ref<SagaMapElement>& node : SagaMapManager::Instance()->elements()) {
      if (node->level() == level) return node;
    }
    return {};
  }
  /// Which of its looks a node shows: done, current or locked.
  static std::string Look(int level) {
    const Ref<SagaMapElement> node = Node(level);
    const auto shown = [&](std::string_view part) { return node->transform()->Find(part)->object()->activeSelf(); };
    return std::string(shown("Done") ? "done" : "") + (shown("Current") ? "current" : "") +
           (shown("Locked") ? "locked" : "");
  }
  static int Stored() { return CurrentLevel::Get(); }

  /// Top and bottom on the screen, as fractions from its top.
  static std::pair<float, float> Span(std::string_view path) {
    const Rect rect = ScreenRect(*FindObject(path)->rectTransform());
    return {ToScreenFraction(rect.max()).y, ToScreenFraction(rect.min()).y};
  }
  /// The middle of a node's ball, as a fraction of the screen from its top.
  static float Height(int level) { return ToScreenFraction(ScreenRect(*Node(level)->rectTransform()).center()).y; }
  /// The levels whose number the window shows whole.
  static std::vector<int> Shown() {
    const auto [top, bottom] = Span("Strip/Window");
    std::vector<int> shown;
    for (const Ref<SagaMapElement>& node : SagaMapManager::Instance()->elements()) {
      const Rect ball = ScreenRect(*node->transform()->Find("Number")->rectTransform());
      const float high = ToScreenFraction(ball.max()).y, low = ToScreenFraction(ball.min()).y;
      if (high >= top - 0.001f && low <= bottom + 0.001f) shown.push_back(node->level());
    }
    return shown;
  }
  static bool Sees(int level) { return std::ranges::count(Shown(), level) > 0; }
  static std::vector<int> Run(int first, int last) {
    std::vector<int> levels(last - first + 1);
    std::iota(levels.begin(), levels.end(), first);
    return levels;
  }
  /// A finger moves from one height to another, one frame a step, across the middle of the strip.
  void Stroke(float from, float to, int steps) {
    Do(fmt::format("down 0.5 {}", from));
    for (int step = 1; step <= steps; ++step) Do(fmt::format("move 0.5 {}", from + (to - from) * step / steps));
  }
  /// Flicks the strip until it comes to rest with that level at an end of the window, at most eight times.
  void FlickTo(int level, float from, float to) {
    for (int flick = 0; flick < 8 && !Sees(level); ++flick) {
      Stroke(from, to, 6);
      Do("up\nwait 0.5");
    }
    Do("wait 2");
  }
};

TEST_F(SagaMapPlaytest, AnOldLevelIsReplayedFromItsNodeAndTheCurrentOneFromPlay) {
  LaunchAt(7);
  EXPECT_FALSE(FindObject("Hero"));
  EXPECT_EQ(Look(5), "done");
  EXPECT_EQ(Look(6), "done");
  EXPECT_EQ(Look(7), "current");
  EXPECT_EQ(Look(8), "locked");
  EXPECT_FALSE(Node(8)->GetComponent<Button>()->interactable());
  EXPECT_THAT(ErrorOf("click 8"), testing::HasSubstr("not interactable"));
  Do(Shot("map.png") + "\nclick 5\nuntil scene 3\nwait 1");
  EXPECT_EQ(SagaMapManager::ForcedLevel, 5);
  EXPECT_EQ(Stored(), 7);
  // Won, the replay leads back to the map, and the current level has not moved.
  Do("until phase waiting 30\nwin\nuntil button NEXT 20\nclick NEXT");
  PassSkinPopup([this] { return Field("phase") != "won"; });
  Do("until scene 4 20\nwait 3");
  EXPECT_EQ(Stored(), 7);
  EXPECT_EQ(Look(7), "current");
  Do("click PLAY\nuntil scene 3\nwait 1");
  EXPECT_EQ(SagaMapManager::ForcedLevel, -1);
  EXPECT_EQ(Field("level"), 7);
}

// From level 12 the window shows levels 10 to 14; the player drags and flicks the strip through all of it and back
// down to level 7, and plays it.
TEST_F(SagaMapPlaytest, TheStripIsDraggedThroughItsWholeLengthAndAnOldLevelReplayed) {
  LaunchAt(12);
  EXPECT_EQ(Shown(), Run(10, 14));
  EXPECT_FALSE(ErrorOf("click 7").empty());

  // The level under the finger stays under it, and letting go over it does not play it.
  const float landed = Height(11), twoLevels = Height(10) - Height(12);
  Stroke(landed, landed - twoLevels, 20);
  EXPECT_NEAR(Height(11), landed - twoLevels, 0.001f);
  EXPECT_EQ(Shown(), Run(8, 12));
  Do("wait 0.3\nup\nwait 1");
  EXPECT_EQ(Shown(), Run(8, 12));
  EXPECT_EQ(Field("scene"), 4);
  EXPECT_EQ(SagaMapManager::ForcedLevel, -1);

  // Let go on the move, it runs on by itself for a while, then stops.
  Stroke(0.25f, 0.35f, 4);
  Do("up");
  const float released = Height(12);
  Do("wait 0.2");
  const float coasted = Height(12);
  EXPECT_GT(coasted, released + 0.05f);
  Do("wait 5");
  const float stopped = Height(12);
  EXPECT_GT(stopped, coasted);
  Do("wait 1");
  EXPECT_EQ(Height(12), stopped);

  // It stops at both ends: the last level under the top of the window, the first over its bottom.
  FlickTo(50, 0.2f, 0.45f);
  EXPECT_EQ(Shown(), Run(46, 50));
  EXPECT_NEAR(Span("Strip/Window/Root").first, Span("Strip/Window").first, 0.001f);
  FlickTo(1, 0.45f, 0.2f);
  EXPECT_EQ(Shown(), Run(1, 5));
  EXPECT_NEAR(Span("Strip/Window/Root").second, Span("Strip/Window").second, 0.001f);
  EXPECT_EQ(Field("scene"), 4);

  // Back up a little, and level 7 plays.
  Stroke(0.2f, 0.4f, 20);
  Do("wait 0.3\nup\nwait 1");
  EXPECT_THAT(Shown(), testing::Contains(7));
  Do("click 7\nuntil scene 3\nwait 1");
  EXPECT_EQ(SagaMapManager::ForcedLevel, 7);
  EXPECT_THAT(Field("texts"), Contains("LEVEL 7"));
  EXPECT_EQ(Stored(), 12);
}

// The map rolls the strip on by a level a second after it opens; a finger that has taken the strip before then keeps
// it: let go on the move, it coasts to where the flick sends it, and held still, its level stays under the finger.
TEST_F(SagaMapPlaytest, TheOpeningRollLeavesAStripThePlayerHasTaken) {
  LaunchAt(12, 0.2);
  EXPECT_THAT(Shown(), Contains(12));
  Stroke(0.45f, 0.2f, 6);
  Do("up\nwait 3");
  EXPECT_EQ(Shown(), Run(1, 5));
  EXPECT_EQ(Look(11), "done");
  EXPECT_EQ(Look(12), "current");
}

TEST_F(SagaMapPlaytest, TheOpeningRollLeavesAStripHeldStill) {
  LaunchAt(12, 0.2);
  const float landed = Height(12), held = landed - (Height(10) - Height(12)) / 2;
  Stroke(landed, held, 10);
  const std::vector<int> shown = Shown();
  Do("wait 2.5");
  EXPECT_NEAR(Height(12), held, 0.001f);
  EXPECT_EQ(Shown(), shown);
  // A last nudge as it is let go carries it on a little way, not off to the first level.
  Do(fmt::format("move 0.5 {}\nup\nwait 2", held + 0.005f));
  EXPECT_NEAR(Height(12), held, 0.1f);
  EXPECT_THAT(Shown(), Contains(12));
  EXPECT_EQ(Look(12), "current");
}

// Below the fourth level the map puts the strip past its end, with room under level 1: it stays there until the
// player drags it, and then comes to rest at the end.
TEST_F(SagaMapPlaytest, AtTheFirstLevelsTheStripRestsWhereTheMapPutsIt) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil scene 3\nwait 1");
  BackHome();
  EXPECT_EQ(Shown(), Run(1, 4));
  const float first = Height(1);
  Do("wait 2");
  EXPECT_EQ(Height(1), first);
  Stroke(0.2f, 0.25f, 5);
  Do("up\nwait 2");
  EXPECT_EQ(Shown(), Run(1, 5));
  EXPECT_NEAR(Span("Strip/Window/Root").second, Span("Strip/Window").second, 0.001f);
}

TEST_F(SagaMapPlaytest, TheStripHoldsFortyLevelsRoundTheCurrentOneOrAllFromTheFirst) {
  LaunchAt(23);
  std::vector<int> expected(40);
  std::iota(expected.begin(), expected.end(), 2);
  EXPECT_EQ(Levels(), expected);
  EXPECT_EQ(Look(22), "done");
  EXPECT_EQ(Look(23), "current");
  EXPECT_TRUE(Node(25)->transform()->Find("Boss")->object()->activeSelf());
  EXPECT_FALSE(Node(24)->transform()->Find("Boss")->object()->activeSelf());

  Do("click PLAY\nuntil scene 3\npref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2");
  BackHome();
  expected.resize(40);
  std::iota(expected.begin(), expected.end(), 1);
  EXPECT_EQ(Levels(), expected);
  EXPECT_EQ(Look(1), "done");
  EXPECT_EQ(Look(2), "current");
  EXPECT_FALSE(Node(4)->transform()->Find("Boss")->object()->activeSelf());

  // Nothing is done yet: no node can be tapped, and the play button shows at once.
  Do("click PLAY\nuntil scene 3\npref int GlobalPlayerPrefsInt_CURRENT_LEVEL 1");
  BackHome();
  EXPECT_EQ(Levels().size(), 39u);
  EXPECT_EQ(Look(1), "locked");
  Do("click PLAY\nuntil scene 3");
  EXPECT_EQ(SagaMapManager::ForcedLevel, -1);
}

// On a wide screen too, the window over the strip shows each level's ball whole or not at all, and the levels on
// either side of the current one.
TEST_F(SagaMapPlaytest, TheWindowCutsNoLevelsBallOnAnyScreen) {
  options.size = glm::ivec2(768, 1024);
  {
    const int level = 7;
    LaunchAt(level);
    const auto span = [](const Ref<Transform>& part) {
      const auto corners = part->rectTransform()->worldCorners();
      return std::pair{corners[0].y, corners[1].y};
    };
    const auto [bottom, top] = span(FindObject("Strip/Window")->transform());
    std::vector<int> seen;
    for (const Ref<SagaMapElement>& node : SagaMapManager::Instance()->elements()) {
      for (const char* look : {"Done", "Current", "Locked", "Boss"}) {
        const Ref<Transform> ball = node->transform()->Find(look);
        if (!ball->object()->activeSelf()) continue;
        const auto [low, high] = span(ball);
        const bool inside = low >= bottom - 0.01f && high <= top + 0.01f, outside = high <= bottom || low >= top;
        EXPECT_TRUE(inside || outside) << "level " << node->level() << " on the map of level " << level;
        if (inside) seen.push_back(node->level());
      }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({level - 2, level - 1, level, level + 1}));
  }
}

TEST_F(SagaMapPlaytest, WithoutTheMapTheHomeStillPlaysAndOpensTheShop) {
  Do("sdk '{\"publisher\": {\"records\": {\"ABTestList\": null}}}'");
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 7\nuntil scene 3\nwait 1");
  BackHome();
  EXPECT_FALSE(FindObject("Strip"));
  EXPECT_TRUE(FindObject("Hero"));
  EXPECT_FALSE(FindObject("Shop/Dot"));
  // Rich enough for the next colour, the shop button says so.
  Do("pref int Ravelo.Currency.Current 100000\nclick PLAY\nuntil scene 3");
  BackHome();
  EXPECT_TRUE(FindObject("Shop/Dot"));
  Do(Shot("nomap.png") + "\nclick Shop\nwait 1");
  EXPECT_THAT(Field("texts"), Contains("SHAPES"));
  EXPECT_THAT(ErrorOf("click PLAY"), testing::HasSubstr("covered"));
  Do("click Close\nwait 1\nclick PLAY\nuntil scene 3");
  EXPECT_EQ(SagaMapManager::ForcedLevel, -1);
  EXPECT_EQ(Field("level"), 7);
}

}  // namespace
}  // namespace zeppit
