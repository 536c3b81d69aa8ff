/*
 * Sizes and places rectangles, and does so again where something they depend on has changed.
 * Controllers list themselves as they are enabled; `Flush` compares each listed one with the
 * fingerprint of its last pass and, on a difference or a mark, runs a pass from the outermost
 * group round it. A pass collects controllers parents first, arranges x for all of them and then
 * y, and records new fingerprints. Groups ask their members for lengths through
 * `Layout::PreferredSize`, which may ask further groups below, and write the results through
 * `Place`.
 */
#include "platform/canvas/layout.h"

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace platform {
namespace {

/// Arranging one tree can resize another that was already looked at, but never for many rounds.
constexpr int kMostRounds = 6;

std::vector<Ref<LayoutController>> listedControllers;

template <class T>
T* EnabledOn(const Transform& transform) {
  // The first component is skipped, so the list must hold at least one. T may be a base class:
  // LayoutGroup finds rows, columns and grids.
  for (Component* component : std::span(transform.object()->componentList()).subspan(1)) {
    T* match = component->enabled() ? dynamic_cast<T*>(component) : nullptr;
    if (match) return match;
  }
  return nullptr;
}

/// The outermost of the groups that hold one another round an object, whose size may depend on it.
Transform* LayoutRoot(Transform* transform) {
  while (transform->parent() && EnabledOn<LayoutGroup>(*transform->parent())) transform = transform->parent();
  return transform;
}

float ContentSize(const RectTransform& rect, int axis) {
  if (const auto* group = EnabledOn<LayoutGroup>(rect)) return group->PreferredSize(axis);
  // The width is asked for without regard to the present one, but the height is for the present
  // width, so x has to be settled before y.
  if (const auto* text = EnabledOn<Text>(rect)) return text->PreferredSize(axis == 0 ? 0 : rect.size().x)[axis];
  const auto* image = EnabledOn<Image>(rect);
  return image && image->nativeSize()[axis] > 0 ? image->nativeSize()[axis] : rect.size()[axis];
}

void SetLength(RectTransform& rect, int axis, float length) {
  Vector2 size = rect.size();
  if (size[axis] == length) return;
  size[axis] = length;
  rect.setSize(size);
}

}  // namespace

/// Arranges one tree: all widths first, since the height of wrapped text follows from its width.
class LayoutPass {
 public:
  enum class Reach { Controllers, WholeTree };

  static void Run(Transform& root, Reach reach) {
    std::vector<LayoutController*> controllers;
    Collect(root, reach, controllers);
    for (const int axis : {0, 1}) {
      for (LayoutController* controller : controllers) controller->Arrange(axis);
    }
    // Taken once both axes are done, because later controllers resize rectangles that earlier
    // fingerprints count. Otherwise the pass would take its own work for a change.
    for (LayoutController* controller : controllers) {
      controller->arranged_ = controller->Fingerprint();
      controller->changed_ = false;
    }
  }

  static bool RunWhereChanged() {
    std::erase_if(listedControllers, [](LayoutController* controller) {
      if (controller) controller->listed_ = controller->activeAndEnabled();
      return !controller || !controller->listed_;
    });
    bool any = false;
    for (LayoutController* controller : listedControllers) {
      // A pass refreshes the controllers that it reaches, so three changed groups nested in one
      // another cost one pass, not three.
      if (!controller->changed_ && controller->arranged_ == controller->Fingerprint()) continue;
      Run(*LayoutRoot(controller->transform()), Reach::Controllers);
      any = true;
    }
    return any;
  }

 private:
  /// Parents first, and an object's own size before its children's places.
  static void Collect(Transform& transform, Reach reach, std::vector<LayoutController*>& controllers) {
    auto* fitter = EnabledOn<SizeToContent>(transform);
    auto* group = EnabledOn<LayoutGroup>(transform);
    if (fitter && transform.asRect()) controllers.push_back(fitter);
    if (group && transform.asRect()) controllers.push_back(group);
    // Without a group here, nothing above asks for the sizes below. Controllers further down
    // belong to a tree of their own, which `LayoutRoot` finds from them.
    if (!group && reach == Reach::Controllers) return;
    for (Transform* child : transform.childList()) {
      if (child->object()->activeSelf()) Collect(*child, reach, controllers);
    }
  }
};

void Layout::Rebuild(Transform* root) {
  if (root) LayoutPass::Run(*root, LayoutPass::Reach::WholeTree);
}

void Layout::Flush() {
  for (int round = 0; round < kMostRounds; ++round) {
    if (!LayoutPass::RunWhereChanged()) return;
  }
}

void Layout::MarkChanged(const Transform& transform) {
  // One controller and the nearest group are enough, since the pass climbs to the outermost group
  // and collects both the fitter and the group of an object.
  if (auto* own = EnabledOn<LayoutController>(transform)) own->MarkChanged();
  const Ref<Transform> parent = transform.parent();
  if (auto* group = parent ? EnabledOn<LayoutGroup>(*parent) : nullptr) group->MarkChanged();
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
  const auto* element = EnabledOn<LayoutElement>(rect);
  if (!element) return ContentSize(rect, axis);
  const float asked = element->preferredSize()[axis];
  // Zero counts as asked for, a negative does not. With content of 120 and a minimum of 80, asking
  // for 50 gives 80 and asking for -1 gives 120.
  return std::max(asked >= 0 ? asked : ContentSize(rect, axis), element->minSize()[axis]);
}

void Codec<Padding>::Read(Padding& padding, const Node& node, Reader& reader) {
  Vector4 sides;
  Codec<Vector4>::Read(sides, node, reader);
  padding = {sides.x, sides.y, sides.z, sides.w};
}

REGISTER_TYPE(LayoutElement);
REGISTER_TYPE(HorizontalLayout);
REGISTER_TYPE(VerticalLayout);
REGISTER_TYPE(GridLayout);
REGISTER_TYPE(SizeToContent);

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("preferredSize", &LayoutElement::preferred_).Field("minSize", &LayoutElement::min_);
  type.Shorthand<float>("preferredWidth", [](LayoutElement& element, float width) { element.preferred_.x = width; });
  type.Shorthand<float>("preferredHeight", [](LayoutElement& element, float height) { element.preferred_.y = height; });
  type.Field("flexible", &LayoutElement::flexible_).Field("ignoreLayout", &LayoutElement::ignoreLayout_);
}

void LayoutElement::setPreferredWidth(float width) {
  if (std::exchange(preferred_.x, width) != width) Layout::MarkChanged(*transform());
}

void LayoutElement::setPreferredHeight(float height) {
  if (std::exchange(preferred_.y, height) != height) Layout::MarkChanged(*transform());
}

void LayoutElement::setMinSize(Vector2 size) {
  if (std::exchange(min_, size) != size) Layout::MarkChanged(*transform());
}

void LayoutElement::setIgnoreLayout(bool ignore) {
  if (std::exchange(ignoreLayout_, ignore) != ignore) Layout::MarkChanged(*transform());
}

// `EnabledOn` passes over a disabled element, so switching one on or off changes what its object
// asks for.
void LayoutElement::WhenEnabled() { Layout::MarkChanged(*transform()); }
void LayoutElement::WhenDisabled() { Layout::MarkChanged(*transform()); }

void LayoutController::WhenEnabled() {
  changed_ = true;
  // `Fingerprint` uses the rectangle unchecked, so a controller without one must stay off the
  // list. `listed_` keeps one that is enabled again from joining twice.
  if (transform()->asRect() && !std::exchange(listed_, true)) listedControllers.push_back(this);
}

uint64_t LayoutController::Fingerprint() const {
  // Revisions only rise, so their sum changes whenever one of them does.
  uint32_t sizes = transform()->asRect()->rectRevision();
  for (Transform* child : transform()->childList()) {
    if (const RectTransform* rect = child->asRect()) sizes += rect->rectRevision();
  }
  // The halves stay apart so that one cannot make up for the other: 3 and 10 differ from 4 and 9,
  // though both add up to 13.
  return uint64_t{transform()->childrenRevision()} << 32 | sizes;
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.WakesFirst().Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (Transform* child : transform()->childList()) {
    if (!child->asRect() || !child->object()->activeSelf()) continue;
    const auto* element = EnabledOn<LayoutElement>(*child);
    if (!element || !element->ignoreLayout()) members.push_back(child->asRect());
  }
  return members;
}

float LayoutGroup::AlignmentAlong(int axis) const {
  const int index = static_cast<int>(alignment);
  // Counts on the enum being three rows of three: BottomRight is 8, which gives 2 and 2, so 1 on
  // both axes; Top is 1, which gives 0.5 across and 0 down.
  return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::Room(int axis) const { return rectTransform()->size()[axis] - padding.along(axis); }

float LayoutGroup::StartOf(float length, int axis) const {
  // With a width of 200, padding of 10 on each side and Center, a length of 100 starts at 10 +
  // (180 - 100) * 0.5 = 50. One of 220 starts at -10 and sticks out evenly.
  return (axis == 0 ? padding.left : padding.top) + (Room(axis) - length) * AlignmentAlong(axis);
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float length) {
  if (member.anchorMin() != kUp2 || member.anchorMax() != kUp2) {
    // Moving the anchors can change the size of a stretched rectangle, so the size is kept and put
    // back.
    const Vector2 size = member.size();
    member.setAnchorMin(kUp2);
    member.setAnchorMax(kUp2);
    member.setSize(size);
  }
  SetLength(member, axis, length);
  Vector2 position = member.anchoredPosition();
  // Positions are those of the pivot, and y points up: start 20 and length 40 with a centred pivot
  // give 40 in x and -40 in y.
  position[axis] = axis == 0 ? start + length * member.pivot().x : -start - length * (1 - member.pivot().y);
  if (position != member.anchoredPosition()) member.setAnchoredPosition(position);
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<LayoutGroup>().Field("spacing", &LineLayout::spacing_).Field("reversed", &LineLayout::reversed);
  type.Field("controlWidth", &LineLayout::controlWidth).Field("controlHeight", &LineLayout::controlHeight);
  type.Field("expandWidth", &LineLayout::expandWidth).Field("expandHeight", &LineLayout::expandHeight);
}

void LineLayout::setSpacing(float spacing) {
  if (std::exchange(spacing_, spacing) != spacing) MarkChanged();
}

float LineLayout::LengthOf(const RectTransform& member, int axis) const {
  const auto* fitter = EnabledOn<SizeToContent>(member);
  // A member with its own fitter is arranged later in the pass, so its present size may be out of
  // date; the size it is about to take counts instead.
  const bool fitsItself = fitter && fitter->Fits(axis);
  return Controls(axis) || fitsItself ? Layout::PreferredSize(member, axis) : member.size()[axis];
}

float LineLayout::ShareOf(const RectTransform& member, int axis) const {
  const auto* element = EnabledOn<LayoutElement>(member);
  const bool expands = axis == 0 ? expandWidth : expandHeight;
  return std::max(element ? element->flexible()[axis] : 0, expands ? 1.0f : 0.0f);
}

float LineLayout::PreferredSize(int axis) const {
  const std::vector<RectTransform*> members = Members();
  // The test for empty keeps the unsigned `size() - 1` from wrapping round. Without padding,
  // members of 30 and 50 with spacing 10 need 90 along the line and 50 across it.
  float total = axis == axis_ && !members.empty() ? spacing_ * (members.size() - 1) : 0;
  for (const RectTransform* member : members) {
    const float length = LengthOf(*member, axis);
    total = axis == axis_ ? total + length : std::max(total, length);
  }
  return total + padding.along(axis);
}

void LineLayout::Arrange(int axis) {
  if (axis == axis_) {
    ArrangeAlong();
  } else {
    ArrangeAcross();
  }
}

void LineLayout::ArrangeAlong() {
  std::vector<RectTransform*> members = Members();
  if (reversed) std::ranges::reverse(members);
  float shares = 0;
  for (const RectTransform* member : members) shares += ShareOf(*member, axis_);
  const float needed = PreferredSize(axis_) - padding.along(axis_);
  // Held at zero or more, so members that do not fit run over rather than shrink. With room for
  // 300 and 220 needed, shares of 1 and 3 split the 80 into 20 and 60.
  const float spare = shares > 0 ? std::max(Room(axis_) - needed, 0.0f) : 0;

  float start = StartOf(needed + spare, axis_);
  for (RectTransform* member : members) {
    const float wanted = LengthOf(*member, axis_);
    const float slot = wanted + (spare > 0 ? spare * ShareOf(*member, axis_) / shares : 0);
    // A member that is not controlled keeps its length, and the rest of its slot becomes a gap,
    // divided by the alignment.
    const float length = Controls(axis_) ? slot : wanted;
    Place(*member, axis_, start + (slot - length) * AlignmentAlong(axis_), length);
    start += slot + spacing_;
  }
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - axis_;
  for (RectTransform* member : Members()) {
    float length = LengthOf(*member, axis);
    if (Controls(axis)) length = ShareOf(*member, axis) > 0 ? Room(axis) : std::min(length, Room(axis));
    Place(*member, axis, StartOf(length, axis), length);
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>().Field("cellSize", &GridLayout::cellSize_).Field("spacing", &GridLayout::spacing_);
  type.Field("columns", &GridLayout::columns_);
}

void GridLayout::setCellSize(Vector2 size) {
  if (std::exchange(cellSize_, size) != size) MarkChanged();
}

void GridLayout::setSpacing(Vector2 spacing) {
  if (std::exchange(spacing_, spacing) != spacing) MarkChanged();
}

void GridLayout::setColumns(int columns) {
  if (std::exchange(columns_, columns) != columns) MarkChanged();
}

Vector2Int GridLayout::CellCounts(int members) const {
  // A row has one gap fewer than cells, so one spacing is added to the room before dividing: room
  // 320, cells of 100 and spacing 10 give 330 / 110 = 3.
  const float pitch = cellSize_.x + spacing_.x;
  // The sliver of slack lets cells that were sized to fill the row exactly still fit after rounding.
  const int fitting = pitch > 0 ? FloorToInt((Room(0) + spacing_.x + 0.01f) / pitch) : members;
  // At least 1 across, so that the division below holds even without members. It rounds up: 7
  // members, 3 across, make 3 rows.
  const int across = Clamp(columns_ > 0 ? columns_ : fitting, 1, std::max(members, 1));
  return {across, (members + across - 1) / across};
}

float GridLayout::LengthOf(int cells, int axis) const {
  return cells > 0 ? cells * cellSize_[axis] + (cells - 1) * spacing_[axis] : 0;
}

float GridLayout::PreferredSize(int axis) const {
  return LengthOf(CellCounts(static_cast<int>(Members().size()))[axis], axis) + padding.along(axis);
}

void GridLayout::Arrange(int axis) {
  const std::vector<RectTransform*> members = Members();
  const Vector2Int counts = CellCounts(static_cast<int>(members.size()));
  // Measured for a full row, so a shorter last row still begins at the left. With 3 across, member
  // 4 lands in column 1 of row 1, all counted from 0.
  const float start = StartOf(LengthOf(counts[axis], axis), axis);
  for (int i = 0; i < std::ssize(members); ++i) {
    const int cell = axis == 0 ? i % counts.x : i / counts.x;
    Place(*members[i], axis, start + cell * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
  }
}

void SizeToContent::Describe(Type<SizeToContent>& type) {
  type.WakesFirst().Field("width", &SizeToContent::width).Field("height", &SizeToContent::height);
}

void SizeToContent::Arrange(int axis) {
  // An element on the same object is heeded too, so its minimum holds for the fitted size.
  if (Fits(axis)) SetLength(*rectTransform(), axis, Layout::PreferredSize(*rectTransform(), axis));
}

}  // namespace platform
