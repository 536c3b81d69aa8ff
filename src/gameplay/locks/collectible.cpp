/*
 * Pays out a prize of coins once, whether a balloon touches it or other code calls Collect. A
 * touch leads to Collect, which marks the prize as taken, pays, sends the coins flying to the move
 * counter and hides the object. The callback goes with the coins when there is a counter.
 */
#include "gameplay/locks/collectible.h"

#include <string>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/coin_payout.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/sections/level_end.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

constexpr float kIconScale = 0.75f;

}  // namespace

REGISTER_TYPE(Collectible);
REGISTER_TYPE(CollectibleStar);

void Collectible::Describe(Type<Collectible>& type) { type.Field("amount", &Collectible::amount); }

void CollectibleStar::Describe(Type<CollectibleStar>& type) {
  type.Base<Collectible>();
  type.Field("onCollectCoinEvent", &CollectibleStar::onCollectCoinEvent)
      .Field("text", &CollectibleStar::text)
      .Field("showText", &CollectibleStar::showText)
      .Field("isCollected", &CollectibleStar::isCollected);
  type.Operation("DOUpdate", &CollectibleStar::DOUpdate).Operation("UpdateText", &CollectibleStar::UpdateText);
}

void CollectibleStar::OnCreated() {
  UpdateText();
  // Clears any tilt inherited from the parent; DOUpdate repeats this as the parent turns.
  transform()->setRotation(kIdentity);
}

void CollectibleStar::UpdateText() {
  if (!text) return;
  text->object()->SetActive(showText);
  if (showText) text->setText("+" + std::to_string(amount));
}

Routine CollectibleStar::BeforeFirstFrame() {
  // Inactive parents count too, so a star inside an end room that is still switched off is kept.
  if (!Flags::COLLECTIBLE() && !GetInParents<LevelEnd>(Inactive::Include)) Destroy(object());
  co_return;
}

void CollectibleStar::DOUpdate() { transform()->setRotation(kIdentity); }

void CollectibleStar::OnTouched(Collider2D* other) {
  if (other->object()->layer() == LayersInt::BALLOON && !isCollected) Collect({});
}

void CollectibleStar::Collect(Callback<> callback) {
  // A second collect still calls back, or a chest whose star a balloon took first would never win its level.
  if (isCollected) {
    callback();
    return;
  }
  // Set before the payment, so a touch or call that arrives during it can't pay twice.
  isCollected = true;
  HapticHelper::MediumImpact();
  EarnCoinsThrough(onCollectCoinEvent, amount);
  if (const Ref<CanvasMove> counter = CanvasMove::instance()) {
    counter->FlyCoinsFrom(transform()->position(), amount, kIconScale, std::move(callback));
  } else {
    callback();
  }
  // Comes last, after the coins have taken their starting position from the star.
  object()->SetActive(false);
}

}  // namespace zeppit
