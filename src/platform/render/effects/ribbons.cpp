/*
 * Turns paths into flat bands of quads that face the camera, for lines through given points and
 * for trails behind moving objects. Submit takes the subclass's Path, JointsOf gives each point a
 * sideways direction, CutAt adds joints at dash borders and gradient keys, and a painter left in
 * the draw list emits the quads. Trails also need a step in the loop: AdvanceAll ages and extends
 * the marks that their Path reads.
 */
#include "platform/render/effects/ribbons.h"

#include <algorithm>

#include "platform/render/batch.h"
#include "platform/render/effects/internal/paint.h"
#include "platform/scene/loop.h"
#include "platform/scene/roster.h"

namespace platform {
namespace {

constexpr float kMostDashes = 2000;

Roster<TrailRenderer> trails;

/// A place where a ribbon is cut across.
struct Joint {
  Vector3 position;
  Vector3 side;  // from the middle to the edge of a ribbon two units wide
  float along;   // from the start
};

// Points that nearly coincide with the last one kept are dropped, so that each span has a
// direction. Fewer than two joints give an empty list, which Submit takes as nothing to draw.
std::vector<Joint> JointsOf(const std::vector<Vector3>& path, Vector3 facing) {
  std::vector<Joint> joints;
  for (const Vector3& point : path) {
    if (!joints.empty() && Near(point, joints.back().position)) continue;
    joints.push_back(
        {point, kZero, joints.empty() ? 0 : joints.back().along + Distance(point, joints.back().position)});
  }
  const size_t count = joints.size();
  if (count < 2) return {};

  // A closed path repeats its first point at the end, so the smallest is a triangle with four
  // joints. Its end joints use each other's spans below, which mitres the seam like any other
  // corner.
  const bool closed = count > 3 && Near(joints.front().position, joints.back().position);
  const auto sideOf = [&](size_t span) {
    return Normalized(Cross(facing, joints[span + 1].position - joints[span].position));
  };
  for (size_t i = 0; i < count; ++i) {
    const Vector3 before = sideOf(i > 0 ? i - 1 : closed ? count - 2 : 0);
    const Vector3 after = sideOf(i < count - 1 ? i : closed ? 0 : count - 2);
    // A mitre keeps the width round a corner; a hairpin's would be a spike.
    const Vector3 mitre = Normalized(before + after);
    // Dividing by the cosine of half the turn keeps the edges parallel to the spans. A right angle
    // gives 1 / 0.707, about 1.41; sharper turns stop at 1 / 0.7, about 1.43.
    joints[i].side = mitre / std::max(Dot(mitre, after), 0.7f);
  }
  return joints;
}

// Needs joints sorted by along, and keeps them so. A cut at or beyond either end, or on an
// existing joint, changes nothing.
void CutAt(std::vector<Joint>& joints, float along) {
  const auto next = std::ranges::lower_bound(joints, along, {}, &Joint::along);
  if (next == joints.begin() || next == joints.end() || next->along == along) return;
  const Joint& last = *std::prev(next);
  const float t = InverseLerp(last.along, next->along, along);
  // The blended side may still lean like a mitre; without its part along the span, a dash ends
  // square.
  const Vector3 squareCut = ProjectOnPlane(Lerp(last.side, next->side, t), next->position - last.position);
  joints.insert(next, {Lerp(last.position, next->position, t), squareCut, along});
}

// A gradient with fewer than two keys is rebuilt first, so that setting one end leaves the other
// alone.
void SetKey(Gradient& gradient, float time, Color color) {
  if (gradient.keys.empty()) gradient = Gradient::Between(kWhite, kWhite);
  if (gradient.keys.size() == 1) gradient = Gradient::Between(gradient.keys[0].color, gradient.keys[0].color);
  (time == 0 ? gradient.keys.front() : gradient.keys.back()).color = color;
}

}  // namespace

REGISTER_TYPE(LineRenderer);
REGISTER_TYPE(TrailRenderer);
REGISTER_LOOP_STEP(Phase::Effects, TrailRenderer::AdvanceAll);

void Ribbon::Describe(Type<Ribbon>& type) {
  type.Base<Renderer>();
  type.Field("gradient", &Ribbon::gradient);
  type.Shorthand<Color>("color",
                        [](Ribbon& ribbon, Color color) { ribbon.gradient = Gradient::Between(color, color); });
  type.Shorthand<Color>("startColor", &Ribbon::setStartColor).Shorthand<Color>("endColor", &Ribbon::setEndColor);
  type.Field("startWidth", &Ribbon::startWidth).Field("endWidth", &Ribbon::endWidth);
  type.Shorthand<float>("width", [](Ribbon& ribbon, float width) { ribbon.startWidth = ribbon.endWidth = width; });
  type.Field("dash", &Ribbon::dash).Field("additive", &Ribbon::additive).Field("onTop", &Ribbon::onTop);
}

void Ribbon::setStartColor(Color color) { SetKey(gradient, 0, color); }
void Ribbon::setEndColor(Color color) { SetKey(gradient, 1, color); }

Bounds Ribbon::bounds() const {
  const std::vector<Vector3> path = Path();
  Bounds around = path.empty() ? Bounds{transform()->position(), kZero} : Bounds::Around(path);
  around.size += Vector3(std::max(startWidth, endWidth) * UnitOf(*transform()));
  return around;
}

void Ribbon::Submit(DrawList& list) const {
  std::vector<Joint> joints = JointsOf(Path(), list.forward());
  if (joints.empty()) return;
  const float unit = UnitOf(*transform());
  const float length = joints.back().along;
  // Unbroken ribbons get an infinite length: the loop below cuts nothing, and each span's middle
  // divided by it gives 0, which is drawn.
  const float dashLength = dash > 0 ? std::max(dash * unit, length / kMostDashes) : kInfinity;
  for (float along = dashLength; along < length; along += dashLength) CutAt(joints, along);
  // Vertex colours blend evenly along a quad, so a key inside a span would be lost without a joint
  // there.
  for (const GradientKey& key : gradient.keys) CutAt(joints, key.time * length);

  const DrawOrder order = OrderAt(list, joints.front().position);
  // The painter keeps a pointer to this ribbon and reads its widths, gradient and flags when it
  // runs, so the ribbon must live until then.
  list.Add(order, [this, joints = std::move(joints), unit, length, dashLength](Batch& batch) {
    if (onTop) batch.setDepthTest(false);
    batch.setBlend(additive ? Batch::Blend::Additive : Batch::Blend::Alpha);
    const Color tint = TintOf(sharedMaterial());
    const auto corner = [&](const Joint& joint, float side) {
      const float t = joint.along / length;
      const float halfWidth = Lerp(startWidth, endWidth, t) * unit / 2;
      return BatchVertex{joint.position + joint.side * (halfWidth * side), kZero2, gradient.Evaluate(t) * tint};
    };
    for (size_t i = 1; i < joints.size(); ++i) {
      const Joint& from = joints[i - 1];
      const Joint& to = joints[i];
      // A span's middle tells its stripe, as its ends may lie on borders. With a dash length of 1
      // on a straight ribbon of 3.5, the middles 0.5, 1.5, 2.5 and 3.25 give 0, 1, 2 and 3: the
      // second and fourth are gaps.
      if (FloorToInt((from.along + to.along) / 2 / dashLength) % 2 == 1) continue;
      batch.Quad(nullptr, {corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)});
    }
  });
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Ribbon>();
  type.Field("points", &LineRenderer::points).Field("loop", &LineRenderer::loop);
  type.Field("worldSpace", &LineRenderer::worldSpace);
}

std::vector<Vector3> LineRenderer::Path() const {
  std::vector<Vector3> path = points;
  if (loop && path.size() > 2) path.push_back(points.front());
  if (!worldSpace) {
    for (Vector3& point : path) point = transform()->TransformPoint(point);
  }
  return path;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<Ribbon>();
  type.Field("time", &TrailRenderer::time).Field("spacing", &TrailRenderer::spacing);
  type.Field("emitting", &TrailRenderer::emitting).Operation("Clear", &TrailRenderer::Clear);
}

TrailRenderer::TrailRenderer() { endWidth = 0; }

void TrailRenderer::AdvanceAll() {
  trails.Walk("a trail", [](TrailRenderer& trail) { trail.Advance(); });
}

void TrailRenderer::WhenEnabled() {
  Ribbon::WhenEnabled();
  trails.Join(this);
  // Marks are timed by this clock, so it restarts only when WhenDisabled has left none.
  clock_ = 0;
}

void TrailRenderer::WhenDisabled() {
  Ribbon::WhenDisabled();
  trails.Leave(this);
  Clear();
}

void TrailRenderer::Advance() {
  clock_ += Time::delta();
  if (emitting && (marks_.empty() || marks_.front().position != transform()->position())) {
    // The newest mark rides with the object until it is far enough from the one before to stay.
    const Mark here{transform()->position(), clock_};
    // With a spacing of 0.1 and a mark at 0, the newest mark moves through 0.04 and 0.08 to 0.12;
    // the next move finds that far enough and adds another.
    if (marks_.size() > 1 && Distance(marks_[0].position, marks_[1].position) < spacing * UnitOf(*transform())) {
      marks_.front() = here;
    } else {
      marks_.push_front(here);
    }
  }
  // One mark that is too old stays, for the tail to slide away from.
  while (marks_.size() > 1 && marks_[marks_.size() - 2].made <= clock_ - time) marks_.pop_back();
}

std::vector<Vector3> TrailRenderer::Path() const {
  if (marks_.size() < 2) return {};
  std::vector<Vector3> path;
  for (const Mark& mark : marks_) path.push_back(mark.position);
  const Mark& oldest = marks_.back();
  const Mark& newer = marks_[marks_.size() - 2];
  // The tail lies where the object was `time` seconds ago. With marks made at 1.0 and 1.2, a time
  // of 0.3 and the clock at 1.4, it is at 1.1, halfway between them.
  path.back() = Lerp(oldest.position, newer.position, InverseLerp(oldest.made, newer.made, clock_ - time));
  return path;
}

}  // namespace platform
