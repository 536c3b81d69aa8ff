/*
 * Drives a progress bar whose target and visible fill are kept apart. Increment and
 * ForceProgression change _currentProgression, ShowTarget moves the image to it at once or by
 * animation, and ReachTarget completes the bar if the target is 1 or more. Once completed is set,
 * further progress is ignored. The two bars differ in the settings they read, and the race bar
 * also raises an event on completion.
 */
#include "ui/progression/fill_image.h"

#include "platform/canvas/canvas_tweens.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

const MenuManagerSettings* Settings() { return MenuManagerSettings::instance(); }

// A colour that the settings leave unset is see-through; the art's own colour stays then.
void Paint(Image* image, Color color) {
  if (image && color.a > 0) image->setColor(color);
}

SceneObject* ParentOf(const Image* image) {
  if (!image) return nullptr;
  const Ref<Transform> parent = image->transform()->parent();
  // An image with no parent stands for itself.
  return parent ? parent->object() : image->object();
}

}  // namespace

REGISTER_TYPE(FillBar);
REGISTER_TYPE(FillImage);
REGISTER_TYPE(FillImageRace);

void FillBar::Describe(Type<FillBar>& type) {
  type.Base<UIProgression>();
  type.Field("fillImage", &FillBar::fillImage)
      .Field("imageRoundLeft", &FillBar::imageRoundLeft)
      .Field("imageRoundLeftBorder", &FillBar::imageRoundLeftBorder)
      .Field("imageRoundRight", &FillBar::imageRoundRight)
      .Field("imageRoundRightBorder", &FillBar::imageRoundRightBorder)
      .Field("imageFillBorder", &FillBar::imageFillBorder)
      .Field("textCurrentLevel", &FillBar::textCurrentLevel)
      .Field("textNextLevel", &FillBar::textNextLevel)
      .Field("forceFillImageProgressionToOneWhenSuccess", &FillBar::forceFillImageProgressionToOneWhenSuccess);
}

Routine FillBar::BeforeFirstFrame() {
  if (uiProgressionBarRoundLeftGO) uiProgressionBarRoundLeftGO->value = ParentOf(imageRoundLeft);
  if (uiProgressionBarRoundRightGO) uiProgressionBarRoundRightGO->value = ParentOf(imageRoundRight);
  fillAnimation = {};
  if (fillImage) fillImage->setFillAmount(0);
  co_return;
}

void FillBar::Init(int currentLevel, int steps) {
  _currentProgression = 0;
  UIProgression::Init(currentLevel, steps);
  if (fillImage) fillImage->setFillAmount(0);
  ShowLevelNumbers(textCurrentLevel, textNextLevel, currentLevel);
}

void FillBar::Increment(float pourcentToAdd) {
  if (completed) return;
  // Steps add to the target, not to the fill on screen, so quick steps are not lost mid-animation.
  // The floor is 0: 0.2 less 0.5 gives 0.
  _currentProgression = std::max(_currentProgression + pourcentToAdd, 0.0f);
  ShowTarget();
}

void FillBar::ForceProgression(float currentProgression) {
  if (completed) return;
  _currentProgression = currentProgression;
  ShowTarget();
}

void FillBar::ShowTarget() {
  if (!fillImage) {
    // With no image there is nothing to wait for, but the bar must still be able to complete.
    ReachTarget();
    return;
  }
  const float shown = fillImage->fillAmount();
  // A target at or below the shown fill, as after a decrement, is applied without animation.
  if (!animatesFill() || _currentProgression <= shown) {
    fillAnimation.Kill();
    ReachTarget();
    return;
  }
  // A whole bar a second, so that a small step is quick and a big one is seen.
  KillAnimations(fillImage);
  // From 0.25 to 0.75 takes 0.5 s; a target of 1.3 is cut to 1, so from 0.8 it takes 0.2 s.
  const float seconds = std::min(_currentProgression, 1.0f) - shown;
  fillAnimation =
      AnimateFill(fillImage, std::min(_currentProgression, 1.0f), seconds).Ease(Ease::Linear).OnComplete(this, [this] {
        ReachTarget();
      });
}

void FillBar::ReachTarget() {
  if (fillImage) fillImage->setFillAmount(_currentProgression);
  // An animated rise gets here only when its tween ends, so completion waits for the fill to
  // arrive.
  if (_currentProgression >= 1) Complete();
}

void FillBar::Complete() {
  completed = true;
  Paint(imageRoundRight, fillColor());
}

void FillBar::OnLevelCompleted(int level, bool success, int score) {
  if (!success) return;
  // Set here without Complete(), so a win does not itself raise the race bar's event.
  completed = true;
  if (!IsOn(forceFillImageProgressionToOneWhenSuccess)) return;
  // Stopped first, as its end would write the old target over the full bar.
  fillAnimation.Kill();
  if (fillImage) AnimateFill(fillImage, 1.0f, 0.4f);
  Paint(imageRoundRight, fillColor());
}

void FillImage::Setup() {
  if (!Settings()) return;
  const ProgressBarSettings& colours = Settings()->progressBarSettings;
  Paint(fillImage, colours.colorCircle);
  Paint(imageRoundLeft, colours.colorCircle);
  // The right circle starts in the outline colour; Complete() later gives it the fill colour.
  for (Image* outline :
       {imageRoundRight.get(), imageRoundLeftBorder.get(), imageRoundRightBorder.get(), imageFillBorder.get()}) {
    Paint(outline, colours.colorCircleOutline);
  }
}

bool FillImage::animatesFill() const {
  return Settings() && Settings()->progressBarSettings.useValueAnimationForProgressionBar;
}

Color FillImage::fillColor() const { return Settings() ? Settings()->progressBarSettings.colorCircle : kWhite; }

void FillImageRace::Setup() {
  if (!Settings()) return;
  const Color colour = Settings()->progressBarRaceSettings.colorCircle;
  for (Image* part : {fillImage.get(), imageRoundLeft.get(), imageRoundRight.get()}) Paint(part, colour);
}

bool FillImageRace::animatesFill() const {
  return Settings() && Settings()->progressBarRaceSettings.useValueAnimationForProgressionBar;
}

Color FillImageRace::fillColor() const { return Settings() ? Settings()->progressBarRaceSettings.colorCircle : kWhite; }

void FillImageRace::Complete() {
  // The base goes first so that completed is already true when listeners run, and progress they
  // report is ignored.
  FillBar::Complete();
  if (progressionCompletedEvent) progressionCompletedEvent->Raise();
}

}  // namespace zeppit
