#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform::audio {

/// An open Ogg Vorbis file. One that cannot be read, or has more than two channels, is logged and counts as empty.
class OggFile {
 public:
  explicit OggFile(const std::filesystem::path& path);
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;
  ~OggFile();

  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  float seconds() const { return seconds_; }
  /// The channels take turns.
  std::vector<int16_t> Decode();

 private:
  OggVorbis_File file_{};
  bool open_;
  int channels_ = 0;
  int sampleRate_ = 0;
  float seconds_ = 0.0f;
};

}  // namespace platform::audio
