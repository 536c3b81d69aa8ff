#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"

namespace platform {
class Label;
class Toggle;
}  // namespace platform

namespace zeppit {

/// One row of the forced flags: an A/B flag that a tester switches on or off, remembered for the next start.
class ButtonSOCreativeTestApp : public LHBehaviour {
 public:
  static void Describe(Type<ButtonSOCreativeTestApp>& type);

  /// The stored choice of a flag, which the next start applies where the tools switch is on.
  static std::string KeyOf(const GlobalBool& flag) { return "ButtonSOCreativeTestApp_" + flag.name(); }

  void Init(const Ref<GlobalBool>& flag);
  void OnClicked();
  void DOUpdate();

  Ref<GlobalBool> globalBool;
  Ref<Toggle> toggle;
  Ref<Label> text;
};

/// The panel of forced flags: a row for each running and validated A/B flag.
class ButtonSOCreativeTestAppManager : public LHBehaviour {
 public:
  static void Describe(Type<ButtonSOCreativeTestAppManager>& type);

  void OnClicked();
  bool isOpen() const { return isOpen_; }

  Ref<ButtonSOCreativeTestApp> buttonSoPrefab;
  Ref<Transform> container;
  /// Shown in the panel while no flag runs.
  Ref<SceneObject> emptyHint;
  std::vector<Ref<GlobalBool>> flags;

 private:
  void WhenCreated() override;

  bool isOpen_ = false;
};

}  // namespace zeppit
