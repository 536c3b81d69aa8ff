/*
 * Plays the looping hand gestures of the tutorial and steps through its shapes. `OnStart` collects
 * and sorts the shapes, and the front of `shapes` is the current step until `NextTuto` removes it.
 * `AnimHand` places the hand and starts the gesture for that step, and each gesture ends by
 * scheduling `AnimHand` again, which makes the loop. `anim` moves the hand, `anim2` holds the
 * pending repeat and `anim3` animates the marker, so all three must stop before a new gesture
 * begins. The hand lives on a canvas and the marker in the world, so world points pass through the
 * camera to the screen and then to the canvas.
 */
#include "gameplay/tutorial/canvas_hand_tuto.h"

#include <algorithm>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

// Seconds; the beat shared by the waits and the short hand movements of all gestures.
constexpr float kPause = 0.25f;
constexpr float kFadeSeconds = 1.0f;
/// Where the first bubble points in level 1.
constexpr Vector3 kFirstBubblePlace{-0.5f, 2, 0};

Vector3 ScreenPointOf(Vector3 world) {
  const Ref<Camera> camera = Camera::main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

/// Puts the hand, which lives on an overlay canvas, at a point of the screen.
void PlaceOnScreen(SceneObject* hand, Vector2 screen) {
  const Ref<Canvas> canvas = hand->transform()->GetInParents<Canvas>(Inactive::Include);
  hand->transform()->setPosition(canvas ? canvas->ScreenToWorld(screen) : Vector3(screen, 0));
}

/// Fades a picture among the children away, or shrinks the whole when there is none, and then deactivates it.
void FadeAway(Transform* target, bool onCanvas) {
  // The callback runs a second later, so it keeps its own reference and tests whether the object
  // still exists.
  const Ref<SceneObject> object = target->object();
  const auto deactivate = [object] {
    if (object) object->SetActive(false);
  };
  if (onCanvas) {
    if (const Ref<Image> image = target->GetInChildren<Image>()) {
      AnimateAlpha(image, 0, kFadeSeconds).OnComplete(target, deactivate);
      return;
    }
  } else if (const Ref<SpriteRenderer> sprite = target->GetInChildren<SpriteRenderer>()) {
    AnimateAlpha(sprite, 0, kFadeSeconds).OnComplete(target, deactivate);
    return;
  }
  AnimateScale(target, 0.0f, kFadeSeconds).OnComplete(target, deactivate);
}

}  // namespace

REGISTER_TYPE(CanvasHandTuto);

void CanvasHandTuto::Describe(Type<CanvasHandTuto>& type) {
  type.Field("fingerTuto", &CanvasHandTuto::fingerTuto).Field("zeppitBubble", &CanvasHandTuto::zeppitBubble);
  type.Operation("OnStart", &CanvasHandTuto::OnStart)
      .Operation("RestartTuto", &CanvasHandTuto::RestartTuto)
      .Operation("NextTuto", &CanvasHandTuto::NextTuto)
      .Operation("Hide", &CanvasHandTuto::Hide)
      .Operation("HIDE", &CanvasHandTuto::HIDE);
}

void CanvasHandTuto::WhenCreated() {
  // The order of the tests matters: `HasBubblesToShow` switches bubbles off, so it must not run
  // for a second instance or with the flag off.
  if (!instance && Flags::EASIER_ONBOARDING() && HasBubblesToShow()) {
    instance = this;
    if (fingerTuto) fingerTuto->SetActive(false);
    return;
  }
  Destroy(object());
}

bool CanvasHandTuto::HasBubblesToShow() const {
  bool anyLeft = false;
  // The loop does not stop at the first unseen bubble, because every bubble already shown has to
  // be switched off.
  for (const Ref<BubbleInfo>& bubble : GetAllInChildren<BubbleInfo>()) {
    if (bubble->HasBubbleInfoBeenShown() >= 1) {
      bubble->object()->SetActive(false);
    } else {
      anyLeft = true;
    }
  }
  return anyLeft;
}

void CanvasHandTuto::OnStart() {
  if (_tutoStarted) return;
  _tutoStarted = true;
  shapes.clear();
  for (const Ref<TutoShape>& shape : FindComponents<TutoShape>()) shapes.push_back(shape);
  if (shapes.empty() || !shapes.front()->tutoShape) {
    Destroy(object());
    return;
  }
  // By order; steps of equal order keep the order in which they were found.
  for (std::size_t i = 1; i < shapes.size(); ++i) {
    for (std::size_t j = i; j > 0 && shapes[j - 1]->tutoOrder > shapes[j]->tutoOrder; --j) {
      std::swap(shapes[j - 1], shapes[j]);
    }
  }
  // In other levels the sorted list is kept but nothing plays until `RestartTuto` or `NextTuto` is
  // called.
  if (CurrentLevel::Get() != 1) return;
  TutoShape* first = shapes.front();
  AnimHand(first->startPos, first->endPos);
  first->ShowTutoShape();
  if (zeppitBubble) zeppitBubble->ShowBubble(kFirstBubblePlace, 0.5f);
}

// Plays the current step from its beginning without removing it, whatever the level.
void CanvasHandTuto::RestartTuto() {
  const Ref<TutoShape> current = GetCurrentTutoShape();
  if (!current) return;
  AnimHand(current->startPos, current->endPos);
  current->ShowTutoShape();
}

Ref<TutoShape> CanvasHandTuto::GetCurrentTutoShape() const {
  return shapes.empty() ? Ref<TutoShape>() : shapes.front();
}

Ref<Transform> CanvasHandTuto::CurrentMarker() const {
  const Ref<TutoShape> current = GetCurrentTutoShape();
  return current ? current->fingerPos : Ref<Transform>();
}

void CanvasHandTuto::ShowAtPosition(Vector3 worldPosition) {
  if (!instance || !instance->fingerTuto) return;
  instance->fingerTuto->SetActive(true);
  PlaceOnScreen(instance->fingerTuto, Vector2(ScreenPointOf(worldPosition)));
}

// A touch is already in screen coordinates, so it skips the camera.
void CanvasHandTuto::ShowAtPosition(const Gesture& touch) {
  if (!instance || !instance->fingerTuto) return;
  instance->fingerTuto->SetActive(true);
  PlaceOnScreen(instance->fingerTuto, touch.position);
}

void CanvasHandTuto::HIDE() {
  if (!instance) return;
  instance->anim.Kill();
  instance->anim2.Kill();
  if (!instance->fingerTuto) return;
  KillAnimations(instance->fingerTuto->transform());
  instance->fingerTuto->SetActive(false);
}

void CanvasHandTuto::StopCycle() {
  anim.Kill();
  anim2.Kill();
  anim3.Kill();
}

// Stopping comes before the test for an empty list, so a call without shapes still ends the
// running loop. The type is read from the front shape on every pass, while `start` and `end` are
// handed on from pass to pass.
void CanvasHandTuto::AnimHand(Vector3 start, Vector3 end) {
  StopCycle();
  if (shapes.empty() || !fingerTuto) return;
  const Ref<Transform> marker = CurrentMarker();
  ShowAtPosition(start);
  if (marker) marker->object()->SetActive(true);
  switch (shapes.front()->tutoType) {
    case HAND_TUTO_TYPE::PRESS:
      if (marker) PlayPress(marker, start, end);
      break;
    case HAND_TUTO_TYPE::UP:
      PlayUp(start, end);
      break;
    case HAND_TUTO_TYPE::SWIPE:
      if (marker) PlaySwipe(marker, start, end);
      break;
    case HAND_TUTO_TYPE::TEXT:
    case HAND_TUTO_TYPE::PANEL:
      // `ShowAtPosition` has just switched the hand on; text and panel steps show none, so it goes
      // off again and no repeat is scheduled.
      fingerTuto->SetActive(false);
      anim.Kill();
      break;
  }
}

void CanvasHandTuto::RepeatAfter(float seconds, Vector3 start, Vector3 end) {
  // The wait runs on unscaled time, so a changed time scale does not stretch it.
  anim2 = CallAfter(this, seconds, [this, start, end] { AnimHand(start, end); }).Unscaled();
}

void CanvasHandTuto::PlayPress(Ref<Transform> marker, Vector3 start, Vector3 end) {
  Transform* hand = fingerTuto->transform();
  hand->setLocalScale(Vector3(1.5f));
  marker->setLocalPosition({static_cast<float>(RandomRange(-1, 1)), static_cast<float>(RandomRange(-1, 1)), 0});
  // The marker is moved first and the hand is then put on it, so that the hand presses where the
  // balloon grows.
  PlaceOnScreen(fingerTuto, Vector2(ScreenPointOf(marker->position())));
  // Every other press grows a small balloon, quickly.
  const bool large = _smallBalloon % 2 == 0;
  const float balloonScale = large ? 3.0f : 1.5f;
  const float scaleDuration = large ? 1.5f : 0.75f;
  ++_smallBalloon;
  anim = AnimateScale(hand, 1.0f, kPause)
             .Delay(kPause)
             .Ease(Ease::OutQuad)
             .OnComplete(this, [this, marker, start, end, balloonScale, scaleDuration] {
               // The repeat is scheduled before the marker is tested, so it does not depend on the
               // marker still being there.
               anim2 = CallAfter(this, scaleDuration, [this, marker, start, end] {
                         AnimHand(start, end);
                         anim3.Kill();
                         // The next pass has begun by now but grows its balloon only after the
                         // press, so the marker is shrunk to nothing until then.
                         if (marker) marker->setLocalScale(Vector3(0));
                       }).Unscaled();
               if (!marker) return;
               marker->setLocalScale(Vector3(1));
               anim3 = AnimateScale(marker, balloonScale, scaleDuration).Ease(Ease::Linear);
             });
}

void CanvasHandTuto::PlayUp(Vector3 start, Vector3 end) {
  Transform* hand = fingerTuto->transform();
  hand->setLocalScale(Vector3(1));
  anim = AnimateScale(hand, 1.25f, kPause).Delay(kPause).Ease(Ease::OutQuad).OnComplete(this, [this, start, end] {
    RepeatAfter(kPause, start, end);
  });
}

void CanvasHandTuto::PlaySwipe(Ref<Transform> marker, Vector3 start, Vector3 end) {
  // Time follows distance, so long and short swipes have the same speed: 5 units give 0.5, and the
  // doubled value below makes that 1 second.
  const float duration = 0.1f * Distance(start, end);
  Transform* hand = fingerTuto->transform();
  PlaceOnScreen(fingerTuto, Vector2(ScreenPointOf(start)));
  hand->setLocalScale(Vector3(1));
  anim3.Kill();
  // `AnimHand` has just switched the marker on; it stays hidden through the pause and appears when
  // the hand sets off.
  marker->object()->SetActive(false);
  const Ref<Canvas> canvas = hand->GetInParents<Canvas>(Inactive::Include);
  const Vector2 endOnScreen = Vector2(ScreenPointOf(end));
  const Vector3 handEnd = canvas ? canvas->ScreenToWorld(endOnScreen) : Vector3(endOnScreen, 0);
  anim = AnimatePosition(hand, handEnd, 2 * duration)
             .Delay(kPause)
             .Ease(Ease::Linear)
             .OnStart(this,
                      [this, marker, start, end, duration] {
                        anim3.Kill();
                        if (!marker) return;
                        marker->object()->SetActive(true);
                        marker->setLocalScale(Vector3(1));
                        marker->setPosition(start);
                        // Same duration and easing as the hand, so both reach the end together.
                        anim3 = AnimatePosition(marker, end, 2 * duration).Ease(Ease::Linear);
                      })
             .OnComplete(this, [this, marker, start, end] {
               anim3.Kill();
               if (marker) marker->setLocalScale(Vector3(0));
               RepeatAfter(kPause, start, end);
             });
}

void CanvasHandTuto::NextTuto() {
  StopCycle();
  if (fingerTuto) KillAnimations(fingerTuto->transform());
  if (const Ref<Transform> marker = CurrentMarker()) marker->object()->SetActive(false);
  // The old step must be hidden before it is erased, because `Hide` finds the marker through the
  // front of the list.
  Hide(false);
  if (!shapes.empty()) shapes.erase(shapes.begin());
  if (shapes.empty()) return;
  TutoShape* next = shapes.front();
  AnimHand(next->startPos, next->endPos);
  next->ShowTutoShape();
}

void CanvasHandTuto::Hide(bool fade) {
  if (UITutoContainer::instance) UITutoContainer::instance->ForceHideTuto();
  // A pending repeat would call `AnimHand` and bring the hand back after it was hidden.
  StopCycle();
  if (fingerTuto) KillAnimations(fingerTuto->transform());
  const Ref<Transform> marker = CurrentMarker();
  if (fade) {
    // The marker is faded through its sprite and the hand through its canvas image. Both stay
    // active until their fade ends, and the step stays in the list.
    if (marker) FadeAway(marker, false);
    if (fingerTuto) FadeAway(fingerTuto->transform(), true);
    return;
  }
  if (marker) marker->object()->SetActive(false);
  if (fingerTuto) fingerTuto->SetActive(false);
}

}  // namespace zeppit
