#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"
#include "platform/canvas/image.h"

namespace zeppit {

/// Remembers where its object stood when the menu was created.
class SavePositionAwakeAndResetOnEnable : public Component {
 public:
  static void Describe(Type<SavePositionAwakeAndResetOnEnable>& type);

  /// Only the first call counts.
  void INIT();

  Vector3 localPosition = kZero;

 private:
  bool isInit = false;
};

/// Puts its scale back at every scene change, which may have cut an animation short.
class ResetMenuManagerElementSceneLoaded : public Component {
 public:
  static void Describe(Type<ResetMenuManagerElementSceneLoaded>& type);

 private:
  Routine BeforeFirstFrame() override;
  void Restore(int scene);

  Ref<RectTransform> rect;
  Ref<Transform> t;
  Vector3 scale = kOne;
};

/// Deactivates its object at the start when a shared flag is off.
class ImageBubbleActivationLogic : public LHBehaviour {
 public:
  static void Describe(Type<ImageBubbleActivationLogic>& type);

 private:
  Routine BeforeFirstFrame() override;

  Ref<GlobalBool> activationLogic;
};

/// Two markers without behaviour.
class CanvasLevelSelection : public Component {};
class ImageBlink : public Component {
 public:
  static void Describe(Type<ImageBlink>& type);

  Ref<Image> image;
};

}  // namespace zeppit
