// The coins that lie in a level.
#pragma once

#include "framework/base/layers.h"
#include "framework/events/channels.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider_2d.h"
#include "ui/rewards/reward_prefab.h"

namespace zeppit {

/// A pooled coin that a balloon picks up, once for each spawn.
class Coin3D : public RewardPrefab, public ContactListener2D {
 public:
  static void Describe(Type<Coin3D>& type);

  void OnSpawned() override;
  void OnPicked() override { OnCollect(0, {}); }
  void OnCollect(int index, Callback<> callback) override;
  void OnTriggerEnter(Collider3D*) override {}
  void OnTriggerBegin(Collider2D* other) override;
  void StartRotation();
  /// Counts it without its being picked.
  void DestroyCoin();

  bool isCollected = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  Ref<SceneObject> particlesGO;
  Ref<LHGameEvent> onCollectCoinEvent;
};

/// A pooled coin that is only a picture: it jumps up, falls and is gone.
class Coin3D_GFX : public RewardPrefab {
 public:
  static void Describe(Type<Coin3D_GFX>& type);

  void OnSpawned() override;
  void Animate(float delay);
  void DestroyCoin();

 private:
  void WhenDisabled() override { Rest(1); }
  void Rest(float scale);

  Ref<Transform> child;
  Sequence sequence;
};

/// A spinning coin that the player's object picks up.
class NewCoin3D : public Component, public ContactListener3D {
 public:
  static void Describe(Type<NewCoin3D>& type);

  void StartRotation();
  void OnTriggerEnter(Collider3D* other) override;

  bool isCollected = false;

 private:
  static constexpr int layerPlayer = LayersInt::PLAYER;

  void WhenEnabled() override;
  void WhenDisabled() override;

  Ref<Transform> coinTransform;
  Ref<SceneObject> particlesGO;
  Ref<LHGameEvent> onCollectCoinEvent;
};

/// A coin with a body, destroyed when it is picked.
class Coin3DPrefabWTF : public LHBehaviour {
 public:
  static void Describe(Type<Coin3DPrefabWTF>& type);

  /// Measures `bounds`.
  void DOBounds();
  void DOCollisionEnterLogic(Ref<SceneObject>) { OnPicked(); }
  void OnPicked();
  void ForceOnPicked();

  Vector3 bounds = kZero;
  bool isCollected = false;
  bool canOverlapp = false;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override { Halt(); }
  void Halt();

  Ref<Body3D> rigidbody;
  Ref<BoxCollider> boxCollider;
};

/// Marks a diamond.
class Diamond : public Component {};

namespace Internal {

/// Something to unlock, with a model for the popups. Content calls it `UnlockableItem`, since the shop has items too.
class Item : public Component {
 public:
  static void Describe(Type<Item>& type);
  Ref<SceneObject> GetObjectToShowInUI() const { return objectToShowInUI; }

  Ref<SceneObject> objectToShowInUI;
};

}  // namespace Internal
}  // namespace zeppit
