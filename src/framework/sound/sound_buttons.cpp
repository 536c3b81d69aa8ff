/*
 * Keeps the sound buttons' pictures in step with the static flag SoundManager::isActivate, and
 * adds a click to ordinary buttons. ButtonFX flips the flag itself and then redraws, while
 * UIButtonSound only reads it, so whatever flips the flag has to run first.
 */
#include "framework/sound/sound_buttons.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/ab_test_handler.h"
#include "platform/canvas/button.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(ButtonFX);
REGISTER_TYPE(UIButtonSound);
REGISTER_TYPE(ButtonOnClickedSound);

void ButtonFX::Describe(Type<ButtonFX>& type) {
  type.Field("imageYES", &ButtonFX::imageYES).Field("imageNO", &ButtonFX::imageNO);
  type.Operation("OnClicked", &ButtonFX::OnClicked);
}

Routine ButtonFX::BeforeFirstFrame() {
  // The flag may be flipped elsewhere while this button exists, so the pictures are set again
  // whenever the active scene changes.
  Scenes::activeChanged().Subscribe(this, [this](int, int) { Refresh(); });
  Refresh();
  co_return;
}

void ButtonFX::Refresh() {
  if (SoundManager::InstanceEnabled() && Flags::instance()) ShowState();
}

void ButtonFX::OnClicked() {
  // The flip must come first, because ShowState draws from the flag that it sets.
  SoundManager::OnClicked();
  ShowState();
}

void ButtonFX::ShowState() {
  imageYES->SetActive(SoundManager::isActivate);
  imageNO->SetActive(!SoundManager::isActivate);
}

void UIButtonSound::Describe(Type<UIButtonSound>& type) {
  type.Field("imageNO", &UIButtonSound::imageNO).Operation("OnClicked", &UIButtonSound::OnClicked);
}

Routine UIButtonSound::BeforeFirstFrame() {
  if (ABTestHandlerInterface::isInit) {
    // Called here only to draw the picture; it flips nothing.
    OnClicked();
  } else {
    object()->SetActive(false);
  }
  co_return;
}

void UIButtonSound::OnClicked() { imageNO->SetActive(!SoundManager::isActivate); }

void ButtonOnClickedSound::WhenCreated() {
  const Ref<Button> button = GetComponent<Button>();
  if (button) button->onClick.Subscribe(this, [] { SoundManager::PlayFX(SoundFX::SOUND_CLICK); });
}

}  // namespace zeppit
