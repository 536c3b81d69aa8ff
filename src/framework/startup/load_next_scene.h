#pragma once

#include "platform/runtime.h"

namespace zeppit {

class LHABTests;
class LHFrumoSettings;

/// The loading scene's loader: runs the regional start-up, requests scenes 1 to 3 held, and releases the first.
class LoadNextScene : public Component {
 public:
  static void Describe(Type<LoadNextScene>& type);

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  Routine InstantiateRaveloFrumo();

  Ref<LHFrumoSettings> LHFrumoSettings_;
  Ref<LHABTests> LHABTests_;
  /// The publisher SDK's object, authored inactive.
  Ref<SceneObject> raveloFrumoGO;
  Ref<SceneObject> fakeLoadingUI;
};

/// Sends a placeholder scene back to the loading scene.
class EmptySceneScript : public Component {
 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
