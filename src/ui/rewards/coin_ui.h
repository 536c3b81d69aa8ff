#pragma once

#include "ui/rewards/reward_prefab.h"

namespace zeppit {

/// One flying coin icon.
class CoinUI : public RewardPrefab {
 public:
  static void Describe(Type<CoinUI>& type);

  /// Pops in, scattered round `startT` with `forceStartPos` and else round the middle of the screen.
  void DOScale(RectTransform* startT, Callback<> callback, bool forceStartPos, float scaleCoef);
  /// Flies to `targetT` after a delay that follows from its number `i`, and returns to its pool.
  void DOMove(RectTransform* targetT, int i, Callback<> callback);
  void OnDespawned() override;

  bool isCompleted = false;
  bool IsMoving = false;

 private:
  void WhenDisabled() override { OnDespawned(); }
  void Land(const Callback<>& callback);

  Ref<Transform> coinRenderer;
  Ref<SceneObject> particle;
  /// How far the picture sways to either side on its way, in units of the icon.
  float sway = 1;
  float delay = 0;  // seconds
};

}  // namespace zeppit
