#pragma once

#include "framework/base/lh_behaviour.h"
#include "platform/canvas/canvas_group.h"

namespace zeppit {

/// A piece of interface that is shown and hidden through its canvas group.
class UIElement : public LHBehaviour {
 public:
  static void Describe(Type<UIElement>& type);

  /// `FadeIn`, then `StartAnim`.
  virtual void Show();
  virtual void FadeIn();
  virtual void StartAnim() {}
  /// `FadeOut`, then `StopAnim`.
  virtual void Hide();
  virtual void FadeOut();
  virtual void StopAnim() {}

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace zeppit
