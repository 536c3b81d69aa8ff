#pragma once

#include <string>

#include "ui/menu/ui_panel_container.h"

namespace platform {
class Label;
}

namespace zeppit {

/// A big word that zooms in, holds a moment and zooms out, to announce an event.
class UITextBigEvent : public UIPanelInterface {
 public:
  static void Describe(Type<UITextBigEvent>& type);
  static inline Ref<UITextBigEvent> instance;

  /// A second word cuts the first short, whose `onCompleted` then never runs.
  void Show(const std::string& line, Color color, Callback<> onCompleted = {});

 private:
  void WhenCreated() override;

  Ref<Label> text;
};

}  // namespace zeppit
