// Scene components round the automatic quality: the low-end presets, the frame rate, a limiter, debug steps and a
// stress test.
#pragma once

#include <vector>

#include "framework/quality/auto_quality.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/runtime.h"

namespace zeppit {

/// Starts the automatic quality once the game's camera is up, and maps its level onto two presets of shadows, the
/// camera's post-effect and the physics steps: level 0 is `LOW`, level 1 `NORMAL`, and a higher one changes nothing.
/// It lasts for the run; a second one, or one that the remote settings switch off, removes itself.
class LowEndOptimizer : public Component {
 public:
  enum class PerfLevel { NONE, LOW, NORMAL };

  static void Describe(Type<LowEndOptimizer>& type);
  void QualityChanged(int level) { SwitchPerformance(static_cast<PerfLevel>(level + 1)); }
  void SwitchPerformance(PerfLevel perf);
  PerfLevel perf() const { return currPerf; }

  static inline Ref<LowEndOptimizer> Instance;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override { subscription.Dispose(); }
  /// A game scene comes with its own light and camera, which take the preset in force.
  void ApplyToRig();

  PerfLevel currPerf = PerfLevel::NONE;
  Ref<PostEffect> postEffect;
  QualitySubscription subscription;
};

/// Sets the frame rate that the window aims for from the quality level, at each later change of the level.
class FrameRateQualityController : public Component {
 public:
  static void Describe(Type<FrameRateQualityController>& type);
  void OnQualityChange(int level);
  int currentFrameRate() const { return _currentFrameRate; }

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override { subscription.Dispose(); }

  std::vector<int> frameRatePerLevel;
  int _currentFrameRate = 0;
  QualitySubscription subscription;
};

/// Holds the frame rate under `MaxFrames` by making the main thread sleep out the rest of each frame. From 60 up it
/// does nothing; under 4 it is raised to 4.
class FrameRateLimiter : public Component {
 public:
  static void Describe(Type<FrameRateLimiter>& type);

  float MaxFrames = 9999.0f;

 private:
  void EachFrame() override;
};

/// For debug buttons: a step of quality up or down.
class DebugQuality : public Component {
 public:
  static void Describe(Type<DebugQuality>& type);
  void Inc() { AutoQuality::IncreaseQuality(); }
  void Dec() { AutoQuality::DecreaseQuality(); }
};

/// Names the quality level on a label, for the testers' tools.
class QualityLevelLabel : public Component {
 public:
  static void Describe(Type<QualityLevelLabel>& type);
  void Show(int level);

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override { subscription.Dispose(); }

  Ref<Label> label;
  QualitySubscription subscription;
};

/// A stress test: `_row` by `_line` copies of `prefab`, turning together about the up axis.
class PropsManager : public Component {
 public:
  static void Describe(Type<PropsManager>& type);
  const std::vector<Ref<SceneObject>>& copies() const { return spheres; }

 private:
  Routine BeforeFirstFrame() override;
  void EachFixedStep() override;

  int _row = 10;
  int _line = 20;
  float step = 10.0f;
  float rotateSpeed = 10.0f;  ///< Degrees a second.
  Ref<SceneObject> prefab;
  Quaternion rotation = kIdentity;
  float angle = 0.0f;
  std::vector<Ref<SceneObject>> spheres;
};

}  // namespace zeppit
