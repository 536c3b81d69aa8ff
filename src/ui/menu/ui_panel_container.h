#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"

namespace zeppit {

/// The part of a panel that is shown and hidden. Hiding deactivates it, so listeners belong on the panel above.
class UIPanelContainer : public LHBehaviour {
 public:
  static void Describe(Type<UIPanelContainer>& type);

  virtual void Show();
  virtual void Show(float alpha, bool interactable, bool blocksRaycasts);
  virtual void Hide();
  Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }

  Ref<CanvasGroup> canvasGroup;
  Ref<Canvas> canvas;
  Ref<SceneObject> containerObject;
};

/// The base of the menu's panels.
class UIPanelInterface : public LHBehaviour {
 public:
  static void Describe(Type<UIPanelInterface>& type);

  static Ref<GlobalBool> IS_LEVEL_BONUS() { return LoadResource<GlobalBool>("IS_LEVEL_BONUS"); }

  Ref<UIPanelContainer> container;
};

}  // namespace zeppit
