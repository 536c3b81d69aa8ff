/*
 * Folds a column of buttons away behind a gear and back out. `Toggle` slides the grid spacing,
 * turns the gear and fades the groups that `Buttons` supplies, while `ForceClose` sets the folded
 * spacing with no slide; both keep `isOpen` in step. `GridTopLeftSetCanvasOrder` adds a drawing
 * order and hides the grid once a game starts, and the `Internal` one finds its buttons among its
 * children.
 */
#include "ui/progression/grid_top_left_set_canvas_order.h"

#include "framework/flags/ab_test_handler_so.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "ui/progression/grid_top_left_element.h"

namespace zeppit {

REGISTER_TYPE(GridTopLeftElement);
REGISTER_TYPE(OptionColumn);
REGISTER_TYPE(GridTopLeftSetCanvasOrder);
// The two column classes share an unqualified name, so this one registers under a name of its own.
REGISTER_TYPE_AS("OlderGridTopLeft", Internal::GridTopLeftSetCanvasOrder);

void GridTopLeftElement::Describe(Type<GridTopLeftElement>& type) {
  type.Field("canvas", &GridTopLeftElement::canvas).Field("canvasGroup", &GridTopLeftElement::canvasGroup);
}

void OptionColumn::Describe(Type<OptionColumn>& type) {
  type.Field("grid", &OptionColumn::grid)
      .Field("openValue", &OptionColumn::openValue)
      .Field("closeValue", &OptionColumn::closeValue)
      .Field("imageEngrenage", &OptionColumn::imageEngrenage);
  type.Operation("OnClicked", &OptionColumn::OnClicked)
      .Operation("ForceClose", &OptionColumn::ForceClose)
      .Operation("DOGridSpacing", &OptionColumn::DOGridSpacing);
}

void OptionColumn::DOGridSpacing(float f) {
  if (grid) grid->setSpacing({0, f});
}

void OptionColumn::ForceClose() {
  for (const Ref<CanvasGroup>& button : Buttons()) {
    if (!button) continue;
    button->setAlpha(0);
    button->setInteractable(false);
  }
  // A slide still running would write its own spacing after the closed one is set.
  spacingAnimation.Kill();
  DOGridSpacing(closeValue);
  isOpen = false;
}

// The slide starts from the spacing at that moment, so a press halfway through turns it round
// without a jump. `seconds` times only the slide; the gear and the fades take 0.3.
void OptionColumn::Toggle(float seconds) {
  spacingAnimation.Kill();
  const bool opening = !isOpen;
  if (grid) {
    GridLayout* layout = grid;
    spacingAnimation = Animate(
        layout, [layout] { return layout->spacing().y; }, [layout](float y) { layout->setSpacing({0, y}); },
        opening ? openValue : closeValue, seconds);
  }
  if (imageEngrenage) {
    KillAnimations(imageEngrenage->transform());
    AnimateSpin(imageEngrenage->transform(), {0, 0, opening ? 360.0f : -360.0f}, 0.3f);
  }
  for (const Ref<CanvasGroup>& button : Buttons()) {
    if (!button) continue;
    KillAnimations(button);
    AnimateAlpha(button, opening ? 1.0f : 0.0f, 0.3f);
    button->setInteractable(opening);
  }
  isOpen = opening;
}

void GridTopLeftSetCanvasOrder::Describe(Type<GridTopLeftSetCanvasOrder>& type) {
  type.Base<OptionColumn>();
  type.Field("canvaGroups", &GridTopLeftSetCanvasOrder::canvaGroups)
      .Field("canvases", &GridTopLeftSetCanvasOrder::canvases);
  type.Operation("OnGameManagerStarted", &GridTopLeftSetCanvasOrder::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &GridTopLeftSetCanvasOrder::OnGameHasStarted)
      .Operation("SetButtonCanvasSortingOrders", &GridTopLeftSetCanvasOrder::SetButtonCanvasSortingOrders);
}

Routine GridTopLeftSetCanvasOrder::BeforeFirstFrame() {
  if (Flags::NUMBEROFMOVE() && !Flags::SAGA_MAP()) {
    // The offset is added to the present position, so running this twice would shift the column
    // twice.
    if (const Ref<RectTransform> rect = rectTransform())
      rect->setAnchoredPosition(rect->anchoredPosition() + Vector2(-8, -42));
  }
  if (grid) grid->object()->SetActive(true);
  ForceClose();
  co_return;
}

void GridTopLeftSetCanvasOrder::ForceClose() {
  const int n = grid ? grid->transform()->childCount() : 0;
  for (size_t i = 0; i < canvases.size(); ++i) {
    // Earlier canvases lie on top in the folded pile: with 4 children and 4 canvases they get 4,
    // 3, 2 and 1.
    if (canvases[i]) canvases[i]->setSortingOrder(n - static_cast<int>(i));
  }
  OptionColumn::ForceClose();
}

void GridTopLeftSetCanvasOrder::OnClicked() {
  Log::Info("GRID TOP LEFT ===> ON CLICKED");
  // Read before `Toggle`, which flips `isOpen`.
  const bool closing = isOpen;
  Toggle(0.2f);
  if (closing) {
    const int n = grid ? grid->transform()->childCount() : 0;
    for (const Ref<Canvas>& canvas : canvases) {
      if (canvas) canvas->setSortingOrder(n);
    }
    SetButtonCanvasSortingOrders(0);
  } else {
    // An open column is drawn over everything else.
    SetButtonCanvasSortingOrders(30000);
  }
}

// Puts all canvases on one level, unlike the stepped order of `ForceClose`: 4 children and 30000
// give 30004.
void GridTopLeftSetCanvasOrder::SetButtonCanvasSortingOrders(int toAdd) {
  const int n = grid ? grid->transform()->childCount() : 0;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas) canvas->setSortingOrder(toAdd + n);
  }
}

void GridTopLeftSetCanvasOrder::OnGameManagerStarted() {
  if (grid) grid->object()->SetActive(true);
  ForceClose();
}

void GridTopLeftSetCanvasOrder::OnGameHasStarted(bool isStarted) {
  if (!isStarted) return;
  // Closed before it is hidden, so that the next showing starts folded.
  ForceClose();
  if (grid) grid->object()->SetActive(false);
}

namespace Internal {

Routine GridTopLeftSetCanvasOrder::BeforeFirstFrame() {
  ForceClose();
  co_return;
}

// Searched anew on each call, so buttons added or removed in the meantime are taken into account.
// Elements without a group are left out.
std::vector<Ref<CanvasGroup>> GridTopLeftSetCanvasOrder::Buttons() const {
  std::vector<Ref<CanvasGroup>> groups;
  for (const Ref<GridTopLeftElement>& button : GetAllInChildren<GridTopLeftElement>()) {
    if (button->canvasGroup) groups.push_back(button->canvasGroup);
  }
  return groups;
}

}  // namespace Internal
}  // namespace zeppit
