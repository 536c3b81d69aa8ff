/*
 * Reads whole files and replaces them in steps that a crash cannot leave half done. ReplaceFile
 * writes a draft beside the target and syncs it, lets KeepCopy give the old file its second name,
 * and only then renames the draft over the target.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/storage/internal/descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
  // O_EXCL fails if the name exists, so ReplaceFile removes a draft left by a crash first.
  const Descriptor out(file, O_WRONLY | O_CREAT | O_EXCL);
  if (!out) return LastError();
  // A write may take only part of the bytes or be interrupted by a signal; the loop goes on with
  // the rest.
  while (!bytes.empty()) {
    const ssize_t written = write(out.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  // The bytes must be on the disk before the rename, or the new name could outlive its contents.
  return fsync(out.number()) == 0 ? std::error_code() : LastError();
}

// A second name for the old file leaves no moment at which the first is missing.
std::error_code KeepCopy(const fs::path& file, const fs::path& copy) {
  const fs::path draft = copy.string() + ".tmp";
  std::error_code error;
  fs::remove(draft, error);
  fs::create_hard_link(file, draft, error);
  // Not every file system has hard links, hence the copy.
  if (error) fs::copy_file(file, draft, error);
  if (!error) fs::rename(draft, copy, error);
  // When draft and copy already are links to the same file, rename succeeds without doing anything
  // and the draft stays behind.
  unlink(draft.c_str());
  return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const Descriptor in(file, O_RDONLY);
  if (!in) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (true) {
    const ssize_t count = read(in.number(), block.data(), block.size());
    // Zero marks the end, so an empty file gives an empty string, not none.
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), count);
  }
}

std::error_code ReplaceFile(const fs::path& file, std::string_view bytes, const fs::path& keepOldAs) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const fs::path draft = file.string() + ".tmp";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  unlink(draft.c_str());
  error = WriteToDisk(draft, bytes);
  if (!error && !keepOldAs.empty() && fs::exists(file, error)) error = KeepCopy(file, keepOldAs);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  // The new name is safe from a power cut only once the folder is on the disk too.
  if (const Descriptor listing(folder, O_RDONLY | O_DIRECTORY); listing) fsync(listing.number());
  return {};
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the chosen name over the X's in place.
  std::string pattern = fs::temp_directory_path() / "zeppit-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(LastError(), "Cannot create a folder like " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
