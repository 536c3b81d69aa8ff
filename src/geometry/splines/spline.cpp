/*
 * Keeps a path as two lists in step: `curves[i]` joins `nodes[i]` to `nodes[i + 1]`, so n nodes
 * have n - 1 pieces. An edit changes both lists, raises `NodeListChanged`, sums `Length` again
 * with `CurveChanged`, and rebinds the loop last. A piece that changes calls `UpdateLength`
 * through its own signal. Looping adds no closing piece: it copies values between the first and
 * last node. Sampling finds a piece by time or by distance and leaves the rest to that piece.
 */
#include "geometry/splines/spline.h"

#include <fmt/format.h>

#include <stdexcept>

#include "geometry/curves/gizmos.h"
#include "platform/content/checks.h"

namespace zeppit::spline {

REGISTER_TYPE(Spline);

// Counts from one in the message: an empty `nodes[0]` is reported as node 1.
[[maybe_unused]] static const bool kChecked = platform::CheckWritten<Spline>([](const Spline& spline) {
  for (size_t i = 0; i < spline.nodes.size(); ++i) {
    if (!spline.nodes[i]) throw std::invalid_argument(fmt::format("node {} of the spline is empty", i + 1));
  }
});

void Spline::Describe(Type<Spline>& type) {
  type.Field("nodes", &Spline::nodes).Field("isLoop", &Spline::isLoop);
  type.Operation("Reset", &Spline::Reset);
}

// Content gives the nodes but not the pieces, which are built here. Dropping the old ones first
// keeps a second enabling from doubling them.
void Spline::WhenEnabled() {
  DropAll();
  // Written as `i + 1 < size` because `size - 1` would wrap round on an empty list.
  for (size_t i = 0; i + 1 < nodes.size(); ++i) curves.push_back(MakeCurve(nodes[i], nodes[i + 1]));
  RaiseList(ListChangeType::clear, {}, {});
  UpdateLength();
}

// The node watches and the pieces' signals call back into this object, so both must be cut before
// it goes.
void Spline::WhenDestroyed() {
  Unbind();
  DropAll();
}

CubicBezierCurvePtr Spline::MakeCurve(const SplineNodePtr& from, const SplineNodePtr& to) {
  auto curve = std::make_shared<CubicBezierCurve>(from, to);
  curve->Changed.Subscribe(this, &Spline::UpdateLength);
  return curve;
}

// A bender may still hold a dropped piece, which then neither follows the nodes nor reaches this spline.
void Spline::Drop(const CubicBezierCurvePtr& curve) {
  curve->Changed.Unsubscribe(this);
  curve->Disconnect();
}

void Spline::DropAll() {
  for (const CubicBezierCurvePtr& curve : curves) Drop(curve);
  curves.clear();
}

// Sums every piece afresh instead of adding a difference, so rounding errors do not pile up over
// many edits. `CurveChanged` is raised even when the total comes out the same.
void Spline::UpdateLength() {
  Length = 0.0f;
  for (const CubicBezierCurvePtr& curve : curves) Length += curve->Length;
  CurveChanged.Raise();
}

// The two indices stay 0 unless given: `InsertNode` passes the first and `RemoveNode` the second.
void Spline::RaiseList(ListChangeType type, std::vector<SplineNodePtr> added, std::vector<SplineNodePtr> removed,
                       int insertIndex, int removeIndex) {
  NodeListChange change;
  change.type = type;
  change.newItems = std::move(added);
  change.removedItems = std::move(removed);
  change.insertIndex = insertIndex;
  change.removeIndex = removeIndex;
  NodeListChanged.Raise(this, change);
}

void Spline::setIsLoop(bool loop) {
  isLoop = loop;
  UpdateLoopBinding();
}

// `NodeListChanged` goes out before the new length is summed, so its listeners still read the old
// `Length`; `CurveChanged` follows with the new one. On a loop the added node becomes the end and
// takes the first node's values at once.
void Spline::AddNode(SplineNodePtr node) {
  if (!node) throw std::invalid_argument("A spline node cannot be null.");
  nodes.push_back(node);
  if (nodes.size() > 1) curves.push_back(MakeCurve(nodes[nodes.size() - 2], node));
  RaiseList(ListChangeType::Add, {node}, {});
  UpdateLength();
  UpdateLoopBinding();
}

void Spline::InsertNode(int index, SplineNodePtr node) {
  if (index == 0) throw std::invalid_argument("Can't insert a node at index 0");
  if (index < 0 || index > static_cast<int>(nodes.size()) || !node) {
    throw std::invalid_argument(
        fmt::format("Can't insert a node at index {} of a spline of {} nodes", index, nodes.size()));
  }
  // There is no piece to split at the end of the list, so listeners get `Add` here and not
  // `Insert`.
  if (index == static_cast<int>(nodes.size())) return AddNode(std::move(node));
  // Taken before the insertion, which puts the new node at this index.
  const SplineNodePtr displaced = nodes[index];
  nodes.insert(nodes.begin() + index, node);
  // With nodes A, B, C and N inserted at 1, piece AB is bent to end at N and a new piece NB goes
  // in at 1, giving AN, NB, BC.
  curves[index - 1]->ConnectEnd(node);
  curves.insert(curves.begin() + index, MakeCurve(node, displaced));
  RaiseList(ListChangeType::Insert, {node}, {}, index);
  UpdateLength();
  UpdateLoopBinding();
}

void Spline::RemoveNode(const SplineNodePtr& node) {
  if (nodes.size() <= 2) {
    throw std::invalid_argument("Can't remove the node because a spline needs at least 2 nodes.");
  }
  const auto found = std::find(nodes.begin(), nodes.end(), node);
  if (found == nodes.end()) throw std::invalid_argument("Can't remove a node that the spline does not hold.");
  const int index = static_cast<int>(found - nodes.begin());
  const bool last = index == static_cast<int>(nodes.size()) - 1;
  // A node goes with the piece that leaves it, but the last node has none, so the piece that
  // arrives goes instead. Of A, B, C, D, removing B drops `curves[1]` and stretches `curves[0]` to
  // C; removing D drops `curves[2]`.
  const int dropped = last ? index - 1 : index;
  // Must come before the erase, while `index + 1` still names the following node.
  if (index > 0 && !last) curves[index - 1]->ConnectEnd(nodes[index + 1]);
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the caller's pointer may be the list's own entry.
  const SplineNodePtr removed = node;
  nodes.erase(found);
  Drop(curves[dropped]);
  curves.erase(curves.begin() + dropped);
  RaiseList(ListChangeType::Remove, {}, {removed}, 0, index);
  UpdateLength();
  UpdateLoopBinding();
}

// Leaves `start` and `end` set. They keep the old nodes alive even after `nodes` is cleared, so
// their watches can still be removed.
void Spline::Unbind() {
  if (start) start->Changed.Unsubscribe(startWatch_);
  if (end) end->Changed.Unsubscribe(endWatch_);
  startWatch_ = endWatch_ = Subscription::None;
}

// Runs after each edit of the list, as either end may now be another node.
void Spline::UpdateLoopBinding() {
  Unbind();
  if (!isLoop || nodes.empty()) {
    start = end = nullptr;
    return;
  }
  start = nodes.front();
  end = nodes.back();
  startWatch_ = start->Changed.Subscribe(this, [this](SplineNode*) { Mirror(*start, *end); });
  endWatch_ = end->Changed.Subscribe(this, [this](SplineNode*) { Mirror(*end, *start); });
  // On binding, the first node wins: the last one takes its values. After that, whichever end
  // changes is copied to the other.
  Mirror(*start, *end);
}

// A spline of one node has the same node at both ends, and there is nothing to copy.
void Spline::Mirror(const SplineNode& from, SplineNode& to) {
  // The copy raises the other node's event, which must not copy back half-way through.
  if (mirroring_ || &from == &to) return;
  mirroring_ = true;
  to.setPosition(from.position);
  // The handle is a point and not an offset, so it must be copied along with the position to keep
  // its shape.
  to.setDirection(from.direction);
  to.setRoll(from.roll);
  to.setScale(from.scale);
  to.setUp(from.up);
  mirroring_ = false;
}

int Spline::IndexFor(float t) const {
  const int last = static_cast<int>(nodes.size()) - 1;
  if (curves.empty()) throw std::invalid_argument("A spline of fewer than 2 nodes has no curve to sample.");
  // Written so that a time that is not a number is out of range too.
  if (!(t >= 0.0f && t <= static_cast<float>(last))) {
    throw std::invalid_argument(
        fmt::format("Time must be between 0 and last node index ({}). Given time was {}.", last, t));
  }
  const int index = static_cast<int>(std::floor(t));
  // The last node starts no piece. With three nodes, 1.4 gives piece 1, and 2 also gives piece 1,
  // which `GetSample` then samples at its end, 2 - 1 = 1.
  return index == last ? index - 1 : index;
}

CurveSample Spline::GetSample(float t) const {
  const int index = IndexFor(t);
  return curves[index]->GetSample(t - static_cast<float>(index));
}

// The reference points into `curves`, so it does not outlast an edit of the list.
const CubicBezierCurvePtr& Spline::GetCurve(float t) const { return curves[IndexFor(t)]; }

// Walks the pieces, taking off each length passed. With lengths 3 and 4, distance 5 fails the
// first piece, becomes 2 and is sampled on the second; distance 3 is the end of the first.
std::optional<CurveSample> Spline::GetSampleAtDistance(float d) const {
  if (!(d >= 0.0f && d <= Length)) {
    throw std::invalid_argument(
        fmt::format("Distance must be between 0 and spline length ({}). Given distance was {}.", Length, d));
  }
  for (const CubicBezierCurvePtr& curve : curves) {
    // Rounding may leave a distance a hair beyond the piece that it belongs to.
    if (curve->Length < d && d < curve->Length + 0.0001f) return curve->GetSampleAtDistance(curve->Length);
    if (d <= curve->Length) return curve->GetSampleAtDistance(d);
    d -= curve->Length;
  }
  // Reached by a spline without pieces at distance 0, or when rounding leaves more than the
  // tolerance over.
  return std::nullopt;
}

void Spline::CopySpline(const Spline& splineToCopy) {
  const std::vector<SplineNodePtr> others = splineToCopy.nodes;  // The other may be this very spline.
  nodes.clear();
  DropAll();
  for (const SplineNodePtr& node : others) AddNode(std::make_shared<SplineNode>(node->position, node->direction));
  // The additions above were announced one by one; this last event tells listeners that the whole
  // list was replaced.
  RaiseList(ListChangeType::clear, {}, {});
  UpdateLength();
}

void Spline::Reset() {
  nodes.clear();
  DropAll();
  // Handles are points: the second node's incoming one is its mirror image at (10, 0, -3), so the
  // piece leaves and arrives on the negative z side, as an arch.
  AddNode(std::make_shared<SplineNode>(Vector3(5, 0, 0), Vector3(5, 0, -3)));
  AddNode(std::make_shared<SplineNode>(Vector3(10, 0, 0), Vector3(10, 0, 3)));
  RaiseList(ListChangeType::clear, {}, {});
  UpdateLength();
}

void Spline::LateInFrame() {
  if (Gizmos::shown()) DrawGizmos();
}

void Spline::DrawGizmos() const {
  constexpr Color kPath = ColorFromBytes(0x3D, 0xD6, 0x8C), kHandle = ColorFromBytes(0xA0, 0x6B, 0xFF);
  const Transform& at = *transform();
  for (const CubicBezierCurvePtr& curve : curves) {
    std::vector<Vector3> line;
    // Samples and nodes are in the object's own space, so each point is transformed before it is
    // drawn.
    for (const CurveSample& sample : curve->samples) line.push_back(at.TransformPoint(sample.location));
    Gizmos::DrawPolyline(line, kPath, false);
  }
  for (const SplineNodePtr& node : nodes) {
    const Vector3 position = at.TransformPoint(node->position);
    Gizmos::DrawWireSphere(position, 0.08f, kHandle);
    Gizmos::DrawDashed(position, at.TransformPoint(node->direction), 0.05f, kHandle);
  }
}

}  // namespace zeppit::spline
