#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/language.h"
#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"
#include "platform/runtime.h"

namespace platform {

/// Text, in the world or on a canvas. It is laid out when somebody asks, so every answer is up to date. A subclass
/// that has its own WhenEnabled or WhenDisabled calls these too.
class Label : public Component {
 public:
  static void Describe(Type<Label>& type);

  /// The enabled labels, in the order in which they were enabled.
  static std::vector<Label*> All();

  /// What it shows, tags included: the term's translation while it has a term.
  const std::string& text() const;
  /// Also drops the term.
  void setText(std::string text);
  std::string plainText() const { return format_.tags ? StripTags(text()) : text(); }
  /// A key of the localisation tables; the label follows the language.
  const std::string& term() const { return term_; }
  void setTerm(std::string term);

  Color color() const { return paint.color; }
  void setColor(Color color) { paint.color = color; }
  float alpha() const { return paint.color.a; }
  void setAlpha(float alpha) { paint.color.a = alpha; }

  /// With automatic size on, the size that it chose.
  float fontSize() const;
  void setFontSize(float size);
  bool autoSize() const { return format_.autoSize; }
  void setAutoSize(bool on);
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);

  /// The text as it lies in `box()`, measured from the box's bottom left.
  const TextLayout& layout() const;
  /// The room that the text wants at its largest size, wrapped (if it wraps) to `width`; 0 is no limit.
  Vector2 PreferredSize(float width = 0) const;
  /// Draws into `box()` under the batch's transform, faded by `opacity`.
  void DrawText(Batch& batch, float opacity = 1) const;

  /// The local rectangle that the text is set in.
  virtual Rect box() const = 0;
  /// Whether a player could see it now: enabled, not faded out, and on the screen.
  virtual bool isVisible() const = 0;
  /// Joins a camera's pass. Canvas text leaves that to its canvas.
  virtual void Submit(DrawList& list) const {}

  TextPaint paint;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  /// The text or its format was changed.
  virtual void WhenTextChanged() {}

 private:
  struct Laid {
    std::string text;
    TextFormat format;
    Vector2 box;
    TextLayout layout;
  };

  mutable std::string text_;
  std::string term_;
  mutable std::optional<Language> translatedInto_;
  TextFormat format_;
  mutable std::optional<Laid> laid_;
};

/// Text in its object's xy plane, sized in local units.
class WorldText : public Label {
 public:
  static void Describe(Type<WorldText>& type);
  WorldText();

  Rect box() const override;
  bool isVisible() const override;
  void Submit(DrawList& list) const override;
  /// The box round the text in the world.
  Bounds bounds() const;

  /// The box, centred on the object; a side of 0 is no limit.
  Vector2 size = kZero2;
  int sortingOrder = 1;
  /// Solid things in front do not hide it, so it may sit in the middle of a ball.
  bool onTop = false;
};

}  // namespace platform
