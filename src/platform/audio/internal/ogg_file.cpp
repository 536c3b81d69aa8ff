/*
 * Opens an Ogg Vorbis file, reads its format and length, and decodes it to 16-bit samples. A file
 * that is refused keeps zero channels, and this is what makes Decode() return nothing.
 */
#include "platform/audio/internal/ogg_file.h"

#include "platform/device/log.h"

namespace platform::audio {

OggFile::OggFile(const std::filesystem::path& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {
  const vorbis_info* info = open_ ? ov_info(&file_, -1) : nullptr;
  if (!info || info->channels > 2) {
    Log::Warning("{} is no mono or stereo Ogg Vorbis file", path.string());
    return;
  }
  channels_ = info->channels;
  sampleRate_ = static_cast<int>(info->rate);
  seconds_ = static_cast<float>(ov_time_total(&file_, -1));
}

OggFile::~OggFile() {
  if (open_) ov_clear(&file_);
}

std::vector<int16_t> OggFile::Decode() {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::vector<int16_t> samples;
  std::array<int16_t, 4096> chunk;
  while (channels_ > 0) {
    const long bytes = ov_read(&file_, reinterpret_cast<char*>(chunk.data()), sizeof(chunk), kBigEndian,
                               sizeof(int16_t), kSigned, nullptr);
    // Zero is the end and a negative value an error; either way, what has been decoded so far is
    // returned.
    if (bytes <= 0) break;
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + bytes / sizeof(int16_t));
  }
  return samples;
}

}  // namespace platform::audio
