// Shared values: assets that hold one value for the run, which components read and write without knowing each other.
// content/assets/values.yaml holds them, and persisted_values.h has those that outlive the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/records.h"
#include "platform/math/keyframes.h"
#include "platform/runtime.h"

namespace platform {
struct AnimationClip;
class Material;
class RenderTexture;
class Texture;
}  // namespace platform

namespace zeppit {

class IGlobalValueSO : public Asset {};

/// "True", "12", "(1.00, 0.00, 0.00)", "RGBA(1.000, 0.000, 0.000, 1.000)", or an object's name.
std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(float value);
std::string ValueText(const std::string& value);
std::string ValueText(Vector3 value);
std::string ValueText(Color value);
std::string ValueText(Ref<SceneObject> value);

/// A shared value that offers no way to change it.
template <class T>
class IGlobalValue_ReadOnly : public IGlobalValueSO {
 public:
  static void Describe(Type<IGlobalValue_ReadOnly>& type) {
    type.Field("value", &IGlobalValue_ReadOnly::value).Field("textInfo", &IGlobalValue_ReadOnly::textInfo);
  }

  std::string ToString() const { return ValueText(value); }

  T value{};
  /// A note for whoever reads the content.
  std::string textInfo;
};

template <class T>
class IGlobalValue : public IGlobalValue_ReadOnly<T> {
 public:
  static void Describe(Type<IGlobalValue>& type) {
    type.template Base<IGlobalValue_ReadOnly<T>>();
    type.Operation("Set", &IGlobalValue::Set);
  }

  /// The value itself, so a change to a list is seen by every holder.
  T& Get() { return this->value; }
  const T& Get() const { return this->value; }
  virtual void Set(const T& t) { this->value = t; }
};

class GlobalBool : public IGlobalValue<bool> {
 public:
  static void Describe(Type<GlobalBool>& type);

  /// With `useList`, also writes the listed flags, though not the lists of those.
  void Set(const bool& t) override;
  bool UseList() const { return useList; }

  bool useList = false;
  std::vector<Ref<GlobalBool>> list;
};

class GlobalBoolForABTests : public GlobalBool {};

/// True when the flag is assigned and on.
inline bool IsOn(const GlobalBool* flag) { return flag && flag->value; }

class GlobalString : public IGlobalValue<std::string> {
 public:
  GlobalString() = default;
  /// Warns, since a shared value that no content names is shared with no one.
  explicit GlobalString(const std::string& text);

  operator const std::string&() const { return value; }
};

// clang-format off
/// Each row: a class of shared value, and what it holds.
#define ZEPPIT_GLOBAL_VALUES(ROW)                                              \
  ROW(GlobalInt,                  int)                                         \
  ROW(GlobalFloat,                float)                                       \
  ROW(GlobalColor,                Color)                                       \
  ROW(GlobalVector3,              Vector3)                                     \
  ROW(GlobalGameObject,           Ref<SceneObject>)                            \
  ROW(GlobalRenderTexture,        std::shared_ptr<RenderTexture>)              \
  ROW(GlobalAnimationCurved,      Curve)                                       \
  ROW(GlobalTransformPosRotScale, LHLocalPositions)                            \
  ROW(GlobalListInt,              std::vector<int>)                            \
  ROW(GlobalListFloat,            std::vector<float>)                          \
  ROW(GlobalListColor,            std::vector<Color>)                          \
  ROW(GlobalListString,           std::vector<std::string>)                    \
  ROW(GlobalListVector3,          std::vector<Vector3>)                        \
  ROW(GlobalListGameObject,       std::vector<Ref<SceneObject>>)               \
  ROW(GlobalListMaterial,         std::vector<std::shared_ptr<Material>>)      \
  ROW(GlobalListTexture,          std::vector<std::shared_ptr<Texture>>)       \
  ROW(GlobalListAnimationClip,    std::vector<std::shared_ptr<AnimationClip>>) \
  ROW(GlobalListGlobalbool,       std::vector<Ref<GlobalBool>>)
// clang-format on

#define ZEPPIT_DECLARE(Class, Value) \
  class Class : public IGlobalValue<Value> {};
ZEPPIT_GLOBAL_VALUES(ZEPPIT_DECLARE)
#undef ZEPPIT_DECLARE

/// Puts an object of its scene into a shared value, where other scenes and templates can reach it.
class DORefGameObjectInGlobalGameOject : public Component {
 public:
  static void Describe(Type<DORefGameObjectInGlobalGameOject>& type);

 private:
  void WhenCreated() override;

  Ref<SceneObject> gameObjectToRegInGlobalGameObject;
  Ref<GlobalGameObject> globalGO;
};

/// Switches off every flag under "EDITOR GLOBAL BOOL", so that what was switched on for a trial never reaches a player.
class EditorGlobalboolToFalseOnMobile : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace zeppit
