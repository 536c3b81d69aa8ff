#pragma once

#include <memory>
#include <vector>

#include "framework/game/level_interface.h"
#include "framework/values/global_values.h"
#include "geometry/curves/bezier_pos.h"

namespace platform {
class Material;
}  // namespace platform

namespace zeppit {

class BezierCurve;
class GameBackground;
class Portion;

/// One section of a level: a lock, enemies, obstacles, a background, and pieces of ground laid end to end. Every search
/// of its contents passes over what is inactive.
class Level : public LevelInterface {
 public:
  static void Describe(Type<Level>& type);

  using LevelInterface::Init;
  /// Builds it, or builds it again. A `newGroundScale` that is not above 0 leaves the shared scale in force.
  void Init(bool isPlayerP, int numberOfOpponents, float xOffsetP, const std::shared_ptr<Material>& playerMaterial,
            float newGroundScale);
  void BuildLevel(int numberOfOpponents, const std::shared_ptr<Material>& playerMaterial, float newGroundScale);
  /// Destroys the pieces.
  void ClearLevel();
  /// Leaves coins in about every third piece that has some, and in other pieces from level to level.
  void DOPortionCoinsLogic();
  /// An offset for the pieces of the next build.
  void AddLocalOffset(Vector3 offset) { _offset = offset; }

  /// Starts everything in it that moves, and hides the section below.
  void ActivateLevel();
  void DeaAtivateLevel() { activated = false; }

  /// The path at a distance from its start; none without curves. `bezierIndex` gets the index of the piece.
  BezierPosPtr GetBezierPosAt(float distance) const;
  BezierPosPtr GetBezierPosAt(float distance, int& bezierIndex) const;
  /// None without curves. `bezierIndex` gets the index in `bezierCurvesInLevel`.
  BezierPosPtr GetNearestBezierPoint(Vector3 worldPos, int& bezierIndex) const;
  /// A distance along one of `bezierCurvesInLevel`, as a distance along the whole path.
  float GetTotalDistance(float distance, int bezierIndex) const;
  /// The share of the path, 0 to 1, that lies behind a place in the world.
  float GetProgression(Vector3 playerPosition) const;

  /// How often the player has been through the level list, which brings in more enemies and walls. Never negative.
  int GetLevelLoops() const;
  /// The most that its lock may ask.
  int GetRemoveToLock100() const;

  /// Its lock was doubled.
  bool isHarderLevel = false;
  /// The level number that it counts as.
  int countlevel = 0;
  /// What it adds to the level's moves; the first section also holds the sum.
  int movesValue = 0;
  int totalMovesValue = 0;
  bool startEnemiesAtStart = true;
  /// True while it is the section being played.
  bool activated = false;
  Ref<GameBackground> background;

  /// The templates of its pieces in path order, and the pieces made from them.
  std::vector<Ref<Portion>> portionList;
  std::vector<Ref<Portion>> portions;
  float realLevelLength = 0.0f;
  std::vector<float> realPortionsLength;
  /// The spacing of the curves' samples.
  float curvePrecision = 0.2f;
  Ref<GlobalFloat> groundScale;
  bool isPlayer = false;
  /// How far an opponent's lane lies to the side.
  float xOffset = 0.0f;
  /// The curves of the pieces that have one, and for each the index of its piece.
  std::vector<Ref<BezierCurve>> bezierCurvesInLevel;
  std::vector<int> portionIndexList;

 private:
  void WhenCreated() override { isHarderLevel = false; }
  Ref<Portion> AttachPiece(const Portion* original);
  void IndexCurves();
  void HalveEnemies();

  float _groundScale = 0.0f;
  Vector3 _offset = kZero;
};

}  // namespace zeppit
