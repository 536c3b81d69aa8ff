// A scroll view of pages side by side, that a swipe turns by one page at most.
#pragma once

#include <deque>
#include <vector>

#include "platform/canvas/scroll_view.h"

namespace zeppit {

/// Pages are the active children of its content, numbered from 0. A drag that runs mainly along an axis that it does
/// not scroll goes to the scroll view round it, as every scroll view's does.
class ScrollRectSwipe : public ScrollView {
 public:
  static void Describe(Type<ScrollRectSwipe>& type);

  /// Goes to a page, held to those there are (0 when there are none); gliding unless `instant`. Only a view that
  /// scrolls sideways turns pages, but each call reports the page.
  void ChangePage(int page, bool instant = false);
  void GoToPage(int page) { ChangePage(page); }
  int currentPage() const { return CurrentPage; }
  int pageCount() const { return activeChildCount; }
  bool gliding() const { return glide_.running(); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// The page that a swipe ends on, from the content's recent places (oldest first) and times. A swipe moves at most
  /// one page from where its drag began.
  struct Sample {
    Vector2 position = kZero2;
    float time = 0.0f;  ///< Scaled seconds.
  };
  static int SwipedPage(const std::deque<Sample>& samples, float contentX, float pageWidth, float decelerationRate,
                        float accuracyRatio, float startIndexX, int children);
  /// Units a second along x, averaged over the pairs of samples that are apart in time; 0 when none are.
  static float SwipeSpeed(const std::deque<Sample>& samples);

  /// Raised with the page after each change.
  Response<int> OnPageChanged;

 protected:
  void Coast(float seconds) override;

 private:
  Routine Glide(Vector2 target, bool pageChanged);
  void ResetNestedView(int page);
  int CountActivePages() const;
  float PageWidth() const;

  bool m_Interactable = true;
  bool m_Swipe = true;
  /// From 0 to 1: how many steps the swipe's coasting is followed for, from 1 to 480.
  float m_AccuracyRatio = 0.5f;
  /// How many of the content's recent places a swipe is judged by.
  int m_QueueSize = 5;
  bool m_ResetVerticalScrollOnSwipe = false;
  int CurrentPage = 0;

  int activeChildCount = 0;
  /// The content's place in pages where the drag began.
  Vector2 currentItemPositionIndex = kZero2;
  std::deque<Sample> previousTimePositions;
  std::vector<Ref<ScrollRectSwipe>> m_ScrollRectSwipeChilds;
  bool childsCollected_ = false;
  RoutineHandle glide_;
};

}  // namespace zeppit
