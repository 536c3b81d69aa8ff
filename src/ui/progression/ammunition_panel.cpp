/*
 * Draws the ammunition left as a row of icons taken from a pool built once at creation. Init picks
 * a level's icons from the pool, DOUseOneMunition removes them from the front, and Reset hides
 * them all and empties the current list. The pool keeps its icons throughout, so using one hides
 * it and never destroys it.
 */
#include "ui/progression/ammunition_panel.h"

#include <algorithm>

#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"

namespace zeppit {

REGISTER_TYPE(MunitionItem);
REGISTER_TYPE(PanelMunitionSettings);
REGISTER_TYPE(PanelMunition);

void MunitionItem::Describe(Type<MunitionItem>& type) { type.Field("image", &MunitionItem::image); }

void PanelMunitionSettings::Describe(Type<PanelMunitionSettings>& type) {
  type.Field("usePanelMunition", &PanelMunitionSettings::usePanelMunition)
      .Field("itemTemplate", &PanelMunitionSettings::itemTemplate)
      .Field("poolCount", &PanelMunitionSettings::poolCount);
}

void PanelMunition::Describe(Type<PanelMunition>& type) {
  type.Base<LHBehaviour>();
  type.Field("settings", &PanelMunition::settings)
      .Field("panelMunitionEmptyEvent", &PanelMunition::panelMunitionEmptyEvent)
      .Field("canvasGroup", &PanelMunition::canvasGroup);
  type.Operation("Init", &PanelMunition::Init)
      .Operation("DOUseOneMunition", &PanelMunition::DOUseOneMunition)
      .Operation("Reset", &PanelMunition::Reset)
      .Operation("OnGameStarted", &PanelMunition::OnGameStarted)
      .Operation("OnLevelCompleted", &PanelMunition::OnLevelCompleted)
      .Operation("OnMainSceneWillBeReloaded", &PanelMunition::OnMainSceneWillBeReloaded);
}

void PanelMunition::WhenCreated() {
  if (!settings || !settings->usePanelMunition) {
    Destroy(object());
    return;
  }
  // Without a template the loop is skipped and the pool stays empty, so Init shows nothing.
  while (settings->itemTemplate && static_cast<int>(listMunitionPooled.size()) < settings->poolCount) {
    listMunitionPooled.push_back(Instantiate(settings->itemTemplate.get(), transform()));
  }
  for (const Ref<MunitionItem>& item : listMunitionPooled) item->object()->SetActive(false);
  if (canvasGroup) canvasGroup->setAlpha(0);
}

void PanelMunition::Reset() {
  if (resetDone) return;
  for (const Ref<MunitionItem>& item : listMunitionPooled) {
    if (item) item->object()->SetActive(false);
  }
  listMunitionCurrent.clear();
  resetDone = true;
}

void PanelMunition::Init(int count) {
  Reset();
  // Rearms Reset, since icons are about to be shown; left true, the next Reset would do nothing.
  resetDone = false;
  // The count is held between 0 and the pool's size: with 20 icons, 25 gives 20 and -3 gives 0. A
  // negative count cast straight to size_t would turn huge.
  const size_t shown = std::min(listMunitionPooled.size(), static_cast<size_t>(std::max(count, 0)));
  listMunitionCurrent.assign(listMunitionPooled.begin(), listMunitionPooled.begin() + static_cast<long>(shown));
  for (const Ref<MunitionItem>& item : listMunitionCurrent) item->object()->SetActive(true);
  // Icons are used from the front, so this makes them go in sibling order, whatever their order in
  // the pool.
  std::sort(listMunitionCurrent.begin(), listMunitionCurrent.end(),
            [](const Ref<MunitionItem>& a, const Ref<MunitionItem>& b) {
              return a->transform()->siblingIndex() < b->transform()->siblingIndex();
            });
}

void PanelMunition::DOUseOneMunition() {
  if (!canUseMunition()) return;
  listMunitionCurrent.front()->object()->SetActive(false);
  listMunitionCurrent.erase(listMunitionCurrent.begin());
  // Raised only by the shot that empties the row; later calls return above, and Init(0) raises
  // nothing.
  if (listMunitionCurrent.empty() && panelMunitionEmptyEvent) panelMunitionEmptyEvent->Raise();
}

void PanelMunition::OnGameStarted(bool isStarted) {
  if (!isStarted || !canvasGroup) return;
  KillAnimations(canvasGroup.get());
  canvasGroup->setAlpha(0);
  AnimateAlpha(canvasGroup, 1.0f, 0.5f);
  for (size_t i = 0; i < listMunitionCurrent.size(); ++i) {
    Transform* icon = listMunitionCurrent[i]->transform();
    // Set to zero at once so that icons still waiting stay unseen: the fourth, i = 3, starts after
    // 0.3 s and is full size at 0.55 s.
    icon->setLocalScale(kZero);
    AnimateScale(icon, 1.0f, 0.25f).Delay(0.1f * static_cast<float>(i));
  }
}

void PanelMunition::OnLevelCompleted(int, bool, int) {
  if (!canvasGroup) return;
  // A fade-in still running would fight the fade-out over the same alpha.
  KillAnimations(canvasGroup.get());
  AnimateAlpha(canvasGroup, 0.0f, 0.5f);
}

}  // namespace zeppit
