#pragma once

#include <vector>

#include "platform/runtime.h"

namespace platform {
class Image;
}

namespace zeppit {

enum class HAND_TUTO_TYPE { SWIPE, PRESS, UP, TEXT, PANEL };

/// One step of the tutorial, placed in a section. It removes itself after level 3, and without EASIER_ONBOARDING.
class TutoShape : public Component {
 public:
  static void Describe(Type<TutoShape>& type);

  void ShowTutoShape();
  void HideTutoShape();

  /// The visual, which may be missing.
  Ref<Transform> tutoShape;
  HAND_TUTO_TYPE tutoType = HAND_TUTO_TYPE::SWIPE;
  /// The first step is 0.
  int tutoOrder = 0;
  /// The marker that shows what the gesture does. `PRESS` and `SWIPE` need one.
  Ref<Transform> fingerPos;
  /// In the world, as they were when it was created.
  Vector3 startPos = kZero;
  Vector3 endPos = kZero;
  bool isTutoShapeVisible = false;

 private:
  void WhenCreated() override;
};

/// Blinks between two pictures to point at something.
class TutoContainer : public Component {
 public:
  static void Describe(Type<TutoContainer>& type);

  /// Blinks until it is disabled.
  void ShowTuto();

  std::vector<Ref<Image>> images;

 private:
  void WhenDisabled() override { StopAllRoutines(); }
  Routine Blink();
};

}  // namespace zeppit
