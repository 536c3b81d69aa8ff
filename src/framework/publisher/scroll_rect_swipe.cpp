/*
 * Turns a drag into a page and moves the content to it. OnBeginDrag notes the starting place,
 * OnDrag keeps a short queue of samples, and OnEndDrag hands both to SwipedPage and passes the
 * answer to ChangePage, which glides or jumps. Page n lies at x = minus n page widths, so the
 * swipe is reckoned in negative indexes while ChangePage takes positive ones. The page width rests
 * on activeChildCount, which ChangePage and OnBeginDrag refresh.
 */
#include "framework/publisher/scroll_rect_swipe.h"

#include <cmath>

#include "platform/canvas/canvas.h"

namespace zeppit {
namespace {

/// Units from the target within which a glide snaps onto it, and within which it has arrived.
constexpr float kSnapDistance = 5.0f;
constexpr float kArrived = 0.05f;
constexpr float kMostSteps = 479.0f;
/// Units a second under which a swipe's speed counts as none.
constexpr float kSlowest = 1.0f;

}  // namespace

REGISTER_TYPE(ScrollRectSwipe);

void ScrollRectSwipe::Describe(Type<ScrollRectSwipe>& type) {
  type.Base<ScrollView>();
  type.Field("m_Interactable", &ScrollRectSwipe::m_Interactable)
      .Field("m_Swipe", &ScrollRectSwipe::m_Swipe)
      .Field("m_AccuracyRatio", &ScrollRectSwipe::m_AccuracyRatio)
      .Field("m_QueueSize", &ScrollRectSwipe::m_QueueSize)
      .Field("m_ResetVerticalScrollOnSwipe", &ScrollRectSwipe::m_ResetVerticalScrollOnSwipe)
      .Field("CurrentPage", &ScrollRectSwipe::CurrentPage)
      .Field("OnPageChanged", &ScrollRectSwipe::OnPageChanged);
  type.Operation("ChangePage", &ScrollRectSwipe::ChangePage).Operation("GoToPage", &ScrollRectSwipe::GoToPage);
}

int ScrollRectSwipe::CountActivePages() const {
  int count = 0;
  if (content()) {
    for (const Ref<Transform>& child : content()->children()) count += child->object()->activeSelf() ? 1 : 0;
  }
  return count;
}

// Uses the cached count, so refresh activeChildCount first. Content 3000 wide with 3 active pages
// gives 1000; 0 means there is no page to measure.
float ScrollRectSwipe::PageWidth() const {
  return content() && activeChildCount > 0 ? content()->rect().width / static_cast<float>(activeChildCount) : 0.0f;
}

void ScrollRectSwipe::ChangePage(int page, bool instant) {
  if (horizontal && content()) {
    Canvas::UpdateAll();
    activeChildCount = CountActivePages();
    // With no pages there is only the start.
    page = std::clamp(page, 0, std::max(0, activeChildCount - 1));
    const bool changed = page != CurrentPage;
    CurrentPage = page;
    // An old glide left running would pull the content towards its own target against the new one.
    glide_.Stop();
    StopMovement();
    const Vector2 target{-PageWidth() * static_cast<float>(page), content()->anchoredPosition().y};
    if (!instant) {
      glide_ = StartRoutine(Glide(target, changed));
    } else {
      content()->setAnchoredPosition(target);
      if (m_ResetVerticalScrollOnSwipe && changed) ResetNestedView(page);
    }
  }
  // A view that does not scroll sideways reports the page just as it was asked for, neither
  // clamped nor stored.
  OnPageChanged.Raise(page);
}

// Covers a share of the remaining distance each frame, so it slows as it nears. At a share of 0.5,
// 8 units become 4, and then, being under kSnapDistance, the target itself.
Routine ScrollRectSwipe::Glide(Vector2 target, bool pageChanged) {
  while (content() && glm::distance(content()->anchoredPosition(), target) >= kArrived) {
    const Vector2 place = content()->anchoredPosition();
    const float share = std::clamp(decelerationRate, 0.0f, 1.0f);
    content()->setAnchoredPosition(glm::distance(place, target) >= kSnapDistance ? place + (target - place) * share
                                                                                 : target);
    co_await NextFrame();
  }
  // A glide stopped midway, by a drag or another page change, does not get here, so the nested
  // view keeps its scroll.
  if (m_ResetVerticalScrollOnSwipe && pageChanged) ResetNestedView(CurrentPage);
}

// The nested views are gathered once, at the first reset, and the page number indexes that list
// rather than the content's children.
void ScrollRectSwipe::ResetNestedView(int page) {
  if (!std::exchange(childsCollected_, true)) {
    for (const Ref<ScrollRectSwipe>& nested : GetAllInChildren<ScrollRectSwipe>(Inactive::Include)) {
      if (nested.get() != this) m_ScrollRectSwipeChilds.push_back(nested);
    }
  }
  if (page >= 0 && page < static_cast<int>(m_ScrollRectSwipeChilds.size()) && m_ScrollRectSwipeChilds[page]) {
    m_ScrollRectSwipeChilds[page]->setVerticalPosition(1);
  }
}

void ScrollRectSwipe::Coast(float seconds) {
  // A glide places the content itself.
  if (glide_.running()) return StopMovement();
  ScrollView::Coast(seconds);
}

void ScrollRectSwipe::OnBeginDrag(const PointerEvent& event) {
  // Leaving before the base hears of the drag lets isDragging() turn away the moves and the
  // release that follow.
  if (!m_Interactable) return;
  glide_.Stop();
  ScrollView::OnBeginDrag(event);
  if (!m_Swipe || !content()) return;
  activeChildCount = CountActivePages();
  const Vector2 size = content()->rect().size();
  const Vector2 place = content()->anchoredPosition();
  const auto pages = static_cast<float>(activeChildCount);
  // With 3 pages in 3000 units, a place of -2000 gives -2: the third page, as a negative index.
  currentItemPositionIndex = {size.x > 0 ? place.x * pages / size.x : 0.0f,
                              size.y > 0 ? place.y * pages / size.y : 0.0f};
  previousTimePositions.clear();
}

void ScrollRectSwipe::OnDrag(const PointerEvent& event) {
  if (!isDragging()) return;
  ScrollView::OnDrag(event);
  if (!m_Swipe || !content()) return;
  // Makes room before adding, so at most m_QueueSize samples remain. A size of 0 or less still
  // leaves the newest one.
  while (!previousTimePositions.empty() && static_cast<int>(previousTimePositions.size()) >= m_QueueSize) {
    previousTimePositions.pop_front();
  }
  previousTimePositions.push_back({content()->anchoredPosition(), Time::now()});
}

void ScrollRectSwipe::OnEndDrag(const PointerEvent& event) {
  if (!isDragging()) return;
  ScrollView::OnEndDrag(event);
  if (!m_Swipe || !horizontal || !content()) return;
  // childCount() includes inactive children, so this bound can be looser than the real pages;
  // ChangePage clamps to the active ones.
  const int q = SwipedPage(previousTimePositions, content()->anchoredPosition().x, PageWidth(), decelerationRate,
                           m_AccuracyRatio, currentItemPositionIndex.x, content()->childCount());
  ChangePage(-q);
}

// Averages the speeds of the pairs, not the whole path: -20 units in 0.02 s and -20 in 0.04 s give
// -1000 and -500, so -750.
float ScrollRectSwipe::SwipeSpeed(const std::deque<Sample>& samples) {
  float total = 0.0f;
  int pairs = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const float apart = samples[i].time - samples[i - 1].time;
    // Two places in one frame say nothing of the speed.
    if (!(apart > 0.0f)) continue;
    total += (samples[i].position.x - samples[i - 1].position.x) / apart;
    ++pairs;
  }
  return pairs > 0 ? total / static_cast<float>(pairs) : 0.0f;
}

int ScrollRectSwipe::SwipedPage(const std::deque<Sample>& samples, float contentX, float pageWidth,
                                float decelerationRate, float accuracyRatio, float startIndexX, int children) {
  if (!(pageWidth > 0.0f)) return 0;
  const float deltaX = samples.empty() ? 0.0f : samples.back().position.x - samples.front().position.x;
  const float dt = samples.empty() ? 0.0f : samples.back().time - samples.front().time;
  // The samples' whole span serves as the length of one coasting step. At a rate of 0.25 and a
  // span of 0.5 s the factor is 0.5, so a speed of -3000 moves the place by -750, then -375,
  // nearing -1500 in all.
  const float factor = std::pow(decelerationRate, dt);
  float speed = SwipeSpeed(samples) * factor;
  if (std::abs(speed) < kSlowest) speed = 0.0f;
  float place = contentX + speed * dt;
  const float steps = 1.0f + accuracyRatio * kMostSteps;
  for (int round = 0; static_cast<float>(round) < steps && std::abs(speed) > kSlowest; ++round) {
    speed *= factor;
    if (std::abs(speed) < kSlowest) speed = 0.0f;
    place += speed * dt;
  }
  int page = static_cast<int>(std::lround(contentX / pageWidth));
  // The nearest page wins unless the coast would pass a full page width. At -300 with pages 1000
  // wide the nearest is 0, and a long leftward coast makes it -1.
  if (std::abs(contentX - place) > pageWidth) page += deltaX > 0.0f ? 1 : -1;
  const int lowest = std::max(static_cast<int>(std::lround(startIndexX)) - 1, 1 - children);
  const int highest = std::min(static_cast<int>(std::lround(startIndexX + 1.0f)), 0);
  // With no children the lowest bound is at least 1 and the highest at most 0; std::clamp needs
  // its bounds in order.
  return std::clamp(page, lowest, std::max(lowest, highest));
}

}  // namespace zeppit
