#include "playtest/ways_on.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "framework/game/i_game_manager.h"
#include "platform/canvas/pointer.h"
#include "platform/render/graphics.h"

namespace zeppit {
namespace {

/// The buttons that take a player on without a video, the most wanted first: names of objects, or their labels. A
/// channel's own exit dialog is left by "Stay", and the publisher's debug screen, which testers reach from the
/// settings, by "CloseDebug". Survival rounds go on until one is lost, so a lost survival run is left by its home
/// button rather than tried again. A daily chest comes last: a pick has no other way on, and after it the panel offers
/// "No thanks".
constexpr std::array kWayOn{"Next",  "Continue",   "NoThanks", "Claim", "Collect", "SurvivalHome", "Retry", "Cancel",
                            "Close", "CloseDebug", "Done",     "Take",  "OK",      "PLAY ON",      "Stay",  "Chest"};

/// An open chest shows what it held; only a closed one, with no label, is still a pick.
constexpr std::string_view kChest = "Chest";
/// Free rewards are claimed, and a new booster collected, by buttons of these names; the store's bargain and the
/// earnings of the time away pay out for a video under the same labels.
constexpr std::array<std::string_view, 2> kOnlyByName{"Claim", "Collect"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool Names(const ReachableButton& button, std::string_view wanted) {
  if (wanted == kChest && !button.label.empty()) return false;
  const std::string lowered = Lower(wanted);
  if (std::ranges::find(kOnlyByName, wanted) != kOnlyByName.end()) return Lower(button.control->name()) == lowered;
  return Lower(button.control->name()) == lowered || Lower(button.label) == lowered;
}

}  // namespace

std::string WhatStandsOverTheLevel() {
  if (!FindComponent<IGameManager>()) return {};
  const std::vector<Ref<SceneObject>> hits = CanvasInput::Raycast(ToScreenPixels(kPlayArea));
  return hits.empty() ? std::string() : hits.front()->path();
}

bool LevelIsReady() {
  const Ref<IGameManager> level = FindComponent<IGameManager>();
  return level && !level->isWon() && !level->isGameOver && Graphics::cover().a == 0 && WhatStandsOverTheLevel().empty();
}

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

}  // namespace zeppit
