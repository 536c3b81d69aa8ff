/*
 * Keeps save files in one locked folder, or in a map while no folder is open. Open takes the lock,
 * sets the shared State and then loads the preferences, which come back through SaveFile::Read.
 * Read tries the file, then its previous copy, moves whatever is unreadable aside and writes a
 * good previous copy back under the main name. Write replaces a file by way of ReplaceFile, which
 * turns the old text into the previous copy.
 */
#include "platform/storage/data_folder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/log.h"
#include "platform/storage/files.h"
#include "platform/storage/internal/descriptor.h"
#include "platform/storage/preferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct State {
  fs::path folder;
  std::unique_ptr<Descriptor> lock;
  // The transparent std::less<> lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::string, std::less<>> filesInMemory;
  /// Unreadable files that could not be moved away yet.
  std::set<fs::path> stillToSetAside;
};

State& state() {
  // Never freed, so that code running during static destruction can still use it.
  static State& instance = *new State;
  return instance;
}

// Refuses names that could lead out of the folder, such as "../x" or "a/b", by throwing
// std::invalid_argument. While no folder is open the result is the bare name, which then serves
// only for messages.
fs::path PathOf(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name.", name));
  }
  return state().folder / name;
}

fs::path PreviousOf(const fs::path& file) { return file.string() + ".previous"; }

// A file whose state cannot be queried counts as missing, since exists gives false on an error.
bool IsThere(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

/// Moves an unreadable file out of the way and gives its new name; empty if it had to stay, which is logged.
fs::path SetAside(const fs::path& file) {
  fs::path aside;
  // The first pass always makes a name, as `aside` starts empty. With NAME.unreadable-1 already
  // there, the second pass settles on NAME.unreadable-2, so earlier damaged files are kept.
  for (int number = 1; aside.empty() || IsThere(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", file.string(), number);
  }
  std::error_code error;
  fs::rename(file, aside, error);
  // An error matters only while the file is still there; one that has vanished is no longer in the
  // way.
  if (error && IsThere(file)) {
    Log::Error("{} is unreadable and cannot be set aside: {}.", file.string(), error.message());
    // Write looks here before it replaces the file. Without that, the unreadable text would become
    // NAME.previous and push out the good copy.
    state().stillToSetAside.insert(file);
    return {};
  }
  state().stillToSetAside.erase(file);
  return aside;
}

/// A check that throws is a bug, logged as a fault; the file it was given counts as unreadable all the same.
bool Passes(const SaveFile::Check& isValid, const std::string& text, const fs::path& file) {
  try {
    return !isValid || isValid(text);
  } catch (const std::exception& thrown) {
    Log::Fault(fmt::format("the check of {}", file.string()), thrown);
    return false;
  }
}

/// What became of one copy of a save file that was read.
struct Reading {
  bool found = false;
  fs::path aside;  // where it went, if it was unreadable and could be moved
  std::optional<std::string> text;
};

// `found` without `text` means damaged, and neither means missing; ReportDamage words its sentence
// by that difference.
Reading ReadOrSetAside(const fs::path& file, const SaveFile::Check& isValid) {
  Reading reading;
  reading.found = IsThere(file);
  if (!reading.found) return reading;
  reading.text = ReadFile(file);
  if (reading.text && Passes(isValid, *reading.text, file)) return reading;
  // A text that was read but failed the check must not reach the caller as usable.
  reading.text.reset();
  reading.aside = SetAside(file);
  return reading;
}

/// Tells in one sentence what a damaged save file led to, so that a player who looks knows what was kept.
void ReportDamage(const fs::path& file, const Reading& latest, const Reading& previous) {
  // With neither copy there, nothing was lost: this is a file that has not been saved yet.
  if (!latest.found && !previous.found) return;
  std::string sentence = file.string();
  if (!latest.found) {
    sentence += " is missing";
  } else {
    sentence += " is unreadable";
    if (!latest.aside.empty()) sentence += ", and was set aside as " + latest.aside.filename().string();
  }
  if (previous.text) {
    sentence += "; its previous good copy is used.";
  } else if (!previous.found) {
    sentence += "; it has no previous copy, so it starts afresh.";
  } else {
    sentence += latest.found ? "; its previous copy is unreadable too" : "; its previous copy is unreadable";
    if (!previous.aside.empty()) sentence += ", and was set aside as " + previous.aside.filename().string();
    sentence += ", so it starts afresh.";
  }
  Log::Warning(sentence);
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  // A relative XDG_DATA_HOME is passed over in favour of HOME, since it would depend on the
  // working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "zeppit";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zeppit";
  throw Unusable("There is no home folder to keep the saves in; name a folder with --data-dir.");
}

void DataFolder::Open(const fs::path& folder) {
  // A lock still held by this process would refuse the new one if the same folder were opened
  // again. Closing also drops the files in memory; they are not carried over into the folder.
  Close();
  const auto unusable = [&](std::string_view reason) {
    return Unusable(
        fmt::format("Cannot keep saves in {} ({}); name another folder with --data-dir.", folder.string(), reason));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unusable(error.message());
  // create_directories is content with a folder that already exists, whatever its permissions, so
  // these are asked for separately.
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) throw unusable(std::strerror(errno));

  // The kernel drops this lock with the process, so a crash leaves none behind.
  auto lock = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
  if (!*lock) throw unusable(std::strerror(errno));
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for it.
  if (flock(lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Unusable(fmt::format("Zeppit is already running with the saves in {}; close it first.", folder.string()));
  }
  // State is filled in only after every check has passed, so a throw leaves no folder open. The
  // path is made absolute to survive a change of working directory, and must be set before Load,
  // which would otherwise read from memory.
  state().folder = fs::absolute(folder);
  state().lock = std::move(lock);
  Preferences::Load();
}

// Replacing the State destroys its Descriptor, which closes the folder and so releases the lock.
void DataFolder::Close() { state() = {}; }

const fs::path& DataFolder::path() { return state().folder; }

void DataFolder::Clear() {
  state().filesInMemory.clear();
  state().stillToSetAside.clear();
  if (path().empty()) return;
  std::error_code error;
  // The entries are listed before the first is deleted, as deleting during the iteration could
  // upset it. The lock is on the folder itself and so outlasts this.
  const std::vector<fs::path> entries(fs::directory_iterator(path(), error), {});
  for (const fs::path& entry : entries) {
    fs::remove_all(entry, error);
    if (error) Log::Error("Cannot delete {}: {}.", entry.string(), error.message());
  }
}

std::optional<std::string> SaveFile::Read(std::string_view name, const Check& isValid) {
  const fs::path file = PathOf(name);
  if (state().folder.empty()) {
    const auto found = state().filesInMemory.find(name);
    if (found == state().filesInMemory.end() || !Passes(isValid, found->second, file)) return std::nullopt;
    return found->second;
  }
  Reading latest = ReadOrSetAside(file, isValid);
  if (latest.text) return std::move(latest.text);
  Reading previous = ReadOrSetAside(PreviousOf(file), isValid);
  ReportDamage(file, latest, previous);
  // By now a damaged file has normally been moved away, so Write finds nothing to keep and leaves
  // NAME.previous as it is. The caller gets the text even if this write fails.
  if (previous.text) Write(name, *previous.text);
  return std::move(previous.text);
}

bool SaveFile::Write(std::string_view name, std::string_view text) {
  const fs::path file = PathOf(name);
  if (state().folder.empty()) {
    state().filesInMemory.insert_or_assign(std::string(name), std::string(text));
    return true;
  }
  if (state().stillToSetAside.contains(file)) {
    const fs::path aside = SetAside(file);
    if (aside.empty()) return false;
    Log::Warning("{} was set aside as {} at last.", file.string(), aside.filename().string());
  }
  // Besides saving work, this protects the older copy: writing B over B would leave B in
  // NAME.previous too, and A would be gone.
  if (ReadFile(file) == text) return true;
  const std::error_code error = ReplaceFile(file, text, PreviousOf(file));
  if (error) Log::Error("Cannot save {} ({}); the last save is kept.", file.string(), error.message());
  return !error;
}

bool SaveFile::Exists(std::string_view name) {
  const fs::path file = PathOf(name);
  if (state().folder.empty()) return state().filesInMemory.contains(name);
  // The previous copy alone is enough, because Read can bring the file back from it.
  return IsThere(file) || IsThere(PreviousOf(file));
}

void SaveFile::Delete(std::string_view name) {
  const fs::path file = PathOf(name);
  state().filesInMemory.erase(std::string(name));
  if (state().folder.empty()) return;
  // The copy goes first: left alone after a crash, it would bring the file back.
  for (const fs::path& each : {PreviousOf(file), file}) {
    std::error_code error;
    fs::remove(each, error);
    if (error) Log::Error("Cannot delete {}: {}.", each.string(), error.message());
  }
}

// With exceptions turned off, broken text parses to a discarded value, which is no object; "[1]"
// fails as well, while "{}" passes.
bool SaveFile::IsJsonObject(const std::string& text) { return nlohmann::json::parse(text, nullptr, false).is_object(); }

}  // namespace platform
