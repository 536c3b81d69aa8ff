#pragma once

#include <optional>

#include "platform/runtime.h"

// The geometry of a node's handles, for records, node objects and sketches alike.
namespace zeppit {

struct NodeHandles {
  Vector3 start;
  Vector3 end;
};

/// Handles along the way from `previous` to `next`, each `curvature` times as long as the way to its neighbour
/// (with `mirrored`, as the mean of the two).
NodeHandles SmoothHandles(Vector3 node, std::optional<Vector3> previous, std::optional<Vector3> next, float curvature,
                          bool mirrored);
/// `follower` swung opposite `leader`, as far from the node as it was. A leader on the node leads nowhere.
Vector3 AlignedHandle(Vector3 node, Vector3 leader, Vector3 follower);
Vector3 MirroredHandle(Vector3 node, Vector3 leader);

}  // namespace zeppit
