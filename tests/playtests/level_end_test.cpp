// What a level's end decides stands: a win is not undone by the ways out still on screen while its coins land, nothing
// pressed between a result and its screen changes it, and a win's coins are stored together with its advance.
#include <fstream>
#include <set>
#include <sstream>

#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/level/game_manager.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/storage/preferences.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kBoostersKnown =
    "pref int RaveloBoosterTutoFREEZE 1\npref int RaveloBoosterTutoSHRINK 1\npref int RaveloBoosterTutoSTEEL 1";

/// Reaches the start of a level from the home screen, with the booster cards already seen.
std::string ToLevel(int level) {
  return fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\n{}\nuntil phase home 20\nadvance", level,
                     kBoostersKnown);
}

int Wallet() { return CurrencyManager::Instance()->CurrentCoins(); }

class LevelEnd : public Playtest {
 protected:
  /// The SDK calls heard so far, as name and arguments, without the ad questions and the custom events. The SDK keeps
  /// only its latest calls, and the custom events come many a second, so every wait here listens as it goes.
  const std::vector<std::string>& Heard() {
    for (const platform::SdkJournal::Call& call : platform::SdkJournal::Take()) {
      if (call.name != "IsAdBeOpenInLevel" && call.name != "TrackCustomEvent")
        heard_.push_back(call.name + call.args.dump());
    }
    return heard_;
  }
  /// The charges of the three boosters.
  std::vector<int> Charges() {
    std::vector<int> charges;
    for (const char* booster : {"FREEZE", "SHRINK", "STEEL"}) {
      charges.push_back(Field("prefs")["int"].value(fmt::format("RaveloBoosterCount{}", booster), -1));
    }
    return charges;
  }
  int TimesHeard(const std::string& call) { return static_cast<int>(std::ranges::count(Heard(), call)); }
  void Pass(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      Do("wait 0.25");
      Heard();
    }
  }
  bool Shows(std::string_view button) {
    for (const nlohmann::json& shown : Field("buttons")) {
      if (shown["name"] == button) return true;
    }
    return false;
  }
  /// Once a won level has been announced and its box has counted out the coins: the coins that it shows.
  int CoinsOnTheBox(int nextLevel) {
    EXPECT_TRUE(driver().WaitUntil(
        [&] {
          Heard();
          return CurrentLevel::Get() == nextLevel;
        },
        12))
        << "the win never came";
    Pass(2.5);
    return hooks().coinsEarned().value_or(0);
  }

 private:
  std::vector<std::string> heard_;
};

// A level won with the booster cards seen leaves the home, store and skins shortcuts on screen while its coins land.
struct WayOut {
  const char* name;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

struct LevelEndWayOut : LevelEnd, testing::WithParamInterface<WayOut> {};

TEST_P(LevelEndWayOut, PressedWhileTheWinsCoinsLandLeavesTheLevelWon) {
  Do(ToLevel(12));
  Do("win");
  Pass(0.5);
  ASSERT_TRUE(Shows(GetParam().name));
  Do(fmt::format("click {}", GetParam().name));
  const int shown = CoinsOnTheBox(13);
  EXPECT_EQ(Field("scene"), kGameScene) << "the level was left";
  EXPECT_GT(shown, 0);
  EXPECT_EQ(Wallet(), shown) << "the coins of the win are not all in the wallet";
  EXPECT_THAT(Heard(), Contains(R"(FinishLevel["12",""])"));
  EXPECT_THAT(Heard(), Not(Contains(R"(FailLevel["12",""])")));
  EXPECT_THAT(Heard(), Not(Contains(R"(OnGameFinished[false,12.0,"00012"])")));
  Do("advance");
  EXPECT_EQ(CurrentLevel::Get(), 13);
  EXPECT_EQ(Wallet(), shown);
}

INSTANTIATE_TEST_SUITE_P(, LevelEndWayOut, testing::Values(WayOut{"Home"}, WayOut{"Store"}, WayOut{"Skins"}));

// A game over that comes after the last section's lock has given way, as an enemy's pop of a balloon still in the hand
// would bring it, loses nothing: the won level goes on to its box, and its coins are stored with its advance.
struct LevelEndWon : LevelEnd {};

TEST_F(LevelEndWon, AGameOverAfterTheWinIsDecidedLosesNothing) {
  Do(ToLevel(6));
  Do("win sections");
  GameManager::instance->OnGameOver({});
  Do("win");
  const int shown = CoinsOnTheBox(7);
  EXPECT_GT(shown, 0);
  EXPECT_EQ(Wallet(), shown) << "the coins of the win are not all in the wallet";
  EXPECT_EQ(Preferences::GetInt(CurrencyManager::MONEY_PREF), shown) << "the coins of the win were not stored";
  EXPECT_THAT(Heard(), Contains(R"(FinishLevel["6",""])"));
  EXPECT_THAT(Heard(), Not(Contains(R"(FailLevel["6",""])")));
}

constexpr const char* kPachinkoOn = R"(sdk '{"publisher": {"records": {"ABTestList": {"END_PACHINKO": true}}}}')";
constexpr const char* kPachinkoRoom = R"(sdk '{"publisher": {"records": {"ABTestList": {"END_PACHINKO": true}}}}')"
                                      "\npref int ZOOM_CHEST_OPEN 1";

/// The level, the wallet and the count of the rooms at the end of a level, as stored: -1 where a key is absent.
struct Stored {
  int level;
  int coins;
  int roomOpened = -1;
  int roomCount = -1;
};

/// A quit while a won level pays out: the level, how far it is played, and what is done before the quit. In a room
/// that moves on with the win, the key that counts it and what the win leaves in "ZOOM_CHEST_OPEN".
struct Quit {
  const char* name;
  int level;
  const char* play;
  double seconds;
  const char* meanwhile = "";
  const char* before = "";
  const char* roomKey = nullptr;
  int opens = -1;
};

void PrintTo(const Quit& quit, std::ostream* out) { *out << quit.name; }

Stored Found(const nlohmann::json& state, const Quit& quit) {
  const nlohmann::json& prefs = state["prefs"]["int"];
  return {state["level"], prefs.value(CurrencyManager::MONEY_PREF, 0), prefs.value("ZOOM_CHEST_OPEN", -1),
          quit.roomKey ? prefs.value(quit.roomKey, -1) : -1};
}

/// Plays the level from fresh saves until its win is decided, does what the quit has meanwhile, lets its seconds pass,
/// quits as a player does and starts again. Gives what was stored when the win was decided, with the rooms as they
/// were before the level, and what the restart found.
std::pair<Stored, Stored> WinAndQuit(const Quit& quit) {
  const platform::TemporaryFolder saves;
  Stored atTheWin{-1, -1};
  {
    GameProcess game({"--data-dir", saves.path()});
    const Stored atTheStart =
        Found(game.Do(fmt::format("{}\npref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\n{}\nadvance\nstate", quit.before,
                                  quit.level, kBoostersKnown)),
              quit);
    // What the win pays from then on waits for its advance, and the rooms move on only with a win.
    atTheWin = Found(game.Do(fmt::format("{}\nstate", quit.play)), quit);
    atTheWin.roomOpened = atTheStart.roomOpened;
    atTheWin.roomCount = atTheStart.roomCount;
    if (*quit.meanwhile) game.Do(quit.meanwhile);
    game.Do(fmt::format("wait {}", quit.seconds));
    EXPECT_EQ(game.Finish(), 0) << game.log();
  }
  GameProcess again({"--data-dir", saves.path()});
  const nlohmann::json state = again.Do("advance\nstate");
  EXPECT_EQ(again.Finish(), 0) << again.log();
  Stored found = Found(state, quit);
  found.coins = state["coins"];
  return {atTheWin, found};
}

struct LevelEndQuit : testing::TestWithParam<Quit> {};

/// Two long holds send up balloons that break the chest of level 2's room open.
constexpr const char* kOpenTheChest = "hold 0.5 0.8 3\nwait 1\nhold 0.5 0.8 3";

TEST_P(LevelEndQuit, FindsTheWinWithItsCoinsOrNeither) {
  const Quit& quit = GetParam();
  const auto [atTheWin, found] = WinAndQuit(quit);
  if (found.level == quit.level) {
    EXPECT_EQ(found.coins, atTheWin.coins) << "the coins of a win were kept without it";
    EXPECT_EQ(found.roomOpened, atTheWin.roomOpened) << "the next room was kept without the win";
    EXPECT_EQ(found.roomCount, atTheWin.roomCount) << "the rooms were counted on without the win";
  } else {
    EXPECT_EQ(found.level, quit.level + 1);
    if (quit.roomKey) {
      EXPECT_EQ(found.roomOpened, quit.opens) << "a win was kept without its next room";
      EXPECT_EQ(found.roomCount, std::max(atTheWin.roomCount, 0) + 1) << "a win was kept without its room counted";
    } else {
      const auto [unused, whole] = WinAndQuit({"Whole", quit.level, "win", 4});
      EXPECT_EQ(whole.level, quit.level + 1);
      EXPECT_EQ(found.coins, whole.coins) << "a win was kept without all its coins";
    }
  }
}

// Level 6 is quit as its chest's coins land; level 2 in its chest room, its last section cleared and the chest shut,
// with nothing more sent up or with a balloon on its way to the chest. With the pachinko rooms on, level 2's chest is
// broken open and quit as its star pays out, and level 3's pachinko room is quit as it is won.
INSTANTIATE_TEST_SUITE_P(
    , LevelEndQuit,
    testing::Values(Quit{"After5Tenths", 6, "win", 0.5}, Quit{"After10Tenths", 6, "win", 1.0},
                    Quit{"After15Tenths", 6, "win", 1.5}, Quit{"After25Tenths", 6, "win", 2.5},
                    Quit{"InTheChestRoom", 2, "win sections", 1.0},
                    Quit{"InTheChestRoomWithABalloonUp", 2, "win sections", 0.5, "hold 0.5 0.8 1.5\nwait 1.5"},
                    Quit{"AsTheChestOpens", 2, "win sections", 0.1, kOpenTheChest, kPachinkoOn, "ZOOM_CHEST_NUM", 1},
                    Quit{"AsTheChestPaysOut", 2, "win sections", 1.0, kOpenTheChest, kPachinkoOn, "ZOOM_CHEST_NUM", 1},
                    Quit{"InThePachinkoRoom", 3, "win", 0.5, "", kPachinkoRoom, "PACHINKO_NUM", 0},
                    Quit{"InThePachinkoRoomLater", 3, "win", 1.5, "", kPachinkoRoom, "PACHINKO_NUM", 0}),
    [](const testing::TestParamInfo<Quit>& info) { return std::string(info.param.name); });

/// How a result is reached, and what it leaves once its screen has been passed.
enum class Outcome { Won, Lost, Revived, Skipped };

/// A result: the level, what is set before it, and what decides it, ending on the moment that it is decided.
struct Result {
  const char* name;
  int level;
  const char* setUp;
  const char* decide;
  Outcome outcome;
  /// The controls on screen between the result and its screen, by name: each is a row of the sweep, and a control
  /// seen there that is not named here fails the result's rows. A revive and a skip are on their screen, the level
  /// in play again, as their video ends, so only the keys come between.
  const char* controls;
  /// What takes the result on to its screen once the controls have been pressed for a while, when its deciding
  /// leaves something to be played first.
  const char* playOn = nullptr;
};

/// A control the player may press meanwhile: the button it needs on screen (none for the keys), the press, and the
/// button that closes again what it opened, when that is still up a moment later.
struct Control {
  const char* name;
  const char* button;
  const char* press;
  const char* close = nullptr;
};

const std::vector<Control> kControls{Control{"Home", "Home", "click Home"},
                                     Control{"Store", "Store", "click Store"},
                                     Control{"Skins", "Skins", "click Skins"},
                                     Control{"Gift", "Gift", "click Gift"},
                                     Control{"Settings", "Settings", "click Settings", "Close"},
                                     Control{"Booster", "FreezeButton", "click FreezeButton"},
                                     Control{"BackKey", nullptr, "back", "Cancel"},
                                     Control{"Pause", nullptr, "pause\nwait 1\nresume"}};

bool Names(const Result& result, std::string_view control) {
  std::istringstream names(result.controls);
  for (std::string name; names >> name;) {
    if (name == control) return true;
  }
  return false;
}

/// Each result with each control that it has on screen.
std::vector<std::tuple<Result, Control>> Rows(const std::vector<Result>& results) {
  std::vector<std::tuple<Result, Control>> rows;
  for (const Result& result : results) {
    for (const Control& control : kControls) {
      if (Names(result, control.name)) rows.emplace_back(result, control);
    }
  }
  return rows;
}

void PrintTo(const std::tuple<Result, Control>& row, std::ostream* out) {
  *out << std::get<0>(row).name << "_" << std::get<1>(row).name;
}

struct LevelEndSweep : LevelEnd, testing::WithParamInterface<std::tuple<Result, Control>> {
  LevelEndSweep() { options.dataFolder = saves.path(); }

  /// The level and the wallet in the saves on disk.
  Stored OnDisk() const {
    std::ifstream file(saves.path() / "preferences.json");
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    if (stored.is_discarded()) return {-1, -1};
    const nlohmann::json& ints = stored["int"];
    return {ints.value("GlobalPlayerPrefsInt_CURRENT_LEVEL", 1), ints.value(CurrencyManager::MONEY_PREF, 0)};
  }
  platform::TemporaryFolder saves;
};

/// How many times a control is pressed, half a second apart, before a result with something left to play is played on.
constexpr int kMomentsBeforePlayingOn = 6;

TEST_P(LevelEndSweep, NothingPressedBetweenAResultAndItsScreenChangesIt) {
  const auto& [result, control] = GetParam();
  const int level = result.level;
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\n{}\n{}\nadvance", level, kBoostersKnown,
                 result.setUp));
  Do(result.decide);
  // A revive and a skip are decided as their video ends; a press while it plays is a refusal of it.
  if (result.outcome == Outcome::Revived || result.outcome == Outcome::Skipped) {
    ASSERT_TRUE(driver().WaitUntil([&] { return !Shows("CloseAd"); }, 10));
  }
  // The wallet as stored when the result was decided: what a win pays from then on waits for its advance.
  const int atTheResult = Preferences::GetInt(CurrencyManager::MONEY_PREF);
  const Stored beforeTheResult = OnDisk();
  const std::vector<int> chargesAtTheResult = Charges();
  const auto onItsScreen = [&] {
    switch (result.outcome) {
      case Outcome::Won:
        return Shows("Next") || Shows("ClaimVideo");
      case Outcome::Lost:
        return Shows("Retry") || Shows("Close");
      case Outcome::Revived:
        return Field("phase") == "playing";
      case Outcome::Skipped:
        return Field("phase") == "waiting";
    }
    return true;
  };
  // Whatever is on screen, pressed again and again until the result has had its screen; the keys at least once, as
  // the result comes.
  std::vector<Stored> saved;
  std::set<std::string> unlisted;
  for (int moment = 0;
       moment < 32 && Field("scene") == kGameScene && (!onItsScreen() || (moment == 0 && !control.button)); ++moment) {
    if (result.playOn && moment == kMomentsBeforePlayingOn) Do(result.playOn);
    for (const Control& other : kControls) {
      if (other.button && !Names(result, other.name) && !onItsScreen() && Shows(other.button)) {
        unlisted.insert(other.name);
      }
    }
    if (!control.button || Shows(control.button)) {
      Do(control.press);
      Pass(0.25);
      if (control.close && Shows(control.close)) Do(fmt::format("click {}", control.close));
      saved.push_back(OnDisk());
    }
    Pass(0.25);
  }
  EXPECT_EQ(Field("scene"), kGameScene) << "the level was left";
  EXPECT_FALSE(saved.empty()) << control.name << " was never on screen to be pressed";
  EXPECT_THAT(unlisted, testing::IsEmpty()) << "on screen, but the result has no row for them";
  const std::string finished = fmt::format(R"(FinishLevel["{}",""])", level);
  const std::string failed = fmt::format(R"(FailLevel["{}",""])", level);
  switch (result.outcome) {
    case Outcome::Won: {
      const int shown = CoinsOnTheBox(level + 1);
      EXPECT_EQ(Wallet(), shown) << "the coins of the win are not all in the wallet";
      EXPECT_EQ(TimesHeard(finished), 1);
      EXPECT_EQ(TimesHeard(failed), 0);
      EXPECT_EQ(Charges(), chargesAtTheResult) << "a booster was spent on a won level";
      // A save in the middle holds the win with its coins, or neither.
      for (const Stored& disk : saved) {
        if (disk.level == beforeTheResult.level && disk.coins == beforeTheResult.coins) continue;
        if (disk.level == level + 1) {
          EXPECT_EQ(disk.coins, shown) << "a win was saved without all its coins";
        } else {
          EXPECT_EQ(disk.level, level);
          EXPECT_EQ(disk.coins, atTheResult) << "the coins of a win were saved without it";
        }
      }
      Do("advance");
      EXPECT_EQ(CurrentLevel::Get(), level + 1);
      break;
    }
    case Outcome::Lost:
      Do("advance");
      EXPECT_EQ(CurrentLevel::Get(), level);
      EXPECT_EQ(TimesHeard(failed), 1);
      break;
    case Outcome::Revived:
      Do("until phase playing 10");
      EXPECT_GT(Field("moves").get<int>(), 0);
      EXPECT_EQ(TimesHeard(failed), 1) << "the revived level was counted lost again";
      EXPECT_EQ(CurrentLevel::Get(), level);
      Do("win");
      CoinsOnTheBox(level + 1);
      EXPECT_EQ(TimesHeard(finished), 1);
      break;
    case Outcome::Skipped: {
      Do("until phase waiting 10");
      EXPECT_EQ(CurrentLevel::Get(), level + 1);
      EXPECT_EQ(TimesHeard(fmt::format(R"(FailLevel["{}",""])", level + 1)), 0) << "the next level was counted lost";
      EXPECT_EQ(Wallet(), atTheResult);
      break;
    }
  }
}

constexpr const char* kPressOn = "until button {0} 6\nwait 0.5\nclick {0}";
constexpr const char* kPadlockOffer =
    R"(sdk '{"publisher": {"records": {"ABTestList": {"RV_SKIP_ON_PADLOCK": true}}}}')";

std::string PressOn(std::string_view button) { return fmt::format(kPressOn, button); }

const std::string kRevive = "lose\n" + PressOn("Revive");
const std::string kSkip = "lose\n" + PressOn("Close") + "\n" + PressOn("Retry") + "\nadvance\nlose\n" +
                          PressOn("Close") + "\n" + PressOn("Skip");
// Small balloons wear the lock down until the moves run low and the offer to break it shows.
const std::string kLockSkip = "click Play\nwait 1\n" + [] {
  std::string holds;
  for (int i = 0; i < 8; ++i) holds += "hold 0.5 0.7 0.15\nwait 1.5\n";
  return holds;
}() + PressOn("Button") + "\nuntil phase won 10";

constexpr const char* kEveryControl = "Home Store Skins Gift Settings Booster BackKey Pause";
constexpr const char* kHomeAndSettings = "Home Settings BackKey Pause";
constexpr const char* kKeysOnly = "BackKey Pause";

INSTANTIATE_TEST_SUITE_P(, LevelEndSweep,
                         testing::ValuesIn(Rows({
                             Result{"WinFirst", 1, "", "win", Outcome::Won, kHomeAndSettings},
                             Result{"WinSixth", 6, "", "win", Outcome::Won, kEveryControl},
                             Result{"WinTwelfth", 12, "", "win", Outcome::Won, kEveryControl},
                             Result{"WinChestRoom", 2, "", "win", Outcome::Won, kHomeAndSettings},
                             Result{"ChestRoomShut", 2, "", "win sections", Outcome::Won, kHomeAndSettings, "win"},
                             Result{"ChestRoomShutTwelfth", 12, "", "win sections", Outcome::Won, kEveryControl, "win"},
                             Result{"WinPachinkoRoom", 3, kPachinkoRoom, "win", Outcome::Won,
                                    "Home Settings Booster BackKey Pause"},
                             Result{"LockSkip", 1, kPadlockOffer, kLockSkip.c_str(), Outcome::Won, kHomeAndSettings},
                             Result{"Loss", 6, "", "lose", Outcome::Lost, kKeysOnly},
                             Result{"Revive", 6, "", kRevive.c_str(), Outcome::Revived, kKeysOnly},
                             Result{"Skip", 6, "", kSkip.c_str(), Outcome::Skipped, kKeysOnly},
                         })),
                         [](const testing::TestParamInfo<std::tuple<Result, Control>>& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace zeppit
