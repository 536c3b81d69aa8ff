#include "playtests/menu_level.h"

namespace zeppit {

REGISTER_TYPE(MenuTestLevel);

}  // namespace zeppit
