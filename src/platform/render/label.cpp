/*
 * Keeps a label's text, translation and layout up to date by working them out when they are asked
 * for. text() translates anew once the language differs from the one last used, and layout()
 * compares its cached result with the present text, format and box. Drawing, world bounds and the
 * automatic font size go through layout(), so they agree with each other. WorldText centres its
 * box on the object and hands the draw list a callback that paints it.
 */
#include "platform/render/label.h"

#include "platform/device/localization.h"
#include "platform/render/batch.h"
#include "platform/render/camera.h"
#include "platform/render/internal/enabled_list.h"
#include "platform/render/material.h"

namespace platform {

REGISTER_TYPE(WorldText);

void Label::Describe(Type<Label>& type) {
  // A copy takes the text first, since setting it drops the term.
  type.Property("text", &Label::text, &Label::setText).Property("term", &Label::term, &Label::setTerm).Term();
  // Reaches a field inside format_ or paint through two member pointers. Such writes bypass
  // setFormat and so do not call WhenTextChanged; layout() still notices a changed format, since
  // it compares.
  const auto describe = [&]<class Part, class Value>(const char* name, Part Label::* part, Value Part::* member) {
    type.Property(
        name, [=](const Label& self) { return self.*part.*member; },
        [=](Label& self, Value value) { self.*part.*member = value; });
  };
  describe("fontSize", &Label::format_, &TextFormat::size);
  describe("align", &Label::format_, &TextFormat::align);
  describe("verticalAlign", &Label::format_, &TextFormat::verticalAlign);
  describe("case", &Label::format_, &TextFormat::letterCase);
  describe("wrap", &Label::format_, &TextFormat::wrap);
  describe("tags", &Label::format_, &TextFormat::tags);
  describe("autoSize", &Label::format_, &TextFormat::autoSize);
  describe("minSize", &Label::format_, &TextFormat::minSize);
  describe("maxSize", &Label::format_, &TextFormat::maxSize);
  describe("lineSpacing", &Label::format_, &TextFormat::lineSpacing);
  describe("letterSpacing", &Label::format_, &TextFormat::letterSpacing);
  describe("color", &Label::paint, &TextPaint::color);
  describe("outline", &Label::paint, &TextPaint::outline);
  describe("outlineColor", &Label::paint, &TextPaint::outlineColor);
  describe("drop", &Label::paint, &TextPaint::drop);
  type.Operation("setText", &Label::setText)
      .Operation("setTerm", &Label::setTerm)
      .Operation("setColor", &Label::setColor);
}

std::vector<Label*> Label::All() { return EnabledList<Label>::All(); }
void Label::WhenEnabled() { EnabledList<Label>::Add(this); }
void Label::WhenDisabled() { EnabledList<Label>::Remove(this); }

const std::string& Label::text() const {
  if (!term_.empty() && translatedInto_ != Localization::language()) {
    translatedInto_ = Localization::language();
    text_ = Localization::Translate(term_);
  }
  return text_;
}

void Label::setText(std::string text) {
  // Setting the very text that a term already shows still goes through, because it must drop the
  // term.
  if (term_.empty() && text == text_) return;
  term_.clear();
  text_ = std::move(text);
  WhenTextChanged();
}

void Label::setTerm(std::string term) {
  if (term == term_) return;
  text();  // Without a term it goes on showing the last translation.
  term_ = std::move(term);
  // Makes the next text() look up the new term even if the language is the same.
  translatedInto_.reset();
  WhenTextChanged();
}

float Label::fontSize() const { return format_.autoSize ? layout().fontSize() : format_.size; }

void Label::setFontSize(float size) {
  TextFormat changed = format_;
  changed.size = size;
  setFormat(changed);
}

void Label::setAutoSize(bool on) {
  TextFormat changed = format_;
  changed.autoSize = on;
  setFormat(changed);
}

void Label::setFormat(const TextFormat& format) {
  // The new format is stored before the old one is compared, so the hook already sees the change.
  if (std::exchange(format_, format) != format) WhenTextChanged();
}

const TextLayout& Label::layout() const {
  const Vector2 room = box().size();
  // Paint is not compared, so fading or recolouring keeps the layout. Callers hold a reference
  // into this cache, and its contents change when a later call lays the text out again.
  if (!laid_ || laid_->text != text() || laid_->format != format_ || laid_->box != room) {
    laid_ = Laid{text(), format_, room, TextLayout(text(), format_, room)};
  }
  return laid_->layout;
}

Vector2 Label::PreferredSize(float width) const {
  return TextLayout(text(), format_, {format_.wrap ? width : 0, 0}).size();
}

void Label::DrawText(Batch& batch, float opacity) const {
  TextPaint faded = paint;
  faded.color.a *= opacity;
  if (faded.color.a > 0 && !text().empty()) layout().Draw(batch, box().min(), faded);
}

void WorldText::Describe(Type<WorldText>& type) {
  type.Base<Label>().Field("size", &WorldText::size);
  type.Field("sortingOrder", &WorldText::sortingOrder).Field("onTop", &WorldText::onTop);
}

WorldText::WorldText() {
  setFormat({.size = 0.5f});
  paint.outline = 0.11f;
}

Rect WorldText::box() const { return Rect::FromMinMax(-size / 2.0f, size / 2.0f); }

Bounds WorldText::bounds() const {
  const Rect& set = layout().bounds();
  // The outline is a share of the font size and sticks out on both sides: at size 0.5 and outline
  // 0.11, width and height each grow by 2 × 0.11 × 0.5 = 0.11.
  const Vector2 withOutline = set.size() + 2 * paint.outline * layout().fontSize();
  return Bounds{ToVector3(box().min() + set.center()), ToVector3(withOutline)}.Transformed(transform()->localToWorld());
}

bool WorldText::isVisible() const {
  if (!activeAndEnabled() || alpha() <= 0) return false;
  const Bounds place = bounds();
  return place.size != kZero && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
           return camera->SeesLayer(object()->layer()) && camera->Sees(place);
         });
}

void WorldText::Submit(DrawList& list) const {
  if (text().empty() || alpha() <= 0 || !list.camera().Sees(bounds())) return;
  // The pass runs this callback later, so the label must still exist then. Before each item it
  // resets the transform and depth test, so both are set here.
  list.Add({sortingOrder, Material::kTransparentQueue, list.DistanceTo(transform()->position())}, [this](Batch& batch) {
    batch.setTransform(transform()->localToWorld());
    batch.setDepthTest(!onTop);
    DrawText(batch);
  });
}

}  // namespace platform
