#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "regional/services/singleton_behaviour.h"

namespace zeppit::KZ {

/// The regional layer's player of music and sounds by path under "sounds/". It also keeps exactly one audio listener
/// in the loaded scenes.
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  /// One path's source, made on its first play and kept for the run.
  struct SoundInfo {
    std::string path;
    bool isMusic = false;
    Ref<AudioSource> source;
    /// The stop that waits for the calls of `PlaySoundLoopStop` to end.
    RoutineHandle coDelayPause;
  };

  static void Describe(Type<SoundManager>& type);

  /// Stops the music of another path, and plays this one on and on.
  void PlayBgm(const std::string& path);
  void StopBgm() { StopMusic(currBgm); }
  void PlayMusic(const std::string& path);
  void StopMusic(const std::string& path);
  /// Full or no volume, for every music source at once.
  void SetMusic(bool isOn);
  void SetSound(bool isOn);
  void PlaySound(const std::string& path);
  /// Goes on when it is playing.
  void PlaySoundContinue(const std::string& path);
  void PlaySoundLoop(const std::string& path);
  /// Loops while it is called at least every 0.2 s of real time, and stops 0.2 s after the last call.
  void PlaySoundLoopStop(const std::string& path, float seconds = 0.0f);
  void StopSoundLoop(const std::string& path);

  const SoundInfo* Find(const std::string& path) const;

  float musicVolume = 1.0f;
  float soundVolume = 1.0f;
  std::string currBgm;

 private:
  void EachFrame() override;
  SoundInfo& GetSound(const std::string& path, bool isMusic);
  static void Resume(AudioSource& source);
  Routine DelayPause(std::string path);

  std::map<std::string, SoundInfo> soundDict;
  std::vector<Ref<AudioListener>> als;
};

}  // namespace zeppit::KZ
