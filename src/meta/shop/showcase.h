// Small helpers for showing 3D skins in the shop's preview.
#pragma once

#include "platform/runtime.h"

namespace platform {
class Camera;
class CanvasGroup;
class SpriteRenderer;
struct Bounds;
}  // namespace platform

namespace zeppit {

/// Scales itself so that its size in the world is `fixedScale`, whatever its parents' scales.
class Shop3DAutoScaler : public Component {
 public:
  static void Describe(Type<Shop3DAutoScaler>& type);

 private:
  Routine BeforeFirstFrame() override;

  float fixedScale = 52;
};

/// Turns about an axis of its own.
class RotateObject : public Component {
 public:
  static void Describe(Type<RotateObject>& type);

 private:
  void EachFrame() override;

  float speed = 25;  // degrees a second
  Vector3 rotateAxis{0, 0, 1};
};

/// Zooms an orthographic preview camera so that a shown object fills its picture.
class FillScreen : public Component {
 public:
  static void Describe(Type<FillScreen>& type) {}
  static void RecalculateSize(const Bounds& bounds);

 private:
  Routine BeforeFirstFrame() override;

  static inline Ref<Camera> camera;
};

/// Gives the sprites below a canvas group the group's alpha.
class CanvasGroupRenderer : public Component {
 public:
  static void Describe(Type<CanvasGroupRenderer>& type) {}

 private:
  void WhenCreated() override;
  void EachFrame() override;

  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<SpriteRenderer>> renderers;
  float alpha = -1;
};

}  // namespace zeppit
