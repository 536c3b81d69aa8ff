/*
 * Sends every entry through Write, which prints a line, counts faults and then tells the listener,
 * if one is set.
 */
#include "platform/device/log.h"

#include <array>
#include <cstdio>

namespace platform::Log {
namespace {

int faultCount = 0;

std::function<void(Level, std::string_view)>& Listener() {
  // Never destroyed, so logging still works while other static objects are torn down.
  static auto& listener = *new std::function<void(Level, std::string_view)>;
  return listener;
}

}  // namespace

void Write(Level level, std::string_view text) {
  // In the order of Level, whose value is the index.
  static constexpr std::array kNames{"info", "warning", "error", "FAULT"};
  if (level == Level::Fault) ++faultCount;
  const std::string line = fmt::format("[{}] {}\n", kNames[static_cast<size_t>(level)], text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (Listener()) Listener()(level, text);
}

int faults() { return faultCount; }

void Listen(std::function<void(Level, std::string_view)> listener) { Listener() = std::move(listener); }

void Fault(std::string_view where, const std::exception& thrown) {
  Write(Level::Fault, fmt::format("{}: {}", where, thrown.what()));
}

}  // namespace platform::Log
