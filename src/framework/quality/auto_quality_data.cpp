/*
 * Turns the automatic quality settings into a tier for the device, and carries them between the
 * asset's form and the form in use. `ToData` unpacks the asset, parsing its controller table from
 * JSON text, and `FromData` packs it again. `GetRank` weighs the device's figures against two
 * lists read in parallel: entry n of the processor list and entry n of the graphics list together
 * make tier n. `Summary` prints the same pairs.
 */
#include "framework/quality/auto_quality_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/quality.h"

namespace zeppit {

REGISTER_TYPE(AutoQualityScriptable);

void CPUThreshold::Describe(Type<CPUThreshold>& type) {
  type.Field("ram", &CPUThreshold::ram)
      .Field("processorCount", &CPUThreshold::processorCount)
      .Field("frequency", &CPUThreshold::frequency);
}

// Every figure must reach its minimum, and an equal one passes: 2500 MB, 4 processors and 1700 MHz
// just meet the second base tier.
bool CPUThreshold::MetBy(const DeviceFigures& device) const {
  return device.systemMemory >= ram && device.processorCount >= processorCount &&
         device.processorFrequency >= frequency;
}

void GPUThreshold::Describe(Type<GPUThreshold>& type) {
  type.Field("ram", &GPUThreshold::ram)
      .Field("isMultiThreaded", &GPUThreshold::isMultiThreaded)
      .Field("shaderLevel", &GPUThreshold::shaderLevel);
}

// Shader levels compare by their numbers, so a tier that asks for `Metal` (45) refuses a device at
// 40 and takes one at 46.
bool GPUThreshold::MetBy(const DeviceFigures& device) const {
  return device.graphicsMemory >= ram && device.graphicsMultiThreaded == isMultiThreaded &&
         device.graphicsShaderLevel >= static_cast<int>(shaderLevel);
}

void AutoQualityData::Describe(Type<AutoQualityData>& type) {
  type.Field("autoInit", &AutoQualityData::autoInit)
      .Field("forceQualityIndex", &AutoQualityData::forceQualityIndex)
      .Field("reuseSavedRank", &AutoQualityData::reuseSavedRank)
      .Field("cpuThresholds", &AutoQualityData::cpuThresholds)
      .Field("gpuThresholds", &AutoQualityData::gpuThresholds)
      .Field("refreshQuality", &AutoQualityData::refreshQuality)
      .Field("refreshSpanMilliseconds", &AutoQualityData::refreshSpanMilliseconds)
      .Field("refreshSamples", &AutoQualityData::refreshSamples)
      .Field("refreshSamplesLow", &AutoQualityData::refreshSamplesLow)
      .Field("fpsLowerThreshold", &AutoQualityData::fpsLowerThreshold)
      .Field("fpsUpperThreshold", &AutoQualityData::fpsUpperThreshold)
      .Field("activeControllers", &AutoQualityData::activeControllers)
      .Field("controllersData", &AutoQualityData::controllersData);
}

std::vector<CPUThreshold> AutoQualityData::BaseCPUThresholds() {
  return {{.ram = 1200, .processorCount = 2, .frequency = 1400},
          {.ram = 2500, .processorCount = 4, .frequency = 1700},
          {.ram = 4000, .processorCount = 8, .frequency = 1900}};
}

// Keep the order and the length in step with `BaseCPUThresholds`, since tiers pair by index. The
// first entry's false flag shuts out no multithreaded device, because `GetRank` doesn't test tier
// 0.
std::vector<GPUThreshold> AutoQualityData::BaseGPUThresholds() {
  return {{.ram = 1200, .isMultiThreaded = false, .shaderLevel = ShaderLevel::DX10},
          {.ram = 2500, .isMultiThreaded = true, .shaderLevel = ShaderLevel::Metal},
          {.ram = 4000, .isMultiThreaded = true, .shaderLevel = ShaderLevel::DX11}};
}

int AutoQualityData::GetRank(const DeviceFigures& device) const {
  // The shorter list sets the top tier, which keeps both lookups below in range. The cast comes
  // before the subtraction, so empty lists give -1 and not a huge unsigned number.
  const int highest = static_cast<int>(std::min(cpuThresholds.size(), gpuThresholds.size())) - 1;
  const bool unknown = device.systemMemory <= 0 || device.processorCount <= 0 || device.processorFrequency <= 0 ||
                       device.graphicsMemory <= 0 || device.graphicsShaderLevel <= 0;
  // Three tiers give 2 / 2 = 1 and two give 1 / 2 = 0; the `max` holds the result at 0 or more.
  if (unknown) return std::max(0, highest / 2);
  // Runs from the top down, so the first match is the best one. With the base lists, a
  // multithreaded device with 3000 MB of each memory, 8 processors at 2000 MHz and shader level 50
  // fails tier 2 on memory and gets 1. The same device without multithreading fails both tiers and
  // gets 0.
  for (int tier = highest; tier >= 1; --tier) {
    if (cpuThresholds[tier].MetBy(device) && gpuThresholds[tier].MetBy(device)) return tier;
  }
  // Also the answer for empty lists, so a caller can't take the rank as a valid index into them.
  return 0;
}

std::string AutoQualityData::Summary() const {
  std::string text = fmt::format("autoInit {}\nforceQualityIndex {}\nreuseSavedRank {}\n", autoInit, forceQualityIndex,
                                 reuseSavedRank);
  const std::vector<std::string>& names = Quality::names();
  const size_t tiers = std::min(cpuThresholds.size(), gpuThresholds.size());
  for (size_t tier = 0; tier < tiers; ++tier) {
    const CPUThreshold& cpu = cpuThresholds[tier];
    const GPUThreshold& gpu = gpuThresholds[tier];
    // A tier beyond the platform's quality names is headed by its number.
    text += fmt::format("{}\n", tier < names.size() ? names[tier] : std::to_string(tier));
    text += fmt::format("CPU - RAM {} freq {} Core count {} \n", cpu.ram, cpu.frequency, cpu.processorCount);
    text += fmt::format("GPU - RAM {} shader lvl {} Multi-thread {} \n", gpu.ram, static_cast<int>(gpu.shaderLevel),
                        gpu.isMultiThreaded);
  }
  text += fmt::format("refreshQuality {}\nrefreshSpanMilliseconds {}\nrefreshSamples {}\nrefreshSamplesLow {}\n",
                      refreshQuality, refreshSpanMilliseconds, refreshSamples, refreshSamplesLow);
  text += fmt::format("fpsLowerThreshold {}\nfpsUpperThreshold {}\nActive controllers: \n", fpsLowerThreshold,
                      fpsUpperThreshold);
  for (const std::string& name : activeControllers.value_or(std::vector<std::string>{})) text += name + "\n";
  return text;
}

// Two names differ from those in `AutoQualityData`: `activeController` stands for
// `activeControllers`, and `controllerParams` holds `controllersData` as text.
void AutoQualityScriptable::Describe(Type<AutoQualityScriptable>& type) {
  type.Field("autoInit", &AutoQualityScriptable::autoInit)
      .Field("forceQualityIndex", &AutoQualityScriptable::forceQualityIndex)
      .Field("reuseSavedRank", &AutoQualityScriptable::reuseSavedRank)
      .Field("cpuThresholds", &AutoQualityScriptable::cpuThresholds)
      .Field("gpuThresholds", &AutoQualityScriptable::gpuThresholds)
      .Field("refreshQuality", &AutoQualityScriptable::refreshQuality)
      .Field("refreshSpanMilliseconds", &AutoQualityScriptable::refreshSpanMilliseconds)
      .Field("refreshSamples", &AutoQualityScriptable::refreshSamples)
      .Field("refreshSamplesLow", &AutoQualityScriptable::refreshSamplesLow)
      .Field("fpsLowerThreshold", &AutoQualityScriptable::fpsLowerThreshold)
      .Field("fpsUpperThreshold", &AutoQualityScriptable::fpsUpperThreshold)
      .Field("activeController", &AutoQualityScriptable::activeController)
      .Field("controllerParams", &AutoQualityScriptable::controllerParams);
}

// A setting added to both types must be added here and in `FromData` too: one left out still
// compiles, and quietly takes the default of `AutoQualityData`. An absent `activeController` stays
// absent and replaces that type's default list of one controller.
AutoQualityData AutoQualityScriptable::ToData() const {
  AutoQualityData data{
      .autoInit = autoInit,
      .forceQualityIndex = forceQualityIndex,
      .reuseSavedRank = reuseSavedRank,
      .cpuThresholds = cpuThresholds,
      .gpuThresholds = gpuThresholds,
      .refreshQuality = refreshQuality,
      .refreshSpanMilliseconds = refreshSpanMilliseconds,
      .refreshSamples = refreshSamples,
      .refreshSamplesLow = refreshSamplesLow,
      .fpsLowerThreshold = fpsLowerThreshold,
      .fpsUpperThreshold = fpsUpperThreshold,
      .activeControllers = activeController,
      .controllersData = ControllerTable{},
  };
  if (controllerParams.empty()) return data;
  try {
    const Node table = ParseJson(controllerParams);
    // Caught just below, so a JSON list such as [1] ends like any other `ContentError`.
    if (!table.isMap()) throw ContentError("not a table");
    Reader reader;
    Codec<ControllerTable>::Read(*data.controllersData, table, reader);
  } catch (const ContentError&) {
    // Drops whatever was read before the failure. Absent thus means unreadable, while an empty
    // text returns above with a table that is present but empty.
    data.controllersData.reset();
  }
  return data;
}

void AutoQualityScriptable::FromData(const AutoQualityData& data) {
  autoInit = data.autoInit;
  forceQualityIndex = data.forceQualityIndex;
  reuseSavedRank = data.reuseSavedRank;
  cpuThresholds = data.cpuThresholds;
  gpuThresholds = data.gpuThresholds;
  refreshQuality = data.refreshQuality;
  refreshSpanMilliseconds = data.refreshSpanMilliseconds;
  refreshSamples = data.refreshSamples;
  refreshSamplesLow = data.refreshSamplesLow;
  fpsLowerThreshold = data.fpsLowerThreshold;
  fpsUpperThreshold = data.fpsUpperThreshold;
  activeController = data.activeControllers;
  // An absent table is written as empty text, so it comes back from `ToData` as an empty table, no
  // longer absent.
  controllerParams = data.controllersData ? WriteJson(Codec<ControllerTable>::Write(*data.controllersData)) : "";
}

}  // namespace zeppit
