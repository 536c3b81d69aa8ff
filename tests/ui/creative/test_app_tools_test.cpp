/*
 * Tests two unrelated tools. The upload settings are read from environment variables into static
 * fields, so they are reloaded after each change. The booster button is played in a scene of its
 * own, where commands show it, hide it with an animation or snap it away.
 */
#include <cstdlib>

#include "framework/pools/pooled_effects.h"
#include "support/playtest.h"
#include "ui/creative/sftp_manager.h"
#include "ui/creative/test_app_booster_button.h"

namespace zeppit {
namespace {

TEST(SftpManager, TakesItsSettingsFromTheEnvironmentAndNothingElse) {
  // The first load runs before any variable is set here, so it shows the defaults: empty texts and
  // port 22.
  SftpManager::LoadFromEnvironment();
  EXPECT_EQ(SftpManager::_sftpHost, "");
  EXPECT_EQ(SftpManager::_sftpPassword, "");
  EXPECT_EQ(SftpManager::_sftpPort, 22);

  setenv("ZEPPIT_SFTP_HOST", "captures.example.test", 1);
  setenv("ZEPPIT_SFTP_PORT", "2222", 1);
  setenv("ZEPPIT_SFTP_USER2", "editor", 1);
  setenv("ZEPPIT_SFTP_ROOT2", "/incoming", 1);
  SftpManager::LoadFromEnvironment();
  EXPECT_EQ(SftpManager::_sftpHost, "captures.example.test");
  EXPECT_EQ(SftpManager::_sftpPort, 2222);
  EXPECT_EQ(SftpManager::_sftpIdentifier2, "editor");
  EXPECT_EQ(SftpManager::_host2RootDirectory, "/incoming");

  // Zero and -5 are below the range of ports, 70000 is above its end at 65535, and 22x has a
  // letter after the digits. The first of them follows a valid 2222, so the result must be the
  // default and not the last good port.
  for (const char* port : {"0", "70000", "22x", "-5"}) {
    setenv("ZEPPIT_SFTP_PORT", port, 1);
    SftpManager::LoadFromEnvironment();
    EXPECT_EQ(SftpManager::_sftpPort, 22) << port;
  }
}

class TestAppBooster : public Playtest {
 protected:
  TestAppBooster() : Playtest("dormant_screens", 83) {}
  static Ref<test_app::BoosterButton> Booster() { return FindComponent<test_app::BoosterButton>(); }
};

TEST_F(TestAppBooster, BeatsWhileShownAndShrinksAwayWithItsCanvas) {
  Do("wait 0.5\nclick Show\nwait 0.1");
  const Ref<Transform> button = Booster()->objectToHide;
  ASSERT_TRUE(button->object()->activeSelf());
  float largest = 0;
  // Samples the scale over 0.8 seconds and keeps the largest, since a single reading could fall
  // anywhere in the beat.
  for (int i = 0; i < 40; ++i) {
    Do("wait 0.02");
    largest = std::max(largest, button->localScale().x);
  }
  EXPECT_NEAR(largest, 1.25f, 0.02f);
  EXPECT_GE(button->localScale().x, 1.0f);

  // Hiding takes time: after 0.1 seconds the canvas is still there, and 0.3 seconds later it is
  // gone, even from a search that includes inactive objects.
  Do("click Hide\nwait 0.1");
  EXPECT_TRUE(FindObject("TestBooster"));
  Do("wait 0.3");
  EXPECT_FALSE(FindObject("TestBooster", Inactive::Include));
}

TEST_F(TestAppBooster, SnapsAwayAtOnceAndTakesBackItsSparkles) {
  Do("wait 0.5\nclick Show\nwait 0.3\nclick Snap");
  // Unlike Hide, Snap switches the button off with no wait, while its canvas is still there.
  EXPECT_FALSE(Booster()->objectToHide->object()->activeSelf());
  EXPECT_TRUE(FindObject("TestBooster"));

  const Ref<TimedFXPoolObject> sparkle = Booster()->boosterAtStartFX;
  sparkle->InitPool(nullptr);
  // Two sparkles are taken from the pool by hand, so that HideFX has something to put back.
  sparkle->GetPooledInstance<TimedFXPoolObject>()->Init(nullptr, kZero, -1);
  sparkle->GetPooledInstance<TimedFXPoolObject>()->Init(nullptr, kZero, -1);
  const auto out = [&sparkle] {
    int active = 0;
    for (const Ref<PooledBehaviour>& each : sparkle->GetAllObjects()) active += each->object()->activeSelf();
    return active;
  };
  EXPECT_EQ(out(), 2);
  Booster()->HideFX();
  EXPECT_EQ(out(), 0);
}

}  // namespace
}  // namespace zeppit
