#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/pointer.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace platform {

/// A screen of half the reference size, and a finger that takes a frame for each move.
class CanvasFixture : public RuntimeTest {
 protected:
  static constexpr Vector2 kMiddle{270, 480};

  CanvasFixture() { Screen::Resize(540, 960); }

  /// `children` is a YAML list.
  Ref<SceneObject> SpawnCanvas(const std::string& children, const std::string& settings = "{}") {
    return Spawn("rect: {}\ncomponents: [{Canvas: " + settings + "}]\nchildren:\n" + children);
  }
  /// A screen up for long enough that its controls hear a tap, as a player's would.
  Ref<SceneObject> SpawnSettledCanvas(const std::string& children, const std::string& settings = "{}") {
    Ref<SceneObject> canvas = SpawnCanvas(children, settings);
    Settle();
    return canvas;
  }
  /// Lets the first moment of what has just come up pass.
  void Settle() { RunSeconds(CanvasInput::kSettlingSeconds); }
  template <class T>
  static Ref<T> Named(std::string_view name) {
    return FindObject(name, Inactive::Include)->GetComponent<T>();
  }

  void Down(Vector2 point) {
    Input::PushFingerDown(point);
    RunFrames();
  }
  void Move(Vector2 point) {
    Input::PushFingerMove(point);
    RunFrames();
  }
  void Up() {
    Input::PushFingerUp(Input::finger().position);
    RunFrames();
  }
  void Tap(Vector2 point) {
    Down(point);
    Up();
  }
  /// Leaves the finger down.
  void Drag(Vector2 from, Vector2 by, int frames = 10) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) Move(from + by * (static_cast<float>(frame) / frames));
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}

}  // namespace platform
