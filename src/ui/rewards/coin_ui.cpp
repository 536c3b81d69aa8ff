/*
 * Carries one pooled coin icon through its flight. DOScale scatters it around a starting point and
 * pops it into view, DOMove sends it to its target, and Land reports the arrival and gives the
 * icon back to the pool. isCompleted and IsMoving tell which stage has been reached. The
 * animations run on unscaled time, and OnDespawned ends them before the icon is used again.
 */
#include "ui/rewards/coin_ui.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_random.h"
#include "platform/animation/animate.h"
#include "platform/render/screen.h"

namespace zeppit {
namespace {

/// 0, 0.05, … 0.7, 0.65, … 0 and again, so that the icons of a flight leave in waves.
float DelayOf(int index) {
  constexpr int kSteps = 14;
  // The pattern repeats every 28 icons: index 3 waits 0.15 seconds, 14 waits 0.7, 15 is folded
  // back to 13 and waits 0.65, and 28 starts again at 0.
  const int phase = index % (2 * kSteps);
  return 0.05f * static_cast<float>(phase <= kSteps ? phase : 2 * kSteps - phase);
}

}  // namespace

REGISTER_TYPE(CoinUI);

void CoinUI::Describe(Type<CoinUI>& type) {
  type.Base<PooledBehaviour>();
  type.Field("coinRenderer", &CoinUI::coinRenderer).Field("particle", &CoinUI::particle).Field("sway", &CoinUI::sway);
}

void CoinUI::DOScale(RectTransform* startT, Callback<> callback, bool forceStartPos, float scaleCoef) {
  if (particle) particle->SetActive(false);
  isCompleted = false;
  IsMoving = false;
  if (coinRenderer) {
    KillAnimations(coinRenderer);
    // A pooled icon may still carry the sway of its last flight, so the picture is centred again.
    coinRenderer->setLocalPosition(kZero);
    coinRenderer->setLocalRotation(Quaternion(1, 0, 0, 0));
  }
  // Positions in an overlay canvas are screen pixels.
  const float width = static_cast<float>(Screen::width());
  float spread = 0.5f;
  // Forcing the start needs a startT; otherwise the icon appears around the middle of the screen.
  if (forceStartPos && startT) {
    transform()->setPosition(startT->position());
    spread = 0.025f;
  } else {
    transform()->setPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
  }
  const float angle = LHRandom::RandomValue() * 2 * kPi;
  // The square root spreads the icons evenly over the disc instead of crowding its centre. On a
  // screen 1000 pixels wide the reach is at most 250 around the middle, or 12.5 around a forced
  // start.
  const float reach = std::sqrt(LHRandom::RandomValue()) * spread * width * 0.5f;
  transform()->setPosition(transform()->position() + Vector3(std::cos(angle), std::sin(angle), 0) * reach);

  const float seconds = static_cast<float>(LHRandom::GetRandom100("COINUI")) * 0.005f;
  const bool moves = Flags::NUMBEROFMOVE();
  const float peak = (moves ? 1.5f : 3.0f) * scaleCoef;
  const float settled = (moves ? 1.0f : 2.0f) * scaleCoef;
  KillAnimations(transform());
  transform()->setLocalScale(kZero);
  Sequence(this)
      .Append(AnimateScale(transform(), peak, seconds))
      .Append(AnimateScale(transform(), settled, seconds))
      .Call(this,
            [this, callback] {
              // Set before the callback runs, so that the callback already sees this icon as done.
              isCompleted = true;
              callback();
            })
      .Unscaled();
}

void CoinUI::DOMove(RectTransform* targetT, int i, Callback<> callback) {
  isCompleted = false;
  IsMoving = true;
  delay = DelayOf(i);
  if (coinRenderer) {
    // The sway moves the picture inside the icon while the flight moves the icon itself, so
    // neither overwrites the other. Both wait for the same delay.
    AnimateLocalPositionX(coinRenderer, LHRandom::RandomRange(-1.0f, 1.0f) * sway, 0.25f)
        .Delay(delay)
        .Yoyo()
        .Ease(Ease::Linear)
        .Unscaled();
  }
  // Without a target the icon stays where it is, but it still lands and reports.
  const Vector3 destination = targetT ? targetT->position() : transform()->position();
  // The shrink waits 0.25 seconds and lasts 0.25, so it ends together with the half-second flight.
  AnimatePosition(transform(), destination, 0.5f)
      .Delay(delay)
      .Unscaled()
      .OnStart(this, [this] { AnimateScale(transform(), 0.15f, 0.25f).Delay(0.25f).Ease(Ease::Linear).Unscaled(); })
      .OnComplete(this, [this, callback] { Land(callback); });
}

void CoinUI::Land(const Callback<>& callback) {
  HapticHelper::LightImpact();
  isCompleted = true;
  IsMoving = false;
  // Called before the icon returns to the pool, because the callback is held by the flight's
  // completion handler and despawning kills that flight.
  callback();
  SoundManager::PlayFX(SoundFX::SOUND_COIN);
  ReturnToPool();
}

void CoinUI::OnDespawned() {
  PooledBehaviour::OnDespawned();
  // The sway belongs to the picture, the flight and scaling to the transform, and the pop-in
  // sequence to this component, so all three are swept.
  if (coinRenderer) KillAnimations(coinRenderer);
  KillAnimations(transform());
  KillAnimations(this);
}

}  // namespace zeppit
