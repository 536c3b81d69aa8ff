/*
 * Checks the boolean assets that other code shares by loading them under one name, and the keeping
 * of objects across scenes.
 */
#include "framework/values/global_values.h"
#include "platform/scene/scene_object.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class KitValues : public RuntimeTest {
 protected:
  KitValues() : RuntimeTest("framework_kit") {}
};

TEST_F(KitValues, AnABAnswerSetsEveryFlagItStandsForAndAPlainReadLeavesThem) {
  const auto answer = LoadResource<GlobalBoolForABTests>("kit/NewLevels");
  const auto onMap = LoadResource<GlobalBool>("kit/NewLevelsOnMap");
  const auto inPlay = LoadResource<GlobalBool>("kit/NewLevelsInPlay");
  ASSERT_TRUE(answer->UseList());
  // The last value has to be true: the check after the loop switches a linked flag off and expects
  // the answer to have stayed true.
  for (const bool value : {true, false, true}) {
    answer->Set(value);
    EXPECT_EQ(answer->Get(), value);
    EXPECT_EQ(onMap->value, value);
    EXPECT_EQ(inPlay->value, value);
  }
  // A linked flag changed on its own does not reach back.
  onMap->Set(false);
  EXPECT_TRUE(answer->value);
}

TEST_F(KitValues, AnObjectMarkedToSurviveIsKeptAliveAcrossScenes) {
  const Ref<SceneObject> survivor = Spawn("template: kit/Survivor");
  const Ref<SceneObject> plain = Spawn("{}");
  // The plain object shows that surviving comes from the template and is not the normal case.
  EXPECT_TRUE(IsKeptAlive(survivor.get()));
  EXPECT_FALSE(IsKeptAlive(plain.get()));
}

}  // namespace
}  // namespace zeppit
