#pragma once

#include "framework/events/channels.h"
#include "platform/physics/collider_2d.h"

namespace platform {
class Label;
}

namespace zeppit {

/// The base of what balloons pick up.
class Collectible : public Component, public ContactListener2D {
 public:
  static void Describe(Type<Collectible>& type);

  virtual void OnCreated() {}
  virtual void OnTouched(Collider2D* other) {}
  virtual void Collect(Callback<> callback) {}

  /// The coins that it pays.
  int amount = 1;

 protected:
  void WhenCreated() override { OnCreated(); }
  void OnTriggerBegin(Collider2D* other) override { OnTouched(other); }
};

/// A prize of coins. Outside an end room it exists only with the flag COLLECTIBLE.
class CollectibleStar : public Collectible {
 public:
  static void Describe(Type<CollectibleStar>& type);

  void OnCreated() override;
  void OnTouched(Collider2D* other) override;
  /// Pays once. `callback` runs when the coins have landed, or at once if none fly.
  void Collect(Callback<> callback) override;
  void UpdateText();
  /// Keeps it upright.
  void DOUpdate();

  bool isCollected = false;
  /// Shows "+amount", when `showText`.
  Ref<Label> text;

 private:
  Routine BeforeFirstFrame() override;

  Ref<LHGameEvent> onCollectCoinEvent;
  bool showText = false;
};

}  // namespace zeppit
