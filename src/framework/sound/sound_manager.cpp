/*
 * Plays effects from sources that are loaded at start-up, one a frame, and then looked up by key.
 * The player's choice is kept in preferences and mirrored in the static isActivate, which
 * BeforeFirstFrame fills and OnClicked flips. Plays go through Audible, which yields null unless
 * the sound may be heard now. StopFX asks Loaded instead, so an effect can still be stopped while
 * sound is off or an ad is showing.
 */
#include "framework/sound/sound_manager.h"

#include <cctype>

#include "framework/flags/ab_test_handler_so.h"
#include "platform/audio/audio.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr std::string_view kChoiceKey = "ButtonSound";
constexpr std::string_view kFirstLaunchKey = "first_time_abtest_sound_on";

bool StoredChoice() { return Preferences::GetInt(kChoiceKey) == 1; }

void StoreChoice(bool on) {
  Preferences::SetInt(kChoiceKey, on ? 1 : 0);
  Preferences::Save();
}

void Soften(AudioSource* source) {
  // Scales the current volume, so it must run once per source: 0.8 becomes 0.6, and a second call
  // would make it 0.45.
  if (source) source->setVolume(source->volume() * SoundManager::soundVolumeRatio);
}

}  // namespace

REGISTER_TYPE(LHAudioSource);
REGISTER_TYPE(SoundManagerDicoSoundSO);
REGISTER_TYPE(SoundManager);

void LHAudioSource::Describe(Type<LHAudioSource>& type) {
  type.Base<TemplateBehaviour>().Field("audioSource", &LHAudioSource::audioSource);
  type.Operation("Play", &LHAudioSource::Play);
}

void LHAudioSource::WhenCreated() { Soften(audioSource); }

void LHAudioSource::Play() { audioSource->PlayOneShot(audioSource->clip); }

void SoundManagerDicoSoundSO::Describe(Type<SoundManagerDicoSoundSO>& type) {
  type.Field("dicSound", &SoundManagerDicoSoundSO::dicSound);
}

std::string SoundManagerDicoSoundSO::ConvertToValidIdentifier(std::string_view name) {
  // A first character that is not a letter puts an underscore in front and is then handled by the
  // loop as well, so "2-hit" gives "_2_hit". An empty name gives an empty key. The cast to
  // unsigned char is needed because isalpha is undefined for negative values.
  std::string key = name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) ? "" : "_";
  bool afterSpace = false;
  for (const unsigned char letter : name) {
    if (std::isalnum(letter)) {
      key += static_cast<char>(afterSpace ? std::toupper(letter) : letter);
    } else if (!std::isspace(letter)) {
      key += '_';
    }
    afterSpace = std::isspace(letter);
  }
  return key;
}

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("backroundSoundLoop", &SoundManager::backroundSoundLoop)
      .Field("_soundManagerDicoSoundSO", &SoundManager::_soundManagerDicoSoundSO);
  type.Operation("OnClicked", &SoundManager::OnClicked);
}

void SoundManager::WhenCreated() {
  Soften(backroundSoundLoop);
  KeepAlive(this);
  instance = this;
}

Routine SoundManager::BeforeFirstFrame() {
  // The key marks that the default has been written. Later launches skip this block, so they keep
  // what the player chose.
  if (!Preferences::HasKey(kFirstLaunchKey)) {
    Preferences::SetFloat(kFirstLaunchKey, 1.0f);
    StoreChoice(!Flags::SOUND_OFF_DEFAULT());
  }
  isActivate = StoredChoice();
  FollowChoiceWithLoop();
  co_await LoadSources();
  co_await Milliseconds(200);
  // Set last, since Audible refuses every effect until then, including those already in the map.
  isInit = true;
}

Routine SoundManager::LoadSources() {
  for (const auto& [key, path] : dicSound()) {
    if (path.empty()) continue;
    const Ref<LHAudioSource> original = LoadResource<LHAudioSource>(path);
    if (!original || !original->audioSource) {
      Log::Error("The sound {} stays silent: there is no audio source template at \"{}\".", key, path);
      continue;
    }
    // Cleared on the template before it is copied, so that the copy does not sound as soon as it
    // is enabled.
    original->audioSource->playOnEnable = false;
    sounds[key] = Instantiate(original, kZero, kIdentity, transform());
    co_await NextFrame();
  }
}

void SoundManager::WhenDisabled() {
  // Both members are static and would outlive the component. The saved choice is left alone, so
  // the next manager reads it back.
  isActivate = false;
  instance = nullptr;
}

void SoundManager::FollowChoiceWithLoop() {
  if (backroundSoundLoop) backroundSoundLoop->object()->SetActive(isActivate);
}

void SoundManager::OnClicked() {
  // Flips the saved choice and not isActivate, which WhenDisabled clears without saving. This also
  // works with no manager alive; only the loop is then left out.
  isActivate = !StoredChoice();
  StoreChoice(isActivate);
  if (instance) instance->FollowChoiceWithLoop();
}

Ref<LHAudioSource> SoundManager::Loaded(std::string_view fxName) {
  if (!instance) return nullptr;
  const auto found = instance->sounds.find(fxName);
  return found == instance->sounds.end() ? nullptr : found->second;
}

Ref<LHAudioSource> SoundManager::Audible(std::string_view fxName) {
  return !isShowingAds && isActivate && instance && instance->isInit ? Loaded(fxName) : nullptr;
}

void SoundManager::PlayFX(std::string_view fxName, Vector3 position, float volume) {
  const Ref<LHAudioSource> sound = Audible(fxName);
  if (!sound) return;
  sound->setPosition(position);
  // Replaces the softened volume without applying soundVolumeRatio: 1.0 is set as 1.0, not 0.75.
  if (volume >= 0.0f) sound->audioSource->setVolume(volume);
  sound->Play();
}

void SoundManager::PlayFX(std::string_view fxName, float pitch) {
  const Ref<LHAudioSource> sound = Audible(fxName);
  if (!sound) return;
  sound->audioSource->setPitch(pitch);
  sound->Play();
}

void SoundManager::PlayFXPitch(std::string_view fxName, Vector3 position, float pitch) {
  if (const Ref<LHAudioSource> sound = Audible(fxName)) sound->setPosition(position);
  PlayFX(fxName, pitch);
}

void SoundManager::StopFX(std::string_view fxName) {
  if (const Ref<LHAudioSource> sound = Loaded(fxName)) sound->audioSource->Stop();
}

}  // namespace zeppit
