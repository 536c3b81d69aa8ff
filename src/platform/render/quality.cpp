#include "platform/render/quality.h"

namespace platform::Quality {
namespace {

constexpr Settings kLevels[] = {
    {.antiAliasing = 0, .shadows = false, .meshDetail = 0.5f},
    {.antiAliasing = 4, .shadows = true, .meshDetail = 0.7f},
    {.antiAliasing = 4, .shadows = true, .meshDetail = 1},
};
constexpr int kHighest = std::size(kLevels) - 1;

int current = kHighest;
Settings inForce = kLevels[kHighest];

}  // namespace

const std::vector<std::string>& names() {
  static const auto& kNames = *new std::vector<std::string>{"Low", "Medium", "High"};
  return kNames;
}

int level() { return current; }

void setLevel(int level) {
  current = std::clamp(level, 0, kHighest);
  // How far shadows reach follows the camera's zoom, which a change of level mid-play must not undo.
  const float shadowDistance = inForce.shadowDistance;
  inForce = kLevels[current];
  inForce.shadowDistance = shadowDistance;
}

Settings& settings() { return inForce; }

}  // namespace platform::Quality
