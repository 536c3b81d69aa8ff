/*
 * Checks which contact and trigger events listeners hear, and that handlers may change the world
 * while it reports to them. Most tests start from a balloon resting under a ceiling, with a
 * counter on each side, and compare the begins, stays and ends of both. The rule behind them is
 * that each begin is matched by one end before the same pair may begin again. One test puts random
 * changes into the handlers to look for orders that break this rule.
 */
#include <set>

#include "platform/math/random.h"
#include "platform/physics/physics_test.h"
#include "platform/scene/loop.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A balloon at rest under a ceiling.
class Contacts2D : public PhysicsTest {
 protected:
  // The members are built before this body runs, so both counters hear the first touch during this
  // second.
  Contacts2D() { RunSeconds(1); }

  Ref<SceneObject> ceiling = Ceiling();
  Ref<Body2D> balloon = Balloon({0.0f, 1.5f});
  // Must stay below the balloon, since members are built in the order of their declaration.
  Ref<Collider2D> circle = balloon->GetComponent<Collider2D>();
  Ref<ContactCounter> heardByCeiling = ceiling->AddComponent<ContactCounter>();
  Ref<ContactCounter> heardByBalloon = balloon->AddComponent<ContactCounter>();
};

TEST_F(Contacts2D, StayReachesBothInEveryStepWithTheNormalAtTheReceiver) {
  RunSeconds(3);
  const int before = heardByBalloon->stays;
  RunFrames(10);
  EXPECT_EQ(heardByBalloon->begins, 1);
  // One stay for each step, also for a balloon at rest, which must not drop out of the reports.
  EXPECT_EQ(heardByBalloon->stays, before + 10);
  EXPECT_EQ(heardByCeiling->stays, before + 10);
  EXPECT_TRUE(heardByBalloon->own == circle && heardByCeiling->other == circle);
  EXPECT_NEAR(heardByBalloon->point.point.y, 2.0f, 0.02f);
  // Each side gets its own view: the normal points down at the balloon and up at the ceiling.
  EXPECT_NEAR(heardByBalloon->point.normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(heardByCeiling->point.normal.y, 1.0f, 1e-4f);
}

TEST_F(Contacts2D, SurviveRescalingAndASwitchRoundAQuery) {
  for (int step = 1; step <= 60; ++step) {
    balloon->transform()->setLocalScale(kOne * (1.0f + 0.05f * step));
    ceiling->transform()->setLocalScale({20.0f + step, 1.0f, 1.0f});
    // Switched off and on again between two steps. The query has to see the collider gone, but no
    // step does, so the contact must not end.
    circle->setEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint(balloon->position()));
    circle->setEnabled(true);
    RunFrames();
  }
  EXPECT_EQ(heardByBalloon->begins, 1);
  EXPECT_THAT(heardByBalloon->endedWith, IsEmpty());
  // At the last scale of 4 the radius is 2, and the ceiling's underside is at y = 2, so the centre
  // rests at 0.
  EXPECT_NEAR(balloon->position().y, 0.0f, 0.05f);
}

TEST_F(Contacts2D, EndForBothHoweverOneLeaves) {
  // Each way takes the balloon out of touch and, given false, brings it back.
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
    // The first touch came before the loop, so begins stay one ahead of ends.
    EXPECT_EQ(heardByCeiling->begins, ends + 1);
  }
  Destroy(ceiling);
  // Destroy puts the removal off, so frames must run before the end is heard.
  RunFrames(2);
  EXPECT_EQ(heardByBalloon->endedWith, std::vector<std::string>(ends + 1, "Wall"));
}

TEST_F(Contacts2D, HandlersMayPoolRetypeDestroyAndThrow) {
  // The exception thrown for the last riser is caught and counted as a fault, so one is expected.
  expectedFaults = 1;
  const std::vector<Ref<Body2D>> risers{Balloon({2, 1}), Balloon({4, 1}), Balloon({6, 1}), Balloon({8, 1})};
  heardByCeiling->onBegin = [&](const Contact2D& contact) {
    const Ref<Body2D> body = contact.other->body();
    if (body == risers[0]) body->object()->SetActive(false);
    if (body == risers[1]) body->setKinematic(true);
    if (body == risers[2]) DestroyNow(body->object());
    // A query in the middle of a step still has to find the ceiling.
    EXPECT_TRUE(Physics2D::OverlapPoint({0.0f, 2.5f}));
    if (body != risers[3]) return;
    // A step within a step is refused with a message, which the last line looks for.
    Physics2D::Step(0.01f);
    Destroy(body->object());
    throw std::runtime_error("a bug");
  };
  RunSeconds(1);
  // The resting balloon and four risers make five begins. All four risers leave, by four different
  // ways, so four ends follow.
  EXPECT_EQ(heardByCeiling->begins, 5);
  EXPECT_FALSE(risers[2]);
  EXPECT_EQ(heardByCeiling->endedWith.size(), 4u);
  EXPECT_TRUE(Logged("cannot step inside its own step"));
}

// The pool takes the balloon back in its own handler, and hands it out again from the ceiling's handler of the end,
// in the step that forgets what the world knew of colliders out of play. The touch ends once, and begins anew.
TEST_F(Contacts2D, APooledBalloonGivenOutAgainInAnEndHandlerTouchesAfresh) {
  const Ref<ContactCounter> heardByRiser = Balloon({3.0f, 1.5f})->AddComponent<ContactCounter>();
  // Runs inside the riser's begin, while the step is still delivering contacts.
  const auto giveBack = [](const Ref<Body2D>& pooled) {
    pooled->object()->SetActive(false);
    pooled->transform()->SetParent(nullptr);
    pooled->GetComponent<Collider2D>()->setTrigger(false);
  };
  const auto handOut = [](const Ref<Body2D>& pooled, Vector2 where) {
    pooled->object()->SetActive(true);
    pooled->setType(BodyType::Dynamic);
    pooled->setPosition(where);
    // The collider must be found at its new place at once, before any further step.
    EXPECT_TRUE(Physics2D::OverlapPoint(where));
  };
  const Ref<Body2D> riser = heardByRiser->GetComponent<Body2D>();
  heardByRiser->onBegin = [=](const Contact2D&) { giveBack(riser); };
  const size_t ceilingEnds = heardByCeiling->endedWith.size();
  heardByCeiling->onEnd = [=](const Contact2D& contact) {
    // The ceiling hears other ends as well, so only the riser's is answered. It is put 0.3 below
    // the ceiling, which lets it rise and touch again several times within the second.
    if (riser && contact.other == riser->GetComponent<Collider2D>()) handOut(riser, {3.0f, 1.2f});
  };
  RunSeconds(1);
  EXPECT_GE(heardByRiser->begins, 3);
  // The last of them may have begun and not ended yet.
  EXPECT_THAT(heardByRiser->begins - static_cast<int>(heardByRiser->endedWith.size()), testing::AnyOf(0, 1));
  EXPECT_EQ(heardByCeiling->endedWith.size() - ceilingEnds, heardByRiser->endedWith.size());
  // The balloon beside it rests through all of this and must notice nothing.
  EXPECT_EQ(heardByBalloon->begins, 1);
  EXPECT_THAT(heardByBalloon->endedWith, IsEmpty());
}

// A handler of an end, heard while a section is destroyed, hands a balloon in play out under that section. The
// balloon goes with the section, and the world lets go of its body and collider: none of them is read once freed.
TEST_F(PhysicsTest, ABalloonHandedOutIntoASectionThatIsGoingGoesWithIt) {
  const Ref<SceneObject> section = SceneObject::Create("Section");
  const Ref<ContactCounter> heard =
      Wall({0.0f, 2.5f}, {20.0f, 1.0f}, section->transform())->AddComponent<ContactCounter>();
  Balloon({0.0f, 1.5f}, 1.0f, section->transform());
  const Ref<Body2D> pooled = Balloon({6.0f, -3.0f});
  RunSeconds(1);
  // Both references are tested because either object may already be gone when the end is heard.
  heard->onEnd = [pooled, into = Ref<Transform>(section->transform())](const Contact2D&) {
    if (pooled && into) pooled->transform()->SetParent(into.get());
  };
  // At the end of the frame, after its steps, as the game destroys a section it has left behind.
  Destroy(section);
  RunFrames();
  // Started outside the section, so it can only have gone by being moved into it during the
  // destruction.
  EXPECT_FALSE(pooled);
  RunFrames(3);
  // A new balloon has to rise as usual, which shows that the world still steps after the removal.
  const Ref<Body2D> riser = Balloon({6.0f, -3.0f});
  RunSeconds(1);
  EXPECT_GT(riser->position().y, 0.0f);
  EXPECT_FALSE(Physics2D::OverlapPoint({0.0f, 2.5f}));
}

/// Whatever the handlers do, in whatever order: a pair of colliders begins to touch again only after it has ended.
class Scrambler : public Component, public ContactListener2D {
 public:
  void OnContactBegin(const Contact2D& contact) override {
    // The insertion fails if the pair is still open, that is, if it began twice without an end.
    EXPECT_TRUE(open.insert({contact.own->id(), contact.other->id()}).second) << "a second begin";
    Meddle();
  }
  void OnContactStay(const Contact2D&) override { Meddle(); }
  void OnContactEnd(const Contact2D& contact) override {
    open.erase({contact.own->id(), contact.other->id()});
    Meddle();
  }
  void OnTriggerBegin(Collider2D*) override { Meddle(); }
  void OnTriggerEnd(Collider2D*) override { Meddle(); }

  void Meddle() {
    // About one event in six causes a change. The draw comes from the test's seeded generator, so
    // a failing seed can be repeated.
    if (meddle && random->Range(0, 6) == 0) meddle();
  }

  std::set<std::pair<ObjectId, ObjectId>> open;
  Random* random = nullptr;
  std::function<void()> meddle;
};

TEST_F(PhysicsTest, HandlersMayPoolReparentRetypeAndDestroyInAnyOrder) {
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    Random random(seed);
    const Ref<SceneObject> yard = SceneObject::Create("Yard");
    // The four walls enclose x from -5.5 to 5.5 and y from -1.5 to 3.5, and balloons are placed
    // inside that.
    for (const Rect& wall :
         {Rect{-6, 3.5f, 12, 1}, Rect{-6, -2.5f, 12, 1}, Rect{-6.5f, -2, 1, 6}, Rect{5.5f, -2, 1, 6}})
      Wall(wall.center(), wall.size(), yard->transform());
    std::vector<Ref<Body2D>> balloons;
    // May give an empty reference, since a balloon can be destroyed before the list is tidied;
    // callers test for it.
    const auto any = [&] { return random.Pick(balloons); };
    const auto spot = [&] { return Vector2(random.Range(-4.0f, 4.0f), random.Range(-1.5f, 2.5f)); };
    const std::vector<std::function<void(Body2D&)>> meddles{
        [&](Body2D& body) { body.object()->SetActive(false); },
        [&](Body2D& body) { body.object()->SetActive(true); },
        [&](Body2D& body) {
          body.object()->SetActive(false);
          body.transform()->SetParent(yard->transform());
          body.object()->SetActive(true);
          body.setType(BodyType::Dynamic);
          body.setPosition(spot());
        },
        [&](Body2D& body) { body.setKinematic(body.isDynamic()); },
        [&](Body2D& body) { body.GetComponent<Collider2D>()->setTrigger(random.Range(0, 2) == 0); },
        [&](Body2D& body) { body.object()->setLayer(random.Range(0, 2) == 0 ? 0 : LayerByName("Balloon")); },
        [&](Body2D& body) {
          // Hanging a body under one of its own descendants would close a loop in the tree, so
          // that choice is skipped.
          if (const Ref<Body2D> other = any(); other && !other->transform()->IsChildOf(body.transform()))
            body.transform()->SetParent(other->transform());
        },
        [&](Body2D& body) { body.transform()->setLocalScale(kOne * random.Range(0.5f, 1.5f)); },
        [&](Body2D& body) {
          const Ref<Collider2D> circle = body.GetComponent<Collider2D>();
          // Off and on within one change, with a query between, so that the world looks at the
          // collider while it is out.
          circle->setEnabled(false);
          Physics2D::OverlapPoint(body.position());
          circle->setEnabled(true);
        },
        [&](Body2D& body) { Physics2D::OverlapCircle(body.position(), 1.0f); },
        [&](Body2D& body) { DestroyNow(body.object()); },
    };
    // Declared before refill, whose balloons refer to it, and filled in below. They call it
    // through a reference and so find the later value.
    std::function<void()> meddle;
    const auto refill = [&] {
      std::erase_if(balloons, [](const Ref<Body2D>& balloon) { return !balloon; });
      while (balloons.size() < 16) {
        balloons.push_back(Balloon(spot(), 0.8f, yard->transform()));
        const Ref<Scrambler> scrambler = balloons.back()->AddComponent<Scrambler>();
        scrambler->random = &random;
        scrambler->meddle = [&meddle] { meddle(); };
      }
    };
    meddle = [&] {
      // The copy matters: a change can set off handlers that refill the list, which may move its
      // elements while this one is in use.
      if (const Ref<Body2D> body = any()) random.Pick(meddles)(*body);
      refill();
    };
    refill();
    for (int frame = 0; frame < 400; ++frame) {
      if (random.Range(0, 3) == 0) meddle();
      // From none to three sixtieths of a second, so some frames run no step and others several.
      Loop::RunFrame(random.Range(0, 4) / 60.0);
    }
    for (const Ref<Body2D>& balloon : balloons) {
      // Destroying the yard sends ends. A handler still active would then spawn new balloons into
      // a yard that is going.
      if (balloon) balloon->GetComponent<Scrambler>()->meddle = nullptr;
    }
    DestroyNow(yard);
    RunFrames(2);
  }
}

TEST_F(Contacts2D, AListenerAddedInMidContactHearsIt) {
  // The ceiling's first counter goes, so the newcomer joins a touch whose begin is long past.
  DestroyNow(heardByCeiling);
  const Ref<ContactCounter> newcomer = ceiling->AddComponent<ContactCounter>();
  RunFrames(2);
  EXPECT_EQ(newcomer->stays, 2);
}

TEST_F(PhysicsTest, ATriggerStopsNothingAndTellsTheBodyAboveAChildCollider) {
  const auto trigger =
      Spawn("{layer: Collectible, position: [0, 2], components: [{BoxCollider2D: {isTrigger: true}}]}");
  // The collider sits on a child and the counter on the body above it, so the event has to be
  // passed up.
  const auto body = Spawn("{components: [Body2D], children: [{layer: Balloon, components: [CircleCollider2D]}]}");
  const std::vector heard{trigger->AddComponent<ContactCounter>(), body->AddComponent<ContactCounter>()};
  RunSeconds(1);
  // Free rise for a second covers 9.81 / 2 = 4.9 units, so a trigger that slowed the body would
  // show here.
  EXPECT_GT(body->transform()->position().y, 4.8f);
  for (const Ref<ContactCounter>& counter : heard) {
    EXPECT_THAT((std::array{counter->triggerBegins, counter->triggerEnds, counter->begins}), ElementsAre(1, 1, 0));
    EXPECT_GT(counter->triggerStays, 5);
  }
}

TEST_F(PhysicsTest, AConcaveOutlineCatchesInItsHollowAsOneContact) {
  std::vector<Vector2> dome;
  // Outer arc one way and inner arc back: 61 points each make one closed half ring.
  for (int degrees = 0; degrees <= 180; degrees += 3) dome.push_back(RotatedBy({3, 0}, degrees));
  for (int degrees = 180; degrees >= 0; degrees -= 3) dome.push_back(RotatedBy({2, 0}, degrees));
  // The negative scale mirrors the outline and so reverses the order of its points. The radii 2
  // and 3 become 4 and 6.
  const auto object = Spawn("{layer: Wall, scale: [-2, 2, 1]}");
  object->AddComponent<PolygonCollider2D>()->setPoints(dome);
  const auto heard = object->AddComponent<ContactCounter>();
  const Ref<Body2D> balloon = Balloon({1.0f, 3.35f});
  // Drag lets the balloon come to rest at the top of the hollow instead of swinging.
  balloon->setDrag(3.0f);
  RunSeconds(8);
  // The inner radius of 4 less the balloon's 0.5.
  EXPECT_NEAR(balloon->position().y, 3.5f, 0.05f);
  // The balloon slides along many edges on its way, and these must not be heard as separate
  // touches.
  EXPECT_EQ(heard->begins, 1);
  for (int degrees = 1; degrees < 180; degrees += 7) {
    // Radius 5 is in the middle of the ring, and 3.9 just inside the hollow, which must not be
    // filled in.
    EXPECT_TRUE(Physics2D::OverlapPoint(RotatedBy({5.0f, 0.0f}, degrees), MaskOf(14))) << degrees;
    EXPECT_FALSE(Physics2D::OverlapPoint(RotatedBy({3.9f, 0.0f}, degrees), MaskOf(14))) << degrees;
  }
}

}  // namespace
}  // namespace platform
