// Every flow that decides or pays something, cut short by a quit or a kill at moments through its animation. After
// the restart the saves agree with each other: they hold the whole result, or none of it with the offer made again.
#include <csignal>

#include "platform/storage/files.h"
#include "support/game_process.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using platform::ReadFile;
using platform::ReplaceFile;
using platform::TemporaryFolder;

/// One flow: how a player gets to it, the press that decides or pays, and the moments after it at which it is cut.
struct Flow {
  std::string name;
  /// From a fresh start to just before the press.
  std::string reach;
  std::string press;
  /// Seconds after the press: at least one just after it, one mid-way and one just before its end.
  std::vector<double> moments;
  /// Seconds after the press by which the result is whole.
  double settled = 6;
  /// Played on the same saves before, at `earlier`: what makes the offer due.
  std::string before = {};
  const char* earlier = "2030-01-15T06:30:00";
  /// Merged over the stand-ins' answers.
  std::string sdk = {};
  /// An overlay of tests/content, and the scene of it to start in (0: the game's own start).
  std::string content = {};
  int scene = 0;
  /// Only for a flow whose result lasts no longer than the level, as a revive's moves, or than the popup it is paid
  /// in, as the chest room's keys, or is stored as it is decided, as a loss.
  bool storesNothing = false;
  /// The press plays a whole level and returns as its end is decided: what play itself paid on the way (the coins of
  /// play go to the wallet as they are picked up) is the player's before the decision, so "none" is the level cut
  /// at that moment rather than before it.
  bool playsTheLevel = false;
  /// The flow saves its result by `settled`, as leaving for the next level does: a kill then finds on the disk the
  /// level, the wallet, the score and the rank that a quit stores, and not a part of them. (What the next level has
  /// begun since is not the flow's.)
  bool savedWhenSettled = false;
};

void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

enum class Cut { Quit, Kill };

/// What a restart finds: the preferences (the wallet, the level, the score and rank, the booster counts, the offers'
/// marks, and the copy of the shop), the shop's own file and the day's chests.
struct Saved {
  nlohmann::json prefs;
  std::string items;
  std::string chests;
  bool operator==(const Saved&) const = default;
};

/// Keys that the flows do not decide: the day of the last start, the quality the platform measured, the carousel's
/// index (always 0), and the counts of levels started, which a flow that ends in the next level moves on.
const std::set<std::string> kBeside{"day",
                                    "AutoqualityLaunchCount",
                                    "SavedQualityIndex",
                                    "CurrentSkin",
                                    "GlobalPlayerPrefsInt_GAME_COUNT",
                                    "Ravelo.Analytics.GameCount",
                                    "Ravelo.Analytics.Level"};

nlohmann::json WithoutBeside(nlohmann::json prefs) {
  for (auto& [type, values] : prefs.items()) {
    for (auto key = values.begin(); key != values.end();) {
      key = kBeside.contains(key.key()) || key.key().starts_with("numberOfTry ") ? values.erase(key) : std::next(key);
    }
  }
  return prefs;
}

void PrintTo(const Saved& saved, std::ostream* out) { *out << saved.prefs.dump(); }

/// The numbers of a result that belong together: the level, the wallet, the cumulated score and the rank.
nlohmann::json Numbers(const Saved& saved) {
  nlohmann::json numbers = nlohmann::json::object();
  for (const char* key : {"GlobalPlayerPrefsInt_CURRENT_LEVEL", "Ravelo.Currency.Current", "BinaryPrefs_CumulatedScore",
                          "LeaderboardPlayerRank"}) {
    numbers[key] = saved.prefs["int"].value(key, 0);
  }
  return numbers;
}

std::string Describe(const Saved& saved) {
  return fmt::format("{}\n  items {}\n  chests {}", saved.prefs.dump(), saved.items, saved.chests);
}

/// The keys in which two saves differ, with both values.
std::string Difference(const Saved& found, const Saved& expected) {
  std::string text;
  const nlohmann::json patch = nlohmann::json::diff(expected.prefs, found.prefs);
  for (const auto& change : patch) {
    const std::string path = change["path"];
    const nlohmann::json::json_pointer pointer(path);
    text += fmt::format(" {}: {} for {};", path, found.prefs.contains(pointer) ? found.prefs[pointer].dump() : "none",
                        expected.prefs.contains(pointer) ? expected.prefs[pointer].dump() : "none");
  }
  if (found.items != expected.items) text += " the shop's file;";
  if (found.chests != expected.chests) text += " the chests' file;";
  return text;
}

class CutShort : public testing::TestWithParam<Flow> {
 protected:
  std::vector<std::string> Arguments(const fs::path& saves, const char* date) const {
    std::vector<std::string> arguments{"--data-dir", saves, "--date", date};
    if (!GetParam().sdk.empty()) {
      const fs::path sdk = saves.parent_path() / "sdk.json";
      if (ReplaceFile(sdk, GetParam().sdk)) throw std::runtime_error("Cannot write the stand-ins' answers.");
      arguments.insert(arguments.end(), {"--sdk", sdk});
    }
    if (!GetParam().content.empty()) {
      arguments.insert(arguments.end(),
                       {"--content", fs::path(ZEPPIT_SOURCE_DIR) / "tests/content" / GetParam().content});
    }
    if (GetParam().scene != 0) arguments.insert(arguments.end(), {"--scene", std::to_string(GetParam().scene)});
    return arguments;
  }

  /// Plays up to the press, then the press and `after` seconds of it (none: no press), cuts, and restarts.
  Saved Play(std::optional<double> after, Cut cut) const {
    const Flow& flow = GetParam();
    const TemporaryFolder folder;
    const fs::path saves = folder.path() / "saves";
    if (!flow.before.empty()) {
      GameProcess game(Arguments(saves, flow.earlier));
      game.Do(flow.before);
      EXPECT_EQ(game.Finish(), 0) << game.log();
    }
    {
      GameProcess game(Arguments(saves, kNow));
      game.Do(flow.reach);
      if (after) game.Do(fmt::format("{}\nwait {}", flow.press, *after));
      if (cut == Cut::Quit) {
        EXPECT_EQ(game.Finish(), 0) << game.log();
      } else {
        EXPECT_EQ(game.Kill(SIGKILL), 128 + SIGKILL);
      }
    }
    GameProcess game(Arguments(saves, kNow));
    const nlohmann::json state = game.Do("wait 1\nstate");
    EXPECT_EQ(game.Finish(), 0) << game.log();
    EXPECT_EQ(state["faults"], 0) << game.log();
    return {.prefs = WithoutBeside(state["prefs"]),
            .items = ReadFile(saves / "ITEM_SAVE.json").value_or(""),
            .chests = ReadFile(saves / "GameSaveData.txt").value_or("")};
  }

  static constexpr const char* kNow = "2030-01-15T12:00:00";
};

TEST_P(CutShort, AQuitOrAKillLeavesTheWholeResultOrNone) {
  const Flow& flow = GetParam();
  const std::optional<double> before = flow.playsTheLevel ? std::optional(0.0) : std::nullopt;
  // A kill finds on the disk what was last saved, a quit what was in play: each has its own two ends.
  const std::map<Cut, std::pair<Saved, Saved>> ends{
      {Cut::Quit, {Play(before, Cut::Quit), Play(flow.settled, Cut::Quit)}},
      {Cut::Kill, {Play(before, Cut::Kill), Play(flow.settled, Cut::Kill)}}};
  if (!flow.storesNothing) {
    ASSERT_NE(ends.at(Cut::Quit).first, ends.at(Cut::Quit).second) << "Played whole, the flow stored nothing.";
  }
  if (flow.savedWhenSettled) {
    EXPECT_EQ(Numbers(ends.at(Cut::Kill).second), Numbers(ends.at(Cut::Quit).second)) << "killed once settled";
  }
  for (const double moment : flow.moments) {
    for (const Cut cut : {Cut::Quit, Cut::Kill}) {
      const Saved found = Play(moment, cut);
      const auto& [none, whole] = ends.at(cut);
      // After a kill the disk may also hold what a quit would have: the flow saved it itself.
      const auto& [noneQuit, wholeQuit] = ends.at(Cut::Quit);
      const bool sound =
          found == none || found == whole || (cut == Cut::Kill && (found == noneQuit || found == wholeQuit));
      EXPECT_TRUE(sound) << (cut == Cut::Quit ? "quit " : "killed ") << moment
                         << " s after the press:\n against none:" << Difference(found, none)
                         << "\n against the whole:" << Difference(found, whole) << "\n found " << Describe(found);
    }
  }
}

// The home screen of level 6, with the booster tutorials seen, and a level started from it.
const std::string kHome =
    "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 6\npref int RaveloBoosterTutoSHRINK 1\n"
    "pref int RaveloBoosterTutoFREEZE 1\nuntil scene 4\nwait 1.5";
const std::string kRich = "pref int Ravelo.Currency.Current 1000\n" + kHome;
const std::string kInLevel = kHome + "\nclick PLAY\nuntil phase waiting";
const std::string kWon = kInLevel + "\nwin\nuntil button ClaimVideo";
const std::string kTheChests = kHome + "\nclick Gifts\nwait 1\nclick Open\nwait 1";
const std::string kTheShapes = kRich + "\nclick Skins\nwait 1\nclick Open\nwait 1";
const std::string kTheStore = kHome + "\nclick Store\nwait 1";
// Past level 8 the store's page offers its bargain, a booster for a video.
const std::string kTheBargain =
    "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 9\npref int RaveloBoosterTutoSHRINK 1\n"
    "pref int RaveloBoosterTutoFREEZE 1\nuntil scene 4\nwait 1.5\nclick Store\nwait 1\nclick Deal\nwait 1";
// Two losses in a row offer the skip, and a lock with few moves left its own.
const std::string kSkips =
    R"({"publisher": {"records": {"ABTestList": {"RV_SKIP_2_FAILS": true, "RV_SKIP_ON_PADLOCK": true}}}})";
// Nine small balloons leave the first lock whole with three moves to go.
const std::string kLowOnMoves = [] {
  std::string commands = kInLevel;
  for (int balloon = 0; balloon < 9; ++balloon) commands += "\nhold 0.5 0.82 0.1\nwait 1.5";
  return commands;
}();
const std::string kLostTwice =
    kInLevel +
    "\nlose\nuntil button Close\nclick Close\nuntil button Retry\nclick Retry\nuntil phase waiting\nlose\n"
    "until button Close\nclick Close\nuntil button Skip";

// The chest room of the dormant screens, opened with three keys, its first three chests opened with them.
const std::string kChestRoomOutOfKeys =
    "pref int Ravelo_Total_Collected_Key 3\nwait 0.5\nclick OpenRoom\nwait 1\ntap 0.263 0.346\nwait 0.4\n"
    "tap 0.498 0.346\nwait 0.4\ntap 0.733 0.346\nwait 0.4\nuntil button More";

const std::vector<Flow> kFlows{
    // In a level and at its end.
    {.name = "Win", .reach = kInLevel, .press = "win", .moments = {0.1, 1, 2.5}, .settled = 8, .playsTheLevel = true},
    {.name = "Loss",
     .reach = kInLevel,
     .press = "lose",
     .moments = {0.1, 1, 2.5},
     .settled = 5,
     .storesNothing = true,
     .playsTheLevel = true},
    {.name = "TimesFiveVideo", .reach = kWon, .press = "click ClaimVideo", .moments = {0.5, 2.2, 4}, .settled = 6},
    {.name = "NextWithTheCoins", .reach = kWon + "\nuntil button Next", .press = "click Next", .moments = {0.1, 1, 2}},
    // NEXT while the leaderboard still climbs, and on past the skin popup to the next level: cut as the level leaves.
    {.name = "NextInTheClimb",
     .reach = kInLevel + "\nwin\nuntil button Next\nclick Next\nuntil button Continue",
     .press = "click Continue",
     .moments = {0.2, 1, 2, 2.5, 3.5},
     .settled = 8,
     .savedWhenSettled = true},
    {.name = "ClaimWheel",
     .reach = kInLevel + "\nwin\nuntil button ClaimTimes\nwait 1",
     .press = "click ClaimTimes",
     .moments = {0.5, 2.2, 4},
     .settled = 6,
     .content = "claim_wheel"},
    {.name = "Revive",
     .reach = kInLevel + "\nlose\nuntil button Revive",
     .press = "click Revive",
     .moments = {0.5, 2.15, 4},
     .settled = 6,
     .storesNothing = true},
    {.name = "SkipLevel",
     .reach = kLostTwice,
     .press = "click Skip",
     .moments = {0.5, 2.15, 3, 4.5},
     .settled = 6,
     .sdk = kSkips},
    {.name = "LockSkip",
     .reach = kLowOnMoves + "\nuntil button Button",
     .press = "click Button",
     .moments = {0.5, 2.15, 3.5},
     .settled = 6,
     .sdk = kSkips,
     .storesNothing = true},
    {.name = "SkinProgressionVideo",
     .reach = "pref int RaveloSkinProgressionSave 3\n" + kWon + "\nuntil button Next\nclick Next\nuntil button Unlock",
     .press = "click Unlock",
     .moments = {0.5, 2.15, 2.8},
     .settled = 3.5},
    // The welcome back at the first level after time away.
    {.name = "WelcomeBackClaim",
     .reach = kInLevel + "\nwait 2",
     .press = "click Claim",
     .moments = {0.05, 0.9, 1.8},
     .settled = 4,
     .before = kInLevel},
    {.name = "WelcomeBackVideo",
     .reach = kInLevel + "\nwait 2",
     .press = "click Video",
     .moments = {0.5, 2.15, 3, 3.9},
     .settled = 6,
     .before = kInLevel},
    // The home screen's gifts, store, upgrades and skins.
    {.name = "HomeOfflineClaim",
     .reach =
         "pref int RaveloIncrementalLevelEARNINGS 2\n" + kHome + "\nclick Gifts\nwait 1.5\nclick Collect\nwait 0.6",
     .press = "click Claim",
     .moments = {0.05, 0.5, 1.5},
     .settled = 3,
     .before = "pref int RaveloIncrementalLevelEARNINGS 2\n" + kHome},
    {.name = "DailyFreeChest", .reach = kTheChests, .press = "click Chest", .moments = {0.05, 0.2, 1.2}, .settled = 3},
    {.name = "DailyVideoChest",
     .reach = kTheChests + "\nclick Chest\nwait 2\nclick More\nuntil text \"Pick a chest!\"",
     // The second chest of the grid: the first is open.
     .press = "tap 0.5 0.297",
     .moments = {0.05, 0.2, 1.2},
     .settled = 3},
    // The video's pick, cut before a chest is chosen.
    {.name = "DailyVideoPick",
     .reach = kTheChests + "\nclick Chest\nwait 2",
     .press = "click More",
     .moments = {0.5, 2.15, 3},
     .settled = 5},
    {.name = "StoreFreeCoins", .reach = kTheStore, .press = "click Take", .moments = {0.05, 0.5, 1.5}, .settled = 3},
    {.name = "StoreBoosters", .reach = kTheStore, .press = "click Get", .moments = {0.5, 2.15, 3}, .settled = 5},
    {.name = "StoreBargain", .reach = kTheBargain, .press = "click CLAIM", .moments = {0.5, 2.15, 3}, .settled = 5},
    {.name = "Upgrade", .reach = kRich, .press = "click BuyMOVES", .moments = {0.05, 0.3, 0.8}, .settled = 3},
    {.name = "SkinBought", .reach = kTheShapes, .press = "click Price", .moments = {0.1, 1.5, 2.8}, .settled = 5},
    {.name = "SkinsVideoCoins", .reach = kTheShapes, .press = "click Video", .moments = {0.5, 2.15, 3}, .settled = 5},
    // The chest room's video, which gives the keys again.
    {.name = "ChestRoomMoreKeys",
     .reach = kChestRoomOutOfKeys,
     .press = "click More",
     .moments = {0.05, 1, 1.9, 2.2},
     .settled = 4,
     .content = "dormant_screens",
     .scene = 85,
     .storesNothing = true},
};

INSTANTIATE_TEST_SUITE_P(Flows, CutShort, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& info) { return info.param.name; });

}  // namespace
}  // namespace zeppit
