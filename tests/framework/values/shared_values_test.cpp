/*
 * Checks values that live in shared assets, plain ones in memory and persisted ones in the
 * preferences. Assets are loaded or created by name, changed through one handle, and then read
 * through another asset, a component's effect or the raw preference store.
 */
#include "framework/values/persisted_values.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class SharedValues : public RuntimeTest {
 protected:
  SharedValues() : RuntimeTest("framework_kit") {}
};

TEST_F(SharedValues, ABoolDragsItsOwnListAlongAndNoFurther) {
  Content::AddFile("assets/linked.yaml", R"(
A: {GlobalBool: {useList: true, list: [linked/B]}}
B: {GlobalBool: {useList: true, list: [linked/C]}}
C: GlobalBool)");
  LoadResource<GlobalBool>("linked/A")->Set(true);
  EXPECT_EQ(LoadResource<GlobalBool>("linked/B")->ToString(), "True");
  // Setting A writes B's value without running B's own list, so C keeps its default although B
  // links to it.
  EXPECT_EQ(LoadResource<GlobalBool>("linked/C")->ToString(), "False");
}

TEST_F(SharedValues, TrialFlagsAreSwitchedOffAndSceneObjectsPublished) {
  // The flag starts as true, so the false found later has to come from the spawned component.
  Content::AddFile("assets/resources/EDITOR GLOBAL BOOL.yaml", "Cheat: {GlobalBool: {value: true}}");
  const Ref<SceneObject> object = Spawn(R"(
components:
  - EditorGlobalboolToFalseOnMobile
  - DORefGameObjectInGlobalGameOject: {gameObjectToRegInGlobalGameObject: ., globalGO: values/UICamera})");
  EXPECT_FALSE(LoadResource<GlobalBool>("EDITOR GLOBAL BOOL/Cheat")->value);
  EXPECT_EQ(LoadResource<GlobalGameObject>("values/UICamera")->value, object);
}

TEST_F(SharedValues, PersistedOnesLiveUnderTheirPrefixAndName) {
  const auto sound = CreateAsset<GlobalPlayerPrefsBool>("SoundOn");
  // With nothing stored yet, a bool reads as true, while the float and the list below start as 0
  // and empty.
  EXPECT_TRUE(sound->value());
  sound->setValue(false);
  CreateAsset<GlobalPlayerPrefsInt>("N")->setValue(4);
  const auto sensitivity = LoadResource<GlobalPlayerPrefsFloat>("kit/Sensitivity");
  EXPECT_EQ(sensitivity->value(), 0.0f);
  sensitivity->setValue(0.5f);
  const auto scores = LoadResource<GlobalPlayerPrefsListInt>("kit/Scores");
  EXPECT_TRUE(scores->Value().empty());
  scores->setValue({1, 2});
  CreateAsset<GlobalPlayerPrefsListString>("S")->setValue({"ab", "c"});
  // The whole store is compared, so a stray key fails too. A key is the type's prefix, an
  // underscore and the asset's name, and a bool is stored as an int.
  EXPECT_EQ(Preferences::ToJson(), nlohmann::json::parse(R"({
    "int": {"GlobalPlayerPrefsBool_SoundOn": 0, "GlobalPlayerPrefsInt_N": 4},
    "float": {"GlobalPlayerPrefsFloat_Sensitivity": 0.5},
    "string": {"GlobalPlayerPrefsLIST<INT>_Scores": "AQEAAAACAAAA", "GlobalPlayerPrefsLIST<STRING>_S": "AwIB|abc"}})"));
  Preferences::SetInt("GlobalPlayerPrefsBool_SoundOn", 2);
  // Being non-zero is not enough to count as true.
  EXPECT_FALSE(sound->value());
}

}  // namespace
}  // namespace zeppit
