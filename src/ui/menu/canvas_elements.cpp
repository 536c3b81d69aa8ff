/*
 * Small independent components for menu objects: one keeps a starting position, one restores a
 * scale when scenes load or unload, one switches its object off by a shared flag, and two only
 * carry a type or a reference. They share no state; the menu manager calls INIT on the first kind,
 * and the others act by themselves.
 */
#include "ui/menu/canvas_elements.h"

#include "platform/animation/tween.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(SavePositionAwakeAndResetOnEnable);
REGISTER_TYPE(ResetMenuManagerElementSceneLoaded);
REGISTER_TYPE(ImageBubbleActivationLogic);
REGISTER_TYPE(CanvasLevelSelection);
REGISTER_TYPE(ImageBlink);

void SavePositionAwakeAndResetOnEnable::Describe(Type<SavePositionAwakeAndResetOnEnable>& type) {
  type.Field("localPosition", &SavePositionAwakeAndResetOnEnable::localPosition);
  type.Operation("INIT", &SavePositionAwakeAndResetOnEnable::INIT);
}

void SavePositionAwakeAndResetOnEnable::INIT() {
  // The exchange sets the mark and returns its old value, so a second call leaves before it can
  // overwrite the position with one that an animation has moved.
  if (std::exchange(isInit, true)) return;
  localPosition = transform()->localPosition();
}

void ResetMenuManagerElementSceneLoaded::Describe(Type<ResetMenuManagerElementSceneLoaded>& type) {
  type.Field("rect", &ResetMenuManagerElementSceneLoaded::rect)
      .Field("t", &ResetMenuManagerElementSceneLoaded::t)
      .Field("scale", &ResetMenuManagerElementSceneLoaded::scale);
}

Routine ResetMenuManagerElementSceneLoaded::BeforeFirstFrame() {
  // Both subscriptions end with this component.
  Scenes::loaded().Subscribe(this, &ResetMenuManagerElementSceneLoaded::Restore);
  Scenes::unloaded().Subscribe(this, &ResetMenuManagerElementSceneLoaded::Restore);
  co_return;
}

void ResetMenuManagerElementSceneLoaded::Restore(int) {
  // Animations are stopped before the scale is written, or one still running could change it again
  // on its next step.
  if (rect) KillAnimations(rect);
  if (t) KillAnimations(t);
  transform()->setLocalScale(scale);
}

void ImageBubbleActivationLogic::Describe(Type<ImageBubbleActivationLogic>& type) {
  type.Base<LHBehaviour>();
  type.Field("activationLogic", &ImageBubbleActivationLogic::activationLogic);
}

Routine ImageBubbleActivationLogic::BeforeFirstFrame() {
  // A missing flag counts as on: the object stays active.
  if (activationLogic && !activationLogic->value) object()->SetActive(false);
  co_return;
}

void ImageBlink::Describe(Type<ImageBlink>& type) { type.Field("image", &ImageBlink::image); }

}  // namespace zeppit
