/*
 * Keeps the best score text up to date and switches its container as levels start and end. The
 * saved best is read afresh whenever the text is written, so no copy is held here.
 */
#include "ui/menu/ui_text_best_score.h"

#include "framework/game/score.h"
#include "platform/animation/tween.h"

namespace zeppit {

REGISTER_TYPE(UITextBestScore);

void UITextBestScore::Describe(Type<UITextBestScore>& type) {
  type.Field("container", &UITextBestScore::container)
      .Field("textBestScore", &UITextBestScore::textBestScore)
      .Field("imageCrown", &UITextBestScore::imageCrown)
      .Field("displayTextScore", &UITextBestScore::displayTextScore);
  type.Operation("OnGameManagerStarted", &UITextBestScore::OnGameManagerStarted)
      .Operation("OnLevelCompleted", &UITextBestScore::OnLevelCompleted)
      .Operation("OnGameStarted", &UITextBestScore::OnGameStarted);
}

void UITextBestScore::WhenCreated() {
  if (IsOn(displayTextScore)) {
    if (textBestScore) textBestScore->object()->SetActive(false);
    if (imageCrown) imageCrown->object()->SetActive(false);
    return;
  }
  // Animations on the text are stopped before the object is destroyed.
  if (textBestScore) KillAnimations(textBestScore);
  Destroy(object());
}

Routine UITextBestScore::BeforeFirstFrame() {
  // Called directly as well, so the first frame is right even if no event has come yet.
  OnGameManagerStarted();
  co_return;
}

void UITextBestScore::OnGameManagerStarted() {
  const int best = BestScore::value();
  // A best of 0 leaves the container hidden and the text untouched.
  if (container) container->SetActive(best > 0);
  if (best > 0 && textBestScore) textBestScore->setText(std::to_string(best));
}

void UITextBestScore::OnLevelCompleted(int level, bool isSuccess, int score) {
  if (container) container->SetActive(!isSuccess);
  // Taking the larger works whether or not the new score is saved yet: with a best of 40, a score
  // of 55 shows 55 and a score of 30 shows 40.
  if (textBestScore) textBestScore->setText(std::to_string(std::max(BestScore::value(), score)));
}

void UITextBestScore::OnGameStarted(bool isStarted) {
  Log::Info("best score on game started");
  if (container) container->SetActive(isStarted);
}

}  // namespace zeppit
