/*
 * Holds an on or off state, shows it through two marks and keeps toggles of one group from being
 * on together. Taps and both setters end in Change, which passes its notify flag on to the others
 * that it switches off. A toggle enters its group's list when it is enabled or given the group.
 */
#include "platform/canvas/toggle.h"

namespace platform {

REGISTER_TYPE(Toggle);
REGISTER_TYPE(ToggleGroup);

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>().Field("isOn", &Toggle::isOn_).Field("group", &Toggle::group_);
  type.Field("onMark", &Toggle::onMark).Field("offMark", &Toggle::offMark);
  type.Field("onValueChanged", &Toggle::onValueChanged).Operation("setIsOn", &Toggle::setIsOn);
}

void Toggle::WhenEnabled() {
  JoinGroup();
  ShowState();
}

void Toggle::setIsOn(bool on) { Change(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Change(on, false); }

void Toggle::setGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) std::erase(group_->toggles_, this);
  group_ = group;
  JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // In a group that forbids switching off, tapping the one that is on does nothing; only tapping
  // another moves the choice.
  const bool mustStayOn = isOn_ && group_ && !group_->allowSwitchOff;
  if (IsInteractable() && !mustStayOn) setIsOn(!isOn_);
}

void Toggle::Change(bool on, bool notify) {
  if (on == isOn_) return;
  // Set before the others are switched off, whose events therefore see the new state. They come
  // before this toggle's own event.
  isOn_ = on;
  if (on) SwitchOthersOff(notify);
  ShowState();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::JoinGroup() {
  if (!group_) return;
  // Removes itself first, so that enabling it again does not list it twice, and drops members that
  // are gone.
  std::erase_if(group_->toggles_, [this](const Ref<Toggle>& member) { return !member || member == this; });
  group_->toggles_.push_back(this);
  if (isOn_) SwitchOthersOff(true);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!group_) return;
  // Loops over a copy, since a listener may join or leave the group meanwhile.
  for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
    if (other && other != this) other->Change(false, notify);
  }
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn_);
  if (offMark) offMark->SetActive(!isOn_);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Ref<Toggle> ToggleGroup::current() const {
  const auto on = std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); });
  return on == toggles_.end() ? nullptr : *on;
}

}  // namespace platform
