/*
 * Shows one announcement at a time in a panel that is inactive between them; chained animations
 * zoom it in, fade it out and at last switch it off.
 */
#include "gameplay/hud/ui_text_big_event.h"

#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

constexpr float kTiny = 0.01f;
constexpr float kBig = 2.5f;

}  // namespace

REGISTER_TYPE(UITextBigEvent);

void UITextBigEvent::Describe(Type<UITextBigEvent>& type) {
  type.Base<UIPanelInterface>();
  type.Field("text", &UITextBigEvent::text);
}

void UITextBigEvent::WhenCreated() {
  instance = this;
  if (!container) return;
  container->Hide();
  container->object()->SetActive(false);
}

void UITextBigEvent::Show(const std::string& line, Color color, Callback<> onCompleted) {
  if (!container) return;
  const Ref<CanvasGroup> group = container->GetCanvasGroup();
  Transform* box = container->transform();
  // Old animations go first, or they would keep shrinking and fading the new word.
  KillAnimations(group);
  KillAnimations(box);
  if (text) {
    text->setColor(color);
    text->setText(line);
  }
  container->Show(1, false, false);
  if (group) group->setAlpha(1);
  box->setLocalScale(Vector3(kTiny));
  // The word takes 0.25 s to grow, waits 0.35 s and leaves in 0.25 s, so `onCompleted` runs after
  // about 0.85 s, even while game time is paused.
  AnimateScale(box, kBig, 0.25f).Ease(Ease::OutBack).Unscaled().OnComplete(this, [this, group, box, onCompleted] {
    AnimateAlpha(group, 0.0f, 0.25f).Delay(0.35f).Ease(Ease::InBack).Unscaled();
    AnimateScale(box, kTiny, 0.25f).Delay(0.35f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this, onCompleted] {
      container->Hide();
      container->object()->SetActive(false);
      onCompleted();
    });
  });
}

}  // namespace zeppit
