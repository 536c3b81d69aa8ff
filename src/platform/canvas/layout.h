#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime.h"

namespace platform {

/// Layout runs by itself before each drawing, for what has changed. An axis is 0 for x and 1 for y.
namespace Layout {

/// Lays out a whole tree now.
void Rebuild(Transform* root);
/// Lays out everything that has changed now.
void Flush();
/// Tells the layout round an object that the size it wants has changed.
void MarkChanged(const Transform& transform);
/// The size that its layout element, group, text or image asks for; failing those, the one that it has.
float PreferredSize(const RectTransform& rect, int axis);

}  // namespace Layout

/// Written as `[left, bottom, right, top]` or one number.
struct Padding {
  float along(int axis) const { return axis == 0 ? left + right : bottom + top; }

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

template <>
struct Codec<Padding> {
  static void Read(Padding& padding, const Node& node, Reader& reader);
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Overrides what its object asks of a layout. A negative size leaves that to the object.
class LayoutElement : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);

  float preferredWidth() const { return preferred_.x; }
  void setPreferredWidth(float width);
  float preferredHeight() const { return preferred_.y; }
  void setPreferredHeight(float height);
  Vector2 preferredSize() const { return preferred_; }
  Vector2 minSize() const { return min_; }
  void setMinSize(Vector2 size);
  /// Its share of the room that is left over in a row or column.
  Vector2 flexible() const { return flexible_; }
  /// Groups leave it where it is.
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool ignore);

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  Vector2 preferred_{-1, -1};
  Vector2 min_{0, 0};
  Vector2 flexible_{0, 0};
  bool ignoreLayout_ = false;
};

/// Sizes or places rectangles whenever its own size, its children or their sizes have changed.
class LayoutController : public Component {
 public:
  /// To be called after writing one of its public fields while the game runs.
  void MarkChanged() { changed_ = true; }
  virtual void Arrange(int axis) = 0;

 protected:
  void WhenEnabled() override;

 private:
  friend class LayoutPass;
  uint64_t Fingerprint() const;

  uint64_t arranged_ = 0;
  bool changed_ = true;
  bool listed_ = false;
};

/// Places the active children of its object, which it anchors to its top left.
class LayoutGroup : public LayoutController {
 public:
  static void Describe(Type<LayoutGroup>& type);

  /// The room that its children and padding need.
  virtual float PreferredSize(int axis) const = 0;

  Padding padding;
  Alignment alignment = Alignment::Center;

 protected:
  std::vector<RectTransform*> Members() const;
  /// Its own length within the padding.
  float Room(int axis) const;
  /// 0 at the left or top, 1 at the right or bottom.
  float AlignmentAlong(int axis) const;
  /// How far from the left or top something of that length begins, once aligned within the padding.
  float StartOf(float length, int axis) const;
  static void Place(RectTransform& member, int axis, float start, float length);
};

/// A row or a column.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Type<LineLayout>& type);

  float spacing() const { return spacing_; }
  void setSpacing(float spacing);
  float PreferredSize(int axis) const override;
  void Arrange(int axis) override;

  /// The first child comes last: at the right, or at the bottom.
  bool reversed = false;
  /// Gives children the width or height that they prefer; otherwise they keep theirs.
  bool controlWidth = false;
  bool controlHeight = false;
  /// Shares out the spare width or height among all children, as size where it controls that and else as gaps.
  bool expandWidth = false;
  bool expandHeight = false;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
  float LengthOf(const RectTransform& member, int axis) const;
  float ShareOf(const RectTransform& member, int axis) const;
  void ArrangeAlong();
  void ArrangeAcross();

  int axis_;
  float spacing_ = 0;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 size);
  /// Negative makes the cells overlap.
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 spacing);
  /// 0 is as many as fit.
  int columns() const { return columns_; }
  void setColumns(int columns);

  float PreferredSize(int axis) const override;
  void Arrange(int axis) override;

 private:
  Vector2Int CellCounts(int members) const;
  float LengthOf(int cells, int axis) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  int columns_ = 0;
};

/// Gives its own object the size that it prefers.
class SizeToContent : public LayoutController {
 public:
  static void Describe(Type<SizeToContent>& type);
  bool Fits(int axis) const { return axis == 0 ? width : height; }
  void Arrange(int axis) override;

  bool width = false;
  bool height = false;
};

}  // namespace platform
