/*
 * Edits one line of text and tracks which field has the keyboard. That field is held in one
 * variable for the whole program: Focus sets it and EndEdit clears it. Insert and Backspace build
 * a new text and pass it to setText, which ignores an unchanged one; ShowState then brings the
 * label, caret and placeholder into line.
 */
#include "platform/canvas/text_field.h"

#include "platform/math/text.h"
#include "platform/render/window.h"

namespace platform {
namespace {

Ref<TextField> focusedField;

bool Fits(char32_t character, TextField::Accepts accepts, bool first) {
  if (accepts == TextField::Accepts::Anything) return character >= U' ' && character != U'\x7f';
  // A minus counts only as the first character: "4-2" typed into an empty integer field becomes
  // "42".
  return (character >= U'0' && character <= U'9') || (first && character == U'-');
}

}  // namespace

REGISTER_TYPE(TextField);

void TextField::Describe(Type<TextField>& type) {
  type.Base<Control>().Field("text", &TextField::text_);
  type.Field("label", &TextField::label).Field("placeholder", &TextField::placeholder);
  type.Field("accepts", &TextField::accepts).Field("characterLimit", &TextField::characterLimit);
  type.Field("onValueChanged", &TextField::onValueChanged).Field("onEndEdit", &TextField::onEndEdit);
}

Ref<TextField> TextField::focused() { return focusedField; }

void TextField::WhenEnabled() {
  if (label) {
    TextFormat plain = label->format();
    // Typed angle brackets and the like must show as typed, not act as markup.
    plain.tags = false;
    label->setFormat(plain);
  }
  ShowState();
}

void TextField::WhenDisabled() { EndEdit(); }

void TextField::setText(std::string text) {
  if (text == text_) return;
  SetTextWithoutNotify(text);
  onValueChanged.Raise(text);
}

void TextField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  ShowState();
}

void TextField::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) Focus();
}

void TextField::Focus() {
  if (focusedField == this) return;
  // The old field ends first, because EndEdit turns text input off and would otherwise undo the
  // call below.
  if (focusedField) focusedField->EndEdit();
  focusedField = this;
  Window::setTextInput(true);
  ShowState();
}

void TextField::EndEdit() {
  if (focusedField != this) return;
  // Cleared before the event, so that an EndEdit from a listener returns at once and the event is
  // not raised twice.
  focusedField = nullptr;
  Window::setTextInput(false);
  ShowState();
  onEndEdit.Raise(std::string(text_));
}

void TextField::Insert(std::string_view typed) {
  std::u32string characters = DecodeUtf8(text_);
  for (const char32_t character : DecodeUtf8(typed)) {
    // The limit counts characters, not bytes: with a limit of 3, "cd" typed after "ab" leaves
    // "abc".
    const bool hasRoom = characterLimit <= 0 || std::ssize(characters) < characterLimit;
    if (hasRoom && Fits(character, accepts, characters.empty())) characters.push_back(character);
  }
  setText(EncodeUtf8(characters));
}

void TextField::Backspace() {
  if (!text_.empty()) setText(Utf8Substring(text_, 0, Utf8Length(text_) - 1));
}

void TextField::ShowState() {
  const bool hasFocus = focusedField == this;
  if (label) {
    label->setText(text_);
    label->showsCaret = hasFocus;
  }
  if (placeholder) placeholder->SetActive(text_.empty() && !hasFocus);
}

}  // namespace platform
