/*
 * Pops up one line of text at a time and lets it fade without any action by the player. The
 * component outlives scenes and switches only its container on and off, and a scene change cuts a
 * running line short.
 */
#include "gameplay/hud/canvas_toast_in_game.h"

#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/label.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(CanvasToastInGame);

void CanvasToastInGame::Describe(Type<CanvasToastInGame>& type) {
  type.Field("canvasGroup", &CanvasToastInGame::canvasGroup)
      .Field("container", &CanvasToastInGame::container)
      .Field("text", &CanvasToastInGame::text);
  type.Operation("Show", &CanvasToastInGame::Show);
}

void CanvasToastInGame::WhenCreated() {
  instance = this;
  if (container) container->object()->SetActive(false);
  KeepAlive(this);
  // No line carries over into the next level.
  Scenes::activeChanged().Subscribe(this, [this](int, int) { Dismiss(); });
  Scenes::loaded().Subscribe(this, [this](int) { Dismiss(); });
}

void CanvasToastInGame::Dismiss() {
  if (!container) return;
  container->object()->SetActive(false);
  KillAnimations(container);
}

void CanvasToastInGame::Show(const std::string& line) {
  if (text) text->setText(line);
  if (!container || !canvasGroup) return;
  container->object()->SetActive(true);
  // Both animations of an earlier line end first, or its fade could still pull the new line's
  // alpha down to 0.
  KillAnimations(container);
  KillAnimations(canvasGroup);
  canvasGroup->setAlpha(1);
  canvasGroup->setInteractable(false);
  // The container stays active at alpha 0 after the fade, so it must not take touches meant for
  // what lies below.
  canvasGroup->setBlocksTouches(false);
  container->setLocalScale({1, 0, 1});
  // Half a second to pop up, 0.75 to stay and 0.5 to fade make 1.75 seconds in all, whatever the
  // game's time scale.
  AnimateScale(container, 1.0f, 0.5f).Ease(Ease::OutBack).Unscaled().OnComplete(this, [this] {
    AnimateAlpha(canvasGroup, 0.0f, 0.5f).Delay(0.75f).Unscaled();
  });
}

}  // namespace zeppit
