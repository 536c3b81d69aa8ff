// What `state` tells of the level: its phase, sections, moves, locks, balloons and enemies.
#include "playtest/gameplay_state.h"

#include "framework/game/current_level.h"
#include "framework/startup/lh_scene_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/level_end.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/touches.h"

namespace zeppit {
namespace {

using nlohmann::json;

// Gives balloons and enemies the same x and y keys, as fractions of the screen, so that a reader
// can pass them on as the point of a touch.
json Point(Vector3 world) {
  const Vector2 at = ScreenFractionOf(world);
  return {{"x", at.x}, {"y", at.y}};
}

}  // namespace

// Without a main camera the answer is kZero2, the same value that a point in the top left corner
// gives.
Vector2 ScreenFractionOf(Vector3 world) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return kZero2;
  return ToScreenFraction(Vector2(camera->WorldToScreenPoint(world)));
}

// The first match wins, so the order is part of the answer: a level that is won reads "won" even
// while isChangingSection() holds, and the start of the game is asked about last.
std::string LevelPhase() {
  const int scene = Scenes::active();
  if (scene == kHomeScene) return "home";
  const Ref<GameManager> manager = GameManager::instance;
  // The game scene without a manager still counts as loading; past this line the manager can be
  // used freely.
  if (scene != kGameScene || !manager) return "loading";
  if (manager->isWon()) return "won";
  if (manager->isGameOver) return "lost";
  if (manager->isChangingSection()) return "transition";
  return manager->gameHasStarted() ? "playing" : "waiting";
}

// Being won opens this window and isSuccess closes it. An opened chest closes it as well, but a
// room without chests answers true, as none_of holds for an empty list.
bool EndRoomToPlay() {
  const Ref<GameManager> manager = GameManager::instance;
  if (Scenes::active() != kGameScene || !manager || !manager->isWon() || manager->isSuccess) return false;
  const Ref<LevelEnd> room = manager->GetLevelEnd();
  if (!room) return false;
  const std::vector<Ref<RopeEndChest>> chests = room->GetAllInChildren<RopeEndChest>(Inactive::Include);
  return std::ranges::none_of(chests, [](const Ref<RopeEndChest>& chest) { return chest && chest->opened; });
}

// Takes at most one lock from each section, in the order of _levels. A section without a MAIN lock
// adds nothing, so positions here need not match section indexes: of three sections whose middle
// one has none, the third section's lock sits at index 1.
std::vector<Ref<RopeBase>> SectionLocks() {
  std::vector<Ref<RopeBase>> locks;
  const Ref<GameManager> manager = GameManager::instance;
  if (!manager) return locks;
  std::vector<Ref<Level>> sections = manager->_levels;
  // With no list of sections, the current level stands in as the only one.
  if (sections.empty() && manager->currentGameLevel) sections.push_back(manager->currentGameLevel);
  for (const Ref<Level>& section : sections) {
    if (!section) continue;
    for (const Ref<RopeBase>& lock : section->GetAllInChildren<RopeBase>(Inactive::Include)) {
      if (lock->ropeType != ROPE_TYPE::MAIN) continue;
      locks.push_back(lock);
      // Leaves the inner loop only: the first MAIN lock speaks for its section, and the next
      // section follows.
      break;
    }
  }
  return locks;
}

// Picks as SectionLocks does, the first MAIN lock with inactive ones included, so both name the
// same lock for the current section.
Ref<RopeBase> CurrentLock() {
  const Ref<GameManager> manager = GameManager::instance;
  if (!manager || !manager->currentGameLevel) return {};
  for (const Ref<RopeBase>& lock : manager->currentGameLevel->GetAllInChildren<RopeBase>(Inactive::Include)) {
    if (lock->ropeType == ROPE_TYPE::MAIN) return lock;
  }
  return {};
}

// The manager's list is handed on unfiltered, which is why the "balloons" field checks each entry
// before using it.
std::vector<Ref<Balloon>> LiveBalloons() {
  if (!BalloonManager::instance || Scenes::active() != kGameScene) return {};
  return BalloonManager::instance->GetBalloons();
}

std::vector<Ref<Enemy>> LiveEnemies() {
  if (Scenes::active() != kGameScene) return {};
  std::vector<Ref<Enemy>> enemies;
  for (const Ref<Enemy>& enemy : FindComponents<Enemy>()) {
    // An enemy can still be found in the scene after it was killed, so the flag decides and not
    // its presence.
    if (!enemy->killed) enemies.push_back(enemy);
  }
  return enemies;
}

REGISTER_STATE_FIELD("phase", [](Driver&) -> json { return LevelPhase(); });
// Null stands for a level that cannot be told, which keeps it apart from a real number; "section"
// and "moves" do the same, while the list fields answer with an empty array.
REGISTER_STATE_FIELD("level", [](Driver&) -> json {
  return CurrentLevel::instance() ? json(CurrentLevel::Get()) : json(nullptr);
});
REGISTER_STATE_FIELD("section", [](Driver&) -> json {
  return GameManager::instance ? json(GameManager::instance->_currentLevelIndex) : json(nullptr);
});
REGISTER_STATE_FIELD("moves", [](Driver&) -> json {
  if (!GameManager::instance) return nullptr;
  const Ref<CanvasMove> moves = CanvasMove::instance();
  return moves ? json(moves->numberOfMove()) : json(nullptr);
});
REGISTER_STATE_FIELD("locks", [](Driver&) -> json {
  json values = json::array();
  for (const Ref<RopeBase>& lock : SectionLocks()) values.push_back(lock->value);
  return values;
});
REGISTER_STATE_FIELD("balloons", [](Driver&) -> json {
  json balloons = json::array();
  for (const Ref<Balloon>& balloon : LiveBalloons()) {
    if (!balloon) continue;
    json entry = Point(balloon->transform()->position());
    entry["value"] = balloon->balloonValue;
    balloons.push_back(std::move(entry));
  }
  return balloons;
});
REGISTER_STATE_FIELD("enemies", [](Driver&) -> json {
  json enemies = json::array();
  for (const Ref<Enemy>& enemy : LiveEnemies()) enemies.push_back(Point(enemy->transform()->position()));
  return enemies;
});

}  // namespace zeppit
