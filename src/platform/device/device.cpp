/*
 * Gathers figures about the machine, names a call site and draws random numbers. The figures are
 * measured at the first request and kept until setFigures replaces them. Class and method names
 * are cut from the compiler's text for the function. Random numbers come from the system until a
 * seed is set.
 */
#include "platform/device/device.h"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "platform/math/text.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

std::optional<DeviceFigures> knownFigures;
std::optional<std::mt19937> repeatableSource;

DeviceFigures MeasureMachine() {
  DeviceFigures figures;
  if (utsname system{}; uname(&system) == 0) {
    figures.model = fmt::format("{} {}", system.sysname, system.machine);
    figures.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  // The product is in bytes, and the shift by 20 makes it MB: 2097152 pages of 4096 bytes give
  // 8192. A page count of -1, meaning unknown, becomes 0.
  figures.systemMemory = static_cast<int>(std::max(0L, sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) >> 20);
  figures.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  const auto kilohertz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  figures.processorFrequency = ParseInt(kilohertz.value_or("")).value_or(0) / 1000;
  return figures;
}

/// "int *game::Box<int>::Open(int) const" gives {"game", "Box", "Open"}.
std::vector<std::string> QualifiedName(std::string_view signature) {
  std::string name;
  int templateDepth = 0;
  // The anonymous namespace goes first, since its "(" would end the scan before the name.
  for (const char character : ReplaceAll(signature, "(anonymous namespace)::", "")) {
    if (character == '<') ++templateDepth;
    if (templateDepth > 0) {
      if (character == '>') --templateDepth;
    } else if (character == '(') {
      break;
    } else if (character == ' ' || character == '*' || character == '&') {
      // What was gathered so far belonged to the return type, so the name starts afresh.
      name.clear();
    } else {
      name += character;
    }
  }
  return Split(name, "::");
}

}  // namespace

std::string CallSite::className() const {
  const std::vector<std::string> name = QualifiedName(location_.function_name());
  // A function outside any class or namespace has one part and gives an empty name.
  return name.size() < 2 ? "" : name[name.size() - 2];
}

std::string CallSite::methodName() const { return QualifiedName(location_.function_name()).back(); }

const DeviceFigures& Device::figures() {
  if (!knownFigures) knownFigures = MeasureMachine();
  return *knownFigures;
}

void Device::setFigures(DeviceFigures figures) { knownFigures = std::move(figures); }

std::int32_t Device::SecureRandomInt() {
  if (repeatableSource) return static_cast<std::int32_t>((*repeatableSource)());
  std::int32_t value = 0;
  if (getentropy(&value, sizeof value) != 0) {
    throw std::system_error(errno, std::generic_category(), "The system has no random source");
  }
  return value;
}

void Device::SeedSecureRandom(std::uint32_t seed) { repeatableSource.emplace(seed); }

}  // namespace platform
