#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/runtime.h"

namespace zeppit {

/// The banner of a won, a lost or a bonus level.
class UIBandeauSuccessGameOver : public Component {
 public:
  static void Describe(Type<UIBandeauSuccessGameOver>& type);

  static const std::string& bandeauBonustext();
  /// `angle` is in degrees.
  void SetLook(Color main, Color border, Color textColor, float angle);
  /// Stops the text and the shine, and puts them where they rest.
  void Settle(float shineX);
  /// Slides the text in from the left, and the shine from `shineDistance` to the right.
  void SlideIn(float shineDistance);

  Ref<Image> imagePanel;
  Ref<Image> imagePanelBorder;
  Ref<Text> text;
  Ref<RectTransform> reflectImagesParent;
  bool isBonusBandeauAtStart = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { WhenEnabled(); }
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
