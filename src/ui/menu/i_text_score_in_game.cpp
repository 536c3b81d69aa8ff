/*
 * Puts a pooled label in place, starts its rise and fade, and returns it to the pool when the fade
 * ends. INIT sets the text, place and alpha before it calls DOEnable, which starts the tweens from
 * there. WhenDisabled stops what still runs, so a reused label carries no old tween.
 */
#include "ui/menu/i_text_score_in_game.h"

#include "framework/utilities/lh_random.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_tweens.h"

namespace zeppit {

REGISTER_TYPE(ITextScoreInGame);

void ITextScoreInGame::Describe(Type<ITextScoreInGame>& type) {
  type.Base<PooledBehaviour>();
  type.Field("text", &ITextScoreInGame::text)
      .Field("isUI", &ITextScoreInGame::isUI)
      .Field("colorScore", &ITextScoreInGame::colorScore)
      .Field("colorPerfectText", &ITextScoreInGame::colorPerfectText);
  type.Operation("SetColorScore", &ITextScoreInGame::SetColorScore)
      .Operation("SetColorPerfectText", &ITextScoreInGame::SetColorPerfectText);
}

Ref<ITextScoreInGame> ITextScoreInGame::INIT(const std::string& s, Vector3 position) {
  text->setText(s);
  // A little below the point, and a little to one side, so that texts in a row do not pile up.
  const float aside = static_cast<float>(LHRandom::GetRandom100("TextScoreInGameUI") - 50) * 0.003f;
  // A roll of 80 gives (80 - 50) * 0.003 = 0.09 units to the right, a roll of 20 the same to the
  // left.
  text->transform()->setPosition(position - kUp * 1.2f + kRight * aside);
  text->transform()->setLocalScale(kOne);
  text->setAlpha(0.7f);
  DOEnable();
  return this;
}

void ITextScoreInGame::DOEnable() {
  Transform* label = text->transform();
  if (isUI) {
    AnimatePositionY(label, 1.0f, 0.4f).Relative();
  } else {
    label->setLocalScale(kZero);
    AnimateScale(label, 0.5f, 0.15f);
    AnimatePositionY(label, 1.1f, 0.3f).Relative();
  }
  // On the canvas the fade runs from 0.25 s to 0.4 s and ends with the rise. In the world the
  // label hangs still from 0.3 s until 1.35 s.
  AnimateAlpha(text, 0.0f, 0.15f).Delay(isUI ? 0.25f : 1.35f).OnComplete(this, &ITextScoreInGame::ReturnToPool);
}

void ITextScoreInGame::WhenDisabled() {
  if (!text) return;
  KillAnimations(text);
  KillAnimations(text->transform());
  text->setAlpha(1.0f);
}

}  // namespace zeppit
