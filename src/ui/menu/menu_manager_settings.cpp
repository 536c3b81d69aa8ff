/*
 * Binds every menu setting to its name in content, by pairs of a string and a member pointer. Each
 * group describes its own fields, and MenuManagerSettings lists the groups, so a value is reached
 * in two steps, such as feverSettings and then fadeSpeed. Nothing here sets or checks a value; the
 * defaults come from the initialisers in the header. A new setting needs a member there and a
 * Field line here.
 */
#include "ui/menu/menu_manager_settings.h"

#include "ui/menu/i_text_score_in_game.h"

namespace zeppit {

// Only the outer class is registered. The groups are plain structs inside it and are reached
// through its Describe.
REGISTER_TYPE(MenuManagerSettings);

// The quoted names repeat the members' own spelling, Ouline and COlor included. Content finds a
// field by the string, so a change of spelling has to be made in both places at once.
void ButtonStartSettings::Describe(Type<ButtonStartSettings>& type) {
  type.Field("largeButtonStart", &ButtonStartSettings::largeButtonStart)
      .Field("buttonStartOulineColor", &ButtonStartSettings::buttonStartOulineColor)
      .Field("buttonStartTextColor", &ButtonStartSettings::buttonStartTextColor)
      .Field("buttonStartMainCOlor", &ButtonStartSettings::buttonStartMainCOlor);
}

// Two sets of three colours, one of them with the suffix GameOver. All six have the type Color, so
// two swapped member pointers would still compile and only show as wrong colours on the screen.
void ButtonNextLevelSettings::Describe(Type<ButtonNextLevelSettings>& type) {
  using S = ButtonNextLevelSettings;
  type.Field("buttonNextLevelOulineColor", &S::buttonNextLevelOulineColor)
      .Field("buttonNextLevelTextColor", &S::buttonNextLevelTextColor)
      .Field("buttonNextLevelMainColor", &S::buttonNextLevelMainColor)
      .Field("buttonNextLevelOulineColorGameOver", &S::buttonNextLevelOulineColorGameOver)
      .Field("buttonNextLevelTextColorGameOver", &S::buttonNextLevelTextColorGameOver)
      .Field("buttonNextLevelMainColorGameOver", &S::buttonNextLevelMainColorGameOver);
}

void ButtonRvClaimSettings::Describe(Type<ButtonRvClaimSettings>& type) {
  type.Field("buttonRvCLaimOulineColor", &ButtonRvClaimSettings::buttonRvCLaimOulineColor)
      .Field("buttonRvCLaimTextColor", &ButtonRvClaimSettings::buttonRvCLaimTextColor)
      .Field("buttonRvCLaimMainColor", &ButtonRvClaimSettings::buttonRvCLaimMainColor);
}

// Most of the numbers are floats, so the compiler cannot tell them apart: with incrementalValue
// (0.25) and decrementalSpeed (0.1) swapped, the build passes and the two values trade places.
// currentValue is exposed by name like the tuning values, and starts at 0.
void FeverSettings::Describe(Type<FeverSettings>& type) {
  using S = FeverSettings;
  type.Field("gradientFever", &S::gradientFever)
      .Field("feverIcon", &S::feverIcon)
      .Field("triggerFeverWithButton", &S::triggerFeverWithButton)
      .Field("incrementalValue", &S::incrementalValue)
      .Field("incrementalSmoothSpeed", &S::incrementalSmoothSpeed)
      .Field("decrementalSpeed", &S::decrementalSpeed)
      .Field("decrementalSpeedAcceleration", &S::decrementalSpeedAcceleration)
      .Field("timeStamp", &S::timeStamp)
      .Field("fadeSpeed", &S::fadeSpeed)
      .Field("acceptableValueToTriggerFever", &S::acceptableValueToTriggerFever)
      .Field("giveALittleBitFeverAt0", &S::giveALittleBitFeverAt0)
      .Field("feverBarBack", &S::feverBarBack)
      .Field("feverBarBorder", &S::feverBarBorder)
      .Field("feverBarTextColor", &S::feverBarTextColor)
      .Field("feverButtonBorderColor", &S::feverButtonBorderColor)
      .Field("feverButtonBackColor", &S::feverButtonBackColor)
      .Field("feverButtonRayonColor", &S::feverButtonRayonColor)
      .Field("feverButtonIconColor", &S::feverButtonIconColor)
      .Field("currentValue", &S::currentValue);
}

// The game-over group has a field named delay too. They do not clash, because each name belongs to
// its own group, and the defaults differ: 1 s here and 0 s there.
void PanelSuccessSettings::Describe(Type<PanelSuccessSettings>& type) {
  using S = PanelSuccessSettings;
  type.Field("delay", &S::delay)
      .Field("anglePanelSuccess", &S::anglePanelSuccess)
      .Field("panelSuccessBorderColor", &S::panelSuccessBorderColor)
      .Field("panelSuccessMainColor", &S::panelSuccessMainColor)
      .Field("panelSuccessTextColor", &S::panelSuccessTextColor)
      .Field("panelSuccessRaduialRayonColor", &S::panelSuccessRaduialRayonColor);
}

// autoReloadWithoutButtonAtGameOver is a reference to a shared GlobalBool and not a flag stored in
// the group. Until one is assigned the reference is empty.
void PanelGameOverSettings::Describe(Type<PanelGameOverSettings>& type) {
  using S = PanelGameOverSettings;
  type.Field("autoReloadWithoutButtonAtGameOver", &S::autoReloadWithoutButtonAtGameOver)
      .Field("delay", &S::delay)
      .Field("anglePanelGameOVer", &S::anglePanelGameOVer)
      .Field("panelGameOverBorderColor", &S::panelGameOverBorderColor)
      .Field("panelGameOverMainColor", &S::panelGameOverMainColor)
      .Field("panelGameOverTextColor", &S::panelGameOverTextColor);
}

// scale and showWhenGameHasStarted refer to shared global values, while fullAtStart is a plain
// flag that belongs to these settings alone.
void StarPanelSettings::Describe(Type<StarPanelSettings>& type) {
  using S = StarPanelSettings;
  type.Field("fullAtStart", &S::fullAtStart)
      .Field("imageStarEmpty", &S::imageStarEmpty)
      .Field("starEmptyColor", &S::starEmptyColor)
      .Field("imageStarFull", &S::imageStarFull)
      .Field("starFullColor", &S::starFullColor)
      .Field("scale", &S::scale)
      .Field("showWhenGameHasStarted", &S::showWhenGameHasStarted);
}

// The race group repeats two of these names for members of its own, so a new colorCircle here
// leaves the race bar's as it was.
void ProgressBarSettings::Describe(Type<ProgressBarSettings>& type) {
  type.Field("useValueAnimationForProgressionBar", &ProgressBarSettings::useValueAnimationForProgressionBar)
      .Field("colorCircle", &ProgressBarSettings::colorCircle)
      .Field("colorCircleOutline", &ProgressBarSettings::colorCircleOutline);
}

void ProgressBarRaceSettings::Describe(Type<ProgressBarRaceSettings>& type) {
  type.Field("useValueAnimationForProgressionBar", &ProgressBarRaceSettings::useValueAnimationForProgressionBar)
      .Field("colorCircle", &ProgressBarRaceSettings::colorCircle);
}

// The two Start colours are fields in their own right. They do not follow colorCircle and
// colorCircleOutline when those change.
void ProgressBarGridSettings::Describe(Type<ProgressBarGridSettings>& type) {
  using S = ProgressBarGridSettings;
  type.Field("colorCircle", &S::colorCircle)
      .Field("colorCircleOutline", &S::colorCircleOutline)
      .Field("colorCircleStart", &S::colorCircleStart)
      .Field("colorCircleOutlineStart", &S::colorCircleOutlineStart)
      .Field("colorCircleUnlockedBack", &S::colorCircleUnlockedBack)
      .Field("colorLineBackground", &S::colorLineBackground);
}

// The three star values are independent floats and no order is imposed on them here. The defaults
// climb from 0.5 through 0.7 to 0.9.
void ProgressBarIconSettings::Describe(Type<ProgressBarIconSettings>& type) {
  using S = ProgressBarIconSettings;
  type.Field("spriteBarIcon", &S::spriteBarIcon)
      .Field("showIcon", &S::showIcon)
      .Field("showTextProgression", &S::showTextProgression)
      .Field("scaleIcon", &S::scaleIcon)
      .Field("colorBarIconSpriteColor", &S::colorBarIconSpriteColor)
      .Field("colorBarIconOutline", &S::colorBarIconOutline)
      .Field("colorBarIconBack", &S::colorBarIconBack)
      .Field("colorBarIconMain", &S::colorBarIconMain)
      .Field("useStars", &S::useStars)
      .Field("weLoseStars", &S::weLoseStars)
      .Field("stars1Value", &S::stars1Value)
      .Field("stars2Value", &S::stars2Value)
      .Field("stars3Value", &S::stars3Value);
}

// MenuManagerSettings has a field named USE_GRID_STEP_BONUS as well. The two are separate
// references, so assigning one does not fill the other.
void GridBonusSettings::Describe(Type<GridBonusSettings>& type) {
  type.Field("USE_GRID_STEP_BONUS", &GridBonusSettings::USE_GRID_STEP_BONUS)
      .Field("colorOutlines", &GridBonusSettings::colorOutlines)
      .Field("colorInner", &GridBonusSettings::colorInner)
      .Field("colorLastIcon", &GridBonusSettings::colorLastIcon);
}

void MenuManagerSettings::Describe(Type<MenuManagerSettings>& type) {
  using S = MenuManagerSettings;
  // Term() marks the field added just before it, so it has to stay directly after
  // bandeauBonusText. The string PROGRESSION_BAR_TYPE differs from its member, which starts with a
  // small p, because a member with the enum's exact name would hide the type inside the class.
  type.Field("buttonStartSettings", &S::buttonStartSettings)
      .Field("buttonNextLevelSettings", &S::buttonNextLevelSettings)
      .Field("buttonRvClaimSettings", &S::buttonRvClaimSettings)
      .Field("feverSettings", &S::feverSettings)
      .Field("panelSuccessSettings", &S::panelSuccessSettings)
      .Field("panelGameOverSettings", &S::panelGameOverSettings)
      .Field("starPanelSettings", &S::starPanelSettings)
      .Field("bandeauBonusText", &S::bandeauBonusText)
      .Term()
      .Field("PROGRESSION_BAR_TYPE", &S::pROGRESSION_BAR_TYPE)
      .Field("USE_GRID_STEP_BONUS", &S::USE_GRID_STEP_BONUS)
      .Field("waitForNextButtonOrNoThanks", &S::waitForNextButtonOrNoThanks)
      .Field("progressBarSettings", &S::progressBarSettings)
      .Field("progressBarRaceSettings", &S::progressBarRaceSettings)
      .Field("progressBarGridSettings", &S::progressBarGridSettings)
      .Field("progressBarIconSettings", &S::progressBarIconSettings)
      .Field("gridBonusSettings", &S::gridBonusSettings)
      .Field("textScoreInGameUiPrefab", &S::textScoreInGameUiPrefab)
      .Field("loadingPageBackgroundColor", &S::loadingPageBackgroundColor)
      .Field("showProgressionWhenGameHasStarted", &S::showProgressionWhenGameHasStarted)
      .Field("displayTextLevel", &S::displayTextLevel)
      .Field("displayTextScore", &S::displayTextScore)
      .Field("bonusLevelBandeauColor", &S::bonusLevelBandeauColor)
      .Field("bonusLevelProgressionBackColor", &S::bonusLevelProgressionBackColor)
      .Field("bonusLevelProgressionFillColor", &S::bonusLevelProgressionFillColor)
      .Field("animScaleButton", &S::animScaleButton);
}

}  // namespace zeppit
