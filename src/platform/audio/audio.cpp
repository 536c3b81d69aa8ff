/*
 * Sources keep their own account of what they play and how far it has got, and pass each change on
 * to the mixer if one is open. The account runs on SoundTime(), so a clip ends on time and the
 * start signal is raised with or without an output. Volume and pause are held beside the mixer,
 * and Open() hands them to each new one. A setter that affects progress first calls CatchUp(),
 * which settles the time played under the old values, and then Retune().
 */
#include "platform/audio/audio.h"

#include "platform/audio/internal/mixer.h"
#include "platform/audio/internal/ogg_file.h"

namespace platform {

namespace {

struct Output {
  std::unique_ptr<audio::Mixer> mixer;
  float volume = 1.0f;
  // Set while paused, and SoundTime() then stands still at it. After a pause from 10 to 14,
  // `pausedSeconds` is 4, so at 15 the sound time is 11.
  std::optional<double> pausedAt;
  double pausedSeconds = 0.0;
};

Output& output() {
  // Never destroyed, because sources may outlive any static.
  static Output& shared = *new Output;
  return shared;
}

/// Unscaled time, less the pauses.
double SoundTime() { return output().pausedAt.value_or(Time::unscaled()) - output().pausedSeconds; }

float MixerPitch(float pitch) { return Clamp(pitch, Audio::kLowestPitch, Audio::kHighestPitch); }

audio::Tuning TuningOf(const AudioSource& source) {
  return {source.volume(), MixerPitch(source.pitch()), source.loop()};
}

void SetOutputVolume(float volume) {
  output().volume = volume;
  if (output().mixer) output().mixer->setVolume(volume);
}

bool Open(std::unique_ptr<audio::Mixer> (*open)()) {
  // The old mixer must go first: its destructor clears the current OpenAL context, which would
  // otherwise be the new mixer's.
  Audio::Close();
  output().mixer = open();
  if (!output().mixer) {
    Log::Info("There is no sound output, so the game is silent");
    return false;
  }
  output().mixer->setVolume(output().volume);
  output().mixer->setPaused(Audio::paused());
  return true;
}

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  const auto file = Content::Find(path + ".ogg");
  return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

}  // namespace

REGISTER_ASSET_LOADER(AudioClip, LoadClip);
REGISTER_TYPE(AudioSource);
REGISTER_TYPE(AudioListener);

float AudioClip::length() const {
  // Kept after the first reading, so the file is opened once for this; an unreadable one gives 0,
  // and its clip counts as ended at once unless it loops.
  if (!length_) length_ = audio::OggFile(file_).seconds();
  return *length_;
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.WakesFirst()
      .Field("clip", &AudioSource::clip)
      .Property("volume", &AudioSource::volume, &AudioSource::setVolume)
      .Property("pitch", &AudioSource::pitch, &AudioSource::setPitch)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::setVolume(float volume) {
  // NaN fails the comparison and becomes 0.
  volume_ = volume > 0.0f ? Clamp01(volume) : 0.0f;
  Retune();
}

void AudioSource::setPitch(float pitch) {
  CatchUp();
  pitch_ = std::isnan(pitch) ? 1.0f : pitch;
  Retune();
}

void AudioSource::setLoop(bool loop) {
  // Wraps the progress while `loop_` still has its old value: a 10-second clip looped for 23
  // seconds stands at 3, so once the loop is turned off it ends 7 seconds later at pitch 1.
  CatchUp();
  loop_ = loop;
  Retune();
}

void AudioSource::Play() {
  if (!clip || !activeAndEnabled()) return;
  playing_ = clip;
  played_ = 0.0;
  playedAt_ = SoundTime();
  if (audio::Mixer* mixer = output().mixer.get()) {
    mixer->Stop(id(), /*oneShotsToo=*/false);
    mixer->Start(id(), *clip, TuningOf(*this), std::nullopt);
  }
  Audio::started().Raise(this, clip);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !activeAndEnabled()) return;
  if (output().mixer) output().mixer->Start(id(), *oneShot, TuningOf(*this), volumeScale);
  Audio::started().Raise(this, oneShot);
}

void AudioSource::Stop() {
  playing_ = nullptr;
  if (output().mixer) output().mixer->Stop(id(), /*oneShotsToo=*/true);
}

bool AudioSource::isPlaying() const {
  return playing_ && (loop_ || played_ + (SoundTime() - playedAt_) * MixerPitch(pitch_) < playing_->length());
}

void AudioSource::WhenEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::WhenDisabled() { Stop(); }

void AudioSource::CatchUp() {
  // Forgets a clip that has ended, or turning the loop on or lowering the pitch could make
  // isPlaying() true again.
  if (!isPlaying()) {
    playing_ = nullptr;
    return;
  }
  played_ += (SoundTime() - playedAt_) * MixerPitch(pitch_);
  playedAt_ = SoundTime();
  if (loop_ && playing_->length() > 0.0f) played_ = std::fmod(played_, playing_->length());
}

void AudioSource::Retune() {
  if (output().mixer) output().mixer->Retune(id(), TuningOf(*this));
}

void AudioListener::Describe(Type<AudioListener>& type) { type.Field("volume", &AudioListener::volume); }
void AudioListener::WhenEnabled() { SetOutputVolume(Clamp01(volume)); }
void AudioListener::WhenDisabled() { SetOutputVolume(1.0f); }

namespace Audio {

bool OpenDevice() { return Open(&audio::Mixer::OpenDevice); }
bool OpenLoopback() { return Open(&audio::Mixer::OpenLoopback); }
void Close() { output().mixer.reset(); }

std::vector<float> Render(double seconds) {
  const int frames = std::max(RoundToInt(seconds * kSampleRate), 0);
  return output().mixer ? output().mixer->Render(frames) : std::vector<float>(frames);
}

bool paused() { return output().pausedAt.has_value(); }

void setPaused(bool pause) {
  // Without this check a second pause would move `pausedAt`, and an unmatched resume would read an
  // empty optional.
  if (pause == paused()) return;
  if (pause) {
    output().pausedAt = Time::unscaled();
  } else {
    output().pausedSeconds += Time::unscaled() - *std::exchange(output().pausedAt, std::nullopt);
  }
  if (output().mixer) output().mixer->setPaused(pause);
}

Signal<Ref<AudioSource>, Ref<AudioClip>>& started() {
  static auto& signal = *new Signal<Ref<AudioSource>, Ref<AudioClip>>;
  return signal;
}

}  // namespace Audio

}  // namespace platform
