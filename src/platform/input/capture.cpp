/*
 * Keeps the captures in a list with the latest last. Callbacks that have lapsed are swept out by
 * isCaptured, so DeliverBackToCapture asks it before it takes the last one.
 */
#include "platform/input/capture.h"

namespace platform::Input {
namespace {

std::vector<Callback<>> captures;

}  // namespace

void Capture(Callback<> onBack) { captures.push_back(std::move(onBack)); }

void EndCapture(const Object* owner) {
  std::erase_if(captures, [owner](const Callback<>& onBack) { return onBack.owner() == owner->id(); });
}

bool isCaptured() {
  std::erase_if(captures, [](const Callback<>& onBack) { return !onBack; });
  return !captures.empty();
}

bool DeliverBackToCapture() {
  if (!isCaptured()) return false;
  captures.back()();
  return true;
}

}  // namespace platform::Input
