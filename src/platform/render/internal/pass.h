#pragma once

#include <span>

#include "platform/render/internal/mesh_painter.h"

namespace platform {

/// Clears the bound target's depth and stencil, and its colour if one is given.
void ClearTarget(std::optional<Color> color);
/// Draws into a target with depth: solid meshes, their outlines, their shadows, then what is see-through.
void DrawScene(std::span<const DrawList::Item> items, const View& view);
/// Draws into a target without depth, strictly in order.
void DrawWithoutDepth(std::span<const DrawList::Item> items, const View& view);

}  // namespace platform
