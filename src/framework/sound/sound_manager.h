#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/base/lh_behaviour.h"
#include "framework/base/so_singleton.h"
#include "framework/sound/sound_fx.h"

namespace platform {
class AudioSource;
}

namespace zeppit {

/// The template of one sound effect.
class LHAudioSource : public TemplateBehaviour {
 public:
  static void Describe(Type<LHAudioSource>& type);
  /// Plays over whatever it is already playing.
  void Play();

  Ref<AudioSource> audioSource;

 private:
  void WhenCreated() override;
};

/// Which template plays each sound key.
class SoundManagerDicoSoundSO : public SOSingleton<SoundManagerDicoSoundSO> {
 public:
  static void Describe(Type<SoundManagerDicoSoundSO>& type);
  /// The key for a clip's name: "3 small pops" gives "_3SmallPops".
  static std::string ConvertToValidIdentifier(std::string_view name);

  /// From key to resource path; a key with an empty path is silent.
  OrderedMap<std::string, std::string> dicSound;
};

/// Plays sound effects by key, and keeps the player's choice of sound on or off. A play that cannot be heard (sound
/// off, an ad showing, still loading, an unknown key) does nothing. A volume or a pitch stays with its key.
class SoundManager : public Component {
 public:
  static constexpr float soundVolumeRatio = 0.75f;

  static void Describe(Type<SoundManager>& type);

  /// A negative volume leaves the key's own.
  static void PlayFX(std::string_view fxName, Vector3 position = kZero, float volume = -1.0f);
  static void PlayFX(std::string_view fxName, float pitch);
  static void PlayFXPitch(std::string_view fxName, Vector3 position, float pitch);
  static void StopFX(std::string_view fxName);
  /// Switches sound on or off, and saves the choice.
  static void OnClicked();
  static bool InstanceEnabled() { return static_cast<bool>(instance); }
  const OrderedMap<std::string, std::string>& dicSound() const { return _soundManagerDicoSoundSO->dicSound; }

  static inline Ref<SoundManager> instance;
  /// Sound is on.
  static inline bool isActivate = false;
  /// Mutes the effects.
  static inline bool isShowingAds = false;
  /// True once the game scene has been loaded in this run.
  static inline bool Scene3Loaded = false;
  /// Every source is loaded.
  bool isInit = false;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void WhenDestroyed() override { WhenDisabled(); }
  Routine LoadSources();
  void FollowChoiceWithLoop();
  static Ref<LHAudioSource> Loaded(std::string_view fxName);
  static Ref<LHAudioSource> Audible(std::string_view fxName);

  Ref<AudioSource> backroundSoundLoop;
  Ref<SoundManagerDicoSoundSO> _soundManagerDicoSoundSO;
  std::map<std::string, Ref<LHAudioSource>, std::less<>> sounds;
};

}  // namespace zeppit
