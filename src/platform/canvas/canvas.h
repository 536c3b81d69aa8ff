#pragma once

#include <optional>
#include <vector>

#include "platform/runtime.h"

namespace platform {

class Camera;

/// Draws the graphics of its tree, parents first. Disabling it hides them and makes them deaf to touches, while their
/// objects stay active. A canvas inside another takes its mode, camera and scale from the outermost one.
class Canvas : public Component {
 public:
  enum class Mode {
    Overlay,  ///< Over the cameras' picture. World positions in it are screen pixels, y up.
    Camera,   ///< Fills its camera's view at `planeDistance`, so the world can be in front of it.
    World     ///< A flat thing in the world, left where its transform is.
  };

  static void Describe(Type<Canvas>& type);
  /// The outermost canvases of active objects, enabled or not, oldest first.
  static std::vector<Canvas*> Roots();
  /// Fits every canvas to the screen and brings all layout up to date now. The loop does it before each drawing.
  static void UpdateAll();

  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  /// What shows it outside the overlay: the camera that was set, or else the main one. Empty for an overlay.
  Ref<Camera> camera() const;
  void setCamera(Camera* camera);
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float distance);
  /// Higher is in front; of equals, the later in the scene. An inner canvas needs `overrideSorting` for it to count.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  /// The outermost canvas round it, or itself.
  Canvas* root() const;
  /// Screen pixels to each unit of its rectangle.
  float scaleFactor() const;

  /// Where a world point of this canvas, such as a graphic's position, is on the screen.
  Vector2 WorldToScreen(Vector3 world) const;
  /// The world point of this canvas that lies under a screen point.
  Vector3 ScreenToWorld(Vector2 screen) const;

  /// Gives an inner canvas its own place in the order, outside the masks round it.
  bool overrideSorting = false;
  /// Off lets touches pass through everything in it.
  bool takesTouches = true;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenReparented() override;
  void FitToScreen();

  Mode mode_ = Mode::Overlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  Ref<Canvas> outer_;
};

/// Beside a canvas: how its units follow the screen. A canvas without one scales as the defaults here say.
class CanvasScaler : public Component {
 public:
  enum class Mode {
    Expand,  ///< The whole reference rectangle is always on the screen.
    Match,   ///< Between its width (`match` 0) and its height (1) fills the screen.
    Pixels   ///< A unit is a pixel.
  };
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  static void Describe(Type<CanvasScaler>& type);
  float ScaleFor(Vector2 screenSize) const;

  Mode mode = Mode::Expand;
  Vector2 referenceResolution = kReferenceResolution;
  float match = 0.5f;
};

/// Where a screen point meets the plane of a rectangle, in that rectangle's own space. None outside any canvas, or when
/// the rectangle is scaled to nothing or seen edge on.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screen);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screen);
/// The box round a rectangle of a canvas, in screen pixels.
Rect ScreenRect(const RectTransform& rect);
/// The part of a rectangle's screen box that the screen and its masks leave; none when no canvas shows it.
std::optional<Rect> ShownRect(const RectTransform& rect);

}  // namespace platform
