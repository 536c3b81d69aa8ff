#pragma once

#include <memory>
#include <vector>

#include "framework/base/lh_behaviour.h"
#include "geometry/spawn/bezier_point_spawner.h"
#include "platform/runtime.h"

namespace platform {
class Material;
}

namespace zeppit {

class Balloon;
class RopeTube;

/// Fills a balloon that flattens on a tube with pachinko balls, and lets each go once it has risen past the tube.
class BalloonSpawner : public BezierPointSpawner {
 public:
  static void Describe(Type<BalloonSpawner>& type);

  void SpawnBalloons(Balloon* balloon, RopeTube* rope);
  void OnUpdate(bool gameHasStarted);
  /// Lets every remaining ball go.
  void ParentAllBalls();
  void Reset();

  /// Those still held.
  std::vector<Ref<Balloon>> balls;
  std::shared_ptr<Material> ballMaterial;

 private:
  Color MakeBallMaterial();
  void Hold(Vector3 point, Color color);
  void LetGo(Balloon* ball) const;

  Ref<RopeTube> _ropeTube;
  Ref<Balloon> _balloon;
};

/// Marks a step of a tutorial by its place in the order.
class Shape : public LHBehaviour {
 public:
  static void Describe(Type<Shape>& type);

  int tutoOrder = 0;
};

}  // namespace zeppit
