#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace platform {

/// The repository's root.
std::filesystem::path SourceFolder();

/// The runtime and the shipped content, with no scene loaded and no window. A fault fails the test.
class RuntimeTest : public testing::Test {
 protected:
  /// `overlay` names a folder of tests/content/.
  explicit RuntimeTest(const std::string& overlay = {});
  ~RuntimeTest() override;

  /// Instantiates an object written as a template is.
  Ref<SceneObject> Spawn(std::string yaml, Transform* parent = nullptr);
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Whether a line of the log so far holds that text.
  bool Logged(std::string_view text) const;

  int expectedFaults = 0;
  std::vector<std::string> log;
};

}  // namespace platform
