/*
 * Checks bodies in the 2D world: how they move, collide, answer queries, take bad values and
 * repeat a run. Tests spawn objects, change them through the body or its transform, and let
 * RunFrames or RunSeconds carry the changes through the fixed steps. Queries are also made between
 * frames, where they must already see the latest transforms. Expected positions come from simple
 * motion, with a small tolerance for the solver.
 */
#include <random>

#include "platform/physics/physics_test.h"
#include "platform/scene/loop.h"

namespace platform {
namespace {

TEST_F(PhysicsTest, MassGravityScaleAndTypeChangeAtRunTime) {
  const Ref<Body2D> body = Balloon({0, 0});
  body->transform()->setPosition({0, 0, 0.5f});
  body->setGravityScale(-2.0f);
  RunSeconds(1);
  // Gravity points up in these tests, so a scale of -2 pulls down: 9.81 × -2 over one second gives
  // -19.62.
  EXPECT_NEAR(body->velocity().y, -19.62f, 0.01f);

  body->setKinematic(true);
  const Vector3 parked = body->transform()->position();
  RunFrames(5);
  EXPECT_EQ(body->transform()->position(), parked);
  // The simulation is flat and must leave the depth given to the transform alone.
  EXPECT_EQ(parked.z, 0.5f);

  body->setKinematic(false);
  body->setGravityScale(0.0f);
  body->setMass(4.0f);
  body->transform()->setLocalScale(kOne * 5.0f);
  body->transform()->setPosition({10, 10, 0});
  // The force lasts one step of 1/60 s: 240 / 4 / 60 gives a speed of 1. The impulse gives 8 / 4 =
  // 2 at once. After a second the body has moved by (1, 2), which also shows that no speed is left
  // from the fall before it was kinematic.
  body->AddForce({240, 0});
  body->AddForce({0, 8}, ForceMode::Impulse);
  RunSeconds(1);
  EXPECT_LT(Distance(body->position(), {11, 12}), 0.01f);
}

TEST_F(PhysicsTest, ABodyIsNotCarriedOffByTheBodyAboveIt) {
  const Ref<Body2D> child = Balloon({5, 0});
  child->setGravityScale(0.0f);
  // The parent rises on its own, but a simulated body's place comes from the world and not from
  // its parent.
  child->transform()->SetParent(Balloon({0, 0})->transform());
  RunSeconds(1);
  EXPECT_LT(Distance(child->position(), {5, 0}), 0.01f);
}

TEST_F(PhysicsTest, AFastFloorPushesSmallBalloonsAtAnyFrameRate) {
  Physics2D::setGravity(kZero2);
  for (const float framesPerSecond : {20.0f, 30.0f, 60.0f, 144.0f}) {
    const Ref<SceneObject> section = SceneObject::Create("Section");
    const Ref<SceneObject> floor = Wall({0, -26}, {8.0f, 0.2f}, section->transform());
    std::vector<Ref<Body2D>> balloons;
    for (int i = 0; i < 8; ++i) balloons.push_back(Balloon({i * 0.8f - 3, i * 3.0f - 24}, 0.5f, section->transform()));
    for (const Ref<Body2D>& balloon : balloons) balloon->setDrag(30.0f);
    // The floor moves 27 units a second. At 20 frames a second that is 1.35 units a frame, many
    // times its thickness of 0.2, so it would jump past a balloon if only its end positions were
    // tested.
    for (float y = -26; y < 0; y += 27 / framesPerSecond) {
      floor->transform()->setPosition({0, y, 0});
      Loop::RunFrame(1 / framesPerSecond);
    }
    RunFrames(6);
    for (const Ref<Body2D>& balloon : balloons) {
      EXPECT_GT(balloon->position().y, floor->transform()->position().y + 0.3f) << framesPerSecond;
    }
    // Removed at once, so that the next frame rate starts in an empty world.
    DestroyNow(section);
  }
}

TEST_F(PhysicsTest, APerfectBounceLosesNothingHoweverSlow) {
  Wall({1, 0}, {1, 4});
  const Ref<Body2D> enemy = Spawn(R"(
layer: Enemy
components: [{Body2D: {gravityScale: 0}}, {CircleCollider2D: {radius: 0.4, material: physics/Bouncy}}])")
                                ->GetComponent<Body2D>();
  // The circle's edge is 0.1 from the wall and reaches it after half a second. Solvers often
  // swallow bounces this slow; here x must turn round in full and y stay as it was.
  enemy->setVelocity({0.2f, 0.1f});
  RunSeconds(2);
  EXPECT_LT(Distance(enemy->velocity(), {-0.2f, 0.1f}), 1e-4f);
}

TEST_F(PhysicsTest, FreezingStopsBodiesButNotTheFixedStep) {
  struct StepCounter : Component {
    void EachFixedStep() override { ++steps; }
    int steps = 0;
  };
  const Ref<Body2D> balloon = Balloon({0, 0});
  const Ref<StepCounter> counter = balloon->AddComponent<StepCounter>();
  // This halts the motion only: components still get EachFixedStep, one per frame here.
  Physics2D::setSimulating(false);
  RunFrames(10);
  EXPECT_EQ(balloon->position(), kZero2);
  EXPECT_EQ(counter->steps, 10);
  Physics2D::setSimulating(true);
  RunFrames();
  EXPECT_GT(balloon->position().y, 0.0f);
}

TEST_F(PhysicsTest, QueriesHonourMasksAndSeeTransformsAtOnce) {
  const Ref<SceneObject> wall = Wall({3, 0}, {2, 2});
  Spawn("{layer: 31, position: [8, 0], components: [{CapsuleCollider2D: {size: [4, 2]}}]}");
  EXPECT_TRUE(Physics2D::OverlapPoint({9.9f, 0.0f}, MaskOf(31)));
  // The capsule spans x from 6 to 10 with round ends. This point lies in its box but 1.27 from the
  // centre of an end of radius 1.
  EXPECT_FALSE(Physics2D::OverlapPoint({9.9f, 0.9f}));
  EXPECT_FALSE(Physics2D::OverlapPoint({3, 0}, MaskOf(31)));
  EXPECT_TRUE(Physics2D::OverlapCircle({1, 0}, 1.1f));
  // The corner of the wall at (2, 1) is 1.41 away, although the boxes of both shapes overlap.
  EXPECT_FALSE(Physics2D::OverlapCircle({1, 2}, 1.1f));

  const RayHit2D nearest = Physics2D::Raycast({0, 0}, {5, 0}).value();
  EXPECT_EQ(nearest.collider->object(), wall.get());
  // The direction has length 5, yet the distance is in world units: the wall's face is at x = 2.
  EXPECT_NEAR(nearest.distance, 2.0f, 0.01f);
  EXPECT_EQ(nearest.normal, kLeft2);
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, kRight2, 100, MaskOf(31)).value().point.x, 6.0f, 0.01f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, kRight2, 1.9f));

  RunFrames();
  wall->transform()->setPosition({3.0f, 0.5f, 0.0f});
  // No frame has run since the move. The wall's top went from 1 to 1.5, so only the new place
  // holds this point.
  EXPECT_TRUE(Physics2D::OverlapPoint({3.0f, 1.4f}));
}

TEST_F(PhysicsTest, DegenerateShapesAndNaNsAreRefused) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::vector<Vector2>> outlines{
      {}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1e-3f, 0}, {0, 1e-3f}}, {{0, 0}, {1, 0}, {kNaN, 1}}};
  for (const std::vector<Vector2>& outline : outlines) {
    log.clear();
    Spawn("{layer: Wall, components: [Body2D]}")->AddComponent<PolygonCollider2D>()->setPoints(outline);
    RunFrames();
    EXPECT_TRUE(Logged("refused the shape"));
  }

  const Ref<Body2D> balloon = Balloon({0, 0});
  RunFrames();
  // A single NaN in the world would spread to whatever it touches, so each setter or step has to
  // keep it out.
  balloon->setVelocity({kNaN, 0});
  balloon->AddForce({kInfinity, 0});
  balloon->setMass(kNaN);
  balloon->transform()->setLocalScale(kZero);
  RunFrames();
  balloon->transform()->setLocalScale(kOne);
  balloon->transform()->setPosition({kNaN, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, kZero2));
  EXPECT_FALSE(Physics2D::OverlapCircle({kNaN, 0}, 1));
  EXPECT_TRUE(IsFinite(balloon->position()) && IsFinite(balloon->velocity()));
}

TEST_F(PhysicsTest, ScribblesThatShrinkToNothingNeverAbort) {
  // A fixed seed makes a failing outline come back in the next run.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
  Balloon({0, 0});
  for (int count = 3; count < 40; ++count) {
    std::vector<Vector2> scribble(count);
    for (Vector2& point : scribble) point = {coordinate(random), coordinate(random)};
    const Ref<SceneObject> object = Spawn("{layer: Box, components: [Body2D]}");
    object->AddComponent<PolygonCollider2D>()->setPoints(scribble);
    // Thirteen sizes from 8 down to about 1.5e-5, so each outline passes from usable to degenerate
    // while its body is live.
    for (float scale = 8.0f; scale > 1e-5f; scale /= 3) {
      object->transform()->setLocalScale(kOne * scale);
      RunFrames();
    }
    EXPECT_TRUE(IsFinite(object->transform()->position()));
    DestroyNow(object);
  }
}

TEST_F(PhysicsTest, ARunIsRepeatableBitForBit) {
  const auto run = [this] {
    Ceiling();
    std::vector<Ref<Body2D>> balloons;
    for (int i = 0; i < 60; ++i) balloons.push_back(Balloon({(i % 7) * 0.9f - 3, i * -0.3f}, 0.5f + (i % 4) * 0.2f));
    size_t hash = 0;
    for (const Ref<Body2D>& balloon : balloons) {
      balloon->AddComponent<ContactCounter>()->onBegin = [&hash](const Contact2D& contact) {
        // Takes the exact bits of each contact point and depends on their order, so the smallest
        // difference between runs changes the result.
        hash = hash * 31 + std::bit_cast<uint32_t>(contact.points[0].point.x);
      };
    }
    RunSeconds(4);
    return hash;
  };
  // The other run is in a child process, whose heap is laid out differently.
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  if (fork() == 0) {
    std::vector<std::string> clutter;
    for (int i = 0; i < 2000; ++i) clutter.emplace_back(i % 300, 'x');
    // Removing every string whose length is a multiple of 3 leaves holes in the heap, so later
    // objects get other addresses.
    std::erase_if(clutter, [](const std::string& text) { return text.size() % 3 == 0; });
    const size_t hash = run();
    // Ends the child without destructors or the test framework's own exit, which belong to the
    // parent.
    _exit(write(channel[1], &hash, sizeof(hash)) < 0);
  }
  // With its own writing end closed, the parent reads an end of file instead of waiting for ever
  // if the child dies.
  close(channel[1]);
  const size_t own = run();
  size_t other = 0;
  ASSERT_EQ(read(channel[0], &other, sizeof(other)), static_cast<ssize_t>(sizeof(other)));
  // Zero would mean that no contact was heard and that the comparison proved nothing.
  EXPECT_NE(own, 0u);
  EXPECT_EQ(own, other);
}

}  // namespace
}  // namespace platform
