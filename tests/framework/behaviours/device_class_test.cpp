/*
 * Exercises old-device detection and the hidden corner hold that restarts the game. The first part
 * spawns single components and steps time by hand, with the shared IsOldDevice value carrying the
 * result between detector and consumer. The last part plays the whole game through scripted input,
 * because a restart shows itself in the scenes that get loaded.
 */
#include "framework/behaviours/device_class.h"
#include "framework/behaviours/small_behaviours.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/utilities/s_util.h"
#include "framework/values/global_values.h"
#include "platform/scene/scenes.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using DeviceClass = RuntimeTest;

TEST_F(DeviceClass, NoDeviceIsOldAndTheFlagWaitsForTheStartUp) {
  const Ref<GlobalBool> old = LoadResource<GlobalBool>("values/IsOldDevice");
  // Set to true first, so that a false below can come only from the detector.
  old->value = true;
  const Ref<SceneObject> detector =
      Spawn("{name: Detector, components: [OldDeviceDetection: {isOldDevice: values/IsOldDevice}]}");
  // Cleared during the spawn itself, before a frame has run.
  EXPECT_FALSE(old->value);
  ABTestHandlerInterface::isInit = false;
  old->value = true;
  RunFrames(10);
  EXPECT_TRUE(old->value);  // still waiting for the flags
  ABTestHandlerInterface::isInit = true;
  RunFrames(2);
  EXPECT_FALSE(old->value);
  EXPECT_TRUE(detector);
  // Each scene load puts the flag back, until the detector is switched off.
  old->value = true;
  Scenes::loaded().Raise(2);
  EXPECT_FALSE(old->value);
  detector->GetComponent<OldDeviceDetection>()->setEnabled(false);
  // Switching it back on does not renew its hold on scene loads, so the next load leaves the flag
  // alone.
  detector->GetComponent<OldDeviceDetection>()->setEnabled(true);
  old->value = true;
  Scenes::loaded().Raise(2);
  EXPECT_TRUE(old->value);

  // With no flag to write to, the detector's object is gone within a few frames.
  const Ref<SceneObject> unwired = Spawn("{name: Unwired, components: [OldDeviceDetection: {}]}");
  RunFrames(8);
  EXPECT_FALSE(unwired);
}

TEST_F(DeviceClass, OnAnOldDeviceListedComponentsAreSwitchedOff) {
  const Ref<GlobalBool> old = LoadResource<GlobalBool>("values/IsOldDevice");
  for (const bool isOld : {false, true}) {
    // The value is set before the spawn because the result is read straight after it, with no
    // frame between.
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
  // The extra second would carry a count that went on after release past five seconds, 4.9 + 1 =
  // 5.9.
  RunSeconds(1);
  EXPECT_FALSE(SUtil::enableAspectRatioUtility);
  EXPECT_TRUE(object);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

class AspectRatioTool : public Playtest {
 protected:
  AspectRatioTool() : Playtest("device_tools") {}
};

TEST_F(AspectRatioTool, AFiveSecondHoldOfTheCornerStartsTheGameOverFromItsFirstScene) {
  Do("until phase waiting 20");
  std::vector<int> scenes;
  // Subscribed once the level is waiting, so the loads of the first start-up are not in the list.
  Scenes::loaded().Subscribe(nullptr, [&](int scene) { scenes.push_back(scene); });
  // Let go too soon, the corner does nothing, and the level under it does not start.
  Do("hold 0.97 0.98 4.9\nwait 1");
  EXPECT_FALSE(SUtil::enableAspectRatioUtility);
  EXPECT_TRUE(scenes.empty());
  EXPECT_EQ(Field("phase"), "waiting");
  Do("hold 0.97 0.98 5.2\nuntil phase waiting 20");
  EXPECT_TRUE(SUtil::enableAspectRatioUtility);
  ASSERT_FALSE(scenes.empty());
  // Further scenes may follow, so just the first load is compared.
  EXPECT_EQ(scenes.front(), 0);
  // The restarted game must also be playable through to a win.
  Do("click Play\nwin");
}

}  // namespace
}  // namespace zeppit
