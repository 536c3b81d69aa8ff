/*
 * Registers the two level base types and lists the fields of a level's root by name, on top of
 * those TemplateBehaviour describes.
 */
#include "framework/game/level_interface.h"

namespace zeppit {

REGISTER_TYPE(LevelDatasSOBase);
REGISTER_TYPE(LevelInterface);

void LevelInterface::Describe(Type<LevelInterface>& type) {
  type.Base<TemplateBehaviour>();
  type.Field("isTestingInAbtestTestingNewLevel", &LevelInterface::isTestingInAbtestTestingNewLevel)
      .Field("levelDatas", &LevelInterface::levelDatas)
      .Field("isBonusLevel", &LevelInterface::isBonusLevel);
}

}  // namespace zeppit
