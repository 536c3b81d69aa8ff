// `advance`: the bot presses on through whatever screen is up, as a player in a hurry would, until a level waits for
// its first tap. It declines every video: it never presses an offer that plays one.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "framework/game/i_game_manager.h"
#include "platform/math/text.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/touches.h"

namespace zeppit {
namespace {

constexpr double kLongestAdvance = 120;
constexpr double kLookEvery = 0.25;

/// The buttons that take a player on without a video, the most wanted first: names of objects, or their labels. A
/// channel's own exit dialog is left by "Stay". Survival rounds go on until one is lost, so a lost survival run is left
/// by its home button rather than tried again. A daily chest comes last: a pick has no other way on, and after it the
/// panel offers "No thanks".
constexpr std::array kWayOn{"Next",  "Continue", "NoThanks", "Claim", "SurvivalHome", "Retry", "Cancel",
                            "Close", "Done",     "Take",     "OK",    "PLAY ON",      "Stay",  "Chest"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

/// An open chest shows what it held; only a closed one, with no label, is still a pick.
constexpr std::string_view kChest = "Chest";
/// Free rewards are claimed by buttons of this name; the store's bargain claims for a video under the same label.
constexpr std::string_view kClaim = "Claim";

bool Names(const ReachableButton& button, std::string_view wanted) {
  if (wanted == kChest && !button.label.empty()) return false;
  const std::string lowered = Lower(wanted);
  if (wanted == kClaim) return Lower(button.control->name()) == lowered;
  return Lower(button.control->name()) == lowered || Lower(button.label) == lowered;
}

/// A level is up, has not begun and has not ended, and nothing covers the screen.
bool LevelWaits() {
  const Ref<IGameManager> level = FindComponent<IGameManager>();
  return level && !level->gameHasStarted() && !level->isSuccess && !level->isGameOver && Graphics::cover().a == 0;
}

/// The button to press now, if any: a way on, or the home screen's play button when no level is up, which sets
/// `homeward`.
std::optional<ReachableButton> NextPress(bool& homeward) {
  homeward = false;
  const std::vector<ReachableButton> buttons = ReachableButtons();
  const auto find = [&](std::string_view wanted) -> std::optional<ReachableButton> {
    const auto found =
        std::ranges::find_if(buttons, [&](const ReachableButton& button) { return Names(button, wanted); });
    if (found == buttons.end()) return std::nullopt;
    return *found;
  };
  // On the home screen the way to a level comes first, since its pages hold offers that a way on would take. Its play
  // button stands on the map page: from any other page, the map's tab leads there. A panel over the home covers both.
  if (!FindComponent<IGameManager>()) {
    for (const char* wanted : {"Play", "Map"}) {
      if (std::optional<ReachableButton> press = find(wanted)) {
        homeward = true;
        return press;
      }
    }
  }
  for (const char* wanted : kWayOn) {
    if (std::optional<ReachableButton> press = find(wanted)) return press;
  }
  return std::nullopt;
}

void Advance(Command& command) {
  Driver& driver = command.driver;
  int presses = 0;
  std::int64_t waited = 0;  // frames
  while (!LevelWaits()) {
    if (waited > Driver::FramesIn(kLongestAdvance)) {
      throw CommandFailed(fmt::format("No level waited for its first tap within {} seconds.", kLongestAdvance));
    }
    bool homeward = false;
    std::optional<ReachableButton> press = NextPress(homeward);
    if (press && homeward) {
      // A level may already be on its way from an earlier press; its start button would take this tap.
      const int scene = Scenes::active();
      driver.Step();
      ++waited;
      if (Scenes::active() != scene) press.reset();
    }
    if (press && !driver.app().hasQuit()) {
      Tap(driver, press->point);
      ++presses;
    }
    driver.Wait(kLookEvery);
    waited += Driver::FramesIn(kLookEvery);
  }
  command.answer["presses"] = presses;
}

}  // namespace

REGISTER_COMMAND("advance", Advance);

}  // namespace zeppit
