/*
 * Times immediate draws of a sphere over several frames and saves whether the device is slow. A
 * request first reloads both saved answers; if the test is already done it calls back at once,
 * otherwise one routine runs the test while another waits for the static `IsDetected` to turn
 * true. `_State` goes from 0 (not started) through 1 (measuring) to 2 (measured), and the totals
 * add up across frames.
 */
#include "regional/services/device_performance_detecter.h"

#include "platform/render/graphics.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "regional/startup/game_data.h"

namespace zeppit {
namespace {

constexpr const char* kDetectedKey = "DevicePerformanceChecker.IsDetected";
constexpr const char* kLowQualityKey = "DevicePerformanceChecker.IsLowQuality";
constexpr int kBatches = 1000;
constexpr int kDrawsPerBatch = 100;
constexpr std::int64_t kFrameBudgetMilliseconds = 16;
constexpr int kFramesMeasured = 10;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

REGISTER_TYPE(DevicePerformanceDetecter);

bool DevicePerformanceDetecter::GetIsDetected() {
  IsDetected = GameData::GetBool(kDetectedKey);
  Log::Info("Performance IsDetected = {}", Flag(IsDetected));
  return IsDetected;
}

bool DevicePerformanceDetecter::GetIsLowQuality() {
  IsLowQuality = GameData::GetBool(kLowQualityKey);
  Log::Info("Performance IsLowQuality = {}", Flag(IsLowQuality));
  return IsLowQuality;
}

void DevicePerformanceDetecter::SetIsDetected() {
  GameData::SetBool(kDetectedKey, true);
  IsDetected = true;
  Log::Info("Performance SetIsDetected {}", Flag(true));
}

void DevicePerformanceDetecter::SetIsLowQuality(bool isLow) {
  GameData::SetBool(kLowQualityKey, isLow);
  IsLowQuality = isLow;
  Log::Info("Performance SetIsLowQuality {}", Flag(isLow));
}

void DevicePerformanceDetecter::StartDetect(Callback<> onDetected) {
  inst()->StartDetectPerformance(std::move(onDetected));
}

void DevicePerformanceDetecter::StartDetectPerformance(Callback<> onDetected) {
  // Both are loaded before the early return, so that `IsLowQuality` holds the saved answer even
  // when no test runs.
  GetIsDetected();
  GetIsLowQuality();
  if (IsDetected) return onDetected();
  StartRoutine(Detect(std::move(onDetected)));
}

Routine DevicePerformanceDetecter::Detect(Callback<> onDetected) {
  StartRoutine(doTestRender());
  while (!IsDetected) co_await NextFrame();
  onDetected();
}

Routine DevicePerformanceDetecter::doTestRender() {
  co_await EndOfFrame();
  // A second request during the test finds the state at 1, skips this setup and adds to the same
  // totals.
  if (_State == 0) {
    // The blanks of the test's two lines are no-break spaces, as the studio's log readers expect.
    Log::Info("Performance\u00a0test\u00a0begin----------------");
    _State = 1;
    obj = SceneObject::Create("PerformanceTestSphere");
    // The object stays inactive and just holds the mesh and material, which `MeasureFrame` draws
    // by hand.
    obj->SetActive(false);
    const Ref<MeshRenderer> renderer = obj->AddComponent<MeshRenderer>();
    renderer->setSharedMesh(MeshShapes::Shared(MeshShapes::Primitive::Sphere));
    renderer->setSharedMaterial(std::make_shared<Material>());
    mesh = renderer->sharedMesh();
    mat = renderer->sharedMaterial();
    co_await EndOfFrame();
  }
  while (_State == 1) {
    if (MeasureFrame()) break;
    co_await EndOfFrame();
  }
  EndTest();
}

bool DevicePerformanceDetecter::MeasureFrame() {
  // The watch runs on across the frame's batches, so each batch adds all the time since the first began: a fast
  // device reaches the budget later, and a slow one sooner.
  const Stopwatch watch;
  std::int64_t summed = 0;
  int draws = 0;
  const Matrix4 farAway = glm::translate(Matrix4(1.0f), Vector3(0, 0, -10000));
  // With batches of 1 ms the sum goes 1, 3, 6, 10, 15, 21 and passes 16 after six batches: 600
  // draws over 21 ms, a score of about 28.6, which is low. The batch limit caps a frame at 100000
  // draws.
  for (int batch = 0; batch < kBatches && summed <= kFrameBudgetMilliseconds; ++batch) {
    for (int draw = 0; draw < kDrawsPerBatch; ++draw) Graphics::DrawMeshNow(*mesh, *mat, farAway);
    summed += watch.milliseconds();
    draws += kDrawsPerBatch;
  }
  _TotalDrawMilliseconds += summed;
  _TotalDrawTimes += draws;
  ++_FrameCount;
  TestScore = static_cast<float>(_TotalDrawTimes) / static_cast<float>(_TotalDrawMilliseconds);
  if (_FrameCount <= kFramesMeasured) return false;
  Log::Info(
      "Performance\u00a0test\u00a0draw\u00a0mesh\u00a0time(MS):\u00a0{},\u00a0draw\u00a0times:\u00a0{},\u00a0score:"
      "\u00a0{}",
      _TotalDrawMilliseconds / kFramesMeasured, _TotalDrawTimes / kFramesMeasured, TestScore);
  _State = 2;
  return true;
}

void DevicePerformanceDetecter::EndTest() {
  // Nothing suspends between these two calls, so the routine waiting on `IsDetected` calls back
  // with the quality already set.
  SetIsDetected();
  SetIsLowQuality(TestScore < kLowScore);
  if (obj) Destroy(obj);
}

}  // namespace zeppit
