// Whatever way a player leaves a level, and whatever stood over it at that moment, the screen reached shows exactly
// what it shows when reached fresh: nothing of the level left behind comes along. The menu canvas outlives every
// level, so whatever of it belongs to a level must go when the level's scene goes.
#include <algorithm>
#include <optional>

#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Not;

MATCHER_P(In, values, "is among " + testing::PrintToString(values)) {
  return std::ranges::find(values, arg) != values.end();
}

constexpr const char* kHoldHint = "Hold down to zeppit balloons!";
constexpr const char* kRopeHint = "Balloons need to touch the rope to break the lock";

/// The start hint of the first levels, and the moment the player leaves it.
struct HintLeft {
  const char* name;
  int level;
  const char* hint;
  /// From the level that waits for its first tap, into the moment the player leaves.
  const char* reach;
};

void PrintTo(const HintLeft& way, std::ostream* out) { *out << way.name; }

struct LeavingALevelHint : Playtest, testing::WithParamInterface<HintLeft> {};

TEST_P(LeavingALevelHint, TheStartHintGoesWithTheLevelFromEveryHomeTab) {
  const HintLeft& way = GetParam();
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nuntil phase waiting 20\nclick Play\n{}", way.level,
                 way.reach));
  ASSERT_THAT(Field("texts"), Contains(way.hint)) << "the hint did not show";
  Do("click Home\nuntil phase home 10");
  EXPECT_THAT(Field("texts"), Not(Contains(way.hint))) << "the hint came home";
  Do("until button Play 10\nwait 3");
  for (const char* tab : {"Ranks", "Store", "Gifts", "Skins", "Map"}) {
    Do(fmt::format("click {}\nwait 1", tab));
    EXPECT_THAT(Field("texts"), Not(Contains(way.hint))) << tab;
  }
}

INSTANTIATE_TEST_SUITE_P(, LeavingALevelHint,
                         testing::Values(HintLeft{"HoldHintShowing", 1, kHoldHint, "wait 0.5"},
                                         HintLeft{"HoldHintWithABalloonInFlight", 1, kHoldHint, "hold 0.5 0.75 0.5"},
                                         HintLeft{"RopeHintShowing", 2, kRopeHint, "wait 0.5"},
                                         HintLeft{"RopeHintWithABalloonInFlight", 2, kRopeHint, "hold 0.5 0.75 0.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What a player sees on a screen: every visible text and every button a tap would reach, with its label, in a fixed
/// order, so that two screens compare as wholes.
struct Shown {
  std::vector<std::string> texts;
  std::vector<std::string> buttons;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "texts " << testing::PrintToString(shown.texts) << ", buttons "
             << testing::PrintToString(shown.buttons);
}

Shown ShownIn(const nlohmann::json& state) {
  Shown shown;
  for (const nlohmann::json& text : state["texts"]) shown.texts.push_back(text.get<std::string>());
  for (const nlohmann::json& button : state["buttons"]) {
    shown.buttons.push_back(button.value("name", "") + " \"" + button.value("label", "") + "\"");
  }
  std::ranges::sort(shown.texts);
  std::ranges::sort(shown.buttons);
  return shown;
}

/// Where a way out of a level arrives: the home screen, or the start of a level that waits for its first tap.
enum class Arrival { Home, LevelStart };

/// One way out of a level from one state the player is in.
struct WayOut {
  const char* name;
  /// The stored level at start. Above 3 the game opens on the home screen, and the level is played from its map.
  int level;
  /// From the level that waits for its first tap (or at level 3, for its new booster to be collected) into the state.
  const char* reach;
  /// The way out, from that state.
  const char* leave;
  Arrival arrival;
  /// The way out quits the game: the screen reached is the one the next start opens on, with the same saves.
  bool quits = false;
  /// A done level of the map to replay instead of the current one; 0 for none.
  int replay = 0;
  /// A/B flags over the shipped ones, as JSON.
  const char* flags = "{}";
  /// The screen reached is compared with a game started afresh at the same level, rather than with the same screen
  /// reached again in the same game: for a level start that only a new start shows as it does (the new booster).
  bool freshGame = false;
  /// The way to the same screen reached again, when it is not the plain one (see `Again`).
  const char* again = nullptr;
  /// The phase of the level as it comes: an easier first level starts without a tap.
  const char* startsIn = "waiting";
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class LeavingALevel : public testing::TestWithParam<WayOut> {
 protected:
  std::vector<std::string> Arguments() const { return {"--data-dir", saves_.path().string()}; }

  /// From the start of a game to the level of the way, waiting for its first tap.
  static std::string Opening(const WayOut& way) {
    std::string opening = fmt::format(
        "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\n"
        R"(sdk '{{"publisher": {{"records": {{"ABTestList": {}}}}}}}')"
        "\n",
        way.level, way.flags);
    if (way.level <= 3) return opening + "until phase " + way.startsIn + " 20";
    const int node = way.replay > 0 ? way.replay : 0;
    return opening +
           (node > 0 ? fmt::format("until phase home 30\nuntil button {0} 10\nclick {0}", node)
                     : std::string("until phase home 30\nuntil button Play 10\nclick Play")) +
           "\nuntil phase " + way.startsIn + " 20";
  }

  /// The screen the way arrives at, as it comes and once it has settled.
  static std::pair<Shown, Shown> Arrive(GameProcess& game, Arrival arrival) {
    game.Do(arrival == Arrival::Home ? "until phase home 15" : "until phase waiting 20");
    const Shown first = ShownIn(game.Do("wait 0.05\nstate"));
    return {first, ShownIn(game.Do("wait 3\nstate"))};
  }

  /// From the screen reached to the same kind of screen reached afresh: the home through a level that has only just
  /// started, and a level's start through the home.
  static void Again(GameProcess& game, const WayOut& way) {
    if (way.again) {
      game.Do(way.again);
      return;
    }
    if (way.arrival == Arrival::Home) {
      game.Do(fmt::format("until button Play 10\nclick Play\nuntil phase {} 20\nwait 1\nclick Home", way.startsIn));
      return;
    }
    game.Do("click Home\nuntil phase home 15");
    game.Do(way.replay > 0 ? fmt::format("until button {0} 10\nclick {0}", way.replay)
                           : std::string("until button Play 10\nclick Play"));
  }

 private:
  TemporaryFolder saves_;
};

TEST_P(LeavingALevel, TheScreenReachedShowsWhatItShowsReachedAfresh) {
  const WayOut& way = GetParam();
  std::optional<GameProcess> game(std::in_place, Arguments());
  game->Do(Opening(way));
  game->Do(way.reach);
  game->Do(way.leave);
  if (way.quits) {
    EXPECT_TRUE(game->Do("state")["quit"].get<bool>()) << "the game did not quit";
    EXPECT_EQ(game->Finish(), 0) << game->log();
    game.emplace(Arguments());
    game->Do(fmt::format(R"(sdk '{{"publisher": {{"records": {{"ABTestList": {}}}}}}}')", way.flags));
    if (way.arrival == Arrival::LevelStart && way.level > 3)
      game->Do("until phase home 30\nuntil button Play 10\nclick Play");
  }
  const auto [arrived, settled] = Arrive(*game, way.arrival);

  std::pair<Shown, Shown> fresh;
  if (way.freshGame) {
    TemporaryFolder freshSaves;
    GameProcess other({"--data-dir", freshSaves.path().string()});
    other.Do(Opening(way));  // only for ways out before anything was won, so that the level is the same
    fresh = {ShownIn(other.Do("wait 0.05\nstate")), ShownIn(other.Do("wait 3\nstate"))};
    EXPECT_EQ(other.Finish(), 0) << other.log();
  } else {
    Again(*game, way);
    fresh = Arrive(*game, way.arrival);
  }
  // As it comes, a screen may still be counting up or fading in; but whatever shows then is something that the
  // fresh screen shows too, at one moment or the other. A first start counts everything up from nothing, and what the
  // level could leave behind through the saves shows once settled, so after a quit only that is compared. Once
  // settled, the two are the same.
  if (!way.quits) {
    EXPECT_THAT(arrived.texts, Each(AnyOf(In(fresh.first.texts), In(fresh.second.texts)))) << "as it came";
    EXPECT_THAT(arrived.buttons, Each(AnyOf(In(fresh.first.buttons), In(fresh.second.buttons)))) << "as it came";
  }
  EXPECT_EQ(settled, fresh.second) << "once settled";
  EXPECT_EQ(game->Finish(), 0) << game->log();
}

// The states a player can be in, from the level that waits for its first tap.
constexpr const char* kWaiting = "wait 0.5";
constexpr const char* kHint = "click Play\nwait 0.5";
/// The hint can be dismissed once it has been readable for a moment: the player leaves while it fades.
constexpr const char* kHintFading = "click Play\nwait 2.5\ntap 0.5 0.6\nwait 0.3";
constexpr const char* kInFlight = "click Play\nhold 0.5 0.75 0.5";
constexpr const char* kBoosterPopup = "until button Collect 5\nwait 0.5";
constexpr const char* kInPlayAfterTheBooster = "until button Collect 5\nwait 0.5\nclick Collect\nwait 1";
constexpr const char* kBoosterInFlight = "until button Collect 5\nwait 0.5\nclick Collect\nwait 1\nhold 0.5 0.75 0.5";
constexpr const char* kLevel3End =
    "until button Collect 5\nwait 0.5\nclick Collect\nwait 1\nwin\n"
    "until button Next 12\nwait 0.5";
constexpr const char* kContinueScreen = "click Play\nlose\nuntil button Revive 6\nwait 0.5";
constexpr const char* kGameOverPanel =
    "click Play\nlose\nuntil button Close 6\nwait 0.5\nclick Close\n"
    "until button Retry 6\nwait 0.5";
constexpr const char* kCountdownRunOut =
    "click Play\nlose\nuntil button Revive 6\nwait 4\nuntil button Retry 6\nwait 0.5";
constexpr const char* kGameOverWithoutPopup = "click Play\nlose\nuntil button Retry 6\nwait 0.5";
/// Just revived: "+5 MOVES" is still growing over the field.
constexpr const char* kJustRevived =
    "click Play\nlose\nuntil button Revive 6\nwait 0.5\nclick Revive\n"
    "until phase playing 6\nwait 0.2";
constexpr const char* kRevivedThenLostAgain =
    "click Play\nlose\nuntil button Revive 6\nwait 0.5\nclick Revive\n"
    "until phase playing 6\nwait 2.5\nlose\nuntil button Close 6\nwait 0.5\n"
    "click Close\nuntil button Retry 6\nwait 0.5";
/// Lost twice in a row: the game-over panel offers to skip the level.
constexpr const char* kLostTwice =
    "click Play\nlose\nuntil button Close 6\nwait 0.5\nclick Close\n"
    "until button Retry 6\nwait 0.5\nclick Retry\nuntil phase waiting 15\nwait 1\n"
    "click Play\nlose\nuntil button Close 6\nwait 0.5\nclick Close\n"
    "until button Skip 6\nwait 0.5";
/// A survival run, offered on the game-over panel, in its first round.
constexpr const char* kSurvivalRound =
    "click Play\nlose\nuntil button Close 6\nwait 0.5\nclick Close\n"
    "until button Survival 6\nwait 0.5\nclick Survival\nuntil phase playing 10\nwait 1";
constexpr const char* kSurvivalRoundLost =
    "click Play\nlose\nuntil button Close 6\nwait 0.5\nclick Close\n"
    "until button Survival 6\nwait 0.5\nclick Survival\n"
    "until phase playing 10\nwait 1\nlose\nuntil button SurvivalHome 8\nwait 0.5";
constexpr const char* kLevelEndBox = "click Play\nwin\nuntil button Next 12\nwait 0.5";
constexpr const char* kSkinPopup =
    "click Play\nwin\nuntil button Next 12\nwait 0.5\nclick Next\n"
    "until button Continue 5\nwait 0.5";
constexpr const char* kAutoStarted = "wait 1.5";

// The ways out.
constexpr const char* kHome = "click Home";
constexpr const char* kBackThenPlayOnThenHome =
    "back\nuntil button Cancel 3\nwait 0.5\nclick Cancel\nwait 0.5\nclick Home";
constexpr const char* kBackThenQuit = "back\nuntil button Sure 3\nwait 0.5\nclick Sure";
constexpr const char* kNext = "click Next\nuntil button Continue 5\nwait 0.5\nclick Continue";
constexpr const char* kContinue = "click Continue";
constexpr const char* kNextWithoutSkinPopup = "click Next";
constexpr const char* kRetry = "click Retry";
constexpr const char* kSkip = "click Skip";
constexpr const char* kRetryAfterTheCountdown = "wait 4\nuntil button Retry 6\nwait 0.5\nclick Retry";
constexpr const char* kHomeThenReplay = "click Home\nuntil phase home 15\nuntil button 11 10\nwait 0.5\nclick 11";
constexpr const char* kHomeThenPlay = "click Home\nuntil phase home 15\nuntil button Play 10\nwait 0.5\nclick Play";

constexpr const char* kNoBoosterBar = R"({"BOOSTER_UI": false})";
constexpr const char* kEasierOnboarding = R"({"EASIER_ONBOARDING": true})";
constexpr const char* kNoRevivePopup = R"({"REVIVE_POPUP": false})";
constexpr const char* kNoSkinShop = R"({"SKIN_SHOP": false})";
constexpr const char* kSurvival = R"({"SURVIVAL_MODE": true})";

using enum Arrival;

INSTANTIATE_TEST_SUITE_P(
    , LeavingALevel,
    testing::Values(
        // Level 1: the hold hint; it cannot be lost.
        WayOut{"Level1WaitingHome", 1, kWaiting, kHome, Home}, WayOut{"Level1HintHome", 1, kHint, kHome, Home},
        WayOut{"Level1HintFadingHome", 1, kHintFading, kHome, Home},
        WayOut{"Level1InFlightHome", 1, kInFlight, kHome, Home},
        WayOut{"Level1HintBackPlayOnHome", 1, kHint, kBackThenPlayOnThenHome, Home},
        WayOut{"Level1HintBackQuit", 1, kHint, kBackThenQuit, LevelStart, true},
        WayOut{"Level1LevelEndNext", 1, kLevelEndBox, kNext, LevelStart},
        WayOut{"Level1LevelEndBackQuit", 1, kLevelEndBox, kBackThenQuit, LevelStart, true},
        WayOut{"Level1SkinPopupContinue", 1, kSkinPopup, kContinue, LevelStart},
        WayOut{"Level1HintHomeThenPlay", 1, kHint, kHomeThenPlay, LevelStart},
        // Level 2: the rope hint, and the first level that can be lost.
        WayOut{"Level2HintHome", 2, kHint, kHome, Home}, WayOut{"Level2InFlightHome", 2, kInFlight, kHome, Home},
        WayOut{"Level2InFlightBackPlayOnHome", 2, kInFlight, kBackThenPlayOnThenHome, Home},
        WayOut{"Level2InFlightBackQuit", 2, kInFlight, kBackThenQuit, LevelStart, true},
        WayOut{"Level2ContinueScreenRetry", 2, kContinueScreen, kRetryAfterTheCountdown, LevelStart},
        WayOut{"Level2ContinueScreenBackQuit", 2, kContinueScreen, kBackThenQuit, LevelStart, true},
        WayOut{"Level2GameOverRetry", 2, kGameOverPanel, kRetry, LevelStart},
        WayOut{"Level2JustRevivedHome", 2, kJustRevived, kHome, Home},
        WayOut{"Level2RevivedThenLostAgainRetry", 2, kRevivedThenLostAgain, kRetry, LevelStart},
        WayOut{"Level2CountdownRunOutRetry", 2, kCountdownRunOut, kRetry, LevelStart},
        WayOut{"Level2GameOverBackQuit", 2, kGameOverPanel, kBackThenQuit, LevelStart, true},
        // Level 3: the new booster's popup.
        WayOut{"Level3BoosterPopupBackQuit", 3, kBoosterPopup, kBackThenQuit, LevelStart, true, 0, "{}", true},
        WayOut{"Level3InPlayHome", 3, kInPlayAfterTheBooster, kHome, Home},
        WayOut{"Level3InFlightHome", 3, kBoosterInFlight, kHome, Home},
        WayOut{"Level3LevelEndNext", 3, kLevel3End, kNext, LevelStart},
        // Level 12, played from the home screen's map.
        WayOut{"Level12WaitingHome", 12, kWaiting, kHome, Home},
        WayOut{"Level12InFlightHome", 12, kInFlight, kHome, Home},
        WayOut{"Level12InFlightBackPlayOnHome", 12, kInFlight, kBackThenPlayOnThenHome, Home},
        WayOut{"Level12InFlightBackQuit", 12, kInFlight, kBackThenQuit, Home, true},
        WayOut{"Level12ContinueScreenBackQuit", 12, kContinueScreen, kBackThenQuit, Home, true},
        WayOut{"Level12GameOverRetry", 12, kGameOverPanel, kRetry, LevelStart},
        WayOut{"Level12JustRevivedHome", 12, kJustRevived, kHome, Home},
        WayOut{"Level12LostTwiceSkip", 12, kLostTwice, kSkip, LevelStart},
        WayOut{"Level12LevelEndNext", 12, kLevelEndBox, kNext, LevelStart},
        WayOut{"Level12SkinPopupContinue", 12, kSkinPopup, kContinue, LevelStart},
        WayOut{"Level12SkinPopupBackQuit", 12, kSkinPopup, kBackThenQuit, Home, true},
        WayOut{"Level12InFlightHomeThenReplay", 12, kInFlight, kHomeThenReplay, LevelStart, false, 0, "{}", false,
               kHomeThenReplay},
        // Level 10 replayed from the map at level 12: its end leads back to the map.
        WayOut{"Replay10InFlightHome", 12, kInFlight, kHome, Home, false, 10},
        WayOut{"Replay10LevelEndNextToTheMap", 12, kLevelEndBox, kNext, Home, false, 10},
        WayOut{"Replay10SkinPopupContinueToTheMap", 12, kSkinPopup, kContinue, Home, false, 10},
        WayOut{"Replay10LostRetryToTheMap", 12, kGameOverPanel, kRetry, Home, false, 10},
        WayOut{"Replay10JustRevivedHome", 12, kJustRevived, kHome, Home, false, 10},
        WayOut{"Replay10ContinueScreenRetryToTheMap", 12, kContinueScreen, kRetryAfterTheCountdown, Home, false, 10},
        // The flags that add screens to a level: the hint at level 3 without the booster bar, the tutorial hand of
        // an easier first level, the game-over panel without the revive popup, survival rounds, a win without the
        // skin popup.
        WayOut{"NoBoosterBarLevel3HintHome", 3, kHint, kHome, Home, false, 0, kNoBoosterBar},
        WayOut{"NoBoosterBarLevel3InFlightHome", 3, kInFlight, kHome, Home, false, 0, kNoBoosterBar},
        WayOut{"NoBoosterBarLevel3HintBackQuit", 3, kHint, kBackThenQuit, LevelStart, true, 0, kNoBoosterBar},
        WayOut{"EasierOnboardingLevel1InPlayHome", 1, kAutoStarted, kHome, Home, false, 0, kEasierOnboarding, false,
               nullptr, "playing"},
        WayOut{"EasierOnboardingLevel2HintHome", 2, kHint, kHome, Home, false, 0, kEasierOnboarding},
        WayOut{"NoRevivePopupLevel2GameOverRetry", 2, kGameOverWithoutPopup, kRetry, LevelStart, false, 0,
               kNoRevivePopup},
        WayOut{"SurvivalLevel12RoundHome", 12, kSurvivalRound, kHome, Home, false, 0, kSurvival},
        WayOut{"SurvivalLevel12RoundHomeThenPlay", 12, kSurvivalRound, kHomeThenPlay, LevelStart, false, 0, kSurvival},
        WayOut{"SurvivalLevel12RoundLostSurvivalHome", 12, kSurvivalRoundLost, "click SurvivalHome", LevelStart, false,
               0, kSurvival},
        WayOut{"NoSkinShopLevel1LevelEndNext", 1, kLevelEndBox, kNextWithoutSkinPopup, LevelStart, false, 0,
               kNoSkinShop},
        WayOut{"NoSkinShopReplay10LevelEndNextToTheMap", 12, kLevelEndBox, kNextWithoutSkinPopup, Home, false, 10,
               kNoSkinShop}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeppit
