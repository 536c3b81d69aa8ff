/*
 * Works out the two handles of a curve node from its neighbours, or one handle from the other, as
 * plain functions of positions.
 */
#include "geometry/curves/node_handles.h"

namespace zeppit {

NodeHandles SmoothHandles(Vector3 node, std::optional<Vector3> previous, std::optional<Vector3> next, float curvature,
                          bool mirrored) {
  const Vector3 arriving = node - previous.value_or(node);
  const Vector3 leaving = next.value_or(node) - node;
  float behind = Length(arriving);
  float ahead = Length(leaving);
  // Ways of 2 and 6 to the neighbours both become 4, so a curvature of 0.5 makes both handles 2
  // long.
  if (mirrored) behind = ahead = (behind + ahead) / 2.0f;
  const Vector3 direction = Normalized(Normalized(arriving) + Normalized(leaving));
  return {node + direction * ahead * curvature, node - direction * behind * curvature};
}

Vector3 AlignedHandle(Vector3 node, Vector3 leader, Vector3 follower) {
  return Near(node, leader) ? follower : node + Normalized(node - leader) * Distance(node, follower);
}

Vector3 MirroredHandle(Vector3 node, Vector3 leader) { return node + (node - leader); }

}  // namespace zeppit
