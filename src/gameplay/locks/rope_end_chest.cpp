#include "gameplay/locks/rope_end_chest.h"

#include <algorithm>
#include <cmath>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/sections/box.h"
#include "platform/physics/body_2d.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr const char* kSavedValueKey = "ZOOM_CHEST_VALUE";
constexpr const char* kOpenedKey = "ZOOM_CHEST_OPEN";
constexpr const char* kRoomNumberKey = "ZOOM_CHEST_NUM";
/// A chest counts down in floats, which hold every whole number up to here exactly; a damaged save may hold more.
constexpr int kLargestSavedValue = 1'000'000;

void WinLevel() {
  if (GameManager::instance) GameManager::instance->OnSuccess();
}

}  // namespace

REGISTER_TYPE(RopeEndChest);

void RopeEndChest::Describe(Type<RopeEndChest>& type) {
  type.Base<RopeBase>();
  type.Field("collectibleStar", &RopeEndChest::collectibleStar)
      .Field("wall", &RopeEndChest::wall)
      .Field("gaugeParent", &RopeEndChest::gaugeParent)
      .Field("_savedValue", &RopeEndChest::_savedValue)
      .Field("boxes", &RopeEndChest::boxes)
      .Field("boxShrinkDuration", &RopeEndChest::boxShrinkDuration)
      .Field("boxDelay", &RopeEndChest::boxDelay);
  type.Operation("OnLevelCompleted", &RopeEndChest::OnLevelCompleted)
      .Operation("SaveValue", &RopeEndChest::SaveValue)
      .Operation("UpdateGauge", &RopeEndChest::UpdateGauge);
}

Routine RopeEndChest::BeforeFirstFrame() {
  if (Flags::MERGE_COLOR()) value *= 2;
  _savedValue = value;
  value = GetSavedValue();
  nextValue = static_cast<float>(value);
  co_await NextFrame();
  DOStart();
  UpdateGauge();
  for (const Ref<Box>& box : boxes) SetShown(box, false);
}

int RopeEndChest::GetSavedValue() const {
  if (Preferences::HasKey(kSavedValueKey)) {
    if (const int saved = Preferences::GetInt(kSavedValueKey); saved != 0) return std::min(saved, kLargestSavedValue);
  }
  Preferences::SetInt(kSavedValueKey, value);
  return value;
}

void RopeEndChest::SaveValue() const {
  Preferences::SetInt(kSavedValueKey, std::max(0, static_cast<int>(std::trunc(nextValue))));
}

void RopeEndChest::OnLevelCompleted(int /*level*/, bool win, int /*score*/) {
  // A lost attempt keeps what the last win left, so its progress is not kept.
  if (win) SaveValue();
}

void RopeEndChest::UpdateGauge() {
  if (!gaugeParent || _savedValue <= 0) return;
  const float worn = 1.0f - static_cast<float>(value) / static_cast<float>(_savedValue);
  gaugeParent->setLocalScale({1, std::clamp(worn, 0.0f, 1.0f), 1});
}

void RopeEndChest::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !active) return;
  if (nextValue > static_cast<float>(value)) {
    nextValue -= CountDownSpeed() * Time::delta();
    if (nextValue > static_cast<float>(value)) {
      if (nextValue <= 0) nextValue = 0;
      if (text) text->setColor(decreaseTextColor);
    } else {
      nextValue = static_cast<float>(value);
      if (text) text->setColor(normalTextColor);
    }
    ShowNumber(static_cast<int>(nextValue));
    SoundManager::PlayFX(SoundFX::SOUND_TAC);
    if (static_cast<int>(nextValue) <= 0) BreakUnlessOver();
  }
  UpdateGauge();
}

void RopeEndChest::BreakRope() {
  if (opened) return;
  active = false;
  opened = true;
  SetShown(text, false);
  SetShown(wall, false);
  SetShown(gaugeParent, false);
  for (const Ref<Box>& box : boxes) {
    if (!box) continue;
    box->transform()->SetParent(nullptr, Keep::World);
    box->object()->SetActive(true);
    if (box->rigidbody2D) box->rigidbody2D->setType(BodyType::Dynamic);
    box->ShrinkAndDestroy(boxShrinkDuration, boxDelay);
  }
  if (GameManager::instance) {
    GameManager::instance->StopAutomaticCamera();
    GameManager::instance->DecideWin();
  }
  // The level is won as the chest opens, and announced once the star's coins have landed; a room without a star is
  // announced at once.
  if (collectibleStar) {
    collectibleStar->Collect({nullptr, WinLevel});
  } else {
    WinLevel();
  }
  // The next room moves on with the win: stored with its advance, or not at all.
  if (Flags::END_PACHINKO()) {
    CurrencyManager::SetIntWithWin(kOpenedKey, 1);
    CurrencyManager::SetIntWithWin(kRoomNumberKey, CurrencyManager::GetIntWithWin(kRoomNumberKey) + 1);
  }
}

}  // namespace zeppit
