/*
 * Checks that saved values and files survive restarts, damage and failed writes. A restart is
 * played by opening the data folder again, after which values must come from disk. Each changed
 * write keeps the former text as a ".previous" copy. A file that cannot be read is renamed to a
 * numbered ".unreadable" one, and the copy is read in its place. Tests spoil files directly on
 * disk and then look at the values, the log and the files left behind.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/device/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: the folder's path is built from the temporary home, and both
// exist before the constructor opens them. The destructor closes the data folder before the home
// is removed. The path does not exist at first, so opening must create it.
class Saves : public testing::Test {
 protected:
  Saves() { Restart(); }
  ~Saves() override { DataFolder::Close(); }

  void Restart() { DataFolder::Open(folder); }
  /// Restarts, and gives what the log said meanwhile.
  std::vector<std::string> RestartAndListen() {
    std::vector<std::string> lines;
    // The listener refers to a local list, so it is taken off again before the function returns.
    Log::Listen([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Restart();
    Log::Listen({});
    return lines;
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // before the restart reads them.
  void Damage(const std::string& name, const std::string& bytes) { std::ofstream(folder / name) << bytes; }
  void SaveLevel(int level) {
    Preferences::SetInt("level", level);
    ASSERT_TRUE(Preferences::Save());
  }

  TemporaryFolder home;
  fs::path folder = home.path() / "not yet/made";
};

TEST(SavesWithoutAFolder, LiveInMemory) {
  Preferences::SetInt("key", 3);
  EXPECT_TRUE(Preferences::Save());
  // A key holds one value of one type: the string replaces the integer, and asking for an integer
  // then gives the default.
  Preferences::SetString("key", "three");
  EXPECT_EQ(Preferences::GetInt("key", -1), -1);
  EXPECT_EQ(Preferences::GetString("key"), "three");

  EXPECT_TRUE(SaveFile::Write("shop.json", "{}"));
  EXPECT_EQ(SaveFile::Read("shop.json"), "{}");
  EXPECT_FALSE(fs::exists("shop.json"));
  // A name that leads out of the folder is refused even when nothing would be written to disk.
  EXPECT_THROW(SaveFile::Write("../shop.json", "{}"), std::invalid_argument);
}

TEST_F(Saves, ValuesSurviveARestartExactly) {
  Preferences::SetInt("lowest", std::numeric_limits<int>::min());
  Preferences::SetFloat("tenth", 0.1f);
  // A value that is not a number is not taken, so the 0.1 set before it must survive.
  Preferences::SetFloat("tenth", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetFloat("largest", std::numeric_limits<float>::max());
  Preferences::SetString("name", "气球 \"\n");
  // These are the first two bytes of a three-byte UTF-8 character. JSON text cannot hold them as
  // they are, and they must not keep the other values from being saved.
  Preferences::SetString("cut character", "\xe6\xb0");
  Preferences::SetInt("deleted", 1);
  Preferences::Save();
  Preferences::DeleteKey("deleted");
  Preferences::Save();
  Restart();

  EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("largest"), std::numeric_limits<float>::max());
  EXPECT_EQ(Preferences::GetString("name"), "气球 \"\n");
  EXPECT_FALSE(Preferences::HasKey("deleted"));
  // The file must hold 0.1 itself. The float widened to a double would be about 0.1000000015 and
  // would fail this comparison.
  EXPECT_EQ(nlohmann::json::parse(*ReadFile(folder / "preferences.json"))["float"]["tenth"], 0.1);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndThePreviousCopyIsUsed) {
  // Besides broken JSON, the list holds values that parse but do not fit. 4294967298 is 2^32 + 2
  // and would pass for 2 if it were cut to 32 bits, and 1e300 is beyond a float. The run of
  // brackets nests deep enough to exhaust the stack of a parser that recurses. The string with a
  // zero byte needs its length given.
  const std::string damages[] = {"",
                                 R"({"int": {"level": 2)",
                                 std::string("\xff\0\x01", 3),
                                 "[1]",
                                 std::string(100'000, '['),
                                 R"({"int": 5})",
                                 R"({"int": {"level": "two"}})",
                                 R"({"int": {"level": 4294967298}})",
                                 R"({"float": {"size": 1e300}})",
                                 R"({"string": {"name": null}})"};
  SaveLevel(1);
  int number = 0;
  for (const std::string& damage : damages) {
    // Saving 2 over 1 makes 1 the previous copy, and the restart below falls back to it. The next
    // round relies on that: level 1 is in memory again, and saving 2 must once more leave 1
    // behind.
    SaveLevel(2);
    Damage("preferences.json", damage);
    // One sentence says what was set aside and what is read instead.
    EXPECT_THAT(RestartAndListen(), testing::ElementsAre(testing::AllOf(
                                        testing::HasSubstr(fmt::format("preferences.json.unreadable-{}", ++number)),
                                        testing::HasSubstr("previous good copy is used."))));
    EXPECT_EQ(Preferences::GetInt("level"), 1) << damage.substr(0, 40);
  }
  // The count starts over to match each file set aside with its damage, byte for byte. Earlier
  // ones must not be overwritten by later ones.
  number = 0;
  for (const std::string& damage : damages) {
    EXPECT_EQ(ReadFile(folder / fmt::format("preferences.json.unreadable-{}", ++number)), damage);
  }
}

TEST_F(Saves, WithBothCopiesDamagedTheGameStartsAfreshAndOverwritesNeither) {
  Damage("preferences.json", "new rubbish");
  Damage("preferences.json.previous", "old rubbish");
  EXPECT_THAT(RestartAndListen(), testing::ElementsAre(testing::HasSubstr(
                                      "set aside as preferences.json.previous.unreadable-1, so it starts afresh.")));
  EXPECT_FALSE(Preferences::HasKey("level"));
  SaveLevel(1);
  // The second save creates a new previous copy, so both names are written afresh while the files
  // set aside stay as they were.
  SaveLevel(2);
  EXPECT_EQ(ReadFile(folder / "preferences.json.unreadable-1"), "new rubbish");
  EXPECT_EQ(ReadFile(folder / "preferences.json.previous.unreadable-1"), "old rubbish");
}

TEST_F(Saves, TheCallersCheckDecidesWhatIsGoodAndAnUnchangedTextIsNotWritten) {
  const auto hasItems = [](const std::string& text) {
    // With exceptions switched off, unreadable text gives a discarded value, which is not an
    // object. The key is tested before it is read because indexing a constant document needs the
    // key to exist.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    return document.is_object() && document.contains("items") && document["items"].is_array();
  };
  SaveFile::Write("shop.json", R"({"items": [1]})");
  SaveFile::Write("shop.json", "{}");
  // If this repeat were written, "{}" would become the previous copy too, and the items read
  // further down would be lost.
  SaveFile::Write("shop.json", "{}");
  EXPECT_EQ(SaveFile::Read("shop.json", SaveFile::IsJsonObject), "{}");
  EXPECT_EQ(SaveFile::Read("shop.json", hasItems), R"({"items": [1]})");
}

TEST_F(Saves, ACheckThatThrowsIsAFaultAndItsFileIsSetAsideAsBefore) {
  SaveFile::Write("shop.json", R"({"items": [1]})");
  std::vector<std::pair<Log::Level, std::string>> lines;
  Log::Listen([&](Log::Level level, std::string_view line) { lines.emplace_back(level, line); });
  const int faultsBefore = Log::faults();
  // There is a single write and so no previous copy, which is why the result is empty once the
  // check has thrown.
  EXPECT_EQ(SaveFile::Read("shop.json", [](const std::string&) -> bool { throw std::logic_error("no such member"); }),
            std::nullopt);
  Log::Listen({});

  // The count of faults is compared with its earlier value, since it is not reset for this test.
  EXPECT_EQ(Log::faults(), faultsBefore + 1);
  EXPECT_THAT(
      lines, testing::Contains(testing::Pair(Log::Level::Fault, testing::AllOf(testing::HasSubstr("shop.json"),
                                                                               testing::HasSubstr("no such member")))));
  EXPECT_EQ(ReadFile(folder / "shop.json.unreadable-1"), R"({"items": [1]})");
}

TEST_F(Saves, DeletedFilesDoNotComeBackFromTheirCopies) {
  // Two writes leave a previous copy of each file. Deleting must remove that as well, or the read
  // below would fall back to "1".
  for (const char* name : {"a.json", "b.json"}) {
    SaveFile::Write(name, "1");
    SaveFile::Write(name, "2");
  }
  SaveFile::Delete("a.json");
  EXPECT_EQ(SaveFile::Read("a.json"), std::nullopt);
  fs::create_directories(folder / "downloads/part");
  DataFolder::Clear();
  // Clearing removes nested folders too but keeps the data folder itself, since asking whether a
  // missing path is empty would throw.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Saves, AFullDiskKeepsTheOldFileAndALaterSaveCatchesUp) {
  SaveLevel(1);
  // Writing beyond the size limit raises this signal, which ends the process by default. Once it
  // is ignored, the write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 10 bytes, less than the saved document needs. The hard limit
  // stays as it was, so the soft one can be raised again.
  const rlimit full{10, roomy.rlim_max};

  Preferences::SetInt("level", 2);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool saved = Preferences::Save();
  // The limit applies to the whole process, so it is lifted before the checks, whose own output
  // might go to a file.
  setrlimit(RLIMIT_FSIZE, &roomy);

  EXPECT_FALSE(saved);
  EXPECT_EQ(nlohmann::json::parse(*ReadFile(folder / "preferences.json"))["int"]["level"], 1);
  EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp"));
  // Nothing is set in between, so this works only if the failed save left the change marked as
  // still to be written.
  EXPECT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

}  // namespace
}  // namespace platform
