/*
 * Builds one section of a level out of ground pieces, starts it, and answers questions about the
 * path through it. Init reads the shared ground scale and has BuildLevel clone the templates in
 * portionList, each attached to the end of the one before; the curves of the clones are then
 * indexed for the path queries. ActivateLevel later wakes the enemies, hazards, buttons and rope
 * bars found among the children. Path queries hand out either piece indices or curve indices,
 * which differ once a piece has no curve, so an index must go back to the list it came from.
 */
#include "gameplay/sections/level.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "framework/utilities/s_util.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/level/game_background.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/remove_to_lock_100.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/sections/button_3d.h"
#include "gameplay/sections/path.h"
#include "gameplay/sections/path_object.h"
#include "gameplay/sections/portion.h"
#include "geometry/curves/bezier_curve.h"
#include "platform/math/random.h"

namespace zeppit {

REGISTER_TYPE(Level);

void Level::Describe(Type<Level>& type) {
  type.Base<LevelInterface>();
  type.Field("isHarderLevel", &Level::isHarderLevel)
      .Field("countlevel", &Level::countlevel)
      .Field("movesValue", &Level::movesValue)
      .Field("totalMovesValue", &Level::totalMovesValue)
      .Field("portionList", &Level::portionList)
      .Field("curvePrecision", &Level::curvePrecision)
      .Field("groundScale", &Level::groundScale)
      .Field("background", &Level::background)
      .Field("startEnemiesAtStart", &Level::startEnemiesAtStart);
  type.Operation("ActivateLevel", &Level::ActivateLevel)
      .Operation("DeaAtivateLevel", &Level::DeaAtivateLevel)
      .Operation("ClearLevel", &Level::ClearLevel);
}

void Level::Init(bool isPlayerP, int numberOfOpponents, float xOffsetP, const std::shared_ptr<Material>& playerMaterial,
                 float newGroundScale) {
  // Has to be set before BuildLevel, which falls back on it when newGroundScale is 0 or less.
  _groundScale = groundScale ? groundScale->value : 1.0f;
  isPlayer = isPlayerP;
  xOffset = xOffsetP;
  BuildLevel(numberOfOpponents, playerMaterial, newGroundScale);
  // Runs after the build, so that enemies standing on the new pieces are counted too.
  if (Flags::EASIER()) HalveEnemies();
}

void Level::HalveEnemies() {
  std::vector<Ref<Enemy>> inGame = GetAllInChildren<Enemy>();
  std::erase_if(inGame, [](const Ref<Enemy>& enemy) { return !enemy->IsEnemyInGame(); });
  if (inGame.size() < 2) return;
  // The division rounds down: of 5 enemies in the game the first 2 stay and the last 3 are
  // switched off.
  const size_t kept = std::max<size_t>(1, inGame.size() / 2);
  for (size_t i = kept; i < inGame.size(); ++i) inGame[i]->object()->SetActive(false);
}

void Level::BuildLevel(int numberOfOpponents, const std::shared_ptr<Material>& playerMaterial, float newGroundScale) {
  ClearLevel();
  realLevelLength = 0.0f;
  realPortionsLength.clear();
  // The random choices of a build repeat for the same level number.
  Random::Shared().Seed(static_cast<std::int64_t>(CurrentLevel::GetOr(1)) * 42);
  if (portionList.empty()) return;

  portions.clear();
  const float widthScale = newGroundScale > 0.0f ? newGroundScale : _groundScale;
  for (const Ref<Portion>& original : portionList) {
    if (!original) continue;
    // AttachPiece takes the last entry of portions as the piece before, so the clone may join the
    // list only after this call.
    const Ref<Portion> piece = AttachPiece(original.get());
    portions.push_back(piece);
    piece->SetOffset(_offset);
    piece->Init(isPlayer, curvePrecision, widthScale, numberOfOpponents, xOffset, playerMaterial, this);
    realLevelLength += piece->realCurveLength;
    // Runs parallel to portions, since a null template is skipped for both lists; GetProgression
    // relies on the shared index.
    realPortionsLength.push_back(piece->realCurveLength);
  }
  DOPortionCoinsLogic();
  IndexCurves();
}

Ref<Portion> Level::AttachPiece(const Portion* original) {
  const Portion* previous = portions.empty() ? nullptr : portions.back().get();
  const Ref<Portion> piece = Instantiate(original, transform());
  const float scale = transform()->worldScale().x;
  // With scale 1 and no turn, a start marker at y 2 and an anchor at y 10 put the piece's origin
  // at y 8, which brings the marker onto the anchor. A piece without a marker starts at its
  // origin.
  const Vector3 start = piece->startPos ? piece->startPos->localPosition() : kZero;
  // Without a piece before, or when that one has no end marker, the new piece keeps its own
  // rotation and starts at the section's position.
  const Transform* attachment = previous ? previous->endPos.get() : nullptr;
  if (attachment) piece->transform()->setRotation(LookRotation(attachment->forward(), attachment->up()));
  const Vector3 anchor = attachment ? attachment->position() : transform()->position();
  // The marker's offset turns with the piece, so that a turned piece still starts where the one before ends.
  piece->transform()->setPosition(anchor - Rotate(piece->transform()->rotation(), start * scale));
  return piece;
}

// Fills two parallel lists, one entry for each piece that has a curve. If the middle one of three
// pieces has none, portionIndexList holds 0 and 2. It has to run after the pieces are placed,
// because the curves' matrices are updated from where they stand.
void Level::IndexCurves() {
  bezierCurvesInLevel.clear();
  portionIndexList.clear();
  for (size_t i = 0; i < portions.size(); ++i) {
    const Ref<BezierCurve>& curve = portions[i]->bezierPath;
    if (!curve) continue;
    curve->Init(true);
    curve->UpdateTransformMatrix();
    bezierCurvesInLevel.push_back(curve);
    portionIndexList.push_back(static_cast<int>(i));
  }
}

void Level::ClearLevel() {
  for (Ref<Portion>& piece : portions) {
    if (!piece) continue;
    // Called while the piece's object still exists. The list is emptied afterwards, so clearing
    // twice does no harm.
    piece->DestroyPortion();
    Destroy(piece->object());
    piece = nullptr;
  }
  portions.clear();
}

void Level::DOPortionCoinsLogic() {
  std::vector<Portion*> withCoins;
  for (const Ref<Portion>& piece : portions) {
    if (piece && piece->HaveCoins()) withCoins.push_back(piece.get());
  }
  const int count = static_cast<int>(withCoins.size());
  const int level = CurrentLevel::GetOr(1);
  // The loop makes one turn fewer than there are pieces with coins, so at least one piece keeps
  // its coins and a lone one is not touched.
  for (int i = 0; i < count - 1; ++i) {
    // At level 4 with four such pieces, the sums 4 and 5 each strip a piece, while 6 divides by 3
    // and spares one.
    if ((level + i) % 3 != 0) SUtil::Get(withCoins, i + level)->DestroyCoins();
  }
}

void Level::ActivateLevel() {
  activated = true;
  for (const Ref<Enemy>& enemy : GetAllInChildren<Enemy>()) enemy->StartEnemy();
  // This start leaves the bodies kinematic. Hazards listed by a Path are started again below, with
  // their bodies released so that the path can steer them by velocity.
  for (const Ref<PathObject>& hazard : GetAllInChildren<PathObject>()) hazard->StartObject(false);
  for (const Ref<Path>& path : GetAllInChildren<Path>()) {
    const std::vector<Ref<PathObject>> carried = path->pathObjects;
    for (const Ref<PathObject>& hazard : carried) {
      if (!hazard) continue;
      // InitPath puts only active objects on the curve, so the start has to come first.
      hazard->StartObject(true);
      path->InitPath();
    }
  }
  for (const Ref<Button3D>& button : GetAllInChildren<Button3D>()) button->ActivateButton();
  for (const Ref<RopeBar>& bar : GetAllInChildren<RopeBar>()) bar->active = true;
  const Ref<GameManager>& manager = GameManager::instance;
  // The section at index 0 has none below it to hide.
  if (manager && manager->GetCurrentLevelIndex() > 0) {
    if (const Ref<Level> below = manager->GetPreviousLevel()) below->object()->SetActive(false);
  }
}

namespace {

/// The curve at which a distance along the whole path lies, and the distance left along that curve.
struct PathPlace {
  size_t curve;
  float distance;
};

// Walks the curves and takes off each length passed. With lengths 3 and 4, distance 5 gives curve
// 1 at 2; exactly 3 gives curve 1 at 0; 9 is held at the end of curve 1. A negative distance is
// passed on unchanged with curve 0.
std::optional<PathPlace> Place(const std::vector<Ref<BezierCurve>>& curves, float distance) {
  if (curves.empty()) return std::nullopt;
  for (size_t k = 0; k < curves.size(); ++k) {
    const float length = curves[k]->totalCurveLength;
    if (distance < length) return PathPlace{k, distance};
    if (k + 1 == curves.size()) return PathPlace{k, length};
    distance -= length;
  }
  return std::nullopt;
}

}  // namespace

BezierPosPtr Level::GetBezierPosAt(float distance) const {
  int unused = 0;
  return GetBezierPosAt(distance, unused);
}

BezierPosPtr Level::GetBezierPosAt(float distance, int& bezierIndex) const {
  bezierIndex = 0;
  const std::optional<PathPlace> place = Place(bezierCurvesInLevel, distance);
  if (!place) return nullptr;
  BezierPosPtr sample = bezierCurvesInLevel[place->curve]->GetBezierPointFastLerpAt(place->distance, true);
  // Place counts curves, while callers get the index of the piece, hence the translation.
  bezierIndex = portionIndexList[place->curve];
  if (sample) sample->currentPortionIndex = bezierIndex;
  return sample;
}

// Compares the nearest point of each curve by squared distance, which gives the same order without
// a square root. On a tie the earlier curve wins. The index returned suits GetTotalDistance,
// whereas the sample itself carries the piece's index.
BezierPosPtr Level::GetNearestBezierPoint(Vector3 worldPos, int& bezierIndex) const {
  bezierIndex = 0;
  BezierPosPtr nearest;
  float best = std::numeric_limits<float>::infinity();
  for (size_t k = 0; k < bezierCurvesInLevel.size(); ++k) {
    BezierPosPtr candidate = bezierCurvesInLevel[k]->GetClosestBezierPoint(worldPos, true, 1.0f);
    if (!candidate) continue;
    candidate->currentPortionIndex = portionIndexList[k];
    const float squared = SquaredLength(candidate->globalPosition - worldPos);
    if (squared < best) {
      best = squared;
      nearest = candidate;
      bezierIndex = static_cast<int>(k);
    }
  }
  return nearest;
}

float Level::GetTotalDistance(float distance, int bezierIndex) const {
  // An index past the end adds up all the curves, and a negative one adds nothing. With lengths 3
  // and 4, distance 1 on curve 1 becomes 4.
  const int before = std::clamp(bezierIndex, 0, static_cast<int>(bezierCurvesInLevel.size()));
  for (int k = 0; k < before; ++k) distance += bezierCurvesInLevel[k]->totalCurveLength;
  return distance;
}

float Level::GetProgression(Vector3 playerPosition) const {
  // Also keeps the division at the end from dividing by zero.
  if (portions.empty() || realLevelLength <= 0.0f) return 0.0f;
  BezierPosPtr best = portions.front()->GetCurvePositionAt(0.0f);
  if (!best) return 0.0f;
  // The comparisons below read globalPosition, so it is worked out for this starting sample first.
  best->ComputeGlobalPosition();
  float sum = 0.0f;
  for (size_t j = 0; j < portions.size(); ++j) {
    const Ref<BezierCurve>& curve = portions[j]->bezierPath;
    if (!curve) continue;
    BezierPosPtr nearest = curve->GetClosestBezierPoint(playerPosition, true, 1.0f);
    if (!nearest) continue;
    if (Distance(nearest->globalPosition, playerPosition) < Distance(best->globalPosition, playerPosition)) {
      best = nearest;
      if (j > 0) sum += realPortionsLength[j - 1];
    }
  }
  return (sum + best->totalDistance) / realLevelLength;
}

// Each branch estimates the loops as a fraction, scaled by the configured ratio; the end cuts it
// down to a whole number. Without a manager, or without levels to divide by, the answer is 0.
int Level::GetLevelLoops() const {
  const Ref<LevelManagerInterface> manager = LevelManagerInterface::instance();
  if (!manager) return 0;
  const int tutorials = static_cast<int>(manager->_tutoLevelsPath.size());
  const int regulars = static_cast<int>(manager->_levelsPath.size());
  const int bonuses = static_cast<int>(manager->_bonusLevelsPath.size());
  const int level = CurrentLevel::GetOr(1);
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  const double ratio = globals ? globals->remoteLoopConfig.levelLoopRatio : 1.0;
  const bool boss = Flags::TRANSITION_BOSS();
  const int multiplier = boss ? 3 : (Flags::TRANSITIONS() ? 2 : 3);

  double loops = 0.0;
  if (isBonusLevel) {
    const int frequency = manager->levelBonusFrequency ? manager->levelBonusFrequency->value : 0;
    if (bonuses == 0) return 0;
    if (boss) {
      // Whole rounds of the bonus levels: the division is meant to drop the remainder.
      const int rounds = (level - tutorials - 1) / bonuses;
      // At level 10 with 3 tutorials and 4 bonus levels, 6 / 4 gives 1 round.
      loops = ratio * rounds;
    } else if (frequency != 0) {
      // The cast keeps the fraction until the final cut: level 20, frequency 5 and 3 bonus levels
      // give 20 / 5 / 4 = 1.
      loops = ratio * (static_cast<double>(level) / frequency / (bonuses + 1));
    }
  } else if (regulars == 0) {
    return 0;
  } else if (bonuses == 0) {
    // The ratio is a double, so nothing is rounded here: level 25 with 3 tutorials and 10 regular
    // levels gives 2.2 at ratio 1, hence 2 loops.
    loops = ratio * (level - tutorials) / regulars;
  } else {
    const int index = GameManager::instance ? GameManager::instance->GetLevelIndex(this) : 0;
    // Counts sections rather than levels, with multiplier sections to a level. For multiplier 3,
    // level 5, index 1 and 10 regular levels this is (12 - 3 + 1) / 10 = 1, in whole numbers.
    const int rounds = (std::max(1, multiplier) * (level - 1) - multiplier + index) / regulars;
    loops = ratio * rounds;
  }
  // Early levels can work out below zero, which would take every wall and enemy with a minimum away.
  return std::max(0, static_cast<int>(std::trunc(loops)));
}

// Markers worth 30 in all leave 70, and markers worth 80 leave 40, the floor. Negative values
// cannot lift the result above 100. With the flag off, 1000 takes the place of that range.
int Level::GetRemoveToLock100() const {
  if (!Flags::instance() || !Flags::USE_RemoveToLock100()) return 1000;
  int removed = 0;
  for (const Ref<RemoveToLock100>& marker : GetAllInChildren<RemoveToLock100>()) removed += marker->GetValue();
  return std::max(40, std::min(100 - removed, 100));
}

}  // namespace zeppit
