#pragma once

#include "app/options.h"

namespace zeppit {

/// Runs the game in a window, in real time, until it quits. Throws when it cannot start.
void PlayInWindow(const Options& options);

}  // namespace zeppit
