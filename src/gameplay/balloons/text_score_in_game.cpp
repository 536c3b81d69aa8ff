/*
 * Animates a score label in the world, on a canvas, or both, depending on which labels are set.
 * OnSpawned starts the pop, rise and fade, and the end of the fade leads to AskToBeDespawned.
 * OnDespawned stops whatever still runs and makes the labels opaque for the next use. Text and
 * colours go to both labels, while position prefers the world's.
 */
#include "gameplay/balloons/text_score_in_game.h"

#include "gameplay/balloons/lh_pool_manager.h"
#include "platform/animation/animate.h"
#include "platform/render/label.h"

namespace zeppit {

REGISTER_TYPE(TextScoreInGame);

void TextScoreInGame::Describe(Type<TextScoreInGame>& type) {
  type.Base<LHBehaviour>()
      .Field("textWorld", &TextScoreInGame::textWorld)
      .Field("text", &TextScoreInGame::text)
      .Field("colorScore", &TextScoreInGame::colorScore)
      .Field("colorPerfectText", &TextScoreInGame::colorPerfectText);
  type.Operation("OnSpawned", &TextScoreInGame::OnSpawned)
      .Operation("OnDespawned", &TextScoreInGame::OnDespawned)
      .Operation("SetColorScore", &TextScoreInGame::SetColorScore)
      .Operation("SetColorPerfectText", &TextScoreInGame::SetColorPerfectText);
}

void TextScoreInGame::OnSpawned() {
  if (textWorld) FloatInWorld();
  if (text) FloatOnCanvas();
}

void TextScoreInGame::FloatInWorld() {
  Transform* label = textWorld->transform();
  label->setLocalScale(kZero);
  AnimateScale(label, kOne, 0.15f);
  AnimatePosition(label, label->position() + Vector3(0, 2.1f, 0), 0.3f);
  // The label is fully grown after 0.15 seconds and at its height after 0.3. The fade starts at
  // 2.35 and ends at 2.5.
  AnimateAlpha(textWorld, 0.0f, 0.15f).Delay(2.35f).OnComplete(this, &TextScoreInGame::AskToBeDespawned);
}

void TextScoreInGame::FloatOnCanvas() {
  RectTransform* label = text->rectTransform();
  if (!label) return;
  label->setAnchoredPosition({0, 150});
  label->setLocalScale(kZero);
  AnimateScale(label, kOne, 0.25f);
  // Grows in place at 150 for a quarter of a second, then slides to 250 by 0.5 seconds. The fade
  // below runs from 0.35 to 0.5, so both end together.
  AnimateAnchoredPositionY(label, 250.0f, 0.25f).Delay(0.25f);
  AnimateAlpha(text, 0.0f, 0.15f).Delay(0.35f).OnComplete(this, &TextScoreInGame::AskToBeDespawned);
}

void TextScoreInGame::AskToBeDespawned() {
  // The manager has no single despawn, so a label that is shown stays faded where it is.
  if (LHPoolManager::instance) LHPoolManager::instance->Despawn(transform());
}

void TextScoreInGame::OnDespawned() {
  for (const Ref<Label>& label : {textWorld, text}) {
    if (!label) continue;
    if (LHPoolManager::instance) label->transform()->SetParent(LHPoolManager::instance->transform());
    KillAnimations(label->transform());
    KillAnimations(label);
    // Must follow the stopping of the fade, which would otherwise go on lowering the alpha.
    label->setAlpha(1.0f);
  }
}

Ref<SceneObject> TextScoreInGame::SetText(const std::string& shown) {
  if (textWorld) textWorld->setText(shown);
  if (text) text->setText(shown);
  if (textWorld) return textWorld->object();
  // Null when neither label is set.
  return text ? text->object() : nullptr;
}

void TextScoreInGame::SetColorScore() {
  for (const Ref<Label>& label : {textWorld, text}) {
    if (label) label->setColor(colorScore);
  }
}

void TextScoreInGame::SetColorPerfectText() {
  for (const Ref<Label>& label : {textWorld, text}) {
    if (label) label->setColor(colorPerfectText);
  }
}

// With both labels set only the world's counts, here and in setPosition, so the two stay a pair.
// With neither, the answer is the origin.
Vector3 TextScoreInGame::position() const {
  if (textWorld) return textWorld->transform()->position();
  const RectTransform* label = text ? text->rectTransform().get() : nullptr;
  return label ? Vector3(label->anchoredPosition(), 0.0f) : kZero;
}

void TextScoreInGame::setPosition(Vector3 at) {
  if (textWorld) {
    textWorld->transform()->setPosition(at);
  } else if (RectTransform* label = text ? text->rectTransform().get() : nullptr) {
    // The canvas has no depth, so z is dropped.
    label->setAnchoredPosition(Vector2(at));
  }
}

}  // namespace zeppit
