// What the driver sees of a level, for `state` and for the bot.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

class Balloon;
class Enemy;
class RopeBase;

/// "loading", "home", "waiting", "playing", "transition", "won" or "lost".
std::string LevelPhase();
/// Whether the level is won, with the end room above its last section still to be played for its prize: its chest
/// not yet opened, or its pachinko balls not yet at rest.
bool EndRoomToPlay();
/// The main lock of each section, bottom first.
std::vector<Ref<RopeBase>> SectionLocks();
/// The main lock of the section being played; empty when there is none.
Ref<RopeBase> CurrentLock();
std::vector<Ref<Balloon>> LiveBalloons();
std::vector<Ref<Enemy>> LiveEnemies();
/// Where the main camera shows a point of the world, as a fraction of the screen from its top left.
Vector2 ScreenFractionOf(Vector3 world);

}  // namespace zeppit
