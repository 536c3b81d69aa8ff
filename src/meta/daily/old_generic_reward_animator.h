#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace zeppit {

/// One flying icon.
class ImageAnimationItem : public Component {
 public:
  static void Describe(Type<ImageAnimationItem>& type);

  Ref<Image> Img;
  Ref<RectTransform> Tr;
};

/// The label that rises over a gain.
class TextAnimatedItem : public Component {
 public:
  static void Describe(Type<TextAnimatedItem>& type);

  Ref<Text> text;
  Ref<RectTransform> Tr;
};

/// Shows a gain outside the level-end screens: icons burst from one place and fly to another. It credits nothing.
class OldGenericRewardAnimator : public Component {
 public:
  struct EditorReferences {
    static void Describe(Type<EditorReferences>& type);

    Ref<ImageAnimationItem> BaseItem;
    Ref<TextAnimatedItem> BaseText;
    float CircleSize = 100;           ///< The radius of the last burst.
    Ref<RectTransform> DefaultLayer;  ///< Where idle items wait.
    Ref<RectTransform> DefaultOrigin;
    Ref<RectTransform> DefaultDestination;
    Ref<RectTransform> DefaultSagaDestination;
  };

  static void Describe(Type<OldGenericRewardAnimator>& type);
  static Ref<OldGenericRewardAnimator> Instance();
  /// The outermost canvas above `from`, or `from` itself when there is none.
  static Transform* FindRootCanvasTransform(Transform* from);

  /// Flies `steps` icons, and with `useText` raises the label "+ qty". `tickCallback` runs as each icon lands. What is
  /// left out is the usual flight of coins to the wallet.
  void AnimateCurrency(int qty, int steps, RectTransform* origin = nullptr, RectTransform* destination = nullptr,
                       Vector2 size = {100, 100}, bool useText = false, bool useCurrency = true,
                       Callback<> tickCallback = {}, Callback<> finalCallback = {}, float delay = 0,
                       Transform* parent = nullptr, float circleSize = 200, std::shared_ptr<Sprite> icon = {});
  /// In world units.
  void SetDefaultOrigin(float x, float y);

 private:
  using Icons = std::vector<Ref<ImageAnimationItem>>;

  void WhenCreated() override;
  void WhenDisabled() override { Clear(); }

  Ref<ImageAnimationItem> TakeIcon(RectTransform* origin, Transform* parent, Vector2 size);
  Ref<TextAnimatedItem> TakeLabel(RectTransform* origin, Transform* parent, int qty);
  void AnimateSingleCurrency(Ref<TextAnimatedItem> label, Icons icons, RectTransform* destination,
                             Callback<> tickCallback, Callback<> finalCallback, float delay);
  void Park(const Ref<TextAnimatedItem>& label, const Icons& icons);
  void Clear();

  static inline Ref<OldGenericRewardAnimator> _instance;

  EditorReferences references;
  std::deque<Ref<ImageAnimationItem>> _readyItems;
  Icons _movingItems;
  std::deque<Ref<TextAnimatedItem>> _readyTexts;
  std::vector<Ref<TextAnimatedItem>> _movingTexts;
  std::vector<Tween> _playingSequences;
};

}  // namespace zeppit
