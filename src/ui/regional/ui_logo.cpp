/*
 * Two logos that fade out over the same 0.3 seconds and then switch an object off. UILogo does so
 * when Hide is called, while the brand overlay survives scene changes and replays its fade at each
 * change to kHomeScene or a higher index.
 */
#include "ui/regional/ui_logo.h"

#include "framework/startup/lh_scene_manager.h"
#include "platform/animation/animate.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(UILogo);
REGISTER_TYPE(LoadingLogoMarrowfen);

void UILogo::Describe(Type<UILogo>& type) {
  type.Field("canvasGroup", &UILogo::canvasGroup);
  type.Operation("Hide", &UILogo::Hide);
}

void UILogo::Hide() {
  AnimateScale(transform(), 0.0f, kFadeSeconds);
  // Without a canvas group the logo still shrinks, but its object stays active.
  if (!canvasGroup) return;
  AnimateAlpha(canvasGroup, 0.0f, kFadeSeconds).OnComplete(this, [this] { object()->SetActive(false); });
}

void LoadingLogoMarrowfen::Describe(Type<LoadingLogoMarrowfen>& type) {
  type.Field("canvasGroup", &LoadingLogoMarrowfen::canvasGroup);
}

void LoadingLogoMarrowfen::WhenCreated() {
  KeepAlive(this);
  if (canvasGroup) canvasGroup->object()->SetActive(false);
  Scenes::activeChanged().Subscribe(this, &LoadingLogoMarrowfen::SceneManagerOnactiveSceneChanged);
}

void LoadingLogoMarrowfen::SceneManagerOnactiveSceneChanged(int, int next) {
  if (next < kHomeScene || !canvasGroup) return;
  CanvasGroup* group = canvasGroup;
  // If a second change comes within 0.3 seconds, the earlier fade would otherwise keep running and
  // switch the overlay off during the new one.
  KillAnimations(group);
  group->setAlpha(1.0f);
  group->object()->SetActive(true);
  AnimateAlpha(group, 0.0f, kFadeSeconds).OnComplete(group, [group] {
    group->setAlpha(0.0f);
    group->object()->SetActive(false);
  });
}

}  // namespace zeppit
