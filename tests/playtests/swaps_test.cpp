// Where one panel or button gives way to another, a finger already on its way to the old one must not press the new
// one: whatever comes up takes no press in its first moment, and a deliberate tap after it works as before.
#include "framework/game/current_level.h"
#include "meta/offline/collect_offline_earnings.h"
#include "meta/offline/offline_earnings.h"
#include "platform/canvas/pointer.h"
#include "playtest/touches.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

/// What a tap at a point of the screen would press now: the reachable button there, if any.
std::optional<ReachableButton> ButtonAt(Vector2 point) {
  const Ref<SceneObject> target = CanvasInput::PressTarget(ToScreenPixels(point));
  for (const ReachableButton& button : ReachableButtons()) {
    if (target && button.control->object() == target.get()) return button;
  }
  return std::nullopt;
}

std::optional<ReachableButton> Named(std::string_view name, const Ref<Control>& other = nullptr) {
  for (const ReachableButton& button : ReachableButtons()) {
    if (button.control->name() == name && button.control != other) return button;
  }
  return std::nullopt;
}

class Swaps : public Playtest {
 protected:
  std::string TapAt(Vector2 point) { return fmt::format("tap {} {}", point.x, point.y); }
  /// Lets frames pass, one at a time, until the button comes up; at most `seconds`.
  std::optional<ReachableButton> Await(std::string_view name, const Ref<Control>& other, double seconds = 15) {
    std::optional<ReachableButton> found;
    driver().WaitUntil([&] { return (found = Named(name, other)).has_value(); }, seconds);
    return found;
  }
};

TEST_F(Swaps, ATapMeantForTheCountdownsReviveDoesNotSkipTheLevel) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nlose\nuntil button Revive 6\nwait 0.5");
  Do("click Close\nuntil button Retry 6\nwait 0.5\nclick Retry\nuntil phase waiting 10\nlose\nuntil button Revive 6");
  const Vector2 revive{0.5f, 0.67f};
  ASSERT_EQ(ButtonAt(revive)->control->name(), "Revive");
  // The countdown runs out, and the game-over panel comes with its skip where the revive stood.
  ASSERT_TRUE(driver().WaitUntil([&] { return Named("Skip").has_value(); }, 6));
  ASSERT_EQ(ButtonAt(revive)->control->name(), "Skip");
  Do("calls\n" + TapAt(revive) + "\nwait 1");
  EXPECT_EQ(Do("calls")["calls"].dump().find("pass_mfzs"), std::string::npos);
  EXPECT_EQ(Field("phase"), "lost");
  EXPECT_TRUE(Named("Skip"));

  Do(TapAt(revive) + "\nuntil phase waiting 10");
  EXPECT_EQ(CurrentLevel::Get(), 3);
}

/// One panel or button giving way to another. `upTo` leads to the moment before; `press`, when set, is the player's
/// press that sets the swap off, else it comes by itself. The finger lands where `old` stood, or on `incoming` itself
/// where that was nothing. `before` sets the saves up before the game starts; `withoutTheMap` plays the built-in flags,
/// under which the home offers the coins earned while away as it comes. `opensIn` is the phase the game opens in at
/// `level`: a level, or the home past the first levels.
struct Swap {
  const char* name;
  int level;
  const char* upTo;
  const char* old;
  const char* incoming;
  const char* press = "";
  std::string before;
  bool withoutTheMap = false;
  const char* opensIn = "waiting";
};

void PrintTo(const Swap& swap, std::ostream* out) { *out << swap.name; }

struct EverySwap : Swaps, testing::WithParamInterface<Swap> {};

TEST_P(EverySwap, TheNewButtonTakesNoPressInItsFirstMomentAndOneAfter) {
  const Swap& swap = GetParam();
  TemporaryFolder folder;
  if (swap.withoutTheMap) {
    options.sdkFile = folder.path() / "answers.json";
    ASSERT_FALSE(ReplaceFile(options.sdkFile, R"({"publisher": {"records": {"ABTestList": null}}})"));
  }
  if (!swap.before.empty()) Do(swap.before);
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nuntil phase {} 20\n{}", swap.level, swap.opensIn,
                 swap.upTo));
  std::optional<ReachableButton> old;
  if (*swap.old) {
    old = Named(swap.old);
    ASSERT_TRUE(old) << swap.old << " is not up";
  }
  if (*swap.press) Do(swap.press);

  const std::optional<ReachableButton> incoming = Await(swap.incoming, old ? old->control : nullptr);
  ASSERT_TRUE(incoming) << swap.incoming << " did not come up";
  const Ref<Control> control = incoming->control;
  const std::optional<ReachableButton> underOld = old ? ButtonAt(old->point) : std::nullopt;
  const Vector2 finger = underOld && underOld->control == control ? old->point : incoming->point;
  const auto stillThere = [&] { return Named(swap.incoming, old ? old->control : nullptr) && control; };

  // A tap lasts 0.05 s: the finger lands as the button comes, 0.2 s later, and 0.45 s later, just after its moment.
  Do(TapAt(finger));
  EXPECT_TRUE(stillThere()) << "a tap on the frame it came up pressed it";
  Do("wait 0.15\n" + TapAt(finger));
  EXPECT_TRUE(stillThere()) << "a tap within its first moment pressed it";

  Do("wait 0.2");
  const std::optional<ReachableButton> settled = Named(swap.incoming, old ? old->control : nullptr);
  ASSERT_TRUE(settled);
  Do(TapAt(settled->point));
  EXPECT_TRUE(driver().WaitUntil([&] { return !stillThere(); }, 3))
      << "a deliberate tap after its first moment did not";
}

constexpr const char* kLost = "lose\nuntil button Revive 6\nwait 0.5";
constexpr const char* kLostAgain =
    "lose\nuntil button Revive 6\nwait 0.5\nclick Close\nuntil button Retry 6\nwait 0.5\n"
    "click Retry\nuntil phase waiting 10\nlose\nuntil button Revive 6\nwait 0.5";
constexpr const char* kWon = "win";
constexpr const char* kNext = "win\nuntil button Next 10";
constexpr const char* kSkinPopup =
    "win\nuntil button Next 10\nwait 0.5\nclick Next\nuntil button Continue 10\nwait 0.5";
constexpr const char* kGameOverPanel =
    "lose\nuntil button Revive 6\nwait 0.5\nclick Close\nuntil button Retry 6\nwait 0.5";
constexpr const char* kSkipOffered =
    "lose\nuntil button Revive 6\nwait 0.5\nclick Close\nuntil button Retry 6\nwait 0.5\n"
    "click Retry\nuntil phase waiting 10\nlose\nuntil button Revive 6\nwait 0.5\n"
    "click Close\nuntil button Skip 6\nwait 0.5";
/// Away for three hours since the coins earned while away were last collected, at two coins an hour, with the level's
/// new booster already shown.
const std::string kAwayForThreeHours = fmt::format(
    "pref string {} {}\npref int RaveloIncrementalLevelEARNINGS 2\npref int RaveloBoosterTutoSHRINK 1\n"
    "pref int OfflineEarningsUpgradeButton_FIRST_TIME 1",
    OfflineEarningsManager::kDateKey, UICollectOfflineEarningsContainer::StoredDate(DriverOptions{}.date.AddHours(-3)));
/// Back after five hours and a half since the last level started: the first level now opens with the welcome back.
const std::string kBackAfterFiveHoursAndAHalf =
    fmt::format("pref string {} {}\npref int {} 0", UICollectOfflineEarningsContainer::LAST_OPEN_TIME,
                UICollectOfflineEarningsContainer::StoredDate(DriverOptions{}.date.AddHours(-5.5)),
                UICollectOfflineEarningsContainer::kFirstTimeKey);

INSTANTIATE_TEST_SUITE_P(
    , EverySwap,
    testing::Values(Swap{"TheCountdownComesOverTheLostLevel", 2, "", "", "Revive", "lose"},
                    Swap{"TheCountdownGivesWayToThePanelsRevive", 2, kLost, "Revive", "Revive"},
                    Swap{"TheCountdownGivesWayToTheSkip", 2, kLostAgain, "Revive", "Skip"},
                    Swap{"TheRetryComesLate", 2, kLost, "", "Retry"},
                    Swap{"TheRetryLeadsToTheLevelsPlay", 2, kGameOverPanel, "Retry", "Play", "click Retry"},
                    Swap{"TheSkipLeadsToTheBoosterPopup", 2, kSkipOffered, "Skip", "Collect", "click Skip"},
                    Swap{"TheLevelEndBoxOffersItsVideoClaim", 1, kWon, "", "ClaimVideo"},
                    Swap{"TheLevelEndBoxsNextComesLate", 1, kWon, "", "Next"},
                    Swap{"TheSkinPopupFollowsNext", 1, kNext, "Next", "Continue", "wait 0.5\nclick Next"},
                    Swap{"TheNextLevelsPlayFollowsTheSkinPopup", 1, kSkinPopup, "Continue", "Play", "click Continue"},
                    Swap{"TheBoosterPopupFollowsTheSkinPopup", 2, kSkinPopup, "Continue", "Collect", "click Continue"},
                    Swap{"TheHomesPlayLeadsToTheLevelsPlay", 1, "click Home\nuntil phase home 5\nwait 0.5", "Play",
                         "Play", "click Play"},
                    Swap{"TheHomeOffersTheCoinsEarnedWhileAwayAsItComes", 5, "", "Store", "Claim", "click Store",
                         kAwayForThreeHours, true},
                    Swap{"TheWelcomeBackComesUnderTheHomesPlay", 8, "wait 1.5", "Play", "Video", "click Play",
                         kBackAfterFiveHoursAndAHalf, false, "home"}),
    [](const testing::TestParamInfo<Swap>& info) { return std::string(info.param.name); });

/// A control that only moves while it takes touches, under a finger that then taps it at once: the tap is meant for
/// it. `moves` leads up to the tap at `point`, which must start `level` (a level played again, on the map).
struct Move {
  const char* name;
  int atLevel;
  std::string moves;
  Vector2 point;
  int level;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

struct EveryMove : Swaps, testing::WithParamInterface<Move> {};

TEST_P(EveryMove, ATapOnAControlThatHasOnlyMovedWorksAtOnce) {
  const Move& move = GetParam();
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nwait 6\n{}", move.atLevel, move.moves));
  ASSERT_EQ(Field("phase"), "home");
  Do(TapAt(move.point) + "\nwait 2");
  EXPECT_EQ(Field("phase"), "waiting");
  EXPECT_THAT(Field("texts"), testing::Contains(fmt::format("LEVEL {}", move.level)));
}

/// The map dragged up by about a node and let go. The tap lands on the next level down, as the tap command takes the
/// finger down a frame later, or 0.2 s later.
constexpr const char* kMapDragged =
    "down 0.5 0.5\nmove 0.5 0.45\nwait 0.02\nmove 0.5 0.40\nwait 0.02\nmove 0.5 0.36\nwait 0.15\nup";

INSTANTIATE_TEST_SUITE_P(
    , EveryMove,
    testing::Values(
        Move{"ALevelOnTheMapJustDragged", 12, kMapDragged, {0.5f, 0.407f}, 9},
        Move{"ALevelOnTheMapDraggedAMomentAgo", 12, std::string(kMapDragged) + "\nwait 0.2", {0.5f, 0.407f}, 9}),
    [](const testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeppit
