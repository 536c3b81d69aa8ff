#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/curves/list_changed_event_args.h"
#include "geometry/splines/cubic_bezier_curve.h"

namespace zeppit::spline {

using NodeListChange = ListChangedEventArgs<SplineNodePtr>;

/// A light path of nodes joined by cubic pieces, along which meshes and objects are laid. Every edit of a node samples
/// the pieces that hold it again, and the length and events follow at once.
///
/// ```yaml
/// - Spline: {nodes: [{position: [0, 0], direction: [1, 1]}, {position: [4, 0], direction: [5, -1]}]}
/// ```
class Spline : public Component {
 public:
  static void Describe(Type<Spline>& type);

  bool IsLoop() const { return isLoop; }
  /// Binds the last node to the first, or lets it go.
  void setIsLoop(bool loop);

  void AddNode(SplineNodePtr node);
  /// `index` from 1 to the node count; otherwise std::invalid_argument, and nothing changes.
  void InsertNode(int index, SplineNodePtr node);
  /// A spline keeps at least two nodes; removing one of them, or a node it does not hold, is std::invalid_argument.
  void RemoveNode(const SplineNodePtr& node);

  /// `t` from 0 to the last node's index: its whole part picks the piece.
  CurveSample GetSample(float t) const;
  const CubicBezierCurvePtr& GetCurve(float t) const;
  /// `d` from 0 to `Length`; none when no piece takes it.
  std::optional<CurveSample> GetSampleAtDistance(float d) const;
  std::span<const CubicBezierCurvePtr> GetCurves() const { return curves; }

  /// Takes fresh nodes at the other's places and handles (up, scale and roll at their defaults).
  void CopySpline(const Spline& splineToCopy);
  /// Back to two nodes and one piece.
  void Reset();
  /// Its pieces through their samples, and each node's outgoing handle dashed, for this frame. Drawn every frame while
  /// the guides are on.
  void DrawGizmos() const;

  std::vector<SplineNodePtr> nodes;
  std::vector<CubicBezierCurvePtr> curves;
  float Length = 0.0f;
  bool isLoop = false;
  Signal<Spline*, NodeListChange> NodeListChanged;
  /// After every change of the length.
  Signal<> CurveChanged;
  /// The nodes that a loop binds, while it does.
  SplineNodePtr start;
  SplineNodePtr end;

 protected:
  void WhenEnabled() override;
  void WhenDestroyed() override;
  void LateInFrame() override;

 private:
  CubicBezierCurvePtr MakeCurve(const SplineNodePtr& from, const SplineNodePtr& to);
  void Drop(const CubicBezierCurvePtr& curve);
  void DropAll();
  void UpdateLength();
  void UpdateLoopBinding();
  void Unbind();
  void Mirror(const SplineNode& from, SplineNode& to);
  int IndexFor(float t) const;
  void RaiseList(ListChangeType type, std::vector<SplineNodePtr> added, std::vector<SplineNodePtr> removed,
                 int insertIndex = 0, int removeIndex = 0);

  Subscription startWatch_ = Subscription::None;
  Subscription endWatch_ = Subscription::None;
  bool mirroring_ = false;
};

}  // namespace zeppit::spline
