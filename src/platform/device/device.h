#pragma once

#include <cstdint>
#include <source_location>
#include <string>

namespace platform {

/// What the machine has. A figure that is not known is 0.
struct DeviceFigures {
  std::string model;
  std::string operatingSystem;
  int systemMemory = 0;  ///< MB
  int processorCount = 0;
  int processorFrequency = 0;    ///< MHz
  int graphicsMemory = 0;        ///< MB
  int graphicsShaderLevel = 35;  ///< 35 is OpenGL ES 3
  bool graphicsMultiThreaded = false;
  bool supportsVibration = true;
};

/// Where in the code a call was made. To learn its caller, a function takes `CallSite site = {}` last.
class CallSite {
 public:
  CallSite(std::source_location location = std::source_location::current()) : location_(location) {}

  /// The innermost class or namespace round the function.
  std::string className() const;
  std::string methodName() const;
  int line() const { return static_cast<int>(location_.line()); }

 private:
  std::source_location location_;
};

}  // namespace platform

namespace platform::Device {

const DeviceFigures& figures();
/// Stands in for the machine's own figures, for a repeatable run.
void setFigures(DeviceFigures figures);

/// Four bytes of the system's cryptographic random source.
std::int32_t SecureRandomInt();
/// From now on SecureRandomInt follows from `seed`, for a repeatable run.
void SeedSecureRandom(std::uint32_t seed);

}  // namespace platform::Device
