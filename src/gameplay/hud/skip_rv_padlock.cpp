/*
 * Offers a rewarded video that breaks the lock of the level in play. Without its flag the object
 * destroys itself; otherwise it stays hidden until asked for, and each scene load withdraws the
 * offer.
 */
#include "gameplay/hud/skip_rv_padlock.h"

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope.h"
#include "gameplay/sections/level.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

// One amount for every lock, so the reward need not look up how much value the lock has left.
constexpr int kBreaksAnyLock = 10000;

}  // namespace

REGISTER_TYPE(SkipRvPadlock);

void SkipRvPadlock::Describe(Type<SkipRvPadlock>& type) {
  type.Field("isShown", &SkipRvPadlock::isShown);
  type.Operation("Show", &SkipRvPadlock::Show)
      .Operation("Hide", &SkipRvPadlock::Hide)
      .Operation("OnClicked", &SkipRvPadlock::OnClicked);
}

void SkipRvPadlock::WhenCreated() {
  if (!Flags::RV_SKIP_ON_PADLOCK()) {
    Destroy(object());
    return;
  }
  instance = this;
  // A new level starts without the offer, whatever the last one left.
  Scenes::loaded().Subscribe(this, [this](int) {
    isShown = false;
    object()->SetActive(false);
  });
  object()->SetActive(false);
}

void SkipRvPadlock::Show() {
  if (isShown) return;
  isShown = true;
  object()->SetActive(true);
}

void SkipRvPadlock::Hide() {
  if (!isShown) return;
  isShown = false;
  object()->SetActive(false);
}

void SkipRvPadlock::OnClicked() {
  Log::Error("=============================OnClicked");
  // Only the object is switched off here. With isShown still set, Show() returns early until
  // Hide() or a scene load clears it.
  object()->SetActive(false);
  LHFrumo::ShowRewardedVideo(
      {nullptr,
       [](bool success) {
         // The video ends some time after the press, so the level is looked up now and may be
         // gone.
         if (!success || !GameManager::instance || !GameManager::instance->currentGameLevel) return;
         // The search includes inactive objects, and a level without a rope leaves the reward
         // without effect.
         if (const Ref<Rope> lock = GameManager::instance->currentGameLevel->GetInChildren<Rope>(Inactive::Include)) {
           lock->UpdateValue(kBreaksAnyLock);
         }
       }},
      "SkipRvPadlock");
}

}  // namespace zeppit
