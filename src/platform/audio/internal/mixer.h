#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/audio.h"

namespace platform::audio {

/// What a source asks of all its voices.
struct Tuning {
  float volume;
  float pitch;
  bool loop;
};

/// An open output, with a fixed number of voices.
class Mixer {
 public:
  /// Null when there is no such output.
  static std::unique_ptr<Mixer> OpenDevice();
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer();

  /// A source's own clip has no `oneShotVolume`.
  void Start(ObjectId source, const AudioClip& clip, Tuning tuning, std::optional<float> oneShotVolume);
  void Retune(ObjectId source, Tuning tuning);
  void Stop(ObjectId source, bool oneShotsToo);
  void setPaused(bool paused);
  void setVolume(float volume);
  std::vector<float> Render(int frames);

 private:
  struct Voice {
    ALuint id = 0;
    ObjectId source;
    ALuint buffer = 0;
    std::optional<float> oneShotVolume;
    double startedAt = 0.0;
    /// It goes on when the pause ends.
    bool held = false;
  };

  static std::unique_ptr<Mixer> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback);
  Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback);
  double now() const;
  ALuint BufferOf(const AudioClip& clip);
  Voice* ChooseVoice(ALuint buffer, bool isOneShot);
  static bool IsBusy(const Voice& voice);
  static void Tune(const Voice& voice, Tuning tuning);

  ALCdevice* device_;
  ALCcontext* context_;
  bool isLoopback_;
  bool paused_ = false;
  /// Sound frames mixed into memory, which are the loopback's clock.
  std::int64_t rendered_ = 0;
  std::vector<Voice> voices_;
  std::map<std::filesystem::path, ALuint> buffers_;
};

}  // namespace platform::audio
