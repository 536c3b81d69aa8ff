#pragma once

#include <memory>
#include <string>

#include "framework/events/channels.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider_2d.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

namespace zeppit {

/// Catches pachinko balls, fills its star with them, and pays coins when it is full.
class PachinkoCup : public Component, public ContactListener2D {
 public:
  static void Describe(Type<PachinkoCup>& type);

  /// The balls of earlier levels; the present count, which it stores, when there are none.
  int GetSavedValue() const;
  /// A full cup starts empty next time.
  void SaveValue() const;

  /// Balls: how many fill it, and how many it has.
  int targetValue = 100;
  int currentValue = 0;
  /// The coins that it pays.
  float multiplier = 1.0f;
  bool filled = false;
  int cupID = 0;

 private:
  void WhenCreated() override;
  void OnTriggerBegin(Collider2D* other) override;
  void Bounce();
  void Fill();
  void ShowFill();
  std::string SaveKey() const;

  Ref<Transform> child;
  Ref<LHGameEvent> onCollectCoinEvent;
  Ref<Renderer> starRenderer;
  Ref<Transform> particles;
  std::shared_ptr<Material> starMaterial;
  Tween bounceAnimation;
};

}  // namespace zeppit
