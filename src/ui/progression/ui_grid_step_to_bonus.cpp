/*
 * Lays out a strip of level markers that leads up to a bonus level, and takes it away when play
 * starts. `LayOut` does the main work: it reads the current level, works out its place in the
 * cycle, publishes that in `currentStep` and redraws the markers. It runs at creation, on `Init`
 * and whenever the game manager starts; the level comes from `CurrentLevel`, not from the
 * arguments of `Init`.
 */
#include "ui/progression/ui_grid_step_to_bonus.h"

#include "framework/game/current_level.h"
#include "framework/utilities/lh_localization_manager.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

int Level() { return CurrentLevel::GetOr(1); }

std::string ToUpper(std::string text) {
  // `toupper` is undefined for negative values, which a plain `char` can hold, so the byte is made
  // unsigned first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

REGISTER_TYPE(UIGridStepToBonusElement);
REGISTER_TYPE(UiGridStepToBonus);

void UIGridStepToBonusElement::Describe(Type<UIGridStepToBonusElement>& type) {
  type.Base<LHBehaviour>();
  type.Field("textBonus", &UIGridStepToBonusElement::textBonus)
      .Field("iconCurrentPosition", &UIGridStepToBonusElement::iconCurrentPosition)
      .Field("iconValidatedLevel", &UIGridStepToBonusElement::iconValidatedLevel);
}

void UiGridStepToBonus::Describe(Type<UiGridStepToBonus>& type) {
  type.Base<LHBehaviour>();
  type.Field("containerBar", &UiGridStepToBonus::containerBar)
      .Field("totalSteps", &UiGridStepToBonus::totalSteps)
      .Field("currentStep", &UiGridStepToBonus::currentStep)
      .Field("textLevel", &UiGridStepToBonus::textLevel)
      .Field("textScore", &UiGridStepToBonus::textScore)
      .Field("list", &UiGridStepToBonus::list)
      .Field("textBonusBefore", &UiGridStepToBonus::textBonusBefore)
      .Field("textBonus", &UiGridStepToBonus::textBonus)
      .Field("imageIconBeforeBossLevel", &UiGridStepToBonus::imageIconBeforeBossLevel)
      .Field("imageIconBossLevel", &UiGridStepToBonus::imageIconBossLevel);
  type.Operation("Init", &UiGridStepToBonus::Init)
      .Operation("OnGameManagerStarted", &UiGridStepToBonus::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &UiGridStepToBonus::OnGameHasStarted)
      .Operation("SetTextBefore", &UiGridStepToBonus::SetTextBefore)
      .Operation("SetTextBossLevel", &UiGridStepToBonus::SetTextBossLevel);
}

void UiGridStepToBonus::WhenCreated() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  const bool wanted = settings && IsOn(settings->gridBonusSettings.USE_GRID_STEP_BONUS);
  if (!wanted) object()->SetActive(false);
  // Runs even when the strip has just been switched off, so `currentStep` still gets its value.
  LayOut();
}

// Replaces any text that `SetTextBossLevel` set before this runs; set later, that text stays.
Routine UiGridStepToBonus::BeforeFirstFrame() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  if (textBonus)
    textBonus->setText(LHLocalizationManager::Translate(settings ? settings->bandeauBonusText : "BONUS LEVEL"));
  co_return;
}

// Brings back the bar that `OnGameHasStarted` switched off, and lays it out again because the
// level may have changed since.
void UiGridStepToBonus::OnGameManagerStarted() {
  if (containerBar) {
    containerBar->object()->SetActive(true);
    containerBar->setLocalScale(kOne);
  }
  LayOut();
  SetShown(textScore, false);
}

void UiGridStepToBonus::OnGameHasStarted(bool isStarted) {
  if (isStarted && containerBar) containerBar->object()->SetActive(false);
}

void UiGridStepToBonus::LayOut() {
  const int level = Level();
  // At least 1, because a missing or zero total would make the remainder below divide by zero.
  const int cycle = std::max(totalSteps ? totalSteps->value : 1, 1);
  // With a cycle of 5, level 5 is step 5, level 6 is step 1 again and level 7 gives 6 % 5 + 1 = 2.
  const int step = (level - 1) % cycle + 1;
  if (currentStep) currentStep->value = step;
  if (textLevel) {
    SetShown(textLevel, true);
    // Translated before it is put in capitals, since the lookup needs the key as written.
    textLevel->setText(fmt::format("{} {}", ToUpper(LHLocalizationManager::Translate("LEVEL")), level));
  }
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) {
    const Ref<UIGridStepToBonusElement>& marker = list[static_cast<size_t>(i)];
    if (!marker) continue;
    // The strip is used again from level to level, so the marks of the last layout are cleared
    // first.
    SetShown(marker->iconCurrentPosition, false);
    SetShown(marker->iconValidatedLevel, false);
    SetShown(marker->textBonus, false);
    // At step 3, markers 0 and 1 get the tick, marker 2 is enlarged with the position icon, and
    // those after it stay bare.
    const bool here = i == step - 1;
    if (here && marker->iconCurrentPosition) marker->iconCurrentPosition->SetActive(true);
    marker->transform()->setLocalScale(kOne * (here ? 1.4f : 1.0f));
    if (!here && i < step - 1 && marker->iconValidatedLevel) marker->iconValidatedLevel->SetActive(true);
  }
  // The bonus level stands out whoever's turn it is.
  if (count > 0 && list.back()) list.back()->transform()->setLocalScale(kOne * 1.4f);
}

void UiGridStepToBonus::SetIconBefore(std::shared_ptr<Sprite> sprite) {
  if (imageIconBeforeBossLevel) imageIconBeforeBossLevel->setSprite(std::move(sprite));
}

void UiGridStepToBonus::SetIcon(std::shared_ptr<Sprite> sprite) {
  if (imageIconBossLevel) imageIconBossLevel->setSprite(std::move(sprite));
}

// The text is shown as given; unlike in `BeforeFirstFrame`, no translation takes place.
void UiGridStepToBonus::SetTextBefore(const std::string& text) {
  if (textBonusBefore) textBonusBefore->setText(text);
}

void UiGridStepToBonus::SetTextBossLevel(const std::string& text) {
  if (textBonus) textBonus->setText(text);
}

}  // namespace zeppit
