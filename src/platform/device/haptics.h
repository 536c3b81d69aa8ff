#pragma once

#include <vector>

/// A desktop cannot vibrate, so feedback is only recorded.
namespace platform::Haptics {

enum class Feedback { LightImpact, MediumImpact, HeavyImpact, Selection, Success, Failure, Warning };

void Play(Feedback feedback);
/// The feedback since the last call, oldest first; only the latest 256 are kept.
std::vector<Feedback> TakePlayed();

}  // namespace platform::Haptics
