/*
 * Makes quality controllers from their full names and ties them to the level. The registrations
 * fill a table of factories; `Create` looks a name up, builds the object and calls `Start`, which
 * subscribes it and applies the current level. Quitting ends in `Dispose`.
 */
#include "framework/quality/quality_controllers.h"

#include <map>

#include "platform/render/screen.h"
#include "platform/scene/loop.h"

namespace zeppit {
namespace {

// Built on first use, so registrations in other files may run in any order, and never deleted, so
// it outlasts static destruction.
std::map<std::string, QualityControllers::Factory>& Factories() {
  static auto& factories = *new std::map<std::string, QualityControllers::Factory>;
  return factories;
}

}  // namespace

REGISTER_QUALITY_CONTROLLER("Ravelo.Analysis.Optimization.QualitySettingsController", QualitySettingsController);
REGISTER_QUALITY_CONTROLLER("Ravelo.Analysis.Optimization.ResolutionScaleController", ResolutionScaleController);
REGISTER_QUALITY_CONTROLLER("Ravelo.Analysis.Optimization.CameraController", CameraController);

// A `shared_ptr` must already own the controller, or the callbacks from `Reach` find nothing to
// call. The name is stored first because `Initialize` may look up settings by it.
void QualityController::Start(std::string fullName) {
  fullName_ = std::move(fullName);
  _unSubscriber = AutoQuality::Subscribe(Callback<int>(nullptr, Reach(&QualityController::OnQualityLevelChange)));
  quitting_ = Loop::quitting().Subscribe(nullptr, Reach(&QualityController::OnQuit));
  Initialize();
  WhenStarted();
}

void QualityController::Initialize() { OnQualityLevelChange(AutoQuality::QualityLevel()); }

void QualityController::OnQuit() {
  Loop::quitting().Unsubscribe(std::exchange(quitting_, Subscription::None));
  Dispose();
}

void QualityController::Dispose() {
  _unSubscriber.Dispose();
  OnDispose();
}

void QualitySettingsController::OnQualityLevelChange(int level) { Quality::setLevel(level); }

void ResolutionScaleController::OnQualityChange(float value) {
  // A scale of 0.3 counts as 0.5, so a width of 1920 is reported as 960.
  value = std::clamp(value, 0.5f, 1.0f);
  Log::Error("Screen.SetResolution={}   {}", value * static_cast<float>(Screen::width()), Screen::height());
}

std::shared_ptr<QualityController> QualityControllers::Create(const std::string& fullName) {
  const auto found = Factories().find(fullName);
  if (found == Factories().end()) return nullptr;
  std::shared_ptr<QualityController> controller = found->second();
  controller->Start(fullName);
  return controller;
}

bool QualityControllers::Register(std::string fullName, Factory factory) {
  // A name already taken keeps its first factory, and the result is false.
  return Factories().emplace(std::move(fullName), factory).second;
}

std::vector<std::string> QualityControllers::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace zeppit
