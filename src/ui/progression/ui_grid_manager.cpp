/*
 * Shows a level's progress as a row of cells between two round end images, filling one cell for
 * each step. `Init` collects the cells in use into `list`; later changes write `currentStep` and
 * go through `Refresh`, which brings the cells in line with it and, once the row is full, plays a
 * closing wave and raises the completion event. From then on `completed` blocks increments and
 * forced values. `Init` has to come first, since the `Setup` it calls drops the null cells that
 * the loops would otherwise dereference.
 */
#include "ui/progression/ui_grid_manager.h"

#include <algorithm>

#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

/// The defaults of a fresh settings asset, for a game that has none.
const ProgressBarGridSettings& Settings() {
  // Static, because the function returns a reference that must outlive the call.
  static const ProgressBarGridSettings kDefaults;
  const Ref<MenuManagerSettings> menu = MenuManagerSettings::instance();
  return menu ? menu->progressBarGridSettings : kDefaults;
}

// A colour with zero alpha means "leave the image as it is", so an unset colour cannot make an
// image vanish.
void Paint(Image* image, Color color) {
  if (image && color.a > 0) image->setColor(color);
}

/// Swells by a quarter and back.
void Bounce(Image* image, float delay) {
  if (!image) return;
  Transform* swelling = image->transform();
  KillAnimations(swelling);
  // The swelling is relative to the current scale. Without this reset, a bounce cut short at 1.1
  // would make the next one start, and end, at 1.1.
  swelling->setLocalScale(kOne);
  AnimateScale(swelling, 0.25f, 0.12f).Relative().Yoyo().Delay(delay);
}

}  // namespace

REGISTER_TYPE(GridProgressionElement);
REGISTER_TYPE(UIGridManager);

void GridProgressionElement::Describe(Type<GridProgressionElement>& type) {
  type.Base<LHBehaviour>();
  type.Field("imageLineBackground", &GridProgressionElement::imageLineBackground)
      .Field("unlockedGO", &GridProgressionElement::unlockedGO)
      .Field("imageBorderUNLOCKED", &GridProgressionElement::imageBorderUNLOCKED)
      .Field("imageFillUNLOCKED", &GridProgressionElement::imageFillUNLOCKED)
      .Field("imageStar", &GridProgressionElement::imageStar)
      .Field("lockedGO", &GridProgressionElement::lockedGO)
      .Field("reflectGO", &GridProgressionElement::reflectGO)
      .Field("imageFillLOCKED", &GridProgressionElement::imageFillLOCKED)
      .Field("myCanvas", &GridProgressionElement::myCanvas);
}

void GridProgressionElement::SetState(STATE to) {
  state = to;
  const bool done = to == STATE::ACTIVATED;
  if (unlockedGO) unlockedGO->SetActive(done);
  if (lockedGO) lockedGO->SetActive(!done);
  // Must follow the change to `lockedGO`, whose new state it reads. Inactive parents count too, so
  // the reflection is off whenever the locked part cannot be seen.
  if (reflectGO) reflectGO->SetActive(lockedGO && lockedGO->activeInHierarchy());
}

void GridProgressionElement::SetActivated() { SetState(STATE::ACTIVATED); }

void GridProgressionElement::SetDefault() {
  if (imageStar) {
    KillAnimations(imageStar->transform());
    SetShown(imageStar, false);
  }
  SetState(STATE::DEFAULT);
}

void GridProgressionElement::ShowStar() {
  if (!imageStar) return;
  Transform* star = imageStar->transform();
  KillAnimations(star);
  // The pop of the fill in `FillCell` takes 0.12 + 0.12 = 0.24 seconds, so the star appears just
  // after it. It dips from 1 to 0.8 and back, then rests at 1.2.
  CallAfter(this, 0.3f, [this, star] {
    SetShown(imageStar, true);
    star->setLocalScale(kOne);
    AnimateScale(star, -0.2f, 0.3f).Relative().Yoyo().OnComplete(this, [star] { star->setLocalScale(kOne * 1.2f); });
  });
}

void GridProgressionElement::Setup() {
  const ProgressBarGridSettings& settings = Settings();
  Paint(imageBorderUNLOCKED, settings.colorCircleOutlineStart);
  Paint(imageFillUNLOCKED, settings.colorCircleUnlockedBack);
  Paint(imageFillLOCKED, settings.colorLineBackground);
  if (reflectGO) reflectGO->SetActive(lockedGO && lockedGO->activeInHierarchy());
  if (myCanvas) {
    // Gives the cell a drawing order of its own, which `FillCell` changes for the cells ahead of
    // the one it fills.
    myCanvas->overrideSorting = true;
    myCanvas->setSortingOrder(1);
  }
}

void UIGridManager::Describe(Type<UIGridManager>& type) {
  type.Base<UIProgression>();
  type.Field("gridProgressionElements", &UIGridManager::gridProgressionElements)
      .Field("OnGridProgressionStepCompleted", &UIGridManager::OnGridProgressionStepCompleted)
      .Field("imageRoundLeft", &UIGridManager::imageRoundLeft)
      .Field("imageRoundLeftBorder", &UIGridManager::imageRoundLeftBorder)
      .Field("imageRoundRight", &UIGridManager::imageRoundRight)
      .Field("imageRoundRightBorder", &UIGridManager::imageRoundRightBorder)
      .Field("imageLineBackground", &UIGridManager::imageLineBackground)
      .Field("textCurrentLevel", &UIGridManager::textCurrentLevel)
      .Field("textNextLevel", &UIGridManager::textNextLevel);
  type.Operation("SetColorRoundLeft", &UIGridManager::SetColorRoundLeft)
      .Operation("SetColorRoundRight", &UIGridManager::SetColorRoundRight);
}

void UIGridManager::Setup() {
  std::erase_if(gridProgressionElements, [](const Ref<GridProgressionElement>& cell) { return !cell; });
  const ProgressBarGridSettings& settings = Settings();
  Paint(imageLineBackground, settings.colorLineBackground);
  for (const Ref<GridProgressionElement>& cell : gridProgressionElements) {
    Paint(cell->imageLineBackground, settings.colorLineBackground);
  }
  Paint(imageRoundLeft, settings.colorCircleStart);
  Paint(imageRoundLeftBorder, settings.colorCircleOutlineStart);
  // The right end has its own colours until `Complete` gives it those of the left end.
  Paint(imageRoundRight, settings.colorCircle);
  Paint(imageRoundRightBorder, settings.colorCircleOutline);
}

void UIGridManager::Init(int currentLevel, int steps) {
  UIProgression::Init(currentLevel, steps);
  Setup();
  ShowLevelNumbers(textCurrentLevel, textNextLevel, currentLevel);
  // Takes the first `steps` cells and switches the others off: with five cells and three steps,
  // `list` holds three. The row counts as full by the size of `list`, not by `steps`.
  list.clear();
  for (size_t i = 0; i < gridProgressionElements.size(); ++i) {
    const Ref<GridProgressionElement>& cell = gridProgressionElements[i];
    cell->SetDefault();
    const bool used = static_cast<int>(i) < steps;
    cell->object()->SetActive(used);
    if (used) list.push_back(cell);
  }
}

void UIGridManager::OnGameHasStarted(bool isStarted) {
  UIProgression::OnGameHasStarted(isStarted);
  if (!isStarted) return;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->SetDefault();
    // The cells swell in turn from the left, the first after 0.06 seconds and the third after
    // 0.18.
    Bounce(list[i]->imageFillLOCKED, 0.06f * static_cast<float>(i + 1));
  }
}

void UIGridManager::Increment(bool isPerfect) {
  if (completed) return;
  // Raised before the step is counted, so listeners still find the old `currentStep` and the cell
  // not yet filled.
  if (OnGridProgressionStepCompleted) OnGridProgressionStepCompleted->Raise(isPerfect);
  ++currentStep;
  Refresh(isPerfect);
}

void UIGridManager::ForceProgression(int value) {
  if (completed) return;
  // Replaces the step instead of adding to it, so a lower value empties cells again.
  currentStep = value;
  Refresh(false);
}

void UIGridManager::DecrementProgression(int amount) {
  currentStep -= amount;
  Refresh(false);
}

// `index` must lie within `list`. On the drawing order: with five cells, filling cell 0 puts cell
// 1 at order 0 and cell 2 at 1, while filling cell 2 changes cell 3 alone, because the last cell
// is left out.
void UIGridManager::FillCell(int index, bool isPerfect) {
  const int count = static_cast<int>(list.size());
  const Ref<GridProgressionElement>& cell = list[static_cast<size_t>(index)];
  cell->SetActivated();
  // The cells ahead of the last filled one are drawn under it.
  if (index + 1 < count - 1 && list[index + 1]->myCanvas) list[index + 1]->myCanvas->setSortingOrder(0);
  if (index + 2 < count - 1 && list[index + 2]->myCanvas) list[index + 2]->myCanvas->setSortingOrder(1);
  // Just the newest cell pops. A jump from 0 to 3 fills cells 0 and 1 plainly and animates cell 2.
  if (currentStep != index + 1) return;
  if (cell->imageFillUNLOCKED) {
    Transform* fill = cell->imageFillUNLOCKED->transform();
    KillAnimations(fill);
    fill->setLocalScale(kZero);
    Sequence(this).Append(AnimateScale(fill, 0.25f, 0.12f)).Append(AnimateScale(fill, 1.0f, 0.12f));
  }
  if (isPerfect) cell->ShowStar();
}

void UIGridManager::Refresh(bool isPerfect) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const Ref<GridProgressionElement>& cell = list[static_cast<size_t>(i)];
    // Checking the state first keeps cells that are already right from being filled, and animated,
    // a second time.
    if (i < currentStep && cell->state != GridProgressionElement::STATE::ACTIVATED) FillCell(i, isPerfect);
    if (i >= currentStep && cell->state != GridProgressionElement::STATE::DEFAULT) cell->SetDefault();
  }
  if (currentStep < count) return;
  // Comes before the event, so listeners find `completed` set and cannot push the row any further.
  Complete();
  if (progressionCompletedEvent) progressionCompletedEvent->Raise();
}

void UIGridManager::Complete() {
  completed = true;
  Bounce(imageRoundLeft, 0);
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // A level can be won through `OnLevelCompleted` while cells are still empty, so the whole row
    // is filled here.
    list[i]->SetActivated();
    Bounce(list[i]->imageBorderUNLOCKED, 0.06f * static_cast<float>(i + 1));
  }
  // Swells together with the last cell: with five cells, both wait 0.3 seconds.
  Bounce(imageRoundRight, 0.06f * static_cast<float>(count));
  const ProgressBarGridSettings& settings = Settings();
  Paint(imageRoundRight, settings.colorCircleStart);
  Paint(imageRoundRightBorder, settings.colorCircleOutlineStart);
}

void UIGridManager::OnLevelCompleted(int level, bool success, int score) {
  // Plays the wave without raising the completion event, which is left to `Refresh`.
  if (success) Complete();
}

// As with the settings, a colour with zero alpha changes nothing. A later `Setup` may paint over
// the colour given here.
void UIGridManager::SetColorRoundLeft(Color color) { Paint(imageRoundLeft, color); }

void UIGridManager::SetColorRoundRight(Color color) { Paint(imageRoundRight, color); }

}  // namespace zeppit
