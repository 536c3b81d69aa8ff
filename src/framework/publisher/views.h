// The publisher's views: a screen of which there is one, that fades in and out, and the two level-end screens made
// from it as starting points for a game.
#pragma once

#include <memory>

#include "framework/base/singleton_mb.h"
#include "platform/canvas/canvas_group.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace zeppit {

class ButtonHub;

/// A screen that fades its canvas group in and out on the game's scaled clock. It starts hidden, and takes no touches
/// until it has wholly appeared.
template <class T>
class View : public SingletonMB<T> {
 public:
  static void Describe(Type<View>& type) {
    type.Field("m_FadeInDuration", &View::m_FadeInDuration)
        .Field("m_FadeOutDuration", &View::m_FadeOutDuration)
        .Field("m_Group", &View::m_Group);
    type.Operation("Show", &View::Show).Operation("Hide", &View::Hide);
  }

  virtual void Init() {
    m_Visible = false;
    if (!m_Group) return;
    m_Group->setAlpha(0);
    m_Group->setInteractable(false);
    m_Group->setBlocksTouches(false);
  }
  /// Fades in again, also when it is already shown.
  virtual void Show() {
    StartTransition(true);
    OnShow.Raise(static_cast<T*>(this));
  }
  virtual void Hide() {
    if (m_Visible) StartTransition(false);
    OnHide.Raise(static_cast<T*>(this));
  }
  bool visible() const { return m_Visible; }
  bool inTransition() const { return m_InTransition; }

  Signal<T*> OnHide;
  Signal<T*> OnShow;
  Signal<T*> OnTransitionFinished;

 protected:
  void WhenCreated() override { Init(); }
  void EachFrame() override {
    if (!m_InTransition) return;
    const float progress = m_Duration > 0.0f ? (Time::now() - m_StartTime) / m_Duration : 1.0f;
    if (progress < 1.0f) {
      if (m_Group) m_Group->setAlpha(m_Visible ? progress : 1.0f - progress);
      return;
    }
    m_InTransition = false;
    if (m_Group) {
      m_Group->setAlpha(m_Visible ? 1.0f : 0.0f);
      m_Group->setInteractable(m_Visible);
      m_Group->setBlocksTouches(m_Visible);
    }
    OnTransitionFinished.Raise(static_cast<T*>(this));
  }

  float m_FadeInDuration = 0.3f;   ///< Seconds.
  float m_FadeOutDuration = 0.3f;  ///< Seconds.
  Ref<CanvasGroup> m_Group;

 private:
  void StartTransition(bool visible) {
    m_Visible = visible;
    m_StartTime = Time::now();
    m_InTransition = true;
    m_Duration = visible ? m_FadeInDuration : m_FadeOutDuration;
    if (!m_Group) return;
    m_Group->setInteractable(false);
    m_Group->setBlocksTouches(false);
  }

  bool m_Visible = false;
  float m_StartTime = 0.0f;
  float m_Duration = 0.0f;
  bool m_InTransition = false;
};

/// A won level's screen: it offers the reward for a video.
class SuccessView : public View<SuccessView> {
 public:
  static void Describe(Type<SuccessView>& type);
  void Show() override;
  void OnContinueButton();
  void OnRewardedVideoCompleted(bool success);

 private:
  Ref<ButtonHub> buttonHub;
  Ref<Image> icon;
  std::shared_ptr<Sprite> spriteReward;
};

/// A lost level's screen: it offers, at even odds, a revive or a skip.
class FailureView : public View<FailureView> {
 public:
  static void Describe(Type<FailureView>& type);
  void Show() override;
  void OnContinueButton();
  void OnRewardedVideoCompleted(bool success);

 private:
  Ref<ButtonHub> buttonHub;
  Ref<Image> icon;
  std::shared_ptr<Sprite> spriteRevive;
  std::shared_ptr<Sprite> spriteNextLevel;
};

/// Shows how to open the failure view: as soon as it starts, it puts a fixed message on the view's title and shows it.
class DemoViewFailure : public Component {
 public:
  static void Describe(Type<DemoViewFailure>& type);

  static constexpr const char* kMessage = "LEVEL FAILED";

 private:
  Routine BeforeFirstFrame() override;

  Ref<FailureView> failureView;
  /// The label that carries the message, on the view; without one the view opens with its own title.
  Ref<Text> message;
};

}  // namespace zeppit
