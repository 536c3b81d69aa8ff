// Sound. All of it is heard from the centre, wherever its source stands.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime.h"

namespace platform {

/// An Ogg Vorbis file of the content: "sounds/music" names content/sounds/music.ogg. It is decoded when first heard.
class AudioClip : public Asset {
 public:
  AudioClip() = default;
  explicit AudioClip(std::filesystem::path file) : file_(std::move(file)) {}

  /// Seconds at pitch 1; 0 for a file that cannot be read.
  float length() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::optional<float> length_;
};

/// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// 0 to 1. Like the pitch it lasts, and it also changes what is already sounding.
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// 2 is an octave up. Any value is kept; the mixer plays it within `Audio::kLowestPitch` and `kHighestPitch`.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop);

  /// Plays `clip` from its start.
  void Play();
  /// Plays a clip once, over whatever is sounding. Null is ignored.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  /// Ends its clip and its one-shots.
  void Stop();
  /// Whether what `Play` began has yet to end. It follows the game's clock, so it is the same without a sound card.
  bool isPlaying() const;

  std::shared_ptr<AudioClip> clip;
  bool playOnEnable = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void CatchUp();
  void Retune();

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  std::shared_ptr<AudioClip> playing_;
  /// Seconds of `playing_` that had been played at `playedAt_`.
  double played_ = 0.0;
  double playedAt_ = 0.0;
};

/// Sets the loudness of everything while it is enabled. Without one, sound plays at full volume.
class AudioListener : public Component {
 public:
  static void Describe(Type<AudioListener>& type);

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  float volume = 1.0f;
};

/// The game is silent, and decodes nothing, until an output is opened.
namespace Audio {

inline constexpr float kLowestPitch = 0.25f;
inline constexpr float kHighestPitch = 8.0f;
inline constexpr int kSampleRate = 44100;

/// Opens the sound card; false, with a line in the log, when there is none.
bool OpenDevice();
/// Mixes into memory instead, for `Render`.
bool OpenLoopback();
void Close();
/// The next seconds of the loopback mix, in mono.
std::vector<float> Render(double seconds);

/// Holds every sound where it is.
bool paused();
void setPaused(bool paused);

/// Raised for each clip that a source starts, whether or not there is an output.
Signal<Ref<AudioSource>, Ref<AudioClip>>& started();

}  // namespace Audio

}  // namespace platform
