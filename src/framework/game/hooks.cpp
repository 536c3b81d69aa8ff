/*
 * Creates the shared table on first use and never destroys it, so it outlives other statics.
 */
#include "framework/game/hooks.h"

namespace zeppit {

Hooks& hooks() {
  static Hooks& table = *new Hooks;
  return table;
}

}  // namespace zeppit
