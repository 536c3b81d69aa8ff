/*
 * Dresses the banner of the level-end panels and slides its text and shine into place. SetLook
 * sets colours and tilt, Settle stops the slides and puts the parts at their resting places, and
 * SlideIn starts from there. SlideIn takes the current position as the resting place, so a call in
 * mid-slide without Settle would leave the part off its mark.
 */
#include "ui/menu/ui_bandeau_success_game_over.h"

#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kSlideDelay = 0.15f;
constexpr float kTextSlide = 2000.0f;

/// Moves it `distance` to the side, and slides it back to where it was.
void SlideBack(Transform* moving, float distance) {
  const Vector3 rest = moving->localPosition();
  // For the text at rest at x = 0, a distance of -2000 puts it at -2000, and the relative tween of
  // +2000 brings it back to 0.
  moving->setLocalPosition(rest + kRight * distance);
  AnimateLocalPositionX(moving, -distance, kSlideSeconds)
      .Relative()
      .Delay(kSlideDelay)
      .Ease(Ease::OutBack)
      .OnComplete(moving, [moving, rest] { moving->setLocalPosition(rest); });
}

}  // namespace

REGISTER_TYPE(UIBandeauSuccessGameOver);

void UIBandeauSuccessGameOver::Describe(Type<UIBandeauSuccessGameOver>& type) {
  type.Field("imagePanel", &UIBandeauSuccessGameOver::imagePanel)
      .Field("imagePanelBorder", &UIBandeauSuccessGameOver::imagePanelBorder)
      .Field("text", &UIBandeauSuccessGameOver::text)
      .Field("reflectImagesParent", &UIBandeauSuccessGameOver::reflectImagesParent)
      .Field("isBonusBandeauAtStart", &UIBandeauSuccessGameOver::isBonusBandeauAtStart);
}

const std::string& UIBandeauSuccessGameOver::bandeauBonustext() {
  // Static because the function returns a reference, which a local string would not outlive. It
  // matches the default in the settings.
  static const std::string kDefault = "BONUS LEVEL";
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? settings->bandeauBonusText : kDefault;
}

void UIBandeauSuccessGameOver::WhenEnabled() {
  // A scale tween left from before would overwrite the reset on the next line.
  KillAnimations(transform());
  transform()->setLocalScale(kOne);
}

Routine UIBandeauSuccessGameOver::BeforeFirstFrame() {
  if (isBonusBandeauAtStart && text) text->setText(LHLocalizationManager::Translate(bandeauBonustext()));
  co_return;
}

void UIBandeauSuccessGameOver::SetLook(Color main, Color border, Color textColor, float angle) {
  if (imagePanel) imagePanel->setColor(main);
  if (imagePanelBorder) imagePanelBorder->setColor(border);
  if (text) text->setColor(textColor);
  // Replaces the whole local rotation: x and y become 0, and only the tilt in the plane of the
  // canvas remains.
  transform()->setLocalEulerAngles({0, 0, angle});
}

void UIBandeauSuccessGameOver::Settle(float shineX) {
  if (text) {
    KillAnimations(text->transform());
    text->transform()->setLocalPosition(kZero);
  }
  if (reflectImagesParent) {
    KillAnimations(reflectImagesParent);
    reflectImagesParent->setLocalPosition({shineX, 0, 0});
  }
}

void UIBandeauSuccessGameOver::SlideIn(float shineDistance) {
  // Negative, so the text comes in from the left; the shine's side follows the sign of
  // shineDistance.
  if (text) SlideBack(text->transform(), -kTextSlide);
  if (reflectImagesParent) SlideBack(reflectImagesParent, shineDistance);
}

}  // namespace zeppit
