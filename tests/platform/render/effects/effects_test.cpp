/*
 * Steps particle systems and trails through a known number of frames and checks how many particles
 * live, where they are and when an effect ends. Sixty frames make a second, and counts are chosen
 * a little to one side of the moment under test. Effects are spawned from YAML text and then
 * driven through Play, Stop, Clear or Advance, or by switching their object on. The last test
 * draws a picture instead, to see which effects a canvas covers.
 */
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/ribbons.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

struct EffectsTest : RuntimeTest {
  // The placement must not be empty, because a comma follows it in the text; a scale of 1 is a
  // filler that changes nothing.
  Ref<ParticleSystem> System(const std::string& fields, const std::string& placement = "scale: 1") {
    return Spawn("{" + placement + ", components: [{ParticleSystem: {" + fields + "}}]}")
        ->GetComponent<ParticleSystem>();
  }
};

TEST_F(EffectsTest, EmitsAfterItsDelayInTheColourSetSinceItWasEnabled) {
  // A copy of the shared generator in its present state. If the system drew its numbers from the
  // shared one, the two would differ at the end.
  Random untouched = Random::Shared();
  const Ref<ParticleSystem> system =
      System("startDelay: 0.5, burst: 4, rate: 10.5, duration: 1, lifetime: 2, playbackSpeed: 2");
  system->startColor = kRed;
  // At double speed the delay of 0.5 takes 15 frames, so after 14 nothing is out yet, but the
  // system counts as alive.
  RunFrames(14);
  EXPECT_TRUE(system->particles().empty());
  EXPECT_TRUE(system->IsAlive());
  RunFrames(45);
  // 59 frames at double speed are 1.97 seconds, 1.47 after the delay, so the duration of 1 is
  // over: 4 from the burst and 10 whole ones from a rate of 10.5.
  ASSERT_EQ(system->particles().size(), 14u);
  EXPECT_EQ(system->particles()[0].color, kRed);
  RunFrames(60);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_EQ(RandomValue(), untouched.Value());
}

TEST_F(EffectsTest, FallsDownTheWorldAtItsObjectsScaleInEitherSpace) {
  for (const std::string space : {"false", "true"}) {
    const Ref<ParticleSystem> system = System(
        "burst: 1, arc: 0, speed: 1, gravityModifier: 1, lifetime: 2, worldSpace: " + space, "scale: 2, rotation: -90");
    RunFrames(61);
    system->transform()->setPosition({0, 0, 7});
    // After a second the particle has gone 1 * 2 sideways and fallen 9.81 / 2 * 2, both doubled by
    // the scale, while the rotation leaves the direction of the fall alone. The object moves after
    // the last frame: particles in world space stay at z = 0, the others go along to 7.
    EXPECT_LT(Distance(system->bounds().center, {2, -9.81f, space == "true" ? 0 : 7}), 0.01f) << space;
  }
}

TEST_F(EffectsTest, AdvancedByHandItIgnoresTheLoopUntilPlayed) {
  const Ref<ParticleSystem> system = System("loop: true, rate: 10, lifetime: 100, maxParticles: 25");
  system->Advance(1.05f);
  RunFrames(60);
  // 1.05 seconds at a rate of 10 give 10, and the frames run since then add none.
  EXPECT_EQ(system->particles().size(), 10u);
  system->Play();
  RunFrames(200);
  // 200 frames would add 33 more, but maxParticles stops the count at 25. The lifetime of 100
  // keeps old ones from making room.
  EXPECT_EQ(system->particles().size(), 25u);
  system->Stop();
  // Stop ends the emission and leaves living particles alone; Clear removes those.
  EXPECT_TRUE(system->IsAlive());
  system->Clear();
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectsTest, EndsWithItsLastChildAndPlaysAgainWhenEnabled) {
  const Ref<ParticleSystem> system = System("burst: 1, lifetime: 0.1, ending: Deactivate");
  System("burst: 1, lifetime: 1")->transform()->SetParent(system->transform());
  for (int run = 0; run < 2; ++run) {
    system->object()->SetActive(true);
    // At half a second the parent's own particle, which lives 0.1, is gone and the child's is not.
    // The object may switch itself off only after the child has finished, past frame 60.
    RunFrames(30);
    EXPECT_FALSE(system->IsAlive(Children::Skip));
    EXPECT_TRUE(system->IsAlive());
    RunFrames(35);
    EXPECT_FALSE(system->object()->activeSelf());
  }
}

TEST_F(EffectsTest, EveryShippedBurstShowsSomethingAndEnds) {
  for (const std::string name :
       {"BalloonPop", "EnemyBurst", "LockBurst", "Sparkle", "CoinBurst", "SmokePuff", "Confetti"}) {
    const Ref<SceneObject> effect = Spawn("{template: effects/" + name + ", with: {ending: Destroy}}");
    RunFrames(10);
    // The comparison serves as an index: for Confetti the second system is looked at, for the
    // others the first.
    EXPECT_FALSE(effect->GetAllInChildren<ParticleSystem>()[name == "Confetti"]->particles().empty()) << name;
    RunSeconds(8);
    // The reference turns false once the object has destroyed itself.
    EXPECT_FALSE(effect) << name;
  }
}

TEST_F(EffectsTest, ATrailCoversItsTimeAndShrinksAwayAtRest) {
  const Ref<TrailRenderer> trail =
      Spawn("components: [{TrailRenderer: {time: 0.5, spacing: 0.35}}]")->GetComponent<TrailRenderer>();
  const auto travel = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      trail->transform()->setPosition(trail->transform()->position() + kRight * 0.1f);
      RunFrames(1);
    }
  };
  travel(60);
  EXPECT_NEAR(trail->Path().front().x, 6, 0.01f);
  // The front is the newest point. In 0.5 seconds the object covers 30 * 0.1 = 3, so the oldest
  // point kept is at 6 - 3.
  EXPECT_NEAR(trail->Path().back().x, 3, 0.01f);
  // A length of 3 at a spacing of 0.35 needs about 10 points, where one per frame would make 30.
  EXPECT_LT(trail->Path().size(), 12u);
  RunFrames(31);
  EXPECT_LT(Bounds::Around(trail->Path()).size.x, 0.01f);

  trail->transform()->setPosition({50, 0, 0});
  // Without this the trail would stretch from the old place near 6 to the new one at 50.
  trail->Clear();
  travel(3);
  EXPECT_GT(trail->Path().back().x, 50);
}

TEST_F(EffectsTest, AreDrawnUnderOnAndOverACanvas) {
  Screen::Resize(100, 200);
  Spawn(R"(
children:
  - {name: Camera, position: [0, 0, -10], components: [{Camera: {orthographic: true, orthographicSize: 10, backgroundColor: white}}]}
  - name: Line
    components: [{LineRenderer: {points: [[-5, 8], [5, 8]], width: 1, dash: 2, startColor: [1, 0, 0, 1], endColor: [0, 0, 1, 1]}}]
  - {name: Under, position: [-3, 3], components: [{ParticleSystem: {burst: 1, speed: 0, size: 2, startColor: [1, 0, 0, 1]}}]}
  - name: Over
    position: [3, 0]
    components: [{ParticleSystem: {burst: 1, speed: 0, size: 2, overCanvases: true, material: {Material: {_Color: [0, 1, 0, 1]}}}}]
)");
  Spawn(R"(
rect: {}
components: [Canvas]
children:
  - {name: Panel, rect: {size: [1080, 648]}, components: [{Image: {color: [0, 0, 0, 1]}}]}
  - {name: On, scale: 108, components: [{ParticleSystem: {burst: 1, speed: 0, size: 2, worldSpace: true, startColor: [0, 0, 1, 1]}}]}
)");
  RunFrames(3);
  const Bitmap shot = Graphics::Screenshot();
  // Ten pixels make a unit and the origin is at (50, 100). The panel is 648 * 100 / 1080 = 60
  // pixels high, from 70 to 130, so it hides the red particle at y = 125 but not at 135. Dashes
  // and gaps of the line are 20 pixels long: x = 30 falls into a gap, and x = 10 is a tenth of the
  // way from red to blue.
  const std::tuple<int, int, Color> cases[] = {{20, 135, kRed},   {20, 125, kBlack},         {80, 100, kGreen},
                                               {58, 100, kBlue},  {62, 100, kBlack},         {10, 180, {0.9f, 0, 0.1f}},
                                               {30, 180, kWhite}, {50, 180, {0.5f, 0, 0.5f}}};
  for (const auto& [x, y, expected] : cases) {
    const Color error = shot.At(x, y) - expected;
    EXPECT_LT(Length(Vector3(error.r, error.g, error.b)), 0.03f) << x << ", " << y;
  }
}

}  // namespace
}  // namespace platform
