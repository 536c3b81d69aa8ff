#pragma once

#include "framework/events/channels.h"
#include "platform/scene/scenes.h"

namespace zeppit {

/// Gives a level up and reloads it, after an interstitial. It is not offered with the saga map.
class ButtonBackInGame : public Component {
 public:
  static void Describe(Type<ButtonBackInGame>& type);

  void Show() {
    if (container) container->SetActive(true);
  }
  void Hide() {
    if (container) container->SetActive(false);
  }
  void OnGameManagerStarted();
  void OnGameStarted(bool isStarted);
  void OnClickedButtonBackInGame();
  /// What follows the interstitial.
  void MyIntyersitialComeBack();

  static inline Ref<ButtonBackInGame> instance;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void Reload();

  Ref<SceneObject> spriteHome;
  Ref<SceneObject> spriteBack;
  Ref<LHGameEvent_OnMainSceneWillBeReloaded> _mainSceneWillBeReloaded;
  Ref<SceneObject> container;
  SceneLoad _async;
};

}  // namespace zeppit
