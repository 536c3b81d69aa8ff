/*
 * Turns a count of finished steps into a filling bar, a label and stars that go as the fill passes
 * them. `Setup` applies colours, visibility and star positions from the shared settings, and
 * `Init` resets the fill and gives the stars their thresholds. After that, changes to
 * `currentStep` run through `ShowStep`, which writes the label and fill, raises the completion
 * event and hands the fill to the stars. When the level is won, the stars still active on the bar
 * decide which stars of the panel are filled.
 */
#include "ui/progression/fill_image_with_icon.h"

#include "framework/utilities/lh_random.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/progression/stars_panel.h"

namespace zeppit {
namespace {

const MenuManagerSettings* Menu() { return MenuManagerSettings::instance(); }

/// The defaults of a fresh settings asset, for a game that has none.
const ProgressBarIconSettings& Settings() {
  // Static because the function returns a reference, which must stay valid after the call.
  static const ProgressBarIconSettings kDefaults;
  return Menu() ? Menu()->progressBarIconSettings : kDefaults;
}

// A colour with alpha 0 counts as not set, so the image keeps the colour it was authored with.
void Paint(Image* image, Color color) {
  if (image && color.a > 0) image->setColor(color);
}

}  // namespace

REGISTER_TYPE(StarFillIconParent);
REGISTER_TYPE(FillImageWithIcon);

void StarFillIconParent::Describe(Type<StarFillIconParent>& type) {
  type.Field("star", &StarFillIconParent::star);
  type.Operation("Check", &StarFillIconParent::Check);
}

// Puts the star back for a new run. The first call records its resting position and colour, and
// later calls restore them, since `Drop` leaves it 30 units lower and transparent. Animations are
// stopped first, or a fade still running would write over the restored values.
void StarFillIconParent::Init(float value, bool weLoseStars) {
  this->value = value;
  this->weLoseStars = weLoseStars;
  alreadyAnim = false;
  if (!star) return;
  KillAnimations(star);
  KillAnimations(star->transform());
  star->transform()->setLocalScale(kOne);
  if (!isInit) {
    starPosition = star->transform()->localPosition();
    color = star->color();
  } else {
    star->transform()->setLocalPosition(starPosition);
    star->setColor(color);
  }
  isInit = true;
  Check(0);
}

void StarFillIconParent::Check(float progression) {
  if (alreadyAnim || !star) return;
  // The threshold itself still keeps the star: with `value` 0.5 and ten steps, step 5 gives 0.5
  // and keeps it, step 6 gives 0.6 and loses it.
  const bool kept = progression <= value;
  if (weLoseStars) {
    if (kept) {
      SetShown(star, true);
    } else {
      Drop();
    }
    return;
  }
  SetShown(star, kept);
  if (!kept) return;
  star->setAlpha(0);
  AnimateAlpha(star, color.a, 0.5f);
}

void StarFillIconParent::Drop() {
  // Set before the animations start, so that `Check` neither restarts the fall nor shows the star
  // again.
  alreadyAnim = true;
  Transform* falling = star->transform();
  // It falls off the bar as it fades.
  AnimateLocalPositionY(falling, falling->localPosition().y - 30.0f, 0.5f);
  AnimateAlpha(star, 0.0f, 0.5f).OnComplete(this, [this] { SetShown(star, false); });
}

bool StarFillIconParent::IsEnabled() const { return star && star->object()->activeInHierarchy(); }

void FillImageWithIcon::Describe(Type<FillImageWithIcon>& type) {
  type.Base<UIProgression>();
  type.Field("imagesOutline", &FillImageWithIcon::imagesOutline)
      .Field("imageBack", &FillImageWithIcon::imageBack)
      .Field("textProgression", &FillImageWithIcon::textProgression)
      .Field("icon", &FillImageWithIcon::icon)
      .Field("iconBonus", &FillImageWithIcon::iconBonus)
      .Field("iconParent", &FillImageWithIcon::iconParent)
      .Field("iconToShowOrNot", &FillImageWithIcon::iconToShowOrNot)
      .Field("starsPanel", &FillImageWithIcon::starsPanel)
      .Field("fillImage", &FillImageWithIcon::fillImage)
      .Field("starParents", &FillImageWithIcon::starParents)
      .Field("forceFillImageProgressionToOneWhenSuccess",
             &FillImageWithIcon::forceFillImageProgressionToOneWhenSuccess);
}

void FillImageWithIcon::WhenCreated() {
  if (icon) scaleIcon = icon->transform()->localScale();
}

Routine FillImageWithIcon::BeforeFirstFrame() {
  if (fillImage) fillImage->setFillAmount(0);
  co_return;
}

void FillImageWithIcon::Setup() {
  const ProgressBarIconSettings& settings = Settings();
  SetShown(textProgression, settings.showTextProgression);
  for (const Ref<SceneObject>& shown : iconToShowOrNot) {
    if (shown) shown->SetActive(settings.showIcon);
  }
  for (const Ref<StarFillIconParent>& threshold : starParents) SetShown(threshold, settings.useStars);
  if (settings.useStars) {
    if (Menu()) MenuManagerSettings::instance()->starPanelSettings.fullAtStart = false;
    PlaceStars();
  }
  for (const Ref<Image>& outline : imagesOutline) Paint(outline, settings.colorBarIconOutline);
  for (const Ref<Image>& back : imageBack) Paint(back, settings.colorBarIconBack);
  if (textProgression && settings.showTextProgression && settings.colorBarIconOutline.a > 0) {
    textProgression->setColor(settings.colorBarIconOutline);
  }
  if (icon) {
    if (settings.spriteBarIcon) icon->setSprite(settings.spriteBarIcon);
    Paint(icon, settings.colorBarIconSpriteColor);
  }
  Paint(fillImage, settings.colorBarIconMain);
}

void FillImageWithIcon::PlaceStars() {
  if (!fillImage) return;
  const Ref<RectTransform> bar = fillImage->rectTransform();
  const ProgressBarIconSettings& settings = Settings();
  const float values[] = {settings.stars1Value, settings.stars2Value, settings.stars3Value};
  const float width = bar->size().x;
  for (size_t k = 0; k < starParents.size() && k < 3; ++k) {
    const Ref<RectTransform> threshold = starParents[k] ? starParents[k]->rectTransform() : Ref<RectTransform>();
    if (!threshold) continue;
    // Measures from the bar's left edge, taking its anchored position as its centre: at x 0 and
    // width 400, a value of 0.25 gives 0 - 200 + 100 = -100.
    const float x = bar->anchoredPosition().x - width / 2 + width * values[k];
    threshold->setAnchoredPosition({x, threshold->anchoredPosition().y});
  }
}

void FillImageWithIcon::Init(int currentLevel, int steps) {
  // This class stores neither argument itself, and `ShowCount` below reads `currentStep` and
  // `steps`, so the base call comes first.
  UIProgression::Init(currentLevel, steps);
  if (fillImage) fillImage->setFillAmount(0);
  ShowCount();
  const ProgressBarIconSettings& settings = Settings();
  if (!settings.useStars) return;
  const float values[] = {settings.stars1Value, settings.stars2Value, settings.stars3Value};
  for (size_t k = 0; k < starParents.size() && k < 3; ++k) {
    if (starParents[k]) starParents[k]->Init(values[k], settings.weLoseStars);
  }
  if (starsPanel) {
    starsPanel->object()->SetActive(false);
    starsPanel->setEnabled(false);
  }
}

void FillImageWithIcon::ShowCount() {
  if (textProgression && Settings().showTextProgression) {
    textProgression->setText(fmt::format("{}/{}", currentStep, steps));
  }
}

// Each pulse starts from the resting scales, so quick steps cannot add up to an ever larger icon.
// The picture jumps to between 1.2 and 1.5 times its size and shrinks back in 0.1 seconds.
void FillImageWithIcon::PulseIcon() {
  if (iconParent) {
    KillAnimations(iconParent);
    iconParent->setLocalScale(kOne);
    AnimateScale(iconParent, 1.03f, 0.1f).Yoyo();
  }
  if (icon) {
    Transform* picture = icon->transform();
    KillAnimations(picture);
    picture->setLocalScale(scaleIcon * LHRandom::RandomRange(1.2f, 1.5f));
    AnimateScale(picture, scaleIcon, 0.1f).OnComplete(this, [this, picture] { picture->setLocalScale(scaleIcon); });
  }
}

void FillImageWithIcon::Increment() {
  if (completed) return;
  if (Settings().scaleIcon) PulseIcon();
  currentStep = std::min(steps, currentStep + 1);
  ShowStep();
}

void FillImageWithIcon::ForceProgression(int value) {
  if (completed) return;
  currentStep = value;
  ShowStep();
}

void FillImageWithIcon::DecrementProgression(int amount) {
  // The upper bound is kept at 0 or more because `std::clamp` is undefined when its low bound
  // exceeds its high one.
  currentStep = std::clamp(currentStep - amount, 0, std::max(steps, 0));
  ShowStep();
}

void FillImageWithIcon::ShowStep() {
  ShowCount();
  float fill = 0;
  // Equality is tested before the division, so a bar of 0 steps at step 0 counts as complete. At 3
  // of 10 the fill is 0.3: a star at 0.25 goes and one at 0.5 stays.
  if (currentStep == steps) {
    fill = 1;
    // Set before the event, so a listener that calls `Increment` or `ForceProgression` returns at
    // once.
    completed = true;
    if (progressionCompletedEvent) progressionCompletedEvent->Raise();
  } else if (steps != 0) {
    fill = Clamp01(static_cast<float>(currentStep) / static_cast<float>(steps));
  }
  if (fillImage) fillImage->setFillAmount(fill);
  if (!Settings().useStars) return;
  for (const Ref<StarFillIconParent>& threshold : starParents) {
    if (threshold) threshold->Check(fillImage ? fillImage->fillAmount() : fill);
  }
}

void FillImageWithIcon::OnLevelCompleted(int level, bool success, int score) {
  if (!success) return;
  if (IsOn(forceFillImageProgressionToOneWhenSuccess) && fillImage) {
    // Filling the bar here skips `Check`, so the stars keep the state the steps gave them.
    fillImage->setFillAmount(1);
    for (const Ref<Image>& back : imageBack) {
      if (back) back->setColor(fillImage->color());
    }
  }
  if (!Settings().useStars || !starsPanel) return;
  KillAnimations(starsPanel);
  // One second outlasts the half-second drop at normal speed, so a star lost on the last step is
  // already hidden when the stars are counted.
  CallAfter(this, 1.0f, [this] { ShowStarsKept(); }).Unscaled();
}

void FillImageWithIcon::ShowStarsKept() {
  if (!starsPanel) return;
  starsPanel->object()->SetActive(true);
  starsPanel->setEnabled(true);
  starsPanel->Show();
  // The bar's first star is the one that goes first, so it stands for the panel's last.
  for (size_t i = 0; i < starParents.size() && i < 3; ++i) {
    // Bar stars 0, 1 and 2 map to panel elements 2, 1 and 0.
    const size_t element = 2 - i;
    if (starParents[i] && starParents[i]->IsEnabled() && element < starsPanel->starElements.size() &&
        starsPanel->starElements[element]) {
      starsPanel->starElements[element]->ForceFullYellowValue(1);
    }
  }
}

void FillImageWithIcon::DOSetupForBonusLevel() {
  for (const Ref<Image>& image : imageBack) {
    Paint(image, Menu() ? Menu()->bonusLevelProgressionBackColor : MenuDefaults::kBlue);
  }
  Paint(fillImage, Menu() ? Menu()->bonusLevelProgressionFillColor : MenuDefaults::kMagenta);
  SetShown(icon, false);
  if (!iconBonus) return;
  SetShown(iconBonus, true);
  Transform* spinning = iconBonus->transform();
  KillAnimations(spinning);
  spinning->setLocalRotation(Quaternion(1, 0, 0, 0));
  AnimateSpin(spinning, {0, -360, 0}, 3).Ease(Ease::Linear).Loops(kForever);
}

}  // namespace zeppit
