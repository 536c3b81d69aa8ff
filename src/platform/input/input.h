#pragma once

#include <string>

#include "platform/render/window.h"
#include "platform/scene/signal.h"

/// The finger, the back key and the keyboard, frame by frame. The game is played with one finger (or the mouse): others
/// are passed over while it is down. For gestures see touch.h.
namespace platform::Input {

/// The finger as of this frame. Positions are screen pixels, y up.
struct Finger {
  Vector2 position = kZero2;  ///< Also follows a mouse that only hovers.
  Vector2 delta = kZero2;     ///< Since the last frame; zero unless it was down then.
  bool pressed = false;       ///< It landed in this frame.
  bool held = false;          ///< From the frame in which it landed to the one before it left.
  bool released = false;      ///< It left in this frame, which is never the one in which it landed.
  bool cancelled = false;     ///< It left because the window lost the focus: no tap and no click.
};

const Finger& finger();
/// How many pixels a finger may move and still be tapping.
float StrayDistance();
/// Whether the back key (Escape) went down in this frame.
bool backPressed();
Signal<>& backKey();

/// Queues what the window reported, or what a test pretends, for the next frame.
void Push(WindowEvent event);
void PushFingerDown(Vector2 position);
void PushFingerMove(Vector2 position);
void PushFingerUp(Vector2 position);
void PushBack();
void PushText(std::string text);

}  // namespace platform::Input
