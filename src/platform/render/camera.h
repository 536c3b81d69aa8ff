#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"
#include "platform/runtime.h"

namespace platform {

/// Looks along its object's +z. Its own scale and its parents' do not change what it sees from where it is.
/// Screen points are pixels from the bottom left, and their z is the distance along the camera's forward axis.
class Camera : public Component {
 public:
  enum class Clear { Color, Depth };

  static void Describe(Type<Camera>& type);

  /// The first enabled camera with `isMain`; empty if there is none.
  static Ref<Camera> main();
  /// The enabled cameras, lowest depth first.
  static std::vector<Camera*> All();

  /// The size of its target texture, or else of the screen.
  Vector2 pixelSize() const;
  float aspect() const;
  /// Half the height of what it sees at a distance, in world units, `keepWidth` included.
  float HalfHeightAt(float distance) const;
  Matrix4 viewMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// Viewport points run from (0, 0) to (1, 1).
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;
  /// Whether the box meets the view frustum.
  bool Sees(const Bounds& box) const;
  bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

  /// Draws into `targetTexture` now, enabled or not.
  void Render();

  bool isMain = false;
  bool orthographic = false;
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float orthographicSize = 5;  ///< Half the height, in world units.
  /// On a screen too narrow to show this many world units across at `keepWidthAt` from the camera, the view widens
  /// until it does. Only the ratio of the two counts in perspective, so it holds under a scaled rig. 0 is off.
  float keepWidth = 0;
  float keepWidthAt = 10;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Cameras draw from the lowest depth up.
  float depth = 0;
  /// A bit for each layer that it draws.
  int cullingMask = -1;
  Clear clear = Clear::Color;
  Color backgroundColor{0.87f, 0.94f, 1.0f};
  /// Whether a depth texture was asked for. Every pass here has depth, so it costs nothing.
  bool depthTexture = false;
  std::shared_ptr<RenderTexture> targetTexture;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// On a camera's object: while enabled, shades the corners of its picture.
class PostEffect : public Component {
 public:
  static void Describe(Type<PostEffect>& type);

  Color vignette{0.153f, 0.157f, 0.353f, 0.16f};  ///< The colour reached in the corners.
};

/// The scene's light. The toon look is lit from the viewer's upper left wherever this is; it says whether and how
/// shadows fall. With no enabled light, they fall as by default.
class Light : public Component {
 public:
  struct Shadow {
    static void Describe(Type<Shadow>& type);

    Color color{0.153f, 0.157f, 0.353f, 0.13f};
    Vector2 offset{14, -20};  ///< In reference pixels, of which the screen is 1920 high.
  };

  static void Describe(Type<Light>& type);
  /// The first enabled light, or null.
  static const Light* current();

  bool shadows = true;
  Shadow shadow;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace platform
