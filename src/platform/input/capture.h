#pragma once

#include "platform/scene/signal.h"

/// For a page that lies over the whole game. While one captures the input no new gesture starts and the game does not
/// hear the back key; the canvases still hear touches.
namespace platform::Input {

/// Lasts until the callback's owner ends it or is destroyed. The back key goes to the latest `onBack` alone.
void Capture(Callback<> onBack);
void EndCapture(const Object* owner);
bool isCaptured();
/// Hands the back key to the latest capture; false when there is none.
bool DeliverBackToCapture();

}  // namespace platform::Input
