#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/control.h"
#include "platform/canvas/text.h"

namespace platform {

/// One line that the player types. A tap gives it the keyboard; Enter, the back key or a press elsewhere ends that.
class TextField : public Control {
 public:
  enum class Accepts { Anything, Integer };

  static void Describe(Type<TextField>& type);
  TextField() { squash = 0; }
  /// The one that has the keyboard; empty when none has.
  static Ref<TextField> focused();

  const std::string& text() const { return text_; }
  /// Raises `onValueChanged` on a real change.
  void setText(std::string text);
  void SetTextWithoutNotify(std::string text);

  void Focus();
  /// Gives up the keyboard and raises `onEndEdit`, if it had it.
  void EndEdit();
  /// Appends those of the characters that it accepts and has room for.
  void Insert(std::string_view typed);
  void Backspace();

  void OnPointerClick(const PointerEvent& event) override;

  Ref<Text> label;
  /// Active while it is empty and idle.
  Ref<SceneObject> placeholder;
  Accepts accepts = Accepts::Anything;
  int characterLimit = 0;  ///< 0 is none.
  Response<std::string> onValueChanged;
  Response<std::string> onEndEdit;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void ShowState();

  std::string text_;
};

}  // namespace platform
