/*
 * Runs the whole game inside the test process and drives it with text commands. The constructor
 * only fills in options and starts collecting log lines; the driver is built from those options at
 * the first call that needs it. The destructor then takes the driver down and compares the fault
 * count with what the test expected.
 */
#include "support/playtest.h"

#include <algorithm>

#include "platform/math/text.h"
#include "platform/scene/loop.h"
#include "support/runtime_test.h"

namespace zeppit {

std::filesystem::path Overlay(std::string_view name) { return SourceFolder() / "tests/content" / name; }

Playtest::Playtest(std::string_view overlay, int firstScene) {
  if (Loop::isQuitting()) throw std::logic_error("Each test needs a process of its own: run them through ctest.");
  if (!overlay.empty()) options.overlay = Overlay(overlay);
  options.firstScene = firstScene;
  Log::Listen([this](Log::Level, std::string_view line) { log_.emplace_back(line); });
}

Playtest::~Playtest() {
  // The driver goes first, so that faults from its teardown are in the count below. The listener
  // captures this, so it has to be cleared before the log member is destroyed.
  driver_.reset();
  Log::Listen({});
  EXPECT_EQ(Log::faults(), expectedFaults);
}

Driver& Playtest::driver() { return driver_ ? *driver_ : driver_.emplace(options); }

nlohmann::json Playtest::Do(std::string_view commands) {
  nlohmann::json answer;
  for (const std::string& line : Split(commands, '\n')) {
    if (IsBlank(line)) continue;
    answer = driver().Run(line);
    // The first failing command throws, so the lines after it do not run. Text with only blank
    // lines returns a null answer.
    if (answer["ok"] != true) throw CommandFailed(fmt::format("{}: {}", Trim(line), answer.value("error", "")));
  }
  return answer;
}

std::string Playtest::Shot(std::string_view name) {
  if (!shots_) shots_.emplace();
  return fmt::format("shot {}", (shots_->path() / name).string());
}

std::string Playtest::ErrorOf(std::string_view command) { return driver().Run(command).value("error", ""); }

void Playtest::PassSkinPopup(const std::function<bool()>& gone, double seconds) {
  const auto popupButton = [this]() -> std::string {
    const Ref<SceneObject> dialog = FindObject("SkinProgressionPopup/Dialog");
    if (!dialog || !dialog->activeInHierarchy()) return "";
    for (const nlohmann::json& button : Field("buttons")) {
      const std::string name = button.value("name", "");
      if (name == "Continue" || name == "NoThanks") return name;
    }
    return "";
  };
  // The second gone() check gives the level's departure precedence: nothing is clicked then, even
  // if a button is showing.
  if (!driver().WaitUntil([&] { return gone() || !popupButton().empty(); }, seconds) || gone()) return;
  Do("click " + popupButton());
}

bool Playtest::Logged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return ContainsText(line, text); });
}

}  // namespace zeppit
