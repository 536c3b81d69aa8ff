#pragma once

#include <memory>
#include <string>

#include "framework/values/persisted_values.h"
#include "platform/audio/audio.h"
#include "ui/progression/grid_top_left_element.h"

namespace zeppit {

/// A sounds switch that shows and keeps its own state.
class ButtonSounds : public GridTopLeftElement {
 public:
  static void Describe(Type<ButtonSounds>& type);

  void OnClicked();
  bool isOn = false;

 private:
  Routine BeforeFirstFrame() override;
  void Refresh();

  Ref<SceneObject> buttonIsOn;
  Ref<SceneObject> buttonIsOff;
};

/// The vibration switch, which the haptics follow. A device that cannot vibrate has none.
class ButtonVibrate : public GridTopLeftElement {
 public:
  static void Describe(Type<ButtonVibrate>& type);

  void OnClicked();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void Refresh();

  Ref<SceneObject> phone;
  Ref<SceneObject> vibrateLeft;
  Ref<SceneObject> vibrateRight;
  Ref<GlobalPlayerPrefsBool> vibrationEnabled;
  Ref<SceneObject> parent;
};

/// Opens the studio's social page.
class ButtonInstagram : public GridTopLeftElement {
 public:
  static void Describe(Type<ButtonInstagram>& type);

  void OnClicked();

 private:
  /// Set for each build.
  std::string address;
};

/// The music, as authored.
struct BgmTrack {
  static void Describe(Type<BgmTrack>& type);

  std::string name;
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  Ref<AudioSource> source;
  bool loop = true;
};

/// Plays the background music from the start, whatever the sound switches say.
class GameBgmManager : public Component {
 public:
  static void Describe(Type<GameBgmManager>& type);

  BgmTrack track;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
