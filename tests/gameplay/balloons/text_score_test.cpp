/*
 * Takes one score text through a whole use, from text and colour to spawn, fade and despawn,
 * running simulated time between the checks.
 */
#include "gameplay/balloons/text_score_in_game.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class ScoreText : public RuntimeTest {
 protected:
  ScoreText() : RuntimeTest("balloon_yard") {}
};

TEST_F(ScoreText, AScorePopsUpFloatsAndFadesThenComesBackWhole) {
  const Ref<TextScoreInGame> score =
      Instantiate(LoadResource<SceneObject>("yard/ScoreText"))->GetComponent<TextScoreInGame>();
  EXPECT_EQ(score->SetText("+25"), score->textWorld->object());
  score->SetColorPerfectText();
  EXPECT_EQ(score->textWorld->color(), WithAlpha(score->colorPerfectText, 1.0f));
  score->setPosition({1, 2, 0});
  score->OnSpawned();
  EXPECT_EQ(score->textWorld->transform()->localScale(), kZero);
  RunSeconds(0.5);
  EXPECT_EQ(score->textWorld->transform()->localScale(), kOne);
  // It floats up by 2.1 from the y of 2 it was placed at, within the half second that also brings
  // it to full size.
  EXPECT_NEAR(score->position().y, 4.1f, 1e-4f);
  EXPECT_EQ(score->textWorld->alpha(), 1.0f);
  RunSeconds(2.1);
  EXPECT_EQ(score->textWorld->alpha(), 0.0f);
  EXPECT_EQ(score->textWorld->text(), "+25");
  score->OnDespawned();
  // Despawning restores the alpha, so the next use does not start invisible.
  EXPECT_EQ(score->textWorld->alpha(), 1.0f);
}

}  // namespace
}  // namespace zeppit
