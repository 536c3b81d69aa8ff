/*
 * Colours the two buttons at the end of a level, fades them in and out, and lets one of them step
 * the current level back. Both buttons take their colours from one settings block and fade through
 * the same pair of helpers. Those helpers cancel the group's running animations first and switch
 * touch on or off at once, while only the alpha changes over time. An object that was faded away
 * ends up inactive, so showing it has to activate it before the fade starts.
 */
#include "ui/menu/ui_button_next_level.h"

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "platform/canvas/canvas_tweens.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

// A null part is skipped, so a button without an outline or a label still gets its other colours.
// Parts and colours come in the same order, and the three colours share a type, so swapped
// arguments would compile unnoticed.
void Paint(Image* outline, Text* text, Image* main, Color outlineColor, Color textColor, Color mainColor) {
  if (outline) outline->setColor(outlineColor);
  if (text) text->setColor(textColor);
  if (main) main->setColor(mainColor);
}

/// Stops taking touches at once, and fades away before it deactivates.
void FadeAway(CanvasGroup* group, SceneObject* object) {
  // Without a group there is nothing to fade, so the object goes inactive immediately.
  if (!group) return object->SetActive(false);
  KillAnimations(group);
  // Both flags go off before the fade, so a second tap during its 0.3 s does not reach the button.
  group->setInteractable(false);
  group->setBlocksTouches(false);
  AnimateAlpha(group, 0.0f, 0.3f).OnComplete(object, [object] { object->SetActive(false); });
}

/// Takes touches at once, and fades in.
void FadeBack(CanvasGroup* group, bool fromNothing) {
  if (!group) return;
  KillAnimations(group);
  // Otherwise the fade goes on from the present alpha: a button caught at 0.4 while fading out
  // rises from 0.4 to 1.
  if (fromNothing) group->setAlpha(0.0f);
  group->setInteractable(true);
  group->setBlocksTouches(true);
  AnimateAlpha(group, 1.0f, 0.5f);
}

}  // namespace

REGISTER_TYPE(UIButtonNextLevel);
REGISTER_TYPE(UIButtonReset);

void UIButtonNextLevel::Describe(Type<UIButtonNextLevel>& type) {
  type.Field("canvasGroup", &UIButtonNextLevel::canvasGroup)
      .Field("imageOutline", &UIButtonNextLevel::imageOutline)
      .Field("text", &UIButtonNextLevel::text)
      .Field("imageMain", &UIButtonNextLevel::imageMain)
      .Field("buttonReviveParent", &UIButtonNextLevel::buttonReviveParent);
  type.Operation("Show", &UIButtonNextLevel::Show)
      .Operation("Hide", &UIButtonNextLevel::Hide)
      .Operation("DOFadeOut", &UIButtonNextLevel::DOFadeOut);
}

const ButtonNextLevelSettings& UIButtonNextLevel::buttonNextLevelSettings() {
  // Static, so the returned reference stays valid after the call when there are no settings.
  static const ButtonNextLevelSettings kDefaults;
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? settings->buttonNextLevelSettings : kDefaults;
}

void UIButtonNextLevel::Show() {
  if (buttonReviveParent) {
    // Decided anew at each `Show`. The tests run left to right, so a missing flags instance hides
    // the revive part instead of being dereferenced.
    buttonReviveParent->SetActive(Flags::instance() && Flags::instance()->REVIVE_AT_GAME_OVER &&
                                  LHFrumo::canShowPopupContinue);
  }
  object()->SetActive(true);
  // Keeps the present alpha, so a `Show` that interrupts a `Hide` does not flicker.
  FadeBack(canvasGroup, false);
}

void UIButtonNextLevel::Hide() { FadeAway(canvasGroup, object()); }

void UIButtonNextLevel::DOFadeOut() { FadeAway(canvasGroup, object()); }

void UIButtonNextLevel::Setup() {
  const ButtonNextLevelSettings& look = buttonNextLevelSettings();
  Paint(imageOutline, text, imageMain, look.buttonNextLevelOulineColor, look.buttonNextLevelTextColor,
        look.buttonNextLevelMainColor);
}

// Writes the same three parts as `Setup`, so whichever of the two ran last decides the look.
void UIButtonNextLevel::SetupGameOver() {
  const ButtonNextLevelSettings& look = buttonNextLevelSettings();
  Paint(imageOutline, text, imageMain, look.buttonNextLevelOulineColorGameOver, look.buttonNextLevelTextColorGameOver,
        look.buttonNextLevelMainColorGameOver);
}

void UIButtonReset::Describe(Type<UIButtonReset>& type) {
  type.Field("useResetButton", &UIButtonReset::useResetButton)
      .Field("canvasGroup", &UIButtonReset::canvasGroup)
      .Field("imageOutline", &UIButtonReset::imageOutline)
      .Field("imageMain", &UIButtonReset::imageMain)
      .Field("imageIcon", &UIButtonReset::imageIcon);
  type.Operation("OnClicked", &UIButtonReset::OnClicked)
      .Operation("OnClickedButtonNextLevel", &UIButtonReset::OnClickedButtonNextLevel);
}

void UIButtonReset::WhenCreated() {
  if (!IsOn(useResetButton)) Destroy(object());
}

Routine UIButtonReset::BeforeFirstFrame() {
  if (IsOn(useResetButton)) Setup();
  co_return;
}

void UIButtonReset::Setup() {
  const ButtonNextLevelSettings& look = UIButtonNextLevel::buttonNextLevelSettings();
  if (imageOutline) imageOutline->setColor(look.buttonNextLevelOulineColor);
  // This button has an icon instead of a label, and the icon takes the label's colour.
  if (imageIcon) imageIcon->setColor(look.buttonNextLevelTextColor);
  if (imageMain) imageMain->setColor(look.buttonNextLevelMainColor);
}

void UIButtonReset::Show() {
  object()->SetActive(true);
  FadeBack(canvasGroup, true);
}

void UIButtonReset::OnClicked() {
  // A won level has advanced the current one already, so stepping back plays it again. A replayed level advanced
  // nothing, and stepping back would lose a level of the player's progress.
  if (hooks().forcedLevel() != -1) return;
  const Ref<CurrentLevel> current = CurrentLevel::instance();
  // Level 1 is the floor: 5 becomes 4, while 1 stays 1.
  if (current && current->currentLevel() > 1) current->setCurrentLevel(current->currentLevel() - 1);
}

void UIButtonReset::OnClickedButtonNextLevel() { FadeAway(canvasGroup, object()); }

}  // namespace zeppit
