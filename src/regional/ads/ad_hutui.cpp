/*
 * Hides the placeholder image and hands the box's place to `AD`, either as this element's own
 * rectangle or as a design rectangle with the window size it is measured in. The fit to the screen
 * is worked out once, so a later change of screen size is not followed.
 */
#include "regional/ads/ad_hutui.h"

#include "platform/canvas/image.h"
#include "platform/render/screen.h"
#include "regional/ads/ad.h"

namespace zeppit {

REGISTER_TYPE(AdHutui);

void AdHutui::Describe(Type<AdHutui>& type) {
  type.Field("img", &AdHutui::img).Field("m_screenSize", &AdHutui::m_screenSize).Field("m_adArea", &AdHutui::m_adArea);
  type.Field("m_MatchWidth", &AdHutui::m_MatchWidth).Field("m_MatchHeight", &AdHutui::m_MatchHeight);
}

void AdHutui::WhenCreated() {
  if (!b_haveCalcShowParams) showArea(false);
}

void AdHutui::OpenHutuiRect() {
  showArea(false);
  calcShowParams();
  AD::OpenHutuiRect(&*rectTransform());
}

void AdHutui::OpenHutui() {
  showArea(false);
  calcShowParams();
  AD::OpenHutui(showAdArea.x, showAdArea.y, showAdArea.width, showAdArea.height, showWinSize.x, showWinSize.y);
}

void AdHutui::HideHutui() { showArea(false); }

void AdHutui::showArea(bool visible) {
  if (!img) img = GetComponent<Image>();
  if (img) img->setEnabled(false);
}

void AdHutui::calcShowParams() {
  if (std::exchange(b_haveCalcShowParams, true)) return;
  showWinSize = m_screenSize;
  showAdArea = m_adArea;
  const float ratio = Screen::size().y / Screen::size().x;
  if (ratio > m_screenSize.y / m_screenSize.x) {
    // A 1080x2400 screen gives a window 2400 high; at a match of 0.5, half of the extra 480 moves
    // the area's y by 240.
    showWinSize.y = ratio * m_screenSize.x;
    showAdArea.y += (showWinSize.y - m_screenSize.y) * m_MatchHeight;
  } else {
    // A 1536x2048 screen gives a window 1440 wide, and x moves by 180.
    showWinSize.x = m_screenSize.y / ratio;
    showAdArea.x += (showWinSize.x - m_screenSize.x) * m_MatchWidth;
  }
}

}  // namespace zeppit
