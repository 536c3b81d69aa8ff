// The settings of the automatic quality: how the device is ranked into a tier and how the frame rate moves the level.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime.h"

namespace platform {

/// A value of any shape, kept as it was written, for tables whose readers choose the type.
template <>
struct Codec<Node> {
  static void Read(Node& value, const Node& node, Reader&) { value = node; }
  static Node Write(const Node& value) { return value; }
};

}  // namespace platform

namespace zeppit {

/// The device's shader level number.
enum class ShaderLevel {
  Model2_0 = 20,
  DX9 = 25,
  Model3_0 = 30,
  OpenGLES3 = 35,
  DX10 = 40,
  Metal = 45,
  OpenGL4_1 = 46,
  DX11 = 50,
};

/// What a tier asks of the processor.
struct CPUThreshold {
  static void Describe(Type<CPUThreshold>& type);
  bool MetBy(const DeviceFigures& device) const;

  int ram = 0;  ///< MB of system memory
  int processorCount = 0;
  int frequency = 0;  ///< MHz
};

/// What a tier asks of the graphics.
struct GPUThreshold {
  static void Describe(Type<GPUThreshold>& type);
  /// The multithreading flag must be equal, not at least: a multithreaded device never meets a tier that says false.
  bool MetBy(const DeviceFigures& device) const;

  int ram = 0;  ///< MB of graphics memory
  bool isMultiThreaded = false;
  ShaderLevel shaderLevel = ShaderLevel::Model2_0;
};

/// Per-controller settings by key: each controller reads its entry as the type it needs.
using ControllerTable = std::map<std::string, Node>;

/// The settings in use: the remote record "AutoQualityData", the per-platform asset, or these defaults.
struct AutoQualityData {
  static void Describe(Type<AutoQualityData>& type);

  /// Three tiers, lowest first, made afresh at each call.
  static std::vector<CPUThreshold> BaseCPUThresholds();
  static std::vector<GPUThreshold> BaseGPUThresholds();

  /// The highest tier whose processor and graphics thresholds the device both meets; tier 0 is never tested. A device
  /// that does not know one of its figures gets the middle tier.
  int GetRank(const DeviceFigures& device) const;
  /// Several lines for the ranking reports.
  std::string Summary() const;

  bool autoInit = true;
  /// From 0, the rank to take instead of ranking the device.
  int forceQualityIndex = -1;
  bool reuseSavedRank = true;
  std::vector<CPUThreshold> cpuThresholds = BaseCPUThresholds();
  std::vector<GPUThreshold> gpuThresholds = BaseGPUThresholds();
  bool refreshQuality = true;
  int refreshSpanMilliseconds = 2000;
  /// Consecutive high readings that raise the level.
  int refreshSamples = 3;
  /// Consecutive low readings that lower it.
  int refreshSamplesLow = 2;
  int fpsLowerThreshold = 15;
  int fpsUpperThreshold = 60;
  /// The controllers made at start, by their full names; none when absent.
  std::optional<std::vector<std::string>> activeControllers =
      std::vector<std::string>{"Ravelo.Analysis.Optimization.QualitySettingsController"};
  /// Absent when the asset's table could not be read.
  std::optional<ControllerTable> controllersData = ControllerTable{};
};

/// The per-platform settings asset, loaded as "Android/AutoQualityScriptable".
class AutoQualityScriptable : public Asset {
 public:
  static void Describe(Type<AutoQualityScriptable>& type);

  AutoQualityData ToData() const;
  void FromData(const AutoQualityData& data);

  bool autoInit = true;
  int forceQualityIndex = -1;
  bool reuseSavedRank = true;
  std::vector<CPUThreshold> cpuThresholds = AutoQualityData::BaseCPUThresholds();
  std::vector<GPUThreshold> gpuThresholds = AutoQualityData::BaseGPUThresholds();
  bool refreshQuality = true;
  int refreshSpanMilliseconds = 2000;
  int refreshSamples = 3;
  int refreshSamplesLow = 2;
  int fpsLowerThreshold = 15;
  int fpsUpperThreshold = 60;
  std::optional<std::vector<std::string>> activeController;
  /// The controller table as a JSON object text; empty is an empty table.
  std::string controllerParams;
};

}  // namespace zeppit
