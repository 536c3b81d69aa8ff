#pragma once

#include <vector>

#include "platform/canvas/control.h"

namespace platform {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool isOn() const { return isOn_; }
  /// Raises `onValueChanged` on a real change.
  void setIsOn(bool on);
  /// Raises nothing, on it or on the rest of its group.
  void SetIsOnWithoutNotify(bool on);
  Ref<ToggleGroup> group() const { return group_; }
  /// Joining a group while on switches the others off.
  void setGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

  /// Active only while it is on, and only while it is off.
  Ref<SceneObject> onMark;
  Ref<SceneObject> offMark;
  Response<bool> onValueChanged;

 private:
  void WhenEnabled() override;
  void Change(bool on, bool notify);
  void JoinGroup();
  void SwitchOthersOff(bool notify);
  void ShowState();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

/// At most one of its toggles is on, inactive ones included.
class ToggleGroup : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  /// The one that is on; empty when none is.
  Ref<Toggle> current() const;

  /// Whether a tap may switch off the one that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
