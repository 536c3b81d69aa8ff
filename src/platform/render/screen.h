#pragma once

#include "platform/math/color.h"
#include "platform/math/shapes.h"

/// The picture that the game draws, in pixels from its bottom left. In a window wider than 3:4 it is the centred 3:4
/// column.
namespace platform::Screen {

int width();
int height();
Vector2 size();
/// Width over height.
float aspect();
/// The part that no notch or system bar covers.
Rect safeArea();
float dpi();

/// Tells the size of the whole window. The window does it; so does whoever runs the game without one.
void Resize(int windowWidth, int windowHeight);
int windowWidth();
int windowHeight();
/// Where the column begins in the window.
int columnLeft();
/// Pixels at the top and bottom that lie outside the safe area.
void setUnsafeMargins(float top, float bottom);

/// The gradient beside the column.
struct Sides {
  Color top{0.247f, 0.706f, 1.0f, 1.0f};
  Color bottom{0.725f, 0.627f, 1.0f, 1.0f};
};
Sides& sides();

}  // namespace platform::Screen
