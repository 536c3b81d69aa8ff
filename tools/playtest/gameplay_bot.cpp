// The bot that plays a level by touches alone: `win` aims under the lock and inflates what the lock still needs,
// keeping away from enemies, and plays a won level's end room on to its prize (`win sections` leaves the room); `lose`
// throws its moves away or lets an enemy pop what it inflates. Both first close what stands over the level, as a player
// would who finds a panel open.
#include <algorithm>
#include <cmath>
#include <optional>

#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope_base.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "playtest/commands.h"
#include "playtest/gameplay_state.h"
#include "playtest/touches.h"
#include "playtest/ways_on.h"

namespace zeppit {
namespace {

/// Virtual seconds in which something must change, and the longest game.
constexpr double kStallSeconds = 25.0;
constexpr double kGameSeconds = 600.0;
/// The longest hold.
constexpr double kMostHoldSeconds = 8.0;
/// Long enough for an enemy nearby to reach a balloon, too short to fill much of a lock.
constexpr double kWasteHoldSeconds = 2.0;
/// The most that a wasted balloon may be worth.
constexpr int kMostWasted = 3;
/// World units kept between an inflating balloon and an enemy.
constexpr float kEnemyMargin = 1.0f;
/// World units from the nearest enemy: no spawn nearer, and no wait once this far.
constexpr float kNearestEnemy = 2.0f;
constexpr float kSafeDistance = 3.5f;
/// The longest the bot waits for the enemies to move away before it spawns anyway.
constexpr double kLongestWait = 3.0;
/// The longest that the bot waits for released balloons to reach the lock before it spends another move.
constexpr double kLongestArrival = 6.0;
/// World units a second below which a released balloon has come to rest.
constexpr float kMovingSpeed = 0.3f;
/// Half-widths, in world units, of the lanes and of the room that the bot looks for.
constexpr float kHalfWidths[] = {0.45f, 0.8f, 1.2f, 1.7f, 2.3f, 3.0f};

/// What changes as a level is played; the bot stalls while it stays the same.
struct Progress {
  std::string phase;
  int section = 0;
  int moves = 0;
  std::vector<int> locks;
  std::size_t balloons = 0;

  static Progress Now() {
    Progress now{.phase = LevelPhase()};
    if (GameManager::instance) now.section = GameManager::instance->_currentLevelIndex;
    if (GameManager::instance) {
      if (const Ref<CanvasMove> moves = CanvasMove::instance()) now.moves = moves->numberOfMove();
    }
    for (const Ref<RopeBase>& lock : SectionLocks()) now.locks.push_back(lock->value);
    now.balloons = LiveBalloons().size();
    return now;
  }
  bool operator==(const Progress&) const = default;
};

float DistanceToNearestEnemy(Vector3 world) {
  float nearest = kInfinity;
  for (const Ref<Enemy>& enemy : LiveEnemies()) {
    const Vector3 at = enemy->transform()->position();
    nearest = std::min(nearest, glm::length(Vector2(at) - Vector2(world)));
  }
  return nearest;
}

/// A released balloon that has not paid the lock is on its way while it moves, merges or grows after a merge; one that
/// rests under a ledge or beside a saw will not arrive by itself.
bool IsOnItsWay(const Balloon& balloon) {
  if (balloon.isMerging || balloon.balloonIsScaling) return true;
  return balloon.rigidbody2D && glm::length(balloon.rigidbody2D->velocity()) > kMovingSpeed;
}

/// What the lock still needs once the balloons on their way have arrived. Without touch-the-rope, a balloon pays the
/// lock as it is let go.
int StillNeeded(const RopeBase& lock) {
  int needed = lock.value;
  if (!IsTouchTheRopeMode()) return needed;
  for (const Ref<Balloon>& balloon : LiveBalloons()) {
    if (balloon && !balloon->isInflating && !balloon->hasTouchedTheRope && !balloon->oldBall && IsOnItsWay(*balloon)) {
      needed -= balloon->balloonValue;
    }
  }
  return needed;
}

/// Whether a balloon let go there would rise to the lock, rather than stick under a ledge, a crate, or (unless
/// `pastStuckBalloons`) a balloon that is stuck itself and has paid nothing.
bool HasClearWayUp(Vector3 world, float halfWidth = 0.45f, bool pastStuckBalloons = false) {
  constexpr int kBlocking = 1 << 14 | 1 << 17;  // walls and crates
  constexpr int kBalloons = 1 << 13;
  constexpr int kSeen = kBlocking | kBalloons | 1 << 15 | 1 << 18;
  for (const float dx : {-halfWidth, 0.0f, halfWidth}) {
    const std::optional<RayHit2D> hit = Physics2D::Raycast(Vector2(world) + Vector2{dx, 0}, {0, 1}, 40.0f, kSeen);
    if (!hit || !hit->collider) continue;
    const int layer = 1 << hit->collider->object()->layer();
    if (layer & kBlocking) return false;
    if (layer & kBalloons && !pastStuckBalloons && IsTouchTheRopeMode()) {
      const Ref<Balloon> above = hit->collider->GetInParents<Balloon>(Inactive::Include);
      if (above && !above->hasTouchedTheRope && !IsOnItsWay(*above)) return false;
    }
  }
  return true;
}

/// The widest of `kHalfWidths` that a balloon let go there may have and still rise clear.
float ClearHalfWidth(Vector3 world, bool pastStuckBalloons) {
  float clear = 0.0f;
  for (const float half : kHalfWidths) {
    if (!HasClearWayUp(world, half, pastStuckBalloons)) break;
    clear = half;
  }
  return clear;
}

/// The widest of `kHalfWidths` that a balloon may grow to there before it touches anything.
float RoomAround(Vector3 world) {
  constexpr int kSolid = 1 << 13 | 1 << 14 | 1 << 15 | 1 << 17 | 1 << 18;
  float room = 0.0f;
  for (const float half : kHalfWidths) {
    if (Physics2D::OverlapCircle(Vector2(world), half, kSolid)) break;
    room = half;
  }
  return room;
}

/// Half the width of a balloon worth that much in the section in play.
float HalfWidthWorth(int value) {
  const float zoom = GameManager::instance ? GameManager::instance->GetCurrentLevelZoom() : 1.0f;
  return 0.5f * BalloonManager::GetBalloonScale(static_cast<float>(std::max(value, 1)) / std::max(zoom, 1.0f));
}

class Bot {
 public:
  /// `throughRoom`: a won level's end room is played on to its prize; otherwise the bot stops once the lock of the
  /// last section has given way.
  Bot(Driver& driver, bool toWin, bool throughRoom = true)
      : driver_(driver), toWin_(toWin), throughRoom_(throughRoom) {}

  void Play() {
    lastProgress_ = Progress::Now();
    while (true) {
      const std::string phase = LevelPhase();
      const bool roomToPlay = RoomToPlay(phase);
      if ((phase == "won" && !roomToPlay) || phase == "lost") return Finish(phase);
      if (!throughRoom_ && SectionsCleared()) return;
      if (played_ > Driver::FramesIn(kGameSeconds)) throw CommandFailed("The level went on for too long.");
      if (!WhatStandsOverTheLevel().empty()) {
        CloseWhatStandsOver();
      } else if (phase == "waiting") {
        StartLevel();
      } else if ((phase == "playing" || roomToPlay) && CanSpawn()) {
        toWin_ ? AimAndInflate() : WasteMove();
      } else {
        Pass(0.1);
      }
      CheckForStall();
    }
  }

 private:
  /// Whether the level is won with its end room left for the bot to play.
  bool RoomToPlay(const std::string& phase) const {
    return phase == "won" && toWin_ && throughRoom_ && EndRoomToPlay();
  }
  /// Whether the lock of every section has given way, whatever is left above them.
  static bool SectionsCleared() {
    const std::vector<Ref<RopeBase>> locks = SectionLocks();
    return !locks.empty() && std::ranges::all_of(locks, [](const Ref<RopeBase>& lock) { return lock && lock->opened; });
  }
  bool Playing() const {
    const std::string phase = LevelPhase();
    return phase == "playing" || RoomToPlay(phase);
  }

  void Finish(const std::string& phase) const {
    const bool won = phase == "won";
    if (won != toWin_) throw CommandFailed(fmt::format("The level was {} instead.", won ? "won" : "lost"));
  }

  void Pass(double seconds) {
    driver_.Wait(seconds);
    played_ += Driver::FramesIn(seconds);
  }

  void Frame() {
    driver_.Step();
    ++played_;
  }

  void CheckForStall() {
    const Progress now = Progress::Now();
    if (now != lastProgress_) {
      lastProgress_ = now;
      sinceProgress_ = played_;
    } else if (played_ - sinceProgress_ > Driver::FramesIn(kStallSeconds)) {
      const std::string over = WhatStandsOverTheLevel();
      throw CommandFailed(fmt::format("The level stalled in the phase \"{}\"{}.", now.phase,
                                      over.empty() ? "" : fmt::format("; {} stands over it", over)));
    }
  }

  /// Presses the way on of the panel over the level, declining what plays a video; with none, waits for it to go.
  void CloseWhatStandsOver() {
    bool homeward = false;
    const std::optional<ReachableButton> press = NextPress(homeward);
    // A player waits for a button that has just come up before pressing it.
    if (!press || homeward || !CanvasInput::Settled(ToScreenPixels(press->point))) return Pass(0.1);
    Tap(driver_, press->point);
    played_ += Driver::FramesIn(0.05);
    Pass(0.25);
  }

  static bool CanSpawn() {
    const Ref<BalloonManager> balloons = BalloonManager::instance;
    return balloons && !balloons->_pauseGameplay && !balloons->IsBalloonInflating();
  }

  /// The first touch on the play area starts the level.
  void StartLevel() {
    Tap(driver_, kPlayArea);
    played_ += Driver::FramesIn(0.05);
    Pass(0.2);
  }

  /// The screen points of the section's lower half where a touch would spawn a balloon with a clear way up, best
  /// first: away from the enemies, with room and a lane wide enough for a balloon worth `wanted` (when it is above 0),
  /// then near the lock, then low.
  std::vector<Vector2> SpawnPoints(int wanted, bool pastStuckBalloons) const {
    const Ref<RopeBase> lock = CurrentLock();
    const Ref<BalloonManager> balloons = BalloonManager::instance;
    if (!lock || !balloons) return {};
    const float lockX = ScreenFractionOf(lock->transform()->position()).x;
    struct Candidate {
      float score;
      int order;
      Vector2 point;
    };
    std::vector<Candidate> candidates;
    for (float y = 0.82f; y >= 0.45f; y -= 0.04f) {
      for (float x = 0.15f; x <= 0.85f; x += 0.05f) {
        const Vector2 point{x, y};
        const std::optional<Vector3> world = balloons->SpawnPointAt(ToScreenPixels(point));
        if (!world || !HasClearWayUp(*world, 0.45f, pastStuckBalloons)) continue;
        const float safety = std::min(DistanceToNearestEnemy(*world), kSafeDistance);
        if (safety < kNearestEnemy) continue;
        float score = 2.0f * safety - 2.0f * std::abs(x - lockX);
        // A balloon cut short by a crowd or a narrow lane spends a move for little.
        if (wanted > 0)
          score +=
              2.0f * std::min({RoomAround(*world), ClearHalfWidth(*world, pastStuckBalloons), HalfWidthWorth(wanted)});
        candidates.push_back({score, static_cast<int>(candidates.size()), point});
      }
    }
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
      return a.score != b.score ? a.score > b.score : a.order < b.order;
    });
    std::vector<Vector2> points;
    for (const Candidate& candidate : candidates) points.push_back(candidate.point);
    return points;
  }

  /// Whether an enemy is close enough to a point of the screen to reach a balloon grown there.
  static bool EnemyNear(Vector2 point, float distance) {
    const Ref<BalloonManager> balloons = BalloonManager::instance;
    const std::optional<Vector3> world = balloons ? balloons->SpawnPointAt(ToScreenPixels(point)) : std::nullopt;
    return world && DistanceToNearestEnemy(*world) < distance;
  }

  void AimAndInflate() {
    const Ref<RopeBase> lock = CurrentLock();
    if (!lock) return Pass(0.1);
    // Balloons on their way will pay what is left: a move spent now would be wasted, unless they take too long.
    const int needed = StillNeeded(*lock);
    if (needed <= 0 && played_ - releasedAt_ < Driver::FramesIn(kLongestArrival)) return Pass(0.1);
    const int wanted = std::max(needed, lock->value);
    // Where stuck balloons fill every lane, one pushed in under them may still free them.
    bool pastStuckBalloons = false;
    std::vector<Vector2> points = SpawnPoints(wanted, pastStuckBalloons);
    if (points.empty()) points = SpawnPoints(wanted, pastStuckBalloons = true);
    if (points.empty()) return Pass(0.1);
    // Better to let an enemy pass than to spend a move on a balloon that it will cut short.
    if (EnemyNear(points.front(), kSafeDistance) && played_ - waitedSince_ < Driver::FramesIn(kLongestWait)) {
      return Pass(0.1);
    }
    waitedSince_ = played_;
    FingerDown(driver_, points.front());
    ++played_;
    const std::int64_t started = played_;
    float lastRadius = 0.0f;
    std::int64_t grewAt = played_;
    while (played_ - started < Driver::FramesIn(kMostHoldSeconds)) {
      const Ref<BalloonManager> manager = BalloonManager::instance;
      if (!manager || !manager->IsBalloonInflating() || !Playing()) break;
      const Ref<Balloon> balloon = manager->_currentBalloon;
      if (balloon->balloonValue >= StillNeeded(*lock)) break;
      const float radius = balloon->radius();
      if (DistanceToNearestEnemy(balloon->transform()->position()) < radius * 0.5f + kEnemyMargin) break;
      // Any wider and it would wedge in the narrowest gap on its way up.
      if (!HasClearWayUp(balloon->transform()->position(), radius * 0.5f + 0.1f, pastStuckBalloons)) break;
      // A balloon that has stopped growing has no room left.
      if (radius > lastRadius + 1e-3f) {
        lastRadius = radius;
        grewAt = played_;
      } else if (played_ - grewAt > Driver::FramesIn(0.5)) {
        break;
      }
      Frame();
    }
    FingerUp(driver_);
    ++played_;
    releasedAt_ = played_;
    Pass(0.4);
  }

  /// Inflates next to an enemy, so that it pops the balloon, where one is near enough; else lets go of the smallest
  /// balloon there is. Either way the move is spent and the lock hardly worn.
  void WasteMove() {
    const std::vector<Vector2> points = SpawnPoints(0, true);
    if (points.empty()) return Pass(0.1);
    const Ref<BalloonManager> manager = BalloonManager::instance;
    Vector2 chosen = points.back();
    bool nearEnemy = false;
    for (const Vector2& point : points) {
      const std::optional<Vector3> world = manager->SpawnPointAt(ToScreenPixels(point));
      if (world && DistanceToNearestEnemy(*world) < 2.5f) {
        chosen = point;
        nearEnemy = true;
        break;
      }
    }
    if (!nearEnemy) {
      Tap(driver_, chosen);
      played_ += Driver::FramesIn(0.05);
      return Pass(0.3);
    }
    FingerDown(driver_, chosen);
    ++played_;
    const std::int64_t started = played_;
    while (played_ - started < Driver::FramesIn(kWasteHoldSeconds) && LevelPhase() == "playing") {
      if (!manager || !manager->IsBalloonInflating()) break;
      if (manager->_currentBalloon && manager->_currentBalloon->balloonValue >= kMostWasted) break;
      Frame();
    }
    FingerUp(driver_);
    ++played_;
    Pass(0.3);
  }

  Driver& driver_;
  bool toWin_;
  bool throughRoom_;
  /// The bot's clock, in frames.
  std::int64_t played_ = 0;
  /// When the bot last spawned, or began to wait for the enemies to move away.
  std::int64_t waitedSince_ = 0;
  /// When the bot last let a balloon go.
  std::int64_t releasedAt_ = -Driver::FramesIn(kLongestArrival);
  std::int64_t sinceProgress_ = 0;
  Progress lastProgress_;
};

void PlayLevel(Command& command, bool toWin) {
  if (!command.driver.app().hasStarted()) command.driver.Step();
  const bool throughRoom = !command.Has(0);
  if (command.Has(0) && command.Text(0) != "sections") throw CommandFailed("Usage: win [sections]");
  Bot(command.driver, toWin, throughRoom).Play();
  command.answer["phase"] = LevelPhase();
}

}  // namespace

REGISTER_COMMAND("win [sections]", [](Command& command) { PlayLevel(command, true); });
REGISTER_COMMAND("lose", [](Command& command) { PlayLevel(command, false); });

}  // namespace zeppit
