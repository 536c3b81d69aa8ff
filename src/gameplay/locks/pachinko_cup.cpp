/*
 * Counts balls that enter a trigger, shows the count as a texture offset on a star, and pays out
 * once when the target is reached. A ball's entry leads to a bounce, then to the count, then to
 * `Fill` if that was the last one needed, and at last to the redrawn star. With `MERGE_COLOR` the
 * count is also loaded at creation and stored after each counted ball, under a key made from
 * `cupID`, so cups with the same ID share one count.
 */
#include "gameplay/locks/pachinko_cup.h"

#include <cmath>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/coin_payout.h"
#include "gameplay/hud/canvas_move.h"
#include "platform/animation/animate.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr const char* kFill = "_DetailAlbedoMap";
/// The star's fill map shows nothing at this offset, and all of the star half a unit further.
constexpr float kEmptyOffset = 1.5f;

}  // namespace

REGISTER_TYPE(PachinkoCup);

void PachinkoCup::Describe(Type<PachinkoCup>& type) {
  type.Field("child", &PachinkoCup::child)
      .Field("onCollectCoinEvent", &PachinkoCup::onCollectCoinEvent)
      .Field("starRenderer", &PachinkoCup::starRenderer)
      .Field("particles", &PachinkoCup::particles)
      .Field("targetValue", &PachinkoCup::targetValue)
      .Field("currentValue", &PachinkoCup::currentValue)
      .Field("multiplier", &PachinkoCup::multiplier)
      .Field("filled", &PachinkoCup::filled)
      .Field("cupID", &PachinkoCup::cupID);
}

void PachinkoCup::WhenCreated() {
  if (starRenderer && starRenderer->sharedMaterial()) {
    // The cup gets its own copy, because offsets and colours set on the shared material would show
    // on whatever else uses it.
    starMaterial = starRenderer->sharedMaterial()->Instantiate();
    starRenderer->setSharedMaterial(starMaterial);
  }
  if (starMaterial) starMaterial->SetTextureOffset(kFill, {0, kEmptyOffset});
  if (particles) particles->object()->SetActive(false);
  if (Flags::MERGE_COLOR()) {
    currentValue = GetSavedValue();
    ShowFill();
  }
}

std::string PachinkoCup::SaveKey() const { return "PACHINKO_CUP_" + std::to_string(cupID); }

// A stored 0 counts as nothing stored, so after a full cup the next load starts from the
// `currentValue` set on the component.
int PachinkoCup::GetSavedValue() const {
  const std::string key = SaveKey();
  if (Preferences::HasKey(key)) {
    if (const int saved = Preferences::GetInt(key); saved != 0) return saved;
  }
  Preferences::SetInt(key, currentValue);
  return currentValue;
}

void PachinkoCup::SaveValue() const { Preferences::SetInt(SaveKey(), currentValue < targetValue ? currentValue : 0); }

// A full cup still bursts balls and bounces, but returns before counting, so it pays once.
void PachinkoCup::OnTriggerBegin(Collider2D* other) {
  if (other->object()->layer() != LayersInt::BALL) return;
  if (const Ref<Balloon> ball = other->GetInParents<Balloon>(Inactive::Include)) {
    ball->Explode();
    if (filled) SoundManager::PlayFX(SoundFX::SOUND_TAC);
  }
  HapticHelper::LightImpact();
  Bounce();
  if (filled) return;

  ++currentValue;
  if (currentValue < targetValue) {
    SoundManager::PlayFX(SoundFX::SOUND_COIN, transform()->position(), 0.01f);
  } else {
    // `Fill` pins the count to the target before the star is drawn and the count is saved, so
    // `SaveValue` then stores 0.
    Fill();
  }
  ShowFill();
  if (Flags::MERGE_COLOR()) SaveValue();
}

void PachinkoCup::Bounce() {
  if (!child) return;
  // The previous bounce is stopped first, or two tweens would drive the same scale when balls
  // arrive close together.
  bounceAnimation.Kill();
  child->setLocalScale({1.1f, 1.2f, 1});
  bounceAnimation = AnimateScale(child, kOne, 0.5f).Ease(Ease::OutElastic);
}

void PachinkoCup::Fill() {
  filled = true;
  currentValue = targetValue;
  if (particles) particles->object()->SetActive(true);
  if (starMaterial) starMaterial->SetColor("_Color", {0.55f, 0.55f, 0.55f, 1});
  // Fractions round up: 2.5 gives 3 raises, 0.2 gives 1, and zero or less gives none.
  const int raises = multiplier > 0 ? static_cast<int>(std::ceil(multiplier)) : 0;
  EarnCoinsThrough(onCollectCoinEvent, raises);
  // The coins were counted by the raises; the icons only show them going.
  if (const Ref<CanvasMove> counter = CanvasMove::instance()) {
    counter->FlyCoinsFrom(transform()->position(), static_cast<int>(multiplier), 1.0f);
  }
  SoundManager::PlayFX(SoundFX::SOUND_COIN);
}

void PachinkoCup::ShowFill() {
  if (!starMaterial || targetValue <= 0) return;
  // 25 balls of 100 give a share of 0.25 and an offset of 1.375; a full cup gives 1.0.
  const float share = static_cast<float>(currentValue) / static_cast<float>(targetValue);
  starMaterial->SetTextureOffset(kFill, {0, kEmptyOffset - 0.5f * share});
}

}  // namespace zeppit
