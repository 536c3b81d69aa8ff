#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/math/keyframes.h"
#include "platform/render/renderer.h"

namespace platform {

/// A flat band through points, turned to face the camera. Its material, if it has one, tints it.
class Ribbon : public Renderer {
 public:
  static void Describe(Type<Ribbon>& type);

  Color startColor() const { return gradient.Evaluate(0); }
  void setStartColor(Color color);
  Color endColor() const { return gradient.Evaluate(1); }
  void setEndColor(Color color);

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

  /// Along its length, from the start.
  Gradient gradient;
  /// In its object's units, so that they follow its scale.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  /// The length of a dash and of the gap after it, in its object's units; 0 is unbroken.
  float dash = 0;
  bool additive = false;
  /// Solid things in front do not hide it.
  bool onTop = false;

 protected:
  /// Its points in the world, from the start.
  virtual std::vector<Vector3> Path() const = 0;
};

/// A line through given points.
class LineRenderer : public Ribbon {
 public:
  static void Describe(Type<LineRenderer>& type);

  std::vector<Vector3> points;
  /// Joins the last point to the first.
  bool loop = false;
  /// Otherwise the points are local to its object.
  bool worldSpace = false;

 private:
  std::vector<Vector3> Path() const override;
};

/// The way that its object has lately come. It starts at the object, and is cleared when disabled.
class TrailRenderer : public Ribbon {
 public:
  static void Describe(Type<TrailRenderer>& type);
  /// The loop's step.
  static void AdvanceAll();
  TrailRenderer();

  /// Forgets the way so far: call it after moving the object by a jump.
  void Clear() { marks_.clear(); }
  std::vector<Vector3> Path() const override;

  /// Scaled seconds that a point lasts.
  float time = 0.3f;
  /// The least distance between points, in its object's units.
  float spacing = 0.1f;
  bool emitting = true;

 private:
  struct Mark {
    Vector3 position;
    float made;
  };

  void WhenEnabled() override;
  void WhenDisabled() override;
  void Advance();

  std::deque<Mark> marks_;  // newest first
  float clock_ = 0;
};

}  // namespace platform
