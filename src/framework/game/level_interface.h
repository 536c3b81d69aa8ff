#pragma once

#include "framework/base/lh_behaviour.h"

namespace zeppit {

/// The base of a level's own data.
class LevelDatasSOBase : public Asset {};

/// The root of a level's template.
class LevelInterface : public TemplateBehaviour {
 public:
  static void Describe(Type<LevelInterface>& type);

  virtual void Init() {}

  bool isTestingInAbtestTestingNewLevel = false;
  Ref<LevelDatasSOBase> levelDatas;
  bool isBonusLevel = false;
};

}  // namespace zeppit
