#pragma once

#include "platform/runtime.h"

namespace platform {
class Image;
}

namespace zeppit {

/// Marks the place of the cross-promotion box with its own rectangle.
class AdHutui : public Component {
 public:
  static void Describe(Type<AdHutui>& type);

  /// Opens the box over this element.
  void OpenHutuiRect();
  /// Opens it over the design area, fitted to this screen.
  void OpenHutui();
  void HideHutui();
  /// The placeholder is an aid for laying the screen out: a player never sees it, whatever is asked.
  void showArea(bool visible);
  /// Fits the design area to this screen, once.
  void calcShowParams();

 private:
  void WhenCreated() override;

  Ref<Image> img;
  Vector2 m_screenSize{1080.0f, 1920.0f};
  Rect m_adArea;
  /// How much of the screen's extra width or height shifts the area.
  float m_MatchWidth = 0.5f;
  float m_MatchHeight = 0.5f;
  Vector2 showWinSize;
  Rect showAdArea;
  bool b_haveCalcShowParams = false;
};

}  // namespace zeppit
