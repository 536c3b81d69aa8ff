#pragma once

#include <cstdint>
#include <memory>

#include "regional/services/singleton_behaviour.h"

namespace platform {
class Material;
class Mesh;
}  // namespace platform

namespace zeppit {

/// Measures once per installation how fast the device draws a small mesh, and calls it low quality when it is slow.
/// Both answers are saved, so later runs answer at once.
class DevicePerformanceDetecter : public SingletonBehaviour<DevicePerformanceDetecter> {
 public:
  /// Draws a millisecond below this make a low-quality device.
  static constexpr float kLowScore = 120.0f;

  /// Calls `onDetected` once the answer is known; at once when it already is.
  static void StartDetect(Callback<> onDetected = {});
  static bool GetIsDetected();
  static bool GetIsLowQuality();
  static void SetIsDetected();
  static void SetIsLowQuality(bool isLow);

  static inline bool IsDetected = false;
  static inline bool IsLowQuality = false;

  /// Draws a millisecond so far.
  float TestScore = 0.0f;

 private:
  void StartDetectPerformance(Callback<> onDetected);
  Routine Detect(Callback<> onDetected);
  Routine doTestRender();
  /// Measures one frame's batches, and answers whether the test has measured enough.
  bool MeasureFrame();
  void EndTest();

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> mat;
  Ref<SceneObject> obj;
  std::int32_t _TotalDrawTimes = 0;
  std::int64_t _TotalDrawMilliseconds = 0;
  int _State = 0;
  int _FrameCount = 0;
};

}  // namespace zeppit
