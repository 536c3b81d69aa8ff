// Whatever a save, the SDK answers or the channel's configuration hold, cut, emptied, garbled, of the wrong types or
// with extreme numbers: the game starts and plays, or it refuses in one sentence.
#include <algorithm>

#include "platform/storage/files.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A label for the failure messages, paired with a function from a file's sound text to its damaged
// text. A damage may ignore the sound text and give a fixed one instead.
struct Damage {
  const char* name;
  /// Gives the damaged text from the sound one.
  std::function<std::string(const std::string&)> apply;
};

/// The damages that any file may suffer; `wrongTypes` and `extremes` are written for each file.
std::vector<Damage> Damages(std::string wrongTypes, std::string extremes) {
  // The last two lambdas capture their texts by value, because the returned functions outlive this
  // call's parameters.
  return {
      {"cut", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
      {"emptied", [](const std::string&) { return std::string(); }},
      {"garbled",
       [](const std::string& text) {
         std::string garbled = text;
         // Replaces every third byte with one from 0x80 to 0xFE, so none of the new bytes is
         // ASCII: index 0 gives 0x80, 126 gives 0xFE, and 129 wraps round to 0x82.
         for (std::size_t i = 0; i < garbled.size(); i += 3) garbled[i] = static_cast<char>(0x80 + i % 127);
         // Nuls, bytes that are never UTF-8, and brackets left open.
         return garbled + std::string("\0\xff\xfe{[\0", 6);
       }},
      {"of the wrong types", [wrongTypes](const std::string&) { return wrongTypes; }},
      {"holding extreme numbers", [extremes](const std::string&) { return extremes; }},
  };
}

/// A folder of saves from two won levels, made once for every case.
const fs::path& SoundSaves() {
  // Static, so the returned reference stays valid until the process ends. It is declared before
  // `made`, whose initialiser writes into it.
  static const TemporaryFolder folder;
  // Runs on the first call only. The result is kept, so a failed preparation is reported by every
  // case that uses these saves, not just the first.
  static const bool made = [] {
    GameProcess game({"--data-dir", folder.path()});
    game.Do("advance\nwin\nadvance\nwin\nadvance\npause");
    // The daily chests write their grid once the home screen shows them; one of that form stands in.
    if (!exists(folder.path() / "GameSaveData.txt")) {
      // ReplaceFile gives something that tests true when it fails, hence EXPECT_FALSE around each
      // write.
      EXPECT_FALSE(
          ReplaceFile(folder.path() / "GameSaveData.txt", R"({"datas":"50,coin!0#1|1,freeze!1#0|2,shrink!2#0"})"));
    }
    return game.Finish() == 0;
  }();
  EXPECT_TRUE(made);
  return folder.path();
}

/// Plays a level on a copy of the sound saves with one file damaged, and gives the log.
std::string PlayWithDamaged(const std::string& file, const Damage& damage) {
  const TemporaryFolder saves;
  // Each case damages its own copy, so the shared saves stay sound for the next one.
  fs::copy(SoundSaves(), saves.path(), fs::copy_options::recursive);
  const std::string sound = ReadFile(saves.path() / file).value_or("");
  // Without this, a file that was missing from the saves would be "damaged" from nothing, and the
  // case would prove little.
  EXPECT_FALSE(sound.empty()) << file << " was never saved";
  EXPECT_FALSE(ReplaceFile(saves.path() / file, damage.apply(sound)));
  // The copy beside it gets the same damage, so no sound text is left under that name to fall back
  // on.
  EXPECT_FALSE(ReplaceFile(saves.path() / (file + ".previous"), damage.apply(sound)));

  GameProcess game({"--data-dir", saves.path()});
  const nlohmann::json played = game.Run("advance");
  EXPECT_EQ(played["ok"], true) << file << " " << damage.name << ": " << played.dump() << "\n" << game.log();
  // The win is sent only if the level was reached; the state is asked for either way, so the
  // bounds below are always checked.
  if (played["ok"] == true) game.Do("win");
  const nlohmann::json state = game.Do("state");
  // The damaged preferences hold a wallet of -2147483648 and a level of "seven"; whatever the game
  // makes of them, play must end with no debt and a level of at least 1.
  EXPECT_GE(state["coins"].get<int>(), 0) << file << " " << damage.name;
  EXPECT_GE(state["level"].get<int>(), 1) << file << " " << damage.name;
  EXPECT_EQ(game.Finish(), 0) << file << " " << damage.name << "\n" << game.log();
  return game.log();
}

// Four files by five damages make twenty games, each with a single save file and its previous copy
// damaged, so a failure points to one culprit.
TEST(DamagedSaves, EachFileInEachStateLetsTheGameStartAndPlay) {
  // The extremes sit at both ends of a 32-bit integer, where one step further overflows, or near
  // the top of a float or double. 99999999999 does not fit in 32 bits at all.
  const std::pair<std::string, std::vector<Damage>> files[] = {
      {"preferences.json",
       Damages(R"({"int": {"GlobalPlayerPrefsInt_CURRENT_LEVEL": "seven", "Ravelo.Currency.Current": [1]},
                   "float": "none", "string": {"CurrentSkin": 5}})",
               R"({"int": {"GlobalPlayerPrefsInt_CURRENT_LEVEL": 2147483647, "Ravelo.Currency.Current": -2147483648,
                           "GlobalPlayerPrefsInt_WIN_LOSE_RATIO": -2147483648, "day": 2147483647,
                           "ZOOM_CHEST_VALUE": 2147483647, "CurrentSkin": -2147483648, "numberOfTry 1": 2147483647},
                   "float": {"OfflineEarnings": 3.4e38}, "string": {"dailyRewardDate": "99999-99-99"}})")},
      {"ITEM_SAVE.json",
       Damages(R"({"itemProgresses": [{"configId": "a", "currentValue": true, "isUsed": 3}, 7, null]})",
               R"({"itemProgresses": [{"configId": 2147483647, "currentValue": 1e308, "isUsed": true},
                                      {"configId": -2147483648, "currentValue": -1e308, "isUsed": true},
                                      {"configId": 0, "currentValue": 1e308, "isUsed": true},
                                      {"configId": 1, "currentValue": -1e308, "isUsed": true}]})")},
      {"PRESELECTED_ITEM_SAVE.json",
       Damages(R"({"preSelectedItemDataList": [{"pageId": "x", "itemId": null}, "y"]})",
               R"({"preSelectedItemDataList": [{"pageId": 2147483647, "itemId": -2147483648},
                                               {"pageId": -2147483648, "itemId": 2147483647}]})")},
      {"GameSaveData.txt",
       Damages(R"({"datas": 5})", R"({"datas": "2147483647,coin!0#1|-2147483648,x!99999999999#0|0,!-1#1"})")},
  };
  for (const auto& [file, damages] : files) {
    for (const Damage& damage : damages) {
      const std::string log = PlayWithDamaged(file, damage);
      EXPECT_THAT(log, Not(HasSubstr("FAULT"))) << file << " " << damage.name;
    }
  }
}

TEST(DamagedSdkAnswers, PlayOrRefuseInOneSentenceNamingTheFile) {
  const TemporaryFolder folder;
  const fs::path file = folder.path() / "sdk.json";
  const std::string sound =
      R"({"regional": {"ads": "failed"}, "publisher": {"records": {"ABTestList": {"SAGA_MAP": false}}}})";
  for (const Damage& damage :
       Damages(R"({"publisher": {"video": 3, "records": []}, "regional": {"interstitials": {"a": 1}}})",
               R"({"publisher": {"records": {"ABTestList": {"SAGA_MAP": 1e308, "_name": -1e308}}},
                   "regional": {"switches": {"vlogo": 1e308}}})")) {
    ASSERT_FALSE(ReplaceFile(file, damage.apply(sound)));
    GameProcess game({"--sdk", file});
    // Sent and read in two steps, because a game that refuses its answers file ends without a
    // reply; ReadLine then gives nothing and the refusal is checked instead.
    game.Send("advance");
    if (const std::optional<std::string> played = game.ReadLine()) {
      EXPECT_EQ(nlohmann::json::parse(*played)["ok"], true) << damage.name << "\n" << game.log();
      game.Do("win");
      EXPECT_EQ(game.Finish(), 0) << damage.name << "\n" << game.log();
    } else {
      EXPECT_EQ(game.Finish(), 1) << damage.name;
      EXPECT_THAT(game.log(), HasSubstr(file.string())) << damage.name;
      // One newline in the whole log means that the refusal is a single line, with nothing logged
      // before or after it.
      EXPECT_EQ(std::ranges::count(game.log(), '\n'), 1) << damage.name << "\n" << game.log();
    }
  }
}

// Unlike damaged SDK answers, a refusal does not pass here: every damage must still let a level be
// won and the game exit with 0.
TEST(DamagedChannelFile, TheGameStartsWithTheDefaultConfigurationAndPlays) {
  const std::string sound = ReadFile(fs::path(ZEPPIT_SOURCE_DIR) / "content/mygameconfig.json").value_or("");
  ASSERT_FALSE(sound.empty());
  for (const Damage& damage :
       Damages(R"({"configs": [{"channel": 5, "skipAd": "yes", "initCoin": "many"}, 3]})",
               R"({"configs": [{"channel": "def", "initCoin": 2147483647, "initGems": -2147483648}]})")) {
    // A fresh overlay each round, holding nothing but the damaged configuration.
    const TemporaryFolder overlay;
    ASSERT_FALSE(ReplaceFile(overlay.path() / "mygameconfig.json", damage.apply(sound)));
    GameProcess game({"--content", overlay.path()});
    game.Do("advance\nwin");
    // Coins added to an initCoin of 2147483647 would wrap below zero in 32 bits, which this would
    // catch.
    EXPECT_GE(game.Do("state")["coins"].get<int>(), 0) << damage.name;
    EXPECT_EQ(game.Finish(), 0) << damage.name << "\n" << game.log();
  }
}

}  // namespace
}  // namespace zeppit
