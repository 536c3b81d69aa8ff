#pragma once

#include "platform/render/internal/gl.h"

namespace platform {

class Camera;

/// Draws the whole frame and returns the target that holds it, which has the window's size.
gl::Target& DrawWindowFrame();
/// Draws what a camera sees into its target texture.
void DrawToTargetTexture(const Camera& camera);

}  // namespace platform
