/*
 * Builds a cubic segment from two nodes and takes single samples out of it.
 */
#include "geometry/curves/bezier.h"

namespace zeppit {

// Members initialise in the order of their declaration, so the positions are read before the
// pointers are moved from. Neither node may be null.
Bezier::Bezier(BezierNodeInfoPtr _startNode, BezierNodeInfoPtr _endNode)
    : p0(_startNode->localPosition),
      p1(_startNode->startControlPointLocalPos),
      p2(_endNode->endControlPointLocalPos),
      p3(_endNode->localPosition),
      startNode(std::move(_startNode)),
      endNode(std::move(_endNode)) {}

void Bezier::RemoveIndex(int index) {
  if (index < 0 || index >= std::ssize(points)) return;
  BezierPos* previous = points[index]->prevBezierPos;
  BezierPos* next = points[index]->nextBezierPos;
  if (previous) {
    previous->nextBezierPos = next;
    if (next) next->prevBezierPos = previous;
  }
  points.erase(points.begin() + index);
}

}  // namespace zeppit
