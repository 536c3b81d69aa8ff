#include "framework/behaviours/device_class.h"
#include "framework/behaviours/small_behaviours.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/utilities/s_util.h"
#include "framework/values/global_values.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using DeviceClass = RuntimeTest;

TEST_F(DeviceClass, NoDeviceIsOldAndTheFlagWaitsForTheStartUp) {
  const Ref<GlobalBool> old = LoadResource<GlobalBool>("values/IsOldDevice");
  old->value = true;
  const Ref<SceneObject> detector =
      Spawn("{name: Detector, components: [OldDeviceDetection: {isOldDevice: values/IsOldDevice}]}");
  EXPECT_FALSE(old->value);
  ABTestHandlerInterface::isInit = false;
  old->value = true;
  RunFrames(10);
  EXPECT_TRUE(old->value);  // still waiting for the flags
  ABTestHandlerInterface::isInit = true;
  RunFrames(2);
  EXPECT_FALSE(old->value);
  EXPECT_TRUE(detector);

  const Ref<SceneObject> unwired = Spawn("{name: Unwired, components: [OldDeviceDetection: {}]}");
  RunFrames(8);
  EXPECT_FALSE(unwired);
}

TEST_F(DeviceClass, OnAnOldDeviceListedComponentsAreSwitchedOff) {
  const Ref<GlobalBool> old = LoadResource<GlobalBool>("values/IsOldDevice");
  for (const bool isOld : {false, true}) {
    old->value = isOld;
    const Ref<SceneObject> object = Spawn(R"(
name: Heavy
components:
  - Rotate: {}
  - DisableScriptIfOldDevice: {isOldDevice: values/IsOldDevice, scripts: [".#Rotate"]})");
    EXPECT_EQ(object->GetComponent<Rotate>()->enabled(), !isOld) << isOld;
  }
}

TEST_F(DeviceClass, AHoldShorterThanFiveSecondsRestartsNothing) {
  const Ref<SceneObject> object = Spawn("{name: Corner, components: [AspectRatioUtilityTrigger: {}]}");
  const Ref<AspectRatioUtilityTrigger> trigger = object->GetComponent<AspectRatioUtilityTrigger>();
  trigger->OnSelectStart();
  RunSeconds(4.9);
  trigger->OnSelectionEnd();
  RunSeconds(1);
  EXPECT_FALSE(SUtil::enableAspectRatioUtility);
  EXPECT_TRUE(object);
}

}  // namespace
}  // namespace zeppit
