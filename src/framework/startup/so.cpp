/*
 * Takes start-up from the settings assets to the release of the menu scene. Initialise sets up the
 * assets and subscribes to the SDK a frame later, while BeforeFirstFrame waits for the handler and
 * then for the SDK before it applies the cohort. The two meet in RaveloFrumoInitFinished, which
 * either the SDK's event or a timeout sets.
 */
#include "framework/startup/so.h"

#include "framework/facades/ravelo_frumo.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/tween.h"
#include "platform/device/application.h"

namespace zeppit {

REGISTER_TYPE(SO);

void SO::Describe(Type<SO>& type) {
  type.Field("listSosingleton", &SO::listSosingleton);
  type.Operation("OnABTestHandlerInitialized", &SO::OnABTestHandlerInitialized);
}

void SO::WhenCreated() { StartTask(this, Initialise()); }

Routine SO::Initialise() {
  InitSOS();
  co_await NextFrame();
  KeepAlive(this);
  RaveloFrumo::SubscribeOnInitFinishedEvent({this, &SO::OnInitFinishedEvent_});
  LHLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
}

void SO::InitSOS() {
  for (const Ref<SOSSingletonBase>& settings : listSosingleton) {
    // Empty slots in the list are skipped.
    if (settings) settings->INIT();
  }
}

void SO::OnInitFinishedEvent_() {
  Log::Info("SO _OnInitFinishedEvent");
  RaveloFrumoInitFinished = true;
}

Routine SO::BeforeFirstFrame() {
  // The handler may start later than this component, and UpdateCohort is called through its
  // instance.
  co_await Until([] { return ABTestHandler::instance && ABTestHandlerInterface::isInit; });
  co_await WaitForPublisher();
  ABTestHandler::instance->UpdateCohort();
  Log::Info("RaveloFrumo.GetPlayerCohort() = {}", RaveloFrumo::GetPlayerCohort());
}

// A player is never kept waiting for an SDK that does not answer.
Routine SO::WaitForPublisher() {
  const Stopwatch waited;
  const double limit = Application::isNetworkReachable() ? 0.1 : 1.0;
  while (!RaveloFrumoInitFinished) {
    // A timeout sets the same flag as the event, so the loop ends after one more frame and a late
    // event changes nothing here.
    if (waited.seconds() > limit) RaveloFrumoInitFinished = true;
    co_await NextFrame();
  }
  Log::Info("so RaveloFrumoInitFinished wait = {:.3f}", waited.seconds());
  co_await NextFrame();
}

void SO::OnABTestHandlerInitialized() {
  Log::Info("SO - OnABTestHandlerInitialized");
  CallAfter(this, 0.05f, [] { LHSceneManager::_async1_to_2.Release(); }).Unscaled();
}

}  // namespace zeppit
