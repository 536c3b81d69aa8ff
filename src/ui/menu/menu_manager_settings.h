/*
 * Holds the menu's colours, timings and switches as plain data with defaults, grouped by the part
 * of the menu they serve. The groups are stored by value inside one singleton, so a reader that
 * has the settings has every group too. Sprites, global values and the score prefab are held by
 * pointer or reference and start empty, so a reader must allow for none being assigned. A member
 * added here stays unknown to content until its type's Describe lists it.
 */
#pragma once

#include "framework/base/so_singleton.h"
#include "framework/values/global_values.h"
#include "platform/render/sprite.h"

namespace zeppit {

// A forward declaration is enough for the Ref below, and spares the users of this header the pool
// and text headers.
class ITextScoreInGame;

// The values count from 0 in this order: BAR is 0, BAR_ICON 2 and NOTHING 4. A new entry in the
// middle would shift the later ones for whatever keeps the number.
enum class PROGRESSION_BAR_TYPE { BAR, BAR_RACE, BAR_ICON, GRIDS, NOTHING };

/// The colours that a fresh settings asset starts with.
namespace MenuDefaults {
// Alpha is 0 as well, so a colour left at this default is fully transparent and not black.
inline constexpr Color kUnset{0, 0, 0, 0};
inline constexpr Color kMagenta{1, 0, 1, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
// Channels run from 0 to 1, so the byte values 235 and 4 become about 0.922 and 0.016. The f
// suffix keeps the division in floating point; in whole numbers both would be 0.
inline constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
}  // namespace MenuDefaults

struct ButtonStartSettings {
  static void Describe(Type<ButtonStartSettings>& type);

  bool largeButtonStart = true;
  Color buttonStartOulineColor = kWhite;
  Color buttonStartTextColor = kWhite;
  Color buttonStartMainCOlor = MenuDefaults::kMagenta;
};

// The colours for a lost level are separate from those for a won one, but both sets start out
// equal.
struct ButtonNextLevelSettings {
  static void Describe(Type<ButtonNextLevelSettings>& type);

  Color buttonNextLevelOulineColor = kWhite;
  Color buttonNextLevelTextColor = kWhite;
  Color buttonNextLevelMainColor = MenuDefaults::kMagenta;
  Color buttonNextLevelOulineColorGameOver = kWhite;
  Color buttonNextLevelTextColorGameOver = kWhite;
  Color buttonNextLevelMainColorGameOver = MenuDefaults::kMagenta;
};

struct ButtonRvClaimSettings {
  static void Describe(Type<ButtonRvClaimSettings>& type);

  Color buttonRvCLaimOulineColor = kWhite;
  Color buttonRvCLaimTextColor = kWhite;
  Color buttonRvCLaimMainColor = MenuDefaults::kMagenta;
};

// Tuning values and colours, together with currentValue. The settings are one shared object, so a
// write to currentValue is seen by every reader of them.
struct FeverSettings {
  static void Describe(Type<FeverSettings>& type);

  std::shared_ptr<Sprite> gradientFever;
  std::shared_ptr<Sprite> feverIcon;
  bool triggerFeverWithButton = false;
  float incrementalValue = 0.25f;
  float incrementalSmoothSpeed = 1.0f;
  float decrementalSpeed = 0.1f;
  float decrementalSpeedAcceleration = 0.1f;
  float timeStamp = 0.5f;
  float fadeSpeed = 0.25f;
  float acceptableValueToTriggerFever = 0.95f;
  float giveALittleBitFeverAt0 = 0.1f;
  Color feverBarBack = kWhite;
  Color feverBarBorder = kBlack;
  Color feverBarTextColor = kWhite;
  Color feverButtonBorderColor = kBlack;
  Color feverButtonBackColor = kWhite;
  Color feverButtonRayonColor = kWhite;
  Color feverButtonIconColor = MenuDefaults::kYellow;
  float currentValue = 0.0f;
};

struct PanelSuccessSettings {
  static void Describe(Type<PanelSuccessSettings>& type);

  float delay = 1.0f;              ///< Real seconds.
  float anglePanelSuccess = 9.1f;  ///< Degrees.
  Color panelSuccessBorderColor = kWhite;
  Color panelSuccessMainColor = MenuDefaults::kBlue;
  Color panelSuccessTextColor = kWhite;
  Color panelSuccessRaduialRayonColor = kWhite;
};

struct PanelGameOverSettings {
  static void Describe(Type<PanelGameOverSettings>& type);

  // Empty by default, which is a third state besides true and false that a reader has to handle.
  Ref<GlobalBool> autoReloadWithoutButtonAtGameOver;
  float delay = 0.0f;               ///< Real seconds.
  float anglePanelGameOVer = 9.1f;  ///< Degrees.
  Color panelGameOverBorderColor = kWhite;
  Color panelGameOverMainColor = MenuDefaults::kBlue;
  Color panelGameOverTextColor = kWhite;
};

// Each state of the star has its own sprite and its own colour. The sprites start empty, while the
// colours start white for the empty star and yellow for the full one.
struct StarPanelSettings {
  static void Describe(Type<StarPanelSettings>& type);

  bool fullAtStart = false;
  std::shared_ptr<Sprite> imageStarEmpty;
  Color starEmptyColor = kWhite;
  std::shared_ptr<Sprite> imageStarFull;
  Color starFullColor = MenuDefaults::kYellow;
  Ref<GlobalVector3> scale;
  Ref<GlobalBool> showWhenGameHasStarted;
};

struct ProgressBarSettings {
  static void Describe(Type<ProgressBarSettings>& type);

  bool useValueAnimationForProgressionBar = false;
  // Both colours start transparent, so a bar drawn with them shows no circle until content sets
  // them.
  Color colorCircle = MenuDefaults::kUnset;
  Color colorCircleOutline = MenuDefaults::kUnset;
};

struct ProgressBarRaceSettings {
  static void Describe(Type<ProgressBarRaceSettings>& type);

  bool useValueAnimationForProgressionBar = false;
  Color colorCircle = MenuDefaults::kUnset;
};

// Only the first two colours start transparent; the start circle is green from the outset, and the
// rest are white and gray.
struct ProgressBarGridSettings {
  static void Describe(Type<ProgressBarGridSettings>& type);

  Color colorCircle = MenuDefaults::kUnset;
  Color colorCircleOutline = MenuDefaults::kUnset;
  Color colorCircleStart = MenuDefaults::kGreen;
  Color colorCircleOutlineStart = MenuDefaults::kGreen;
  Color colorCircleUnlockedBack = kWhite;
  Color colorLineBackground = MenuDefaults::kGray;
};

struct ProgressBarIconSettings {
  static void Describe(Type<ProgressBarIconSettings>& type);

  std::shared_ptr<Sprite> spriteBarIcon;
  bool showIcon = true;
  bool showTextProgression = true;
  bool scaleIcon = false;
  Color colorBarIconSpriteColor = kWhite;
  Color colorBarIconOutline = kWhite;
  Color colorBarIconBack = MenuDefaults::kYellow;
  Color colorBarIconMain = MenuDefaults::kBlue;
  bool useStars = true;
  bool weLoseStars = true;
  // The defaults rise from one star to the next. An edit that breaks this order is not caught
  // here.
  float stars1Value = 0.5f;
  float stars2Value = 0.7f;
  float stars3Value = 0.9f;
};

struct GridBonusSettings {
  static void Describe(Type<GridBonusSettings>& type);

  Ref<GlobalBool> USE_GRID_STEP_BONUS;
  Color colorOutlines = kWhite;
  Color colorInner = MenuDefaults::kBlue;
  // An opaque orange written out in place, as MenuDefaults has no name for it.
  Color colorLastIcon{1, 0.68f, 0.03f, 1};
};

/// The colours, timings and choices of every menu screen. The shipped ones are in content/assets/menu.yaml.
class MenuManagerSettings : public SOSingleton<MenuManagerSettings> {
 public:
  static void Describe(Type<MenuManagerSettings>& type);

  ButtonStartSettings buttonStartSettings;
  ButtonNextLevelSettings buttonNextLevelSettings;
  ButtonRvClaimSettings buttonRvClaimSettings;
  FeverSettings feverSettings;
  PanelSuccessSettings panelSuccessSettings;
  PanelGameOverSettings panelGameOverSettings;
  StarPanelSettings starPanelSettings;
  /// A term, to be translated.
  std::string bandeauBonusText = "BONUS LEVEL";
  /// "PROGRESSION_BAR_TYPE" in content.
  PROGRESSION_BAR_TYPE pROGRESSION_BAR_TYPE = PROGRESSION_BAR_TYPE::BAR;
  // A reference of its own, apart from gridBonusSettings.USE_GRID_STEP_BONUS, and empty until
  // assigned.
  Ref<GlobalBool> USE_GRID_STEP_BONUS;
  float waitForNextButtonOrNoThanks = -1.0f;  ///< Real seconds.
  ProgressBarSettings progressBarSettings;
  ProgressBarRaceSettings progressBarRaceSettings;
  ProgressBarGridSettings progressBarGridSettings;
  ProgressBarIconSettings progressBarIconSettings;
  GridBonusSettings gridBonusSettings;
  // Empty until content assigns a prefab, so it needs a check before anything is spawned from it.
  Ref<ITextScoreInGame> textScoreInGameUiPrefab;
  Color loadingPageBackgroundColor = MenuDefaults::kBlue;
  bool showProgressionWhenGameHasStarted = true;
  Ref<GlobalBool> displayTextLevel;
  Ref<GlobalBool> displayTextScore;
  Color bonusLevelBandeauColor = MenuDefaults::kMagenta;
  Color bonusLevelProgressionBackColor = MenuDefaults::kBlue;
  Color bonusLevelProgressionFillColor = MenuDefaults::kMagenta;
  bool animScaleButton = false;
};

}  // namespace zeppit
