#pragma once

#include <vector>

#include "platform/runtime.h"

namespace platform {
class Label;
}

namespace zeppit {

class Level;
class PoissonDiscSpawner;
class RopeNumber;

/// Runs the rounds of survival mode. Each brings a fresh lock, ten more moves and one more enemy.
class EnemySpawner : public Component {
 public:
  static void Describe(Type<EnemySpawner>& type);

  /// The lock has broken: pauses play and pops every balloon into coins, after which the next round starts.
  void OnSuccess();
  void LaunchNextRound();
  /// That many different free places, or none if there are fewer.
  std::vector<Vector3> GetRandomPositions(int nbPositions) const;
  void UpdateText();
  /// Fits a round number of two digits to its label.
  void CheckTextSize();

  /// It holds an `Enemy`.
  Ref<SceneObject> enemyTemplate;
  Ref<PoissonDiscSpawner> poissonDiscSpawner;
  /// Left empty, these two are the first of the scene.
  Ref<RopeNumber> ropeNumber;
  Ref<Level> level;
  Ref<Label> roundText;
  int rounds = 1;

 private:
  void WhenCreated() override;
  void GiveMoves();
  void GiveOneMove(bool isLast);
  void ResumePlay();
  void AddEnemy();
};

}  // namespace zeppit
