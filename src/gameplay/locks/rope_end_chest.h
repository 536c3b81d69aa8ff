#pragma once

#include "gameplay/locks/rope_base.h"

namespace zeppit {

class Box;
class CollectibleStar;

/// The chest at the top of an end room. What the balloons of one won level leave of it waits for those of the next.
class RopeEndChest : public RopeBase {
 public:
  static void Describe(Type<RopeEndChest>& type);

  void OnUpdate(bool gameHasStarted) override;
  void BreakRope() override;
  void OnLevelCompleted(int level, bool win, int score);

  /// What the last won level left; the present value, which it stores, when that is nothing.
  int GetSavedValue() const;
  void SaveValue() const;
  void UpdateGauge();

  Ref<CollectibleStar> collectibleStar;
  /// Hidden when it opens.
  Ref<Transform> wall;
  /// Its y scale is the share that has been worn away.
  Ref<Transform> gaugeParent;
  /// The full value.
  int _savedValue = 0;
  std::vector<Ref<Box>> boxes;
  /// Seconds: how long a box takes to shrink away, and the longest that it waits before.
  float boxShrinkDuration = 0.5f;
  float boxDelay = 0.5f;

 private:
  Routine BeforeFirstFrame() override;
};

}  // namespace zeppit
