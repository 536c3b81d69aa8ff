#pragma once

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class GenericBoosterConfig;

/// Counts the charges of a booster that the player has unlocked, and bumps when some are added.
class UIBooster : public Component {
 public:
  static void Describe(Type<UIBooster>& type);

  void Refresh();

  Ref<GenericBoosterConfig> Config;
  Ref<Image> Icon;
  Ref<Label> Text;
  Ref<SceneObject> Root;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;

  int _current = 0;
  Tween _scaleTween;
};

}  // namespace zeppit
