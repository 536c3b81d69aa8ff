/*
 * Plays the reward effect: pooled icons burst around an origin and fly to a destination while a "+
 * qty" label rises. AnimateCurrency fills in missing ends, takes icons and a label from the ready
 * queues, and hands them to AnimateSingleCurrency, which lays out one timed sequence. That
 * sequence ends in Park, which puts the items back in the queues for the next call. Clear does the
 * same by force when the component is disabled. An item is in either the ready or the moving list
 * between calls, so both lists must change together.
 */
#include "meta/daily/old_generic_reward_animator.h"

#include <algorithm>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/math/random.h"
#include "platform/render/sprite.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

constexpr float kBurstTime = 0.3f;  // seconds
constexpr float kLabelRise = 200;   // world units
constexpr float kLabelLift = 100;   // above the origin

/// The gap before icon `i` takes off: it shrinks by 5 ms an icon, so that a big gain does not drag on.
float GapBefore(int i) { return std::max(0.0f, 0.1f - 0.005f * static_cast<float>(i)); }
// Later icons fly faster, with a floor of 0.1 s: icon 0 takes 0.7 s, icon 10 takes 0.5 s, and from
// icon 30 on the floor holds.
float FlightTime(int i) { return std::max(0.1f, 0.7f - 0.02f * static_cast<float>(i)); }

}  // namespace

REGISTER_TYPE(ImageAnimationItem);
REGISTER_TYPE(TextAnimatedItem);
REGISTER_TYPE(OldGenericRewardAnimator);

void ImageAnimationItem::Describe(Type<ImageAnimationItem>& type) {
  type.Field("Img", &ImageAnimationItem::Img).Field("Tr", &ImageAnimationItem::Tr);
}

void TextAnimatedItem::Describe(Type<TextAnimatedItem>& type) {
  // The quoted name is set apart from the member's, here "Text" for `text`, so renaming a member
  // does not rename the registered field.
  type.Field("Text", &TextAnimatedItem::text).Field("Tr", &TextAnimatedItem::Tr);
}

void OldGenericRewardAnimator::EditorReferences::Describe(Type<EditorReferences>& type) {
  type.Field("BaseItem", &EditorReferences::BaseItem)
      .Field("BaseText", &EditorReferences::BaseText)
      .Field("CircleSize", &EditorReferences::CircleSize)
      .Field("DefaultLayer", &EditorReferences::DefaultLayer)
      .Field("DefaultOrigin", &EditorReferences::DefaultOrigin)
      .Field("DefaultDestination", &EditorReferences::DefaultDestination)
      .Field("DefaultSagaDestination", &EditorReferences::DefaultSagaDestination);
}

void OldGenericRewardAnimator::Describe(Type<OldGenericRewardAnimator>& type) {
  type.Field("references", &OldGenericRewardAnimator::references);
}

Ref<OldGenericRewardAnimator> OldGenericRewardAnimator::Instance() {
  // Inactive objects are searched too, since the animator may be asked for before its WhenCreated
  // has set the instance. The result is still null when the search finds none.
  if (!_instance) _instance = FindComponent<OldGenericRewardAnimator>(Inactive::Include);
  return _instance;
}

void OldGenericRewardAnimator::WhenCreated() {
  _instance = this;
  // With no origin assigned, the animator's own rectangle serves, so SetDefaultOrigin then moves
  // the animator itself.
  if (!references.DefaultOrigin) references.DefaultOrigin = rectTransform();
}

Transform* OldGenericRewardAnimator::FindRootCanvasTransform(Transform* from) {
  if (!from) return nullptr;
  const std::vector<Ref<Canvas>> canvases = from->GetAllInParents<Canvas>(Inactive::Include);
  // The list runs from the nearest canvas upwards, so the last entry is the outermost one.
  return canvases.empty() ? from : canvases.back()->transform();
}

void OldGenericRewardAnimator::SetDefaultOrigin(float x, float y) {
  if (references.DefaultOrigin) references.DefaultOrigin->setPosition(Vector3(x, y, 0));
}

void OldGenericRewardAnimator::AnimateCurrency(int qty, int steps, RectTransform* origin, RectTransform* destination,
                                               Vector2 size, bool useText, bool useCurrency, Callback<> tickCallback,
                                               Callback<> finalCallback, float delay, Transform* parent,
                                               float circleSize, std::shared_ptr<Sprite> icon) {
  // Nothing to show still counts as finished: the final callback runs at once, before any sound or
  // pooled item is used. A negative `steps` passes this test but yields no icons, leaving only the
  // label if one is asked for.
  if (steps == 0 || qty == 0) {
    if (finalCallback) finalCallback();
    return;
  }
  SoundManager::PlayFX("PUZZLE_Success_Xylophone_2NOTES");
  if (!origin) origin = references.DefaultOrigin.get();
  if (!destination) {
    destination = Flags::SAGA_MAP() ? references.DefaultSagaDestination.get() : references.DefaultDestination.get();
  }
  // A screen without a wallet of its own sends the coins to the one that stands over every screen.
  const Ref<RewardManager> rewards = RewardManager::instance();
  if (!destination && rewards) destination = rewards->coinDestination.get();
  // Kept in the shared references because AnimateSingleCurrency reads the radius from there; each
  // call overwrites it.
  references.CircleSize = circleSize;
  Icons icons;
  if (steps > 0 && useCurrency) {
    for (int i = 0; i < steps; ++i) {
      const Ref<ImageAnimationItem> item = TakeIcon(origin, parent, size);
      // The sprite is set on each use, as a pooled icon may carry the last caller's picture, or
      // none after Clear.
      if (item->Img) item->Img->setSprite(icon ? icon : references.BaseItem->Img->sprite());
      icons.push_back(item);
    }
  }
  const Ref<TextAnimatedItem> label = useText ? TakeLabel(origin, parent, qty) : Ref<TextAnimatedItem>();
  AnimateSingleCurrency(label, std::move(icons), destination, std::move(tickCallback), std::move(finalCallback), delay);
}

Ref<ImageAnimationItem> OldGenericRewardAnimator::TakeIcon(RectTransform* origin, Transform* parent, Vector2 size) {
  Ref<ImageAnimationItem> item;
  if (!_readyItems.empty()) {
    item = _readyItems.front();
    _readyItems.pop_front();
  } else {
    item = Instantiate(references.BaseItem.get(), transform());
    item->transform()->setLocalScale(kOne);
  }
  _movingItems.push_back(item);
  if (item->Img && item->Img->rectTransform()) item->Img->rectTransform()->setSize(size);
  RectTransform* rect = item->Tr.get();
  if (origin) {
    // Sitting under the origin for a moment gives the icon the origin's place and scale. The
    // second SetParent keeps the world placement, so the icon does not jump when it moves to its
    // real parent.
    rect->SetParent(origin, Keep::Local);
    rect->setLocalPosition(Vector3(0));
    rect->setLocalScale(kOne);
  }
  rect->SetParent(parent ? parent : transform(), Keep::World);
  return item;
}

Ref<TextAnimatedItem> OldGenericRewardAnimator::TakeLabel(RectTransform* origin, Transform* parent, int qty) {
  Ref<TextAnimatedItem> label;
  if (!_readyTexts.empty()) {
    label = _readyTexts.front();
    _readyTexts.pop_front();
  } else {
    label = Instantiate(references.BaseText.get(), transform());
  }
  RectTransform* rect = label->Tr.get();
  if (origin) {
    rect->SetParent(origin, Keep::Local);
    rect->setLocalScale(kOne);
    rect->setLocalPosition(Vector3(0, kLabelLift, 0));
  }
  if (label->text) label->text->setText("+ " + std::to_string(qty));
  // Hidden until the sequence raises it, half a second after the delay.
  label->object()->SetActive(false);
  _movingTexts.push_back(label);
  // Without a parent the label goes to the outermost canvas above the origin, whereas icons go
  // under the animator.
  rect->SetParent(parent ? parent : FindRootCanvasTransform(origin ? origin : transform()), Keep::World);
  return label;
}

void OldGenericRewardAnimator::AnimateSingleCurrency(Ref<TextAnimatedItem> label, Icons icons,
                                                     RectTransform* destination, Callback<> tickCallback,
                                                     Callback<> finalCallback, float delay) {
  Sequence sequence(this);
  if (label) {
    Text* text = label->text.get();
    Transform* rise = label->Tr.get();
    sequence = sequence.CallAt(delay + 0.5f, this, [text, rise] {
      if (text) text->setAlpha(1);
      rise->object()->SetActive(true);
      AnimatePositionY(rise, rise->position().y + kLabelRise, 1);
      if (text) AnimateAlpha(text, 0, 2);
    });
  }
  // With no icons there are no flights to fill the time, so a pause keeps the closing step from
  // following at once.
  if (icons.empty()) sequence = sequence.Interval(1);
  // The target is read once, so icons do not follow a destination that moves during the flight.
  // Without one they fly to the animator itself.
  const Vector3 target = destination ? destination->position() : transform()->position();
  float start = delay + kBurstTime;
  for (size_t i = 0; i < icons.size(); ++i) {
    const int n = static_cast<int>(i);
    // Gaps add up, so each start builds on the one before. With no delay, icon 0 leaves at 0.3 s
    // and lands at 1.0 s; icon 1 leaves at 0.4 s and lands at 1.08 s. Flights shrink by 0.02 s an
    // icon, so once the gap is smaller than that, from icon 18, an icon lands slightly before its
    // predecessor.
    if (n > 0) start += GapBefore(n - 1);
    RectTransform* rect = icons[i]->Tr.get();
    rect->object()->SetActive(true);
    const Vector2 from = rect->anchoredPosition();
    const Vector2 spread = Random::Shared().InsideUnitCircle() * references.CircleSize;
    // All icons burst together at `delay`, each to a random point within CircleSize of its place,
    // then wait there for their own start.
    sequence = sequence.Insert(delay, AnimateAnchoredPosition(rect, from + spread, kBurstTime).Ease(Ease::OutQuad));
    const float flight = FlightTime(n);
    sequence =
        sequence.Insert(start, AnimatePosition(rect, target, flight).Ease(Ease::OutQuad).OnComplete(this, [rect] {
          rect->object()->SetActive(false);
        }));
    sequence = sequence.CallAt(start + flight, this, [tickCallback] {
      if (tickCallback) tickCallback();
      SoundManager::PlayFX("SOUND_COIN");
    });
  }
  // The label and icons are captured by value, so they stay held until the closing step. Parking
  // comes first, so a final callback that starts another gain finds these items ready for reuse.
  sequence = sequence.Call(this, [this, label, icons, finalCallback] {
    Park(label, icons);
    if (finalCallback) finalCallback();
  });
  _playingSequences.push_back(sequence);
}

void OldGenericRewardAnimator::Park(const Ref<TextAnimatedItem>& label, const Icons& icons) {
  for (const Ref<ImageAnimationItem>& item : icons) {
    if (!item) continue;
    _readyItems.push_back(item);
    std::erase(_movingItems, item);
    if (references.DefaultLayer) item->Tr->SetParent(references.DefaultLayer.get(), Keep::Local);
    item->object()->SetActive(false);
  }
  // Sequences that have ended are dropped here, so the list does not grow with each gain.
  std::erase_if(_playingSequences, [](const Tween& each) { return !each.running(); });
  if (!label) return;
  _readyTexts.push_back(label);
  std::erase(_movingTexts, label);
  if (references.DefaultLayer) label->Tr->SetParent(references.DefaultLayer.get(), Keep::Local);
  label->object()->SetActive(false);
}

void OldGenericRewardAnimator::Clear() {
  for (const Tween& sequence : _playingSequences) {
    // Callbacks are skipped because Park would erase from _playingSequences during this loop. The
    // callers' tick and final callbacks are skipped with it, and the loops below return the items
    // instead.
    if (sequence.running()) sequence.Complete(Callbacks::Skip);
  }
  _playingSequences.clear();
  for (const Ref<ImageAnimationItem>& item : _movingItems) {
    if (!item) continue;
    item->transform()->setLocalScale(kOne);
    if (item->Img) item->Img->setSprite(nullptr);
    item->object()->SetActive(false);
    _readyItems.push_back(item);
  }
  _movingItems.clear();
  for (const Ref<TextAnimatedItem>& label : _movingTexts) {
    if (!label) continue;
    label->transform()->setLocalScale(kOne);
    label->object()->SetActive(false);
    _readyTexts.push_back(label);
  }
  _movingTexts.clear();
}

}  // namespace zeppit
