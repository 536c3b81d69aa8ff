#pragma once

#include <string>

#include "platform/runtime.h"

namespace platform {
class CanvasGroup;
class Label;
}  // namespace platform

namespace zeppit {

/// A short line that pops up over the field and fades. It outlives scenes, but its line does not.
class CanvasToastInGame : public Component {
 public:
  static void Describe(Type<CanvasToastInGame>& type);
  static inline Ref<CanvasToastInGame> instance;

  /// `line` is already translated.
  void Show(const std::string& line);

 private:
  void WhenCreated() override;
  void Dismiss();

  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> container;
  Ref<Label> text;
};

}  // namespace zeppit
