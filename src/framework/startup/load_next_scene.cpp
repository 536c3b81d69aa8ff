/*
 * Runs the regional start-up alongside the loading of the next scenes. WhenCreated gives GameCtrl
 * a callback that finishes the settings, and BeforeFirstFrame requests the scenes and lets the
 * first one open. The handles live in static fields of LHSceneManager, so other components can
 * release the later scenes; SO does so for the menu.
 */
#include "framework/startup/load_next_scene.h"

#include "framework/facades/lh_frumo_settings.h"
#include "framework/facades/ravelo_frumo.h"
#include "framework/flags/lh_ab_tests.h"
#include "framework/startup/lh_scene_manager.h"
#include "platform/device/application.h"
#include "platform/storage/preferences.h"
#include "regional/startup/game_ctrl.h"
#include "regional/statistics/du_dori_va.h"

namespace zeppit {
namespace {

void MarkDebugConfigVersion() {
  if (!Application::isDebugBuild()) return;
  Preferences::SetInt("RemoteConfigVersion", 1);
  Preferences::Save();
}

SceneLoad LoadHeld(int scene) {
  const SceneLoad load = LHSceneManager::LoadSceneAsync(scene);
  // Held straight after the request, so a load that finishes early does not open its scene before
  // Release is called.
  load.Hold();
  return load;
}

/// The regional start-up has finished. That takes some frames, so the loader and its scene may be gone by now.
void SignSucc(Ref<LHFrumoSettings> settings, Ref<SceneObject> fakeLoadingUI, Ref<LHABTests> abTests) {
  DuDoriVa::LoadingShow();
  LHFrumoSettings::_instance = settings;
  if (fakeLoadingUI) fakeLoadingUI->SetActive(true);
  if (abTests) abTests->ABTestList_ = {};
  MarkDebugConfigVersion();
}

}  // namespace

REGISTER_TYPE(LoadNextScene);
REGISTER_TYPE(EmptySceneScript);

void LoadNextScene::Describe(Type<LoadNextScene>& type) {
  type.Field("_LHFrumoSettings", &LoadNextScene::LHFrumoSettings_)
      .Field("_LHABTests", &LoadNextScene::LHABTests_)
      .Field("raveloFrumoGO", &LoadNextScene::raveloFrumoGO)
      .Field("fakeLoadingUI", &LoadNextScene::fakeLoadingUI);
}

void LoadNextScene::WhenCreated() {
  // Captures the references by value and not the loader itself, because the callback may run after
  // the loader is destroyed.
  const auto onLoaded = [settings = LHFrumoSettings_, page = fakeLoadingUI, abTests = LHABTests_] {
    SignSucc(settings, page, abTests);
  };
  GameCtrl::inst()->LoadGame({nullptr, onLoaded});
}

Routine LoadNextScene::BeforeFirstFrame() {
  ThreadUtils::Init();
  MarkDebugConfigVersion();
  if (fakeLoadingUI) fakeLoadingUI->SetActive(true);
  // All three handles are stored before InstantiateRaveloFrumo runs, since it releases the first
  // through its static field.
  LHSceneManager::_async0_to_1 = LoadHeld(kBootstrapScene);
  LHSceneManager::_async1_to_2 = LoadHeld(kMenuScene);
  LHSceneManager::_async2_to_3 = LoadHeld(kGameScene);
  co_await InstantiateRaveloFrumo();
}

Routine LoadNextScene::InstantiateRaveloFrumo() {
  LHSceneManager::_async0_to_1.Release();
  // The SDK's object is activated one frame after the release, not in the same frame.
  co_await NextFrame();
  raveloFrumoGO->SetActive(true);
}

Routine EmptySceneScript::BeforeFirstFrame() {
  LHSceneManager::LoadScene(kLoadingScene);
  co_return;
}

}  // namespace zeppit
