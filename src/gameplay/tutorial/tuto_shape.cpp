/*
 * Runs a tutorial step that decides at creation whether it stays in the level, and a pointer that
 * blinks between two pictures. A surviving step fixes both ends of its gesture once, then grows or
 * shrinks its visual on request. The pointer's loop has no end of its own and runs until its
 * routines are stopped.
 */
#include "gameplay/tutorial/tuto_shape.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"

namespace zeppit {
namespace {

/// Steps exist in the first levels only.
constexpr int kLastTutorialLevel = 3;
constexpr float kPopSeconds = 0.25f;

}  // namespace

REGISTER_TYPE(TutoShape);
REGISTER_TYPE(TutoContainer);

void TutoShape::Describe(Type<TutoShape>& type) {
  type.Field("tutoShape", &TutoShape::tutoShape)
      .Field("tutoType", &TutoShape::tutoType)
      .Field("tutoOrder", &TutoShape::tutoOrder)
      .Field("fingerPos", &TutoShape::fingerPos);
  type.Operation("ShowTutoShape", &TutoShape::ShowTutoShape).Operation("HideTutoShape", &TutoShape::HideTutoShape);
}

// A step that removes itself returns before its positions are read, so both stay zero.
void TutoShape::WhenCreated() {
  if (CurrentLevel::Get() > kLastTutorialLevel || !Flags::EASIER_ONBOARDING()) {
    Destroy(object());
    return;
  }
  startPos = transform()->position();
  if (fingerPos) {
    endPos = fingerPos->position();
  } else if (tutoShape) {
    endPos = tutoShape->position();
  } else {
    // With neither a marker nor a visual the step stays where it stands.
    endPos = startPos;
  }
}

void TutoShape::ShowTutoShape() {
  if (!tutoShape) return;
  isTutoShapeVisible = true;
  tutoShape->object()->SetActive(true);
  // The visual grows to the step's own local scale, whatever scale it had before.
  AnimateScale(tutoShape, transform()->localScale(), kPopSeconds);
}

void TutoShape::HideTutoShape() {
  if (!tutoShape) return;
  isTutoShapeVisible = false;
  // The callback holds its own reference and tests it again, because the visual may be gone when
  // the 0.25 seconds are over.
  const Ref<Transform> visual = tutoShape;
  AnimateScale(tutoShape, 0.0f, kPopSeconds).OnComplete(this, [visual] {
    if (visual) visual->object()->SetActive(false);
  });
}

void TutoContainer::Describe(Type<TutoContainer>& type) {
  type.Field("images", &TutoContainer::images);
  type.Operation("ShowTuto", &TutoContainer::ShowTuto);
}

void TutoContainer::ShowTuto() { StartRoutine(Blink()); }

// Even turns show the first picture and odd turns the second; a lone picture just flashes on and
// off.
Routine TutoContainer::Blink() {
  for (int i = 0;; ++i) {
    const bool second = i % 2 == 1;
    if (!images.empty() && images[0]) images[0]->object()->SetActive(!second);
    if (images.size() > 1 && images[1]) {
      images[1]->object()->SetActive(second);
      if (images[1]->object()->activeInHierarchy()) AnimateScale(transform(), 1.5f, 0.075f).Yoyo(2);
    }
    co_await RealSeconds(0.15f);
  }
}

}  // namespace zeppit
