/*
 * Holds the content to whole pages: the current page's number and the arranged width give the one
 * place where it rests. A page change alters only the number, and `Coast` then glides there frame
 * by frame, or `Snap` jumps if the view has yet to be shown. `LateInFrame` lays the pages out
 * again when the viewport's size or the children change, before the base class moves anything.
 */
#include "platform/canvas/paged_view.h"

namespace platform {
namespace {

/// A drag turns the page when it would come to lie this share of a page away, coasting for `kFlickSeconds`.
constexpr float kTurningShare = 0.2f;
constexpr float kFlickSeconds = 0.15f;
constexpr float kGlideSeconds = 0.08f;

std::vector<RectTransform*> PagesOf(const RectTransform* content) {
  std::vector<RectTransform*> pages;
  if (!content) return pages;
  for (Transform* child : content->childList()) {
    if (child->asRect() && child->object()->activeSelf()) pages.push_back(child->asRect());
  }
  return pages;
}

/// Makes a rectangle as high as its parent and `width` wide, with its left edge at `left`.
void Span(RectTransform& rect, float left, float width) {
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({0, 1});
  rect.setSizeDelta({width, 0});
  // Anchored to the parent's left edge, a rectangle is placed by its pivot: 400 wide at 400 with a
  // pivot of 0.5, it goes to 600.
  rect.setAnchoredPosition({left + width * rect.pivot().x, 0});
}

}  // namespace

REGISTER_TYPE(PagedView);

void PagedView::Describe(Type<PagedView>& type) {
  type.Base<ScrollView>().WakesFirst();
  type.Field("currentPage", &PagedView::currentPage_).Field("onPageChanged", &PagedView::onPageChanged);
  type.Operation("setCurrentPage", &PagedView::setCurrentPage);
  type.Operation("NextPage", &PagedView::NextPage).Operation("PreviousPage", &PagedView::PreviousPage);
}

int PagedView::pageCount() const { return static_cast<int>(PagesOf(content()).size()); }

void PagedView::setCurrentPage(int page) {
  // With no pages the upper bound is still 1, so the number cannot fall to 0.
  const int previous = std::exchange(currentPage_, Clamp(page, 1, std::max(pageCount(), 1)));
  if (!shown_) Snap();
  if (currentPage_ != previous) onPageChanged.Raise(int{currentPage_}, previous);
}

void PagedView::JumpToPage(int page) {
  setCurrentPage(page);
  Snap();
}

void PagedView::OnEndDrag(const PointerEvent& event) {
  // Asked before the base class clears the flag. A drag that never took hold, or that disabling
  // ended, turns no page.
  if (!isDragging() || !content()) return;
  ScrollView::OnEndDrag(event);
  // In a view 1000 wide the threshold is 200: a pull of 80 to the left at 1000 units a second
  // counts as 80 + 150 = 230 and turns to the next page.
  const float pulled = content()->anchoredPosition().x - positionAtGrab().x + velocity().x * kFlickSeconds;
  if (std::abs(pulled) > viewport()->size().x * kTurningShare) setCurrentPage(currentPage_ + (pulled < 0 ? 1 : -1));
}

void PagedView::WhenEnabled() {
  shown_ = false;
  if (content()) ArrangePages();
}

void PagedView::LateInFrame() {
  if (!content()) return;
  if (viewport()->size() != arrangedSize_ || content()->childrenRevision() != arrangedChildren_) {
    ArrangePages();
    // Holds the page to the new count: on page 5 of 5, losing one makes it 4 and raises the event.
    setCurrentPage(currentPage_);
  }
  shown_ = true;
  ScrollView::LateInFrame();
}

void PagedView::Coast(float seconds) {
  const float place = content()->anchoredPosition().x;
  if (place == RestingPlace()) return;
  // Jumping the last half unit ends the glide, and the equality above holds from then on.
  if (std::abs(place - RestingPlace()) < 0.5f) return Snap();
  float speed = velocity().x;
  content()->setAnchoredPosition({SmoothDamp(place, RestingPlace(), speed, kGlideSeconds, seconds), 0});
  setVelocity({speed, 0});
}

void PagedView::ArrangePages() {
  arrangedSize_ = viewport()->size();
  arrangedChildren_ = content()->childrenRevision();
  const std::vector<RectTransform*> pages = PagesOf(content());
  content()->setPivot({0, 0.5f});
  Span(*content(), 0, arrangedSize_.x * pages.size());
  for (size_t i = 0; i < pages.size(); ++i) Span(*pages[i], arrangedSize_.x * i, arrangedSize_.x);
  Snap();
}

void PagedView::Snap() {
  if (content()) content()->setAnchoredPosition({RestingPlace(), 0});
  StopMovement();
}

float PagedView::RestingPlace() const { return -arrangedSize_.x * (currentPage_ - 1); }

}  // namespace platform
