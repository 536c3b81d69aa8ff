/*
 * Records feedback in order, dropping the oldest once 256 are kept, until TakePlayed hands over
 * the list and empties it.
 */
#include "platform/device/haptics.h"

#include <utility>

namespace platform::Haptics {
namespace {

constexpr std::size_t kMostKept = 256;
std::vector<Feedback> played;

}  // namespace

void Play(Feedback feedback) {
  if (played.size() == kMostKept) played.erase(played.begin());
  played.push_back(feedback);
}

std::vector<Feedback> TakePlayed() { return std::exchange(played, {}); }

}  // namespace platform::Haptics
