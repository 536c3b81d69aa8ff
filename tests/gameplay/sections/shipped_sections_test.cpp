#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/level/game_background.h"
#include "gameplay/locks/rope.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/wall.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

constexpr int kPlayAreaLayer = 12;
constexpr int kWallLayer = 14;

class ShippedSections : public RuntimeTest {
 protected:
  ShippedSections() {
    LoadResource<Flags>("settings/Flags");
    LoadResource<CurrentLevel>("settings/CurrentLevel");
    LoadResource<GlobalVariables>("global_variables/GlobalVariables");
    levels = LoadResource<LevelManager>("level_lists/LevelManager");
    Spawn(R"(
components:
  - FixedUpdateManager:
      {OnFixedUpdate: events/PlainFixedUpdate, OnFixedUpdateBool: events/FixedUpdate, gameIsStarted: values/GameHasStarted})");
  }

  /// Every section that a level list names, each once.
  std::vector<std::string> Sections() const {
    std::vector<std::string> all;
    for (const LevelList& list : levels->_levelLists) {
      for (const auto* paths : {&list._tutoLevelsPath, &list._levelsPath, &list._bonusLevelsPath}) {
        for (const std::string& path : *paths) {
          if (std::ranges::find(all, path) == all.end()) all.push_back(path);
        }
      }
    }
    return all;
  }

  Ref<LevelManager> levels;
};

TEST_F(ShippedSections, BothListNamesHoldTheSameSectionsForAStackOfLevels) {
  ASSERT_EQ(levels->_levelLists.size(), 2u);
  EXPECT_EQ(levels->_levelLists[0]._name, "LEVEL_LIST_BOSS");
  EXPECT_EQ(levels->_levelLists[1]._name, "LEVEL_LIST_01_NEW_1.1.0");
  EXPECT_EQ(levels->_levelLists[0]._levelsPath, levels->_levelLists[1]._levelsPath);
  EXPECT_EQ(levels->_levelLists[0]._bonusLevelsPath, levels->_levelLists[1]._bonusLevelsPath);
  EXPECT_GE(levels->_levelLists[0]._levelsPath.size(), 7u);
  EXPECT_GE(levels->_levelLists[0]._bonusLevelsPath.size(), 2u);
  for (const std::string& path : levels->_levelLists[0]._bonusLevelsPath) {
    EXPECT_TRUE(LoadResource<Level>(path)->isBonusLevel) << path;
  }
}

TEST_F(ShippedSections, EachHoldsWhatPlayNeedsOfIt) {
  for (const std::string& path : Sections()) {
    SCOPED_TRACE(path);
    const Ref<Level> section = Instantiate(LoadResource<Level>(path));
    ASSERT_TRUE(section);
    // The lock comes first, and closes the top.
    const Ref<RopeBase> lock = section->GetInChildren<RopeBase>();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(dynamic_cast<Rope*>(lock.get()));
    // The frame: the back wall behind the field, the floor alone under its parent, and the side walls.
    const Ref<GameBackground> frame = section->background;
    ASSERT_TRUE(frame && frame->bg && frame->downWall && frame->leftWall && frame->rightWall);
    EXPECT_NEAR(frame->bg->transform()->position().z, 0.5f, 1e-4f);
    EXPECT_EQ(frame->downWall->transform()->parent()->childCount(), 1);
    for (const Ref<Wall>& wall : {frame->leftWall, frame->rightWall, frame->downWall}) {
      EXPECT_EQ(wall->object()->layer(), kWallLayer);
    }
    EXPECT_NEAR(frame->leftWall->transform()->position().x, -3.875f, 0.05f);
    EXPECT_NEAR(frame->rightWall->transform()->position().x, 3.875f, 0.05f);
    // The touch ray needs a box over the whole field.
    const auto touch = section->GetAllInChildren<BoxCollider>();
    EXPECT_TRUE(std::ranges::any_of(touch, [](const Ref<BoxCollider>& box) {
      return box->object()->layer() == kPlayAreaLayer && box->size.x >= 7.2f && box->size.y >= 13.0f;
    }));
    for (const Ref<Enemy>& enemy : section->GetAllInChildren<Enemy>()) {
      EXPECT_EQ(enemy->GetComponent<Body2D>()->gravityScale(), 0.0f);
      const auto& surface = enemy->GetInChildren<CircleCollider2D>()->material();
      ASSERT_TRUE(surface);
      EXPECT_EQ(surface->bounciness, 1.0f);
      EXPECT_EQ(surface->friction, 0.0f);
    }
    Destroy(section->object());
    RunFrames();
  }
}

/// The shipped sections are many, and each is watched for 20 s, so the watch is split into shards that run side by
/// side.
constexpr int kShards = 8;

class ShippedSectionShard : public ShippedSections, public testing::WithParamInterface<int> {};

TEST_P(ShippedSectionShard, EnemiesStayInsideTheirSection) {
  const std::vector<std::string> all = Sections();
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < all.size(); i += kShards) {
    const std::string& path = all[i];
    SCOPED_TRACE(path);
    const Ref<Level> section = Instantiate(LoadResource<Level>(path));
    RunSeconds(20);
    for (const Ref<Enemy>& enemy : section->GetAllInChildren<Enemy>()) {
      // One that joins only on a later pass through the list is not there yet.
      if (!enemy->IsEnemyInGame()) continue;
      const Vector3 at = enemy->transform()->position();
      EXPECT_LT(std::abs(at.x), 3.6f);
      EXPECT_LT(std::abs(at.y), 6.5f);
      EXPECT_NEAR(Length(enemy->rigidbody2d->velocity()), GlobalVariables::enemy_speed_current, 0.5f) << enemy->name();
    }
    Destroy(section->object());
    RunFrames();
  }
}

INSTANTIATE_TEST_SUITE_P(, ShippedSectionShard, testing::Range(0, kShards));

}  // namespace
}  // namespace zeppit
