#include "platform/physics/physics_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A balloon at rest under a ceiling.
class Contacts2D : public PhysicsTest {
 protected:
  Contacts2D() { RunSeconds(1); }

  Ref<SceneObject> ceiling = Ceiling();
  Ref<Body2D> balloon = Balloon({0.0f, 1.5f});
  Ref<Collider2D> circle = balloon->GetComponent<Collider2D>();
  Ref<ContactCounter> heardByCeiling = ceiling->AddComponent<ContactCounter>();
  Ref<ContactCounter> heardByBalloon = balloon->AddComponent<ContactCounter>();
};

TEST_F(Contacts2D, StayReachesBothInEveryStepWithTheNormalAtTheReceiver) {
  RunSeconds(3);
  const int before = heardByBalloon->stays;
  RunFrames(10);
  EXPECT_EQ(heardByBalloon->begins, 1);
  EXPECT_EQ(heardByBalloon->stays, before + 10);
  EXPECT_EQ(heardByCeiling->stays, before + 10);
  EXPECT_TRUE(heardByBalloon->own == circle && heardByCeiling->other == circle);
  EXPECT_NEAR(heardByBalloon->point.point.y, 2.0f, 0.02f);
  EXPECT_NEAR(heardByBalloon->point.normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(heardByCeiling->point.normal.y, 1.0f, 1e-4f);
}

TEST_F(Contacts2D, SurviveRescalingAndASwitchRoundAQuery) {
  for (int step = 1; step <= 60; ++step) {
    balloon->transform()->setLocalScale(kOne * (1.0f + 0.05f * step));
    ceiling->transform()->setLocalScale({20.0f + step, 1.0f, 1.0f});
    circle->setEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint(balloon->position()));
    circle->setEnabled(true);
    RunFrames();
  }
  EXPECT_EQ(heardByBalloon->begins, 1);
  EXPECT_THAT(heardByBalloon->endedWith, IsEmpty());
  EXPECT_NEAR(balloon->position().y, 0.0f, 0.05f);
}

TEST_F(Contacts2D, EndForBothHoweverOneLeaves) {
  const std::vector<std::function<void(bool)>> ways{
      [&](bool away) { circle->setEnabled(!away); },
      [&](bool away) { balloon->object()->SetActive(!away); },
      [&](bool away) { balloon->object()->setLayer(away ? 0 : LayerByName("Balloon")); },
      [&](bool away) { circle->setTrigger(away); },
      [&](bool away) { Physics2D::SetLayersMeet(13, 14, !away); },
  };
  size_t ends = 0;
  for (const auto& setAway : ways) {
    setAway(true);
    RunFrames();
    ++ends;
    EXPECT_EQ(heardByCeiling->endedWith.size(), ends);
    EXPECT_EQ(heardByBalloon->endedWith.size(), ends);
    setAway(false);
    RunFrames(30);
    EXPECT_EQ(heardByCeiling->begins, ends + 1);
  }
  Destroy(ceiling);
  RunFrames(2);
  EXPECT_EQ(heardByBalloon->endedWith, std::vector<std::string>(ends + 1, "Wall"));
}

TEST_F(Contacts2D, HandlersMayPoolRetypeDestroyAndThrow) {
  expectedFaults = 1;
  const std::vector<Ref<Body2D>> risers{Balloon({2, 1}), Balloon({4, 1}), Balloon({6, 1}), Balloon({8, 1})};
  heardByCeiling->onBegin = [&](const Contact2D& contact) {
    const Ref<Body2D> body = contact.other->body();
    if (body == risers[0]) body->object()->SetActive(false);
    if (body == risers[1]) body->setKinematic(true);
    if (body == risers[2]) DestroyNow(body->object());
    EXPECT_TRUE(Physics2D::OverlapPoint({0.0f, 2.5f}));
    if (body != risers[3]) return;
    Destroy(body->object());
    throw std::runtime_error("a bug");
  };
  RunSeconds(1);
  EXPECT_EQ(heardByCeiling->begins, 5);
  EXPECT_FALSE(risers[2]);
  EXPECT_EQ(heardByCeiling->endedWith.size(), 4u);
}

TEST_F(Contacts2D, AListenerAddedInMidContactHearsIt) {
  DestroyNow(heardByCeiling);
  const Ref<ContactCounter> newcomer = ceiling->AddComponent<ContactCounter>();
  RunFrames(2);
  EXPECT_EQ(newcomer->stays, 2);
}

TEST_F(PhysicsTest, ATriggerStopsNothingAndTellsTheBodyAboveAChildCollider) {
  const auto trigger =
      Spawn("{layer: Collectible, position: [0, 2], components: [{BoxCollider2D: {isTrigger: true}}]}");
  const auto body = Spawn("{components: [Body2D], children: [{layer: Balloon, components: [CircleCollider2D]}]}");
  const std::vector heard{trigger->AddComponent<ContactCounter>(), body->AddComponent<ContactCounter>()};
  RunSeconds(1);
  EXPECT_GT(body->transform()->position().y, 4.8f);
  for (const Ref<ContactCounter>& counter : heard) {
    EXPECT_THAT((std::array{counter->triggerBegins, counter->triggerEnds, counter->begins}), ElementsAre(1, 1, 0));
    EXPECT_GT(counter->triggerStays, 5);
  }
}

TEST_F(PhysicsTest, AConcaveOutlineCatchesInItsHollowAsOneContact) {
  std::vector<Vector2> dome;
  for (int degrees = 0; degrees <= 180; degrees += 3) dome.push_back(RotatedBy({3, 0}, degrees));
  for (int degrees = 180; degrees >= 0; degrees -= 3) dome.push_back(RotatedBy({2, 0}, degrees));
  const auto object = Spawn("{layer: Wall, scale: [-2, 2, 1]}");
  object->AddComponent<PolygonCollider2D>()->setPoints(dome);
  const auto heard = object->AddComponent<ContactCounter>();
  const Ref<Body2D> balloon = Balloon({1.0f, 3.35f});
  balloon->setDrag(3.0f);
  RunSeconds(8);
  EXPECT_NEAR(balloon->position().y, 3.5f, 0.05f);
  EXPECT_EQ(heard->begins, 1);
  for (int degrees = 1; degrees < 180; degrees += 7) {
    EXPECT_TRUE(Physics2D::OverlapPoint(RotatedBy({5.0f, 0.0f}, degrees), MaskOf(14))) << degrees;
    EXPECT_FALSE(Physics2D::OverlapPoint(RotatedBy({3.9f, 0.0f}, degrees), MaskOf(14))) << degrees;
  }
}

}  // namespace
}  // namespace platform
