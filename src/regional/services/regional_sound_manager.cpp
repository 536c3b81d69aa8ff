/*
 * Plays sounds and music by path, with one audio source per path, created on first use as a child
 * object and kept in `soundDict`. Playing a path again reuses its source, and the volume switches
 * walk the same table, music and sounds apart. Every frame it also brings the number of audio
 * listeners to one.
 */
#include "regional/services/regional_sound_manager.h"

namespace zeppit::KZ {

REGISTER_TYPE_AS("KZ.SoundManager", SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("musicVolume", &SoundManager::musicVolume).Field("soundVolume", &SoundManager::soundVolume);
}

void SoundManager::EachFrame() {
  als.clear();
  for (const auto& listener : FindComponents<AudioListener>()) als.push_back(listener);
  if (als.empty()) {
    object()->AddComponent<AudioListener>();
    return;
  }
  for (size_t extra = 1; extra < als.size(); ++extra) Destroy(als[extra].get());
}

// `isMusic` counts on first use alone, where it picks the starting volume; a cached entry comes
// back unchanged.
SoundManager::SoundInfo& SoundManager::GetSound(const std::string& path, bool isMusic) {
  if (const auto cached = soundDict.find(path); cached != soundDict.end()) return cached->second;
  const Ref<SceneObject> child = SceneObject::Create(path, transform());
  const Ref<AudioSource> source = child->AddComponent<AudioSource>();
  // A missing file leaves the source without a clip, which plays nothing.
  source->clip = LoadAsset<AudioClip>("sounds/" + path);
  source->setVolume(isMusic ? musicVolume : soundVolume);
  source->setLoop(false);
  return soundDict[path] = SoundInfo{.path = path, .isMusic = isMusic, .source = source};
}

const SoundManager::SoundInfo* SoundManager::Find(const std::string& path) const {
  const auto cached = soundDict.find(path);
  return cached == soundDict.end() ? nullptr : &cached->second;
}

void SoundManager::Resume(AudioSource& source) {
  if (!source.isPlaying()) source.Play();
}

// Asking for the current track again leaves it running, since `Resume` does not touch a source
// that is playing.
void SoundManager::PlayBgm(const std::string& path) {
  if (currBgm != path) {
    if (const auto old = soundDict.find(currBgm); old != soundDict.end()) old->second.source->Stop();
  }
  currBgm = path;
  PlayMusic(path);
}

void SoundManager::PlayMusic(const std::string& path) {
  SoundInfo& music = GetSound(path, true);
  music.isMusic = true;
  music.source->setLoop(true);
  Resume(*music.source);
}

void SoundManager::StopMusic(const std::string& path) {
  if (const auto cached = soundDict.find(path); cached != soundDict.end()) cached->second.source->Stop();
}

// Switching off sets the volume to 0 and stops nothing, so a looping track goes on silently.
void SoundManager::SetMusic(bool isOn) {
  musicVolume = isOn ? 1.0f : 0.0f;
  for (auto& [path, sound] : soundDict) {
    if (sound.isMusic) sound.source->setVolume(musicVolume);
  }
}

void SoundManager::SetSound(bool isOn) {
  soundVolume = isOn ? 1.0f : 0.0f;
  for (auto& [path, sound] : soundDict) {
    if (!sound.isMusic) sound.source->setVolume(soundVolume);
  }
}

void SoundManager::PlaySound(const std::string& path) {
  SoundInfo& sound = GetSound(path, false);
  sound.source->setLoop(false);
  sound.source->Play();
}

void SoundManager::PlaySoundContinue(const std::string& path) {
  SoundInfo& sound = GetSound(path, false);
  sound.source->setLoop(false);
  Resume(*sound.source);
}

void SoundManager::PlaySoundLoop(const std::string& path) {
  SoundInfo& sound = GetSound(path, false);
  sound.source->setLoop(true);
  Resume(*sound.source);
}

// Keeps a loop alive while calls keep coming: each one cancels the pending stop and starts a new
// wait of 0.2 s. Calls at 0, 0.1 and 0.25 s end the sound at about 0.45 s.
void SoundManager::PlaySoundLoopStop(const std::string& path, float) {
  SoundInfo& sound = GetSound(path, false);
  sound.source->setLoop(true);
  Resume(*sound.source);
  sound.coDelayPause.Stop();
  sound.coDelayPause = StartRoutine(DelayPause(path));
}

// The path is taken by value because the routine outlives the call that started it.
Routine SoundManager::DelayPause(std::string path) {
  co_await RealSeconds(0.2f);
  SoundInfo& sound = soundDict.at(path);
  sound.source->Stop();
  sound.coDelayPause = {};
}

void SoundManager::StopSoundLoop(const std::string& path) {
  const auto cached = soundDict.find(path);
  if (cached == soundDict.end()) return;
  cached->second.source->Stop();
  // A stop left pending could cut off the same sound if it were started again within 0.2 s.
  cached->second.coDelayPause.Stop();
  cached->second.coDelayPause = {};
}

}  // namespace zeppit::KZ
