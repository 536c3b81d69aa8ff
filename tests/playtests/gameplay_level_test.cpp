// A level played the way a player meets it: the real game scene and sections, by touches.
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "gameplay/level/game_manager.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using nlohmann::json;

/// Stands in for the menus, which let the game scene in once the level list is ready.
class LevelTestMenu : public Component {
  void WhenCreated() override { KeepAlive(this); }
  Routine BeforeFirstFrame() override {
    while (!LevelManagerInterface::instance() || !LevelManagerInterface::instance()->isInit) co_await Frames(1);
    LHSceneManager::_async2_to_3.Release();
  }
};
REGISTER_TYPE(LevelTestMenu);

class Level : public Playtest {
 protected:
  Level() : Playtest("level_menu") {}

  void Launch() {
    Do(R"(sdk '{"publisher": {"IsChinaApp": false, "records": {"ABTestList": {"NUMBER_OF_MOVE": false}}}}')");
    Do("until phase waiting\nwait 1.5");
  }
};

TEST_F(Level, TheFirstLevelWaitsForATapOnThePlayArea) {
  Launch();
  EXPECT_EQ(Field("level"), 1);
  EXPECT_EQ(Field("section"), 0);
  Do("wait 2");
  EXPECT_EQ(Field("phase"), "waiting");
  Do("tap 0.5 0.75\nwait 0.2");
  EXPECT_EQ(Field("phase"), "playing");
  Do("shot /tmp/g-level-waiting.png");
}

}  // namespace
}  // namespace zeppit
