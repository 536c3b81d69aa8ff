#include "framework/game/hooks.h"

namespace zeppit {

Hooks& hooks() {
  static Hooks table;
  return table;
}

}  // namespace zeppit
