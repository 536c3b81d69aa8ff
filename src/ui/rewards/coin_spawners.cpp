/*
 * Lays out the coins of a level. The manager keeps its layouts switched off until DOSPAWN picks
 * one by the level's number, activates it and has it spawn its coins. Coins made through
 * Coin3DSpawnable::Spawn are resized on the way out, including those of the self-spawning kind.
 */
#include "ui/rewards/coin_spawners.h"

namespace zeppit {
namespace {

/// The coins of a layout are drawn at this size.
constexpr float kCoinScale = 5.0f;

}  // namespace

REGISTER_TYPE(Coin3DSpawnable);
REGISTER_TYPE(Coin3DSelfSpawn);
REGISTER_TYPE(Coin3DSpawnablManager);

Ref<Coin3D> Coin3DSpawnable::Spawn(Vector3 localPosition) {
  const Ref<Coin3D> coin = Spawnable<Coin3D>::Spawn(localPosition);
  if (coin) coin->transform()->setLocalScale(Vector3(kCoinScale));
  return coin;
}

void Coin3DSelfSpawn::Describe(Type<Coin3DSelfSpawn>& type) {
  type.Base<Spawnable<Coin3D>>().Field("doubleCoins", &Coin3DSelfSpawn::doubleCoins);
}

Routine Coin3DSelfSpawn::BeforeFirstFrame() {
  if (doubleCoins) {
    Spawn({0, 1.5f, 0});
    Spawn({0, -1.5f, 0});
  } else {
    Spawn(kZero);
  }
  co_return;
}

void Coin3DSpawnablManager::Describe(Type<Coin3DSpawnablManager>& type) {
  type.Base<LHBehaviour>()
      .Field("list", &Coin3DSpawnablManager::list)
      .Field("level1Only", &Coin3DSpawnablManager::level1Only);
  type.Operation("DOSPAWN", &Coin3DSpawnablManager::DOSPAWN);
}

void Coin3DSpawnablManager::SwitchLayoutsOff() {
  for (const Ref<Coin3DSpawnable>& layout : list) {
    if (layout) layout->object()->SetActive(false);
  }
}

void Coin3DSpawnablManager::DOSPAWN(int currentLevel) {
  // Clears the previous choice first, so that two layouts of the list are never on together.
  SwitchLayoutsOff();
  if (level1Only) {
    const bool first = currentLevel == 1;
    level1Only->object()->SetActive(first);
    if (first) {
      // Level 1 ends here when it has its own layout; without one it picks from the list like any
      // other level.
      level1Only->SpawnAll();
      return;
    }
  }
  // An empty list would make count zero, and the remainder below would divide by it.
  if (list.empty()) return;
  const int count = static_cast<int>(list.size());
  // The second remainder keeps the index in range for negative numbers too. With three layouts,
  // level 7 takes index 1 and level -1 takes (-1 + 3) % 3 = 2.
  const Ref<Coin3DSpawnable>& layout = list[((currentLevel % count) + count) % count];
  if (!layout) return;
  layout->object()->SetActive(true);
  layout->SpawnAll();
}

}  // namespace zeppit
