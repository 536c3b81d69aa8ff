/*
 * Registers the shared value classes, turns held values into text, and supplies the writes that do
 * more than assign. Components meet at an asset: one writes its value and another reads it from
 * the same object. The two components at the end write shared values as they are created, so a
 * reader sees the result only after that.
 */
#include "framework/values/global_values.h"

#include "platform/animation/animation_clip.h"
#include "platform/math/text.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace zeppit {

REGISTER_TYPE(GlobalBool);
REGISTER_TYPE(GlobalBoolForABTests);
REGISTER_TYPE(GlobalString);
REGISTER_TYPE(DORefGameObjectInGlobalGameOject);
REGISTER_TYPE(EditorGlobalboolToFalseOnMobile);

#define ZEPPIT_REGISTER(Class, Value) REGISTER_TYPE(Class);
// One table in the header both declares and registers these classes, so a new row needs no other
// line here.
ZEPPIT_GLOBAL_VALUES(ZEPPIT_REGISTER)

std::string ValueText(bool value) { return value ? "True" : "False"; }
std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(float value) { return FloatText(value); }
std::string ValueText(const std::string& value) { return value; }
std::string ValueText(Vector3 value) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z); }
std::string ValueText(Ref<SceneObject> value) { return value ? value->name() : "null"; }

std::string ValueText(Color value) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
}

void GlobalBool::Describe(Type<GlobalBool>& type) {
  type.Base<IGlobalValue<bool>>();
  type.Field("useList", &GlobalBool::useList).Field("list", &GlobalBool::list);
}

void GlobalBool::Set(const bool& t) {
  value = t;
  if (!useList) return;
  // Writes each value directly instead of calling Set, so flags that list each other cannot
  // recurse: if A lists B and B lists A, setting A writes both and ends.
  for (const Ref<GlobalBool>& linked : list) linked->value = t;
}

GlobalString::GlobalString(const std::string& text) {
  Log::Warning("tu n es pas censé creer par code un scriiptable object en mémoire");
  value = text;
}

void DORefGameObjectInGlobalGameOject::Describe(Type<DORefGameObjectInGlobalGameOject>& type) {
  type.Field("gameObjectToRegInGlobalGameObject", &DORefGameObjectInGlobalGameOject::gameObjectToRegInGlobalGameObject)
      .Field("globalGO", &DORefGameObjectInGlobalGameOject::globalGO);
}

void DORefGameObjectInGlobalGameOject::WhenCreated() { globalGO->value = gameObjectToRegInGlobalGameObject; }

void EditorGlobalboolToFalseOnMobile::WhenCreated() {
  // Going through Set also clears the flags listed by any flag that uses its list.
  for (const Ref<GlobalBool>& flag : LoadResources<GlobalBool>("EDITOR GLOBAL BOOL")) flag->Set(false);
}

}  // namespace zeppit
