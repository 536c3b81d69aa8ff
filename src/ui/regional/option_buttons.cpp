/*
 * Three grid buttons, each with its own click handler, and a component that plays the music. The
 * sounds switch holds its state in isOn and writes it to PreferenceArrays at each click. The
 * vibration switch holds none of its own: it reads a persisted value and copies it to
 * HapticHelper::vibrationEnabled. Both switches redraw through Refresh after a change. The music's
 * source is built at creation, so that it is there to be played at the first frame.
 */
#include "ui/regional/option_buttons.h"

#include "framework/utilities/haptic_helper.h"
#include "framework/values/preference_arrays.h"
#include "platform/device/application.h"
#include "platform/device/device.h"

namespace zeppit {
namespace {

constexpr std::string_view kSoundsKey = "SoundsIsOn";

bool CanVibrate() { return Device::figures().supportsVibration; }

}  // namespace

REGISTER_TYPE(ButtonSounds);
REGISTER_TYPE(ButtonVibrate);
REGISTER_TYPE(ButtonInstagram);
REGISTER_TYPE(GameBgmManager);

void ButtonSounds::Describe(Type<ButtonSounds>& type) {
  type.Base<GridTopLeftElement>();
  type.Field("buttonIsOn", &ButtonSounds::buttonIsOn).Field("buttonIsOff", &ButtonSounds::buttonIsOff);
  type.Operation("OnClicked", &ButtonSounds::OnClicked);
}

Routine ButtonSounds::BeforeFirstFrame() {
  // A sounds setting never stored reads as off, like the one for vibration.
  isOn = PreferenceArrays::GetBool(kSoundsKey, false);
  Refresh();
  co_return;
}

void ButtonSounds::Refresh() {
  SetShown(buttonIsOn, isOn);
  SetShown(buttonIsOff, !isOn);
}

void ButtonSounds::OnClicked() {
  isOn = !isOn;
  PreferenceArrays::SetBool(kSoundsKey, isOn);
  Refresh();
}

void ButtonVibrate::Describe(Type<ButtonVibrate>& type) {
  type.Base<GridTopLeftElement>();
  type.Field("phone", &ButtonVibrate::phone)
      .Field("vibrateLeft", &ButtonVibrate::vibrateLeft)
      .Field("vibrateRight", &ButtonVibrate::vibrateRight)
      .Field("vibrationEnabled", &ButtonVibrate::vibrationEnabled)
      .Field("parent", &ButtonVibrate::parent);
  type.Operation("OnClicked", &ButtonVibrate::OnClicked);
}

void ButtonVibrate::WhenCreated() {
  // A setting never stored reads as off: the player turns vibration on.
  if (vibrationEnabled) vibrationEnabled->ChangeDefaultValue(false);
  // Only the parent goes here; BeforeFirstFrame removes the switch's own object, which covers a
  // button with no parent set.
  if (!CanVibrate() && parent) Destroy(parent);
  // The haptics take the stored setting at creation, without waiting for a click. With no value
  // assigned they are switched off.
  HapticHelper::vibrationEnabled = vibrationEnabled && vibrationEnabled->value();
}

Routine ButtonVibrate::BeforeFirstFrame() {
  Refresh();
  if (!CanVibrate()) Destroy(object());
  co_return;
}

void ButtonVibrate::Refresh() {
  const bool on = vibrationEnabled && vibrationEnabled->value();
  // The two side marks show only while vibration is on; the phone itself is left as it is.
  SetShown(vibrateLeft, on);
  SetShown(vibrateRight, on);
}

void ButtonVibrate::OnClicked() {
  if (!vibrationEnabled) return;
  // The new state is worked out once and handed to both the store and the haptics, so they cannot
  // disagree. A stored true gives on = false: the marks hide and the haptics stop.
  const bool on = !vibrationEnabled->value();
  vibrationEnabled->setValue(on);
  Refresh();
  HapticHelper::vibrationEnabled = on;
}

void ButtonInstagram::Describe(Type<ButtonInstagram>& type) {
  type.Base<GridTopLeftElement>();
  type.Field("address", &ButtonInstagram::address);
  type.Operation("OnClicked", &ButtonInstagram::OnClicked);
}

void ButtonInstagram::OnClicked() {
  if (!address.empty()) Application::OpenUrl(address);
}

void BgmTrack::Describe(Type<BgmTrack>& type) {
  type.Field("name", &BgmTrack::name)
      .Field("clip", &BgmTrack::clip)
      .Field("volume", &BgmTrack::volume)
      .Field("pitch", &BgmTrack::pitch)
      .Field("loop", &BgmTrack::loop);
}

void GameBgmManager::Describe(Type<GameBgmManager>& type) { type.Field("track", &GameBgmManager::track); }

void GameBgmManager::WhenCreated() {
  // The source is not a described field but is added here, and the authored clip, volume, pitch
  // and loop are set on it once.
  track.source = AddComponent<AudioSource>();
  track.source->clip = track.clip;
  track.source->setVolume(track.volume);
  track.source->setPitch(track.pitch);
  track.source->setLoop(track.loop);
}

Routine GameBgmManager::BeforeFirstFrame() {
  if (track.source) track.source->Play();
  co_return;
}

}  // namespace zeppit
