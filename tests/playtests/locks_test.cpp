// Locks met the way a player meets them: worn down until they burst.
#include "gameplay/locks/diamond_container.h"
#include "gameplay/locks/end_script.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/rope.h"
#include "platform/physics/physics_3d.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::Not;

/// The yard's buttons stand for balloons of 7 and of 40 reaching a lock of 30.
struct LockYard : Playtest {
  LockYard() : Playtest("locks", 92) {}
  std::vector<std::string> Texts() { return Field("texts"); }
};

TEST_F(LockYard, CountsDownBalloonByBalloonAndBurstsAtZero) {
  Do("wait 0.5");
  EXPECT_THAT(Texts(), Contains("30"));
  Do("click Small\nwait 1");
  EXPECT_THAT(Texts(), Contains("23"));
  Do("click Small\nwait 0.1");
  EXPECT_THAT(Texts(), Not(Contains("16")));
  Do("wait 1");
  EXPECT_THAT(Texts(), Contains("16"));
  const Ref<Rope> lock = FindComponent<Rope>();
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->opened);

  Do("click Big\nwait 0.5");
  EXPECT_FALSE(lock->opened);
  Do("wait 0.5");
  EXPECT_TRUE(lock->opened);
  EXPECT_THAT(Texts(), Contains("0"));
  EXPECT_FALSE(lock->lockInGame->transform()->IsChildOf(lock->transform()));
  Do("wait 6");
  EXPECT_FALSE(lock->lockInGame);
}

/// A finish line to build and blow apart, and a gem that a rising probe sends flying.
struct FinishYard : Playtest {
  FinishYard() : Playtest("locks", 95) {}
};

TEST_F(FinishYard, LaysAChequeredLineAndBlowsItApartWhileTheGemFliesOff) {
  Do("wait 0.5\nclick Build\nwait 0.2");
  const Ref<EndScript> line = FindComponent<EndScript>();
  ASSERT_EQ(line->list.size(), 303u);
  const Vector3 before = line->list.front()->position();
  Do("click Blow\nwait 1");
  EXPECT_GT(Length(line->list.front()->position() - before), 0.5f);
  const Ref<DiamondContainer> gem = FindComponent<DiamondContainer>(Inactive::Include);
  EXPECT_TRUE(gem->hasFlight);
  Do("wait 4");
  EXPECT_FALSE(gem->object()->activeSelf());
  const Ref<SceneObject> stone = FindObject("Diamond/Gem", Inactive::Include);
  EXPECT_FALSE(stone->GetComponent<SphereCollider>()->enabled());
  EXPECT_THAT(Field("texts"), testing::Contains("NO MORE MOVE"));
  // Shown again, it rests under its parent, ready for another flight.
  gem->object()->SetActive(true);
  EXPECT_TRUE(stone->GetComponent<SphereCollider>()->enabled());
  EXPECT_EQ(stone->transform()->localScale(), Vector3(1, 3, 1));
}

/// The first level, with a lock of 40.
struct LockedLevel : Playtest {
  LockedLevel() : Playtest("locks") {}
};

TEST_F(LockedLevel, BreaksOnceReleasedBalloonsHaveWornItDown) {
  Do("until phase waiting\nwait 1\ntap 0.5 0.75\nwait 0.5");
  ASSERT_EQ(Field("locks"), nlohmann::json::array({40}));
  const int moves = Field("moves");
  const Ref<Rope> lock = FindComponent<Rope>();
  ASSERT_TRUE(lock);
  // Side by side, so that each has room to grow.
  const std::vector<std::string> places{"0.3", "0.7", "0.5"};
  int released = 0;
  while (!lock->opened && released < 9) {
    Do(fmt::format("hold {} 0.8 1.2\nwait 3", places[released % places.size()]));
    ++released;
  }
  EXPECT_TRUE(lock->opened);
  EXPECT_GE(released, 2);
  EXPECT_LE(Field("moves").get<int>(), moves - released + 1);
  EXPECT_LE(lock->value, 0);
}

}  // namespace
}  // namespace zeppit
