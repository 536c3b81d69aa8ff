/*
 * Steps an end room by hand and checks that it shrinks only balloons that are at rest and larger
 * than radius 1. Shrinking needs OnLevelEndStart first and then OnUpdate(true), one small step per
 * call.
 */
#include "gameplay/sections/level_end.h"
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using EndRoom = RuntimeTest;

TEST_F(EndRoom, RestingBalloonsDeflateToTheSizeOfOneAndMovingOnesAreLeftAlone) {
  LoadResource<Flags>("settings/Flags");
  Spawn("components: [BalloonManager]");
  const auto balloon = [&](float scale) {
    return Spawn(fmt::format(R"(
scale: {}
components: [{{Body2D: {{gravityScale: 0}}}}, CircleCollider2D, {{Balloon: {{rigidbody2D: ., circleCollider2D: .}}}}])",
                             scale))
        ->GetComponent<Balloon>();
  };
  const Ref<Balloon> resting = balloon(1.5f);
  const Ref<Balloon> rising = balloon(1.5f);
  const Ref<Balloon> small = balloon(0.8f);
  // Set apart from the radius so that the test can tell whether both shrink by the same factor.
  resting->startRadius = 2;
  const Ref<LevelEnd> room = Spawn("components: [LevelEnd]")->GetComponent<LevelEnd>();
  room->OnUpdate(true);
  // Updates before the level end has started change nothing, and neither does an update with false
  // after it.
  EXPECT_EQ(resting->radius(), 1.5f);

  room->OnLevelEndStart();
  room->OnUpdate(false);
  EXPECT_EQ(resting->radius(), 1.5f);
  rising->rigidbody2D->setVelocity({0, 0.5f});
  // Each step divides the radius by 1.001001. After 405 steps 1.5 is still about 1.0003; step 406
  // brings it to about 0.9993, and the shrinking stops there.
  for (int frame = 0; frame < 405; ++frame) room->OnUpdate(true);
  EXPECT_GT(resting->radius(), 1.0f);
  room->OnUpdate(true);
  EXPECT_LT(resting->radius(), 1.0f);
  const float settled = resting->radius();
  for (int frame = 0; frame < 50; ++frame) room->OnUpdate(true);
  EXPECT_EQ(resting->radius(), settled);
  // The value stays tied to the size it had: the start radius follows the shrink.
  EXPECT_NEAR(resting->startRadius, 2 / std::pow(1.001001f, 406.0f), 1e-3f);
  EXPECT_EQ(rising->radius(), 1.5f);
  EXPECT_EQ(small->radius(), 0.8f);
}

}  // namespace
}  // namespace zeppit
