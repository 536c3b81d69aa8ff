/*
 * Opens the shipped content, with an optional overlay folder after it, and steps the runtime by
 * hand in frames of 1/60 second. The destructor quits the loop, and the constructor throws when
 * the loop is quitting.
 */
#include "support/runtime_test.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/loop.h"

namespace platform {

std::filesystem::path SourceFolder() { return ZEPPIT_SOURCE_DIR; }

RuntimeTest::RuntimeTest(const std::string& overlay) {
  if (Loop::isQuitting()) throw std::logic_error("Each test needs a process of its own: run them through ctest.");
  std::vector folders{SourceFolder() / "content"};
  if (!overlay.empty()) folders.push_back(SourceFolder() / "tests/content" / overlay);
  Content::Open(folders);
  Log::Listen([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

RuntimeTest::~RuntimeTest() {
  // Quitting comes before the listener is cleared and the faults are compared, so trouble during
  // shutdown also fails the test.
  Loop::Quit();
  Log::Listen({});
  EXPECT_EQ(Log::faults(), expectedFaults);
}

Ref<SceneObject> RuntimeTest::Spawn(std::string yaml, Transform* parent) {
  static int count = 0;
  // The counter gives each template its own path: spawned/1, then spawned/2.
  const std::string path = fmt::format("spawned/{}", ++count);
  Content::AddFile("templates/" + path + ".yaml", std::move(yaml));
  return Instantiate(LoadResource<SceneObject>(path), parent);
}

void RuntimeTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Loop::RunFrame(1.0 / 60.0);
}

// Rounds to whole frames: 0.2 seconds becomes 12.
void RuntimeTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

bool RuntimeTest::Logged(std::string_view text) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace platform
