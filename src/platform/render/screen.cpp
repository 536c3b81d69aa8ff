#include "platform/render/screen.h"

namespace platform::Screen {
namespace {

Vector2Int window{540, 960};
float unsafeTop = 0;
float unsafeBottom = 0;

}  // namespace

int width() { return std::clamp(window.y * 3 / 4, 1, window.x); }
int height() { return window.y; }
Vector2 size() { return Vector2(width(), height()); }
float aspect() { return size().x / size().y; }
// Margins from a taller screen may not fit a smaller one: the area never turns inside out.
Rect safeArea() {
  const float bottom = std::min(unsafeBottom, size().y);
  return {0, bottom, size().x, std::max(0.0f, size().y - unsafeTop - bottom)};
}

// The window stands for a phone held at arm's length, whose screen is about six inches high.
float dpi() { return size().y / 6; }

void Resize(int windowWidth, int windowHeight) { window = {std::max(1, windowWidth), std::max(1, windowHeight)}; }
int windowWidth() { return window.x; }
int windowHeight() { return window.y; }
int columnLeft() { return (window.x - width()) / 2; }

void setUnsafeMargins(float top, float bottom) {
  unsafeTop = top;
  unsafeBottom = bottom;
}

Sides& sides() {
  static Sides& colors = *new Sides;
  return colors;
}

}  // namespace platform::Screen
