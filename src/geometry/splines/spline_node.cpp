/*
 * Stores a spline node's values and tells listeners when one changes; content is checked as it is
 * written, while the setters do no checking.
 */
#include "geometry/splines/spline_node.h"

#include "geometry/curves/content_limits.h"
#include "platform/content/checks.h"

namespace zeppit::spline {
namespace {

// Every setter goes through here. The value is in place before the event, so listeners read the
// new one.
template <class T>
void Store(SplineNode& node, T& field, const T& value) {
  // Setting an equal value ends here, which spares the pieces a needless sampling. A roll that is
  // not a number never equals itself, so it would raise the event each time.
  if (field == value) return;
  field = value;
  node.Changed.Raise(&node);
}

}  // namespace

void SplineNode::Describe(Type<SplineNode>& type) {
  type.Field("position", &SplineNode::position)
      .Field("direction", &SplineNode::direction)
      .Field("up", &SplineNode::up)
      .Field("scale", &SplineNode::scale)
      .Field("roll", &SplineNode::roll);
}

[[maybe_unused]] static const bool kChecked = platform::CheckWritten<SplineNode>([](const SplineNode& node) {
  using namespace GeometryLimits;
  CheckPoint(node.position, "the node");
  CheckPoint(node.direction, "the node's handle");
  CheckPoint(node.up, "the node's up");
  CheckPoint(node.scale, "the node's scale");
  CheckNumber(node.roll, "the node's roll");
});

void SplineNode::setPosition(Vector3 value) { Store(*this, position, value); }
void SplineNode::setDirection(Vector3 value) { Store(*this, direction, value); }
void SplineNode::setUp(Vector3 value) { Store(*this, up, value); }
void SplineNode::setScale(Vector2 value) { Store(*this, scale, value); }
void SplineNode::setRoll(float value) { Store(*this, roll, value); }

}  // namespace zeppit::spline
