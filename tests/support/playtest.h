#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/storage/files.h"
#include "playtest/driver.h"

namespace zeppit {

/// The folder of that name in tests/content/.
std::filesystem::path Overlay(std::string_view name);

/// The whole game in this process, with fresh saves. A fault fails the test.
class Playtest : public testing::Test {
 protected:
  /// `overlay` names a folder of tests/content/.
  explicit Playtest(std::string_view overlay = {}, int firstScene = 0);
  ~Playtest() override;

  /// Made at first use, so that a test can change `options` before.
  Driver& driver();
  /// Runs commands, one a line, and gives the last answer. One that fails ends the test.
  nlohmann::json Do(std::string_view commands);
  /// The command that takes a screenshot into the file of that name in this test's own folder, which goes with the
  /// test.
  std::string Shot(std::string_view name);
  /// Runs one command that may fail; gives its error, which is empty when it succeeds.
  std::string ErrorOf(std::string_view command);
  nlohmann::json Field(std::string_view name) { return driver().Field(name); }
  /// Whether a line of the log so far holds that text.
  bool Logged(std::string_view text) const;
  /// After a win, the skin popup stands between the level-end panel and the next level. This waits for it, at most
  /// `seconds`, and declines it as a player in a hurry would; it gives up at once when `gone` says the level has left.
  void PassSkinPopup(const std::function<bool()>& gone, double seconds = 4);

  DriverOptions options;
  int expectedFaults = 0;

 private:
  std::vector<std::string> log_;
  std::optional<TemporaryFolder> shots_;
  std::optional<Driver> driver_;
};

}  // namespace zeppit
