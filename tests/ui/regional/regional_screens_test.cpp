/*
 * Checks the testers' panel, the vibration and sound buttons and the loading page on small scenes
 * spawned from inline text, calling the components' methods directly instead of tapping. The
 * GameTest flags and HapticHelper::vibrationEnabled are static and outlive the objects under test,
 * so the order in which a test sets them and opens or spawns something matters. The two option
 * tests destroy their button and spawn it again from the same text, so what the second one shows
 * must come from state kept outside the first.
 */
#include <limits>

#include "framework/utilities/haptic_helper.h"
#include "framework/values/preference_arrays.h"
#include "framework/wallet/currency_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text_field.h"
#include "regional/startup/game_test.h"
#include "support/runtime_test.h"
#include "ui/regional/home_buttons.h"
#include "ui/regional/option_buttons.h"
#include "ui/regional/ui_loading_page.h"

namespace zeppit {
namespace {

using Regional = RuntimeTest;

TEST_F(Regional, TheToolsTakeOnlyWholeNumbersAboveNothing) {
  // The last number does not fit in an int and has to be refused like the words, not clipped or
  // wrapped.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"500", 500},          {"1", 1},           {"0", std::nullopt},          {"-3", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ToolsPanel::PositiveNumber(text), expected) << text;
}

TEST_F(Regional, TheToolsFillTheWalletRatherThanWrapIt) {
  // The panel is given no reference to this wallet, so the wallet has to be in the scene before
  // the button is pressed.
  const Ref<CurrencyManager> wallet = Spawn("components: [CurrencyManager]")->GetComponent<CurrencyManager>();
  const Ref<SceneObject> tools = Spawn(R"(
rect: {}
components: [{ToolsPanel: {_textGold: ./Gold}}]
children: [{name: Gold, rect: {}, components: [Image, {TextField: {accepts: Integer}}]}])");
  const auto gold = tools->transform()->Find("Gold")->object()->GetComponent<TextField>();
  const auto panel = tools->GetComponent<ToolsPanel>();
  gold->setText("500");
  panel->OnAdMoneyBtn();
  EXPECT_EQ(wallet->CurrentCoins(), 500);
  // Ten short of the limit with 500 asked for: a plain sum would overflow, so the wallet has to
  // stop at the maximum.
  wallet->setCurrentCoins(std::numeric_limits<int>::max() - 10);
  panel->OnAdMoneyBtn();
  EXPECT_EQ(wallet->CurrentCoins(), std::numeric_limits<int>::max());
  // The wallet is full, so a negative amount that got through would show as a drop to four below
  // the maximum.
  gold->setText("-4");
  panel->OnAdMoneyBtn();
  EXPECT_EQ(wallet->CurrentCoins(), std::numeric_limits<int>::max());
}

TEST_F(Regional, TheToolsApplyOnlyAToggleMadeWhileTheyWereOpen) {
  // Spawned inactive, so the flag below is set before the panel is first opened.
  const Ref<SceneObject> tools = Spawn("{active: false, components: [ToolsPanel]}");
  const auto panel = tools->GetComponent<ToolsPanel>();
  GameTest::isSkipVideoAd = true;
  tools->SetActive(true);
  tools->SetActive(false);
  EXPECT_TRUE(GameTest::isSkipVideoAd);
  tools->SetActive(true);
  // Flipping isSkipVideoAd twice would bring it back to true. The presses have to end with all
  // four flags false instead.
  panel->OnAdEnableBtn();
  panel->OnAdEnableBtn();
  tools->SetActive(false);
  EXPECT_FALSE(GameTest::isSkipVideoAd || GameTest::isSkipPlaqueAd || GameTest::skipLoadmsg || GameTest::skipBanner);
}

TEST_F(Regional, VibrationStartsOffAndAChoiceIsKept) {
  const char* kButton = R"(
components: [{ButtonVibrate: {vibrationEnabled: values/VIBRATION_ENABLED, vibrateLeft: ./On}}]
children: [{name: On}])";
  Ref<SceneObject> button = Spawn(kButton);
  RunFrames();
  EXPECT_FALSE(HapticHelper::vibrationEnabled);
  EXPECT_FALSE(button->transform()->Find("On")->object()->activeSelf());
  button->GetComponent<ButtonVibrate>()->OnClicked();
  EXPECT_TRUE(HapticHelper::vibrationEnabled);
  DestroyNow(button);
  // Put back by hand so that only what the click stored elsewhere can make it true when the second
  // button starts.
  HapticHelper::vibrationEnabled = false;
  button = Spawn(kButton);
  RunFrames();
  EXPECT_TRUE(HapticHelper::vibrationEnabled);
  EXPECT_TRUE(button->transform()->Find("On")->object()->activeSelf());
}

TEST_F(Regional, TheSoundsButtonKeepsItsOwnState) {
  const char* kButton =
      "{components: [{ButtonSounds: {buttonIsOn: ./On, buttonIsOff: ./Off}}], children: [{name: On}, {name: Off}]}";
  Ref<SceneObject> button = Spawn(kButton);
  RunFrames();
  EXPECT_FALSE(button->GetComponent<ButtonSounds>()->isOn);
  button->GetComponent<ButtonSounds>()->OnClicked();
  EXPECT_TRUE(PreferenceArrays::GetBool("SoundsIsOn"));
  DestroyNow(button);
  button = Spawn(kButton);
  RunFrames();
  // One click took the state from off to on. Both pictures are checked, which also catches a
  // button that shows the two together.
  EXPECT_TRUE(button->transform()->Find("On")->object()->activeSelf());
  EXPECT_FALSE(button->transform()->Find("Off")->object()->activeSelf());
}

TEST_F(Regional, ALoadingPageThatIsNotWantedGoesWithoutFilling) {
  const Ref<SceneObject> page = Spawn(R"(
rect: {}
components:
  - UILoadingPage: {useLoadingPage: {GlobalBool: {value: false}}, onLoadingPageStartAnim: events/LoadingPageStartAnim, fillImage: ./Fill}
children: [{name: Fill, rect: {}, components: [Image]}])");
  const Ref<Image> fill = page->transform()->Find("Fill")->object()->GetComponent<Image>();
  RunSeconds(1);
  // A Ref tests false once its object is destroyed, so the page and its child are gone, not merely
  // hidden.
  EXPECT_FALSE(page);
  EXPECT_FALSE(fill);
}

TEST_F(Regional, TheLoadingPageCreepsFromItsFirstFill) {
  const Ref<SceneObject> page = Spawn(R"(
rect: {}
components: [{UILoadingPage: {fillImage: ./Fill}}]
children: [{name: Fill, rect: {}, components: [Image]}])");
  const Ref<UILoadingPage> loading = page->GetComponent<UILoadingPage>();
  // No frame has run since the spawn, so the first fill is already in place by then.
  EXPECT_FLOAT_EQ(loading->fillImage->fillAmount(), 0.05f);
  RunSeconds(5);
  // In five seconds the fill covers half of what was left: 0.05 + 0.475 = 0.525, give or take
  // 0.02.
  EXPECT_NEAR(loading->fillImage->fillAmount(), 0.05f + 0.95f * 0.5f, 0.02f);
}

}  // namespace
}  // namespace zeppit
