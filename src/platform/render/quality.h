#pragma once

#include <string>
#include <vector>

/// How much the picture may cost.
namespace platform::Quality {

struct Settings {
  int antiAliasing = 4;  ///< Samples a pixel; under 2 is none.
  bool shadows = true;
  /// How far from the camera things still cast shadows. It grows with the camera's scale, so zooming out loses none.
  float shadowDistance = 150;
  float meshDetail = 1;  ///< Under 1, round shapes take their coarser forms sooner.
};

/// "Low", "Medium" and "High".
const std::vector<std::string>& names();
/// An index into `names`; the last at launch.
int level();
/// Takes that level's settings, but keeps the shadow distance in force. The level is clamped to those there are.
void setLevel(int level);
/// The settings in force, which may be changed until the next `setLevel`.
Settings& settings();

}  // namespace platform::Quality
