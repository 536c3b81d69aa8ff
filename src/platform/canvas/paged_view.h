#pragma once

#include "platform/canvas/scroll_view.h"

namespace platform {

/// Shows the active children of its content one at a time, side by side, each as large as the viewport. A swipe turns
/// one page. Pages are numbered from 1.
class PagedView : public ScrollView {
 public:
  static void Describe(Type<PagedView>& type);
  PagedView() { vertical = false; }

  int pageCount() const;
  int currentPage() const { return currentPage_; }
  /// Glides to a page, held to those there are; before its first frame it jumps.
  void setCurrentPage(int page);
  void JumpToPage(int page);
  void NextPage() { setCurrentPage(currentPage_ + 1); }
  void PreviousPage() { setCurrentPage(currentPage_ - 1); }

  void OnEndDrag(const PointerEvent& event) override;

  /// Raised with the current and the previous page, on a real change.
  Response<int, int> onPageChanged;

 private:
  void WhenEnabled() override;
  void LateInFrame() override;
  void Coast(float seconds) override;
  void ArrangePages();
  void Snap();
  float RestingPlace() const;

  int currentPage_ = 1;
  bool shown_ = false;
  Vector2 arrangedSize_ = kZero2;
  uint32_t arrangedChildren_ = 0;
};

}  // namespace platform
