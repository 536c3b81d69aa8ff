/*
 * Carries the quality level into the scene and the clocks. `LowEndOptimizer`,
 * `FrameRateQualityController` and `QualityLevelLabel` subscribe to `AutoQuality` before their
 * first frame and answer each reported level with a preset, a target frame rate or a text.
 * `LowEndOptimizer` also calls `AutoQuality::Initialize`, after its own subscription is in place.
 * `FrameRateLimiter` and `PropsManager` don't look at the level and work from their own fields.
 */
#include "framework/quality/quality_components.h"

#include <cmath>

#include "framework/flags/global_variables.h"
#include "framework/game/main_camera_parent.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(LowEndOptimizer);
REGISTER_TYPE(FrameRateQualityController);
REGISTER_TYPE(FrameRateLimiter);
REGISTER_TYPE(DebugQuality);
REGISTER_TYPE(PropsManager);
REGISTER_TYPE(QualityLevelLabel);

namespace {

// The two flags belong to a scene's rig and are applied again after each scene load; the two steps
// go to `Time` and are set only when the preset changes.
struct Preset {
  bool shadows;
  bool postEffect;
  float fixedStep;    ///< Seconds.
  float largestStep;  ///< Seconds.
};

constexpr Preset kLow{.shadows = false, .postEffect = false, .fixedStep = 0.02f, .largestStep = 0.1f};
// A sixtieth and a third exactly, as the clocks start: a step that differs in its last bit changes every bounce.
constexpr Preset kNormal{.shadows = true, .postEffect = true, .fixedStep = 1.0f / 60.0f, .largestStep = 1.0f / 3.0f};

// Null means leave things as they are: for `NONE`, and for numbers past `NORMAL`, such as the 3
// that level 2 becomes.
const Preset* PresetOf(LowEndOptimizer::PerfLevel perf) {
  switch (perf) {
    case LowEndOptimizer::PerfLevel::LOW:
      return &kLow;
    case LowEndOptimizer::PerfLevel::NORMAL:
      return &kNormal;
    default:
      return nullptr;
  }
}

}  // namespace

void LowEndOptimizer::Describe(Type<LowEndOptimizer>& type) {
  type.Operation("QualityChanged", &LowEndOptimizer::QualityChanged);
}

void LowEndOptimizer::WhenCreated() {
  const Ref<GlobalVariables> variables = GlobalVariables::instance();
  // Leaves before `Instance` is set, so a rejected component never takes the place of the one in
  // force.
  if (!variables || !variables->autoQualitySettings.AUTO_QUALITY_ANDROID || Instance) return Destroy(object());
  Instance = this;
  KeepAlive(this);
  Scenes::loaded().Subscribe(this, [this](int) { ApplyToRig(); });
}

Routine LowEndOptimizer::BeforeFirstFrame() {
  // Waits a second before each search and has no time limit: without a `PostEffect`, nothing below
  // runs. The effect found is only the signal to go on, as `ApplyToRig` uses the rig's own.
  while (!postEffect) {
    co_await Seconds(1);
    postEffect = FindComponent<PostEffect>();
  }
  subscription = AutoQuality::Subscribe({this, &LowEndOptimizer::QualityChanged});
  AutoQuality::Initialize();
  co_await Seconds(0.1f);
  // Applies the level even if no change was reported; if one was, `SwitchPerformance` sees the
  // same value and returns.
  QualityChanged(AutoQuality::QualityLevel());
}

void LowEndOptimizer::SwitchPerformance(PerfLevel perf) {
  if (perf == currPerf) return;
  // Recorded even when there is no preset. Going from level 1 to 2 keeps the normal settings, and
  // coming back to 1 counts as a change and applies them again.
  currPerf = perf;
  const Preset* preset = PresetOf(perf);
  if (!preset) return;
  ApplyToRig();
  Time::setFixedStep(preset->fixedStep);
  Time::setLargestStep(preset->largestStep);
}

void LowEndOptimizer::ApplyToRig() {
  const Preset* preset = PresetOf(currPerf);
  const Ref<MainCameraParent> rig = MainCameraParent::instance;
  // With no rig yet the flags wait for the next scene load, while `SwitchPerformance` still sets
  // the steps.
  if (!preset || !rig) return;
  if (rig->mainCamera && rig->light) rig->light->shadows = preset->shadows;
  if (rig->postEffect) rig->postEffect->setEnabled(preset->postEffect);
}

void FrameRateQualityController::Describe(Type<FrameRateQualityController>& type) {
  type.Field("frameRatePerLevel", &FrameRateQualityController::frameRatePerLevel);
  type.Operation("OnQualityChange", &FrameRateQualityController::OnQualityChange);
}

Routine FrameRateQualityController::BeforeFirstFrame() {
  subscription = AutoQuality::Subscribe({this, &FrameRateQualityController::OnQualityChange});
  _currentFrameRate = Time::targetFrameRate();
  co_return;
}

void FrameRateQualityController::OnQualityChange(int level) {
  // Levels without an entry keep the last rate, so an empty list never changes it.
  if (level < 0 || level >= static_cast<int>(frameRatePerLevel.size())) return;
  _currentFrameRate = frameRatePerLevel[level];
  Time::setTargetFrameRate(_currentFrameRate);
}

void FrameRateLimiter::Describe(Type<FrameRateLimiter>& type) { type.Field("MaxFrames", &FrameRateLimiter::MaxFrames); }

void FrameRateLimiter::EachFrame() {
  constexpr float kLowest = 4.0f;
  constexpr float kUnlimited = 60.0f;
  if (MaxFrames < kLowest) {
    // Keeps the division below away from zero and the sleep to 250 ms at most.
    MaxFrames = kLowest;
  } else if (MaxFrames >= kUnlimited) {
    return;
  }
  // At 30 frames and a delta of 0.02 s, 33.3 - 20 leaves 13 whole milliseconds to sleep. A delta
  // of 0.05 s gives a negative number and no sleep.
  const double milliseconds = std::trunc(1000.0 / MaxFrames - static_cast<double>(Time::delta()) * 1000.0);
  if (milliseconds >= 1.0) Time::Sleep(milliseconds / 1000.0);
}

void DebugQuality::Describe(Type<DebugQuality>& type) {
  type.Operation("Inc", &DebugQuality::Inc).Operation("Dec", &DebugQuality::Dec);
}

void QualityLevelLabel::Describe(Type<QualityLevelLabel>& type) {
  type.Field("label", &QualityLevelLabel::label);
  type.Operation("Show", &QualityLevelLabel::Show);
}

Routine QualityLevelLabel::BeforeFirstFrame() {
  subscription = AutoQuality::Subscribe({this, &QualityLevelLabel::Show});
  Show(AutoQuality::QualityLevel());
  co_return;
}

void QualityLevelLabel::Show(int level) {
  const std::vector<std::string>& names = Quality::names();
  // The level is clamped because `at` throws past the end; the names must reach as far as
  // `LastLevel`.
  if (label) label->setText(fmt::format("Quality {}", names.at(std::clamp(level, 0, AutoQuality::LastLevel()))));
}

void PropsManager::Describe(Type<PropsManager>& type) {
  type.Field("_row", &PropsManager::_row)
      .Field("_line", &PropsManager::_line)
      .Field("step", &PropsManager::step)
      .Field("rotateSpeed", &PropsManager::rotateSpeed)
      .Field("prefab", &PropsManager::prefab)
      .Field("rotation", &PropsManager::rotation);
}

Routine PropsManager::BeforeFirstFrame() {
  if (!prefab) co_return;
  for (int row = 0; row < _row; ++row) {
    for (int line = 0; line < _line; ++line) {
      // The default fields give 200 copies, with x from -50 to 40 and z from 0 to 190.
      const Vector3 place{-0.5f * step * static_cast<float>(_row) + static_cast<float>(row) * step, -5.0f,
                          static_cast<float>(line) * step};
      spheres.push_back(Instantiate(prefab, place, rotation));
    }
  }
}

void PropsManager::EachFixedStep() {
  angle += Time::delta() * rotateSpeed;
  // Built afresh from the summed angle, so the `rotation` field's first value shows only until the
  // first fixed step.
  rotation = AngleAxis(angle, kUp);
  for (const Ref<SceneObject>& copy : spheres) {
    if (copy) copy->transform()->setRotation(rotation);
  }
}

}  // namespace zeppit
