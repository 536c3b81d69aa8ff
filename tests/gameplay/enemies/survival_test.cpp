/*
 * Plays a survival section through nine rounds by calling OnSuccess on its spawner. Each call must
 * at once pause play, lower and rearm the lock, update the round label and add an enemy. Play
 * resumes by itself a little later, so the test runs simulated time before the next call. Rounds
 * build on each other, and their order matters.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/locks/rope_number.h"
#include "gameplay/sections/level.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using SurvivalRounds = RuntimeTest;

TEST_F(SurvivalRounds, EachLowersTheLockAddsAnEnemyAndResumesOnceTheMovesAreIn) {
  LoadResource<Flags>("settings/Flags");
  LoadResource<CurrentLevel>("settings/CurrentLevel");
  LoadResource<GlobalVariables>("global_variables/GlobalVariables");
  // The pause is read through BalloonManager::instance, so a manager has to exist before the first
  // round.
  Spawn("components: [BalloonManager]");
  const Ref<SceneObject> section = Spawn(R"(
components: [Level]
children:
  - {name: Lock, components: [{RopeNumber: {value: 70}}]}
  - name: Spawner
    components:
      - EnemySpawner: {enemyTemplate: sections/Enemy, poissonDiscSpawner: ./Area, roundText: ./Round}
    children:
      - {name: Area, components: [{PoissonDiscSpawner: {bezierPath: ., radiusBetweenPoints: 1}}, {BezierCurve: {outline: [[-3, -5], [3, -5], [3, 3], [-3, 3]]}}]}
      - {name: Round, components: [{WorldText: {text: "", fontSize: 1, size: [1, 1]}}]})");
  RunFrames();
  const auto spawner = section->transform()->Find("Spawner")->GetComponent<EnemySpawner>();
  const auto lock = section->transform()->Find("Lock")->GetComponent<RopeNumber>();
  const auto label = section->transform()->Find("Spawner/Round")->GetComponent<Label>();
  EXPECT_EQ(label->text(), "1");
  // The lock of each round from the second, down to 50.
  const std::pair<int, int> rounds[] = {{2, 65}, {3, 60}, {4, 55}, {5, 50}, {6, 50}, {7, 50}, {8, 50}, {9, 50}};
  // The lock loses 5 a round from its starting 70: 65 in round 2, 50 in round 5, and then it stays
  // there.
  for (const auto& [round, value] : rounds) {
    spawner->OnSuccess();
    EXPECT_TRUE(BalloonManager::instance->_pauseGameplay);
    EXPECT_EQ(spawner->rounds, round);
    EXPECT_EQ(lock->value, value);
    EXPECT_TRUE(lock->active);
    EXPECT_EQ(label->text(), std::to_string(round));
    // The newest enemy appears at a free spot of the area.
    const Vector3 at = section->transform()->child(section->transform()->childCount() - 1)->position();
    // The newest enemy is the last child of the section. The limits are those of the Area outline,
    // x from -3 to 3 and y from -5 to 3.
    EXPECT_TRUE(std::abs(at.x) <= 3 && at.y >= -5 && at.y <= 3) << at.x << " " << at.y;
    RunSeconds(0.6);
    EXPECT_FALSE(BalloonManager::instance->_pauseGameplay) << round;
    // The first round has no enemy and each later one adds one, so round 2 has 1 and round 9 has
    // 8.
    EXPECT_EQ(section->GetComponent<Level>()->GetAllInChildren<Enemy>().size(), static_cast<size_t>(round - 1));
  }
}

}  // namespace
}  // namespace zeppit
