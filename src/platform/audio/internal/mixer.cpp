/*
 * Plays clips on a fixed pool of OpenAL sources, the voices, each marked with the id of the audio
 * source that uses it. Start() decodes a clip on first use, chooses a voice, tunes it and plays
 * it, or holds it while the output is paused. Retune() and Stop() then find the voices by id.
 * Times come from now(), which in loopback advances only as Render() mixes, whatever the real
 * time.
 */
#include "platform/audio/internal/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/audio/internal/ogg_file.h"

namespace platform::audio {

namespace {

constexpr int kVoices = 32;
constexpr int kVoicesOfOneClip = 6;
// A one-shot that is asked for in every frame should tick, not buzz.
constexpr double kLeastRepeatSeconds = 0.045;

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), attributes, false);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,           ALC_FREQUENCY, Audio::kSampleRate,
                               ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,      0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<Mixer>(new Mixer(device, context, isLoopback));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device_(device), context_(context), isLoopback_(isLoopback), voices_(kVoices) {
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) alGenSources(1, &voice.id);
}

Mixer::~Mixer() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still uses.
  for (const Voice& voice : voices_) alDeleteSources(1, &voice.id);
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void Mixer::Start(ObjectId source, const AudioClip& clip, Tuning tuning, std::optional<float> oneShotVolume) {
  const ALuint buffer = BufferOf(clip);
  Voice* voice = buffer ? ChooseVoice(buffer, oneShotVolume.has_value()) : nullptr;
  if (!voice) return;
  *voice = {voice->id, source, buffer, oneShotVolume, now(), paused_};
  // OpenAL rejects a new buffer on a source that is playing or paused.
  alSourceStop(voice->id);
  alSourcei(voice->id, AL_BUFFER, static_cast<ALint>(buffer));
  Tune(*voice, tuning);
  if (!paused_) alSourcePlay(voice->id);
}

void Mixer::Retune(ObjectId source, Tuning tuning) {
  for (const Voice& voice : voices_) {
    if (voice.source == source) Tune(voice, tuning);
  }
}

void Mixer::Stop(ObjectId source, bool oneShotsToo) {
  for (Voice& voice : voices_) {
    if (voice.source != source || (voice.oneShotVolume && !oneShotsToo)) continue;
    alSourceStop(voice.id);
    // Keeps only the OpenAL name, so later calls for this source, and the end of a pause, pass the
    // voice by.
    voice = {voice.id};
  }
}

void Mixer::setPaused(bool paused) {
  paused_ = paused;
  for (Voice& voice : voices_) {
    // Voices that have ended are skipped, since alSourcePlay would start them again from the
    // beginning.
    if (!IsBusy(voice) || voice.held == paused) continue;
    voice.held = paused;
    paused ? alSourcePause(voice.id) : alSourcePlay(voice.id);
  }
}

void Mixer::setVolume(float volume) { alListenerf(AL_GAIN, volume); }

std::vector<float> Mixer::Render(int frames) {
  std::vector<float> samples(frames);
  if (isLoopback_) alcRenderSamplesSOFT(device_, samples.data(), frames);
  rendered_ += frames;
  return samples;
}

double Mixer::now() const { return isLoopback_ ? static_cast<double>(rendered_) / Audio::kSampleRate : Time::real(); }

ALuint Mixer::BufferOf(const AudioClip& clip) {
  // The entry is made before decoding, so a file that fails stays at 0 and is not tried again;
  // Start() ignores it.
  const auto [entry, isNew] = buffers_.try_emplace(clip.file(), 0);
  if (!isNew) return entry->second;
  OggFile file(clip.file());
  const std::vector<int16_t> samples = file.Decode();
  if (samples.empty()) return 0;
  alGenBuffers(1, &entry->second);
  alBufferData(entry->second, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), file.sampleRate());
  return entry->second;
}

// Null means the sound is dropped: a twin began too recently, or no voice is idle and none plays a
// one-shot. A voice busy with a source's own clip is never taken.
Mixer::Voice* Mixer::ChooseVoice(ALuint buffer, bool isOneShot) {
  Voice* idle = nullptr;
  Voice* oldest = nullptr;
  Voice* oldestTwin = nullptr;
  int twins = 0;
  for (Voice& voice : voices_) {
    const bool isTwin = isOneShot && voice.oneShotVolume && voice.buffer == buffer;
    // Ended voices count too, so this comes before the busy test. Asked for every 1/60 second, a
    // one-shot starts at 0 and next at 0.05, as 0.017 and 0.033 are too soon.
    if (isTwin && now() - voice.startedAt < kLeastRepeatSeconds) return nullptr;
    if (!IsBusy(voice)) {
      if (!idle || voice.startedAt < idle->startedAt) idle = &voice;
      continue;
    }
    if (voice.oneShotVolume && (!oldest || voice.startedAt < oldest->startedAt)) oldest = &voice;
    if (isTwin && (++twins == 1 || voice.startedAt < oldestTwin->startedAt)) oldestTwin = &voice;
  }
  // The seventh one-shot of a clip takes over the oldest of its six, even if other voices are
  // idle.
  if (twins >= kVoicesOfOneClip) return oldestTwin;
  return idle ? idle : oldest;
}

bool Mixer::IsBusy(const Voice& voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
  // A voice started during a pause has not played yet, so only `held` keeps it from looking idle.
  return voice.held || state == AL_PLAYING;
}

void Mixer::Tune(const Voice& voice, Tuning tuning) {
  alSourcef(voice.id, AL_GAIN, Clamp01(tuning.volume * voice.oneShotVolume.value_or(1.0f)));
  alSourcef(voice.id, AL_PITCH, tuning.pitch);
  alSourcei(voice.id, AL_LOOPING, tuning.loop && !voice.oneShotVolume);
}

}  // namespace platform::audio
