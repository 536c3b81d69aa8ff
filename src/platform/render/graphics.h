#pragma once

#include <functional>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/render/bitmap.h"

namespace platform {

class Batch;
class DrawList;
class Material;
class Mesh;

/// The frame as a whole: the cameras by depth, the overlay canvases, what is drawn over them, and the cover.
namespace Graphics {

/// Draws a frame and reads back the screen. It works with no window too.
Bitmap Screenshot();
/// The same, with what is beside the column of a wide window.
Bitmap WindowScreenshot();

/// Adds to what every camera draws, for good: this is how canvases join a camera's pass.
void AddCameraPainter(std::function<void(DrawList&)> painter);
/// Paints after the cameras, for good, in screen pixels with y up.
void AddOverlayPainter(std::function<void(Batch&)> painter);

/// A colour over everything else, until it is set again; clear at launch.
void setCover(Color color);
Color cover();

/// Things fade to `color` between two distances from the camera.
struct Fog {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float start = 0;
  float end = 300;
};
Fog& fog();

/// A line in the world, over the main camera's picture, for this frame and `seconds` more.
void DebugLine(Vector3 from, Vector3 to, Color color = {1, 1, 1, 1}, float seconds = 0);

/// Hands a mesh to the graphics card at once, as the main camera sees it; the next frame paints over it. It is for
/// measuring the card, so with no window open it draws nothing.
void DrawMeshNow(const Mesh& mesh, const Material& material, const Matrix4& toWorld);

/// What the last frame took.
struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};
Statistics& statistics();

}  // namespace Graphics
}  // namespace platform
