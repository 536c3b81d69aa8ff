#pragma once

#include <vector>

#include "framework/base/spawnable.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {

/// A layout of coins, which waits for `SpawnAll`.
class Coin3DSpawnable : public Spawnable<Coin3D> {
 public:
  Ref<Coin3D> Spawn(Vector3 localPosition) override;

 protected:
  Routine BeforeFirstFrame() override { return {}; }
};

/// Lays one coin at its origin, or a pair above and below it, as it starts.
class Coin3DSelfSpawn : public Coin3DSpawnable {
 public:
  static void Describe(Type<Coin3DSelfSpawn>& type);

 private:
  Routine BeforeFirstFrame() override;

  bool doubleCoins = false;
};

/// Chooses a layout of coins by the level's number.
class Coin3DSpawnablManager : public LHBehaviour {
 public:
  static void Describe(Type<Coin3DSpawnablManager>& type);
  void DOSPAWN(int currentLevel);

 private:
  void WhenCreated() override { SwitchLayoutsOff(); }
  void SwitchLayoutsOff();

  std::vector<Ref<Coin3DSpawnable>> list;
  Ref<Coin3DSpawnable> level1Only;
};

}  // namespace zeppit
