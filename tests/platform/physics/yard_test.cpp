/*
 * Loads a numbered scene from the physics_yard content, simulates ten seconds and compares named
 * objects with their expected resting places, and the windmill with its steady spin.
 */
#include "platform/physics/physics_2d.h"
#include "platform/scene/scenes.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

// To watch it: zeppit-playtest --content tests/content/physics_yard --scene 91
class PhysicsYard : public RuntimeTest {
 protected:
  PhysicsYard() : RuntimeTest("physics_yard") {}
  // The result of FindObject is dereferenced unchecked, so the name must exist in the loaded
  // scene.
  static Vector2 PlaceOf(std::string_view name) { return FindObject(name)->transform()->position(); }
};

TEST_F(PhysicsYard, EverythingAuthoredComesToRestWhereItShould) {
  Scenes::Load(91);
  RunSeconds(10);
  EXPECT_NEAR(PlaceOf("Big").y, 4.3f, 0.3f);
  EXPECT_LT(Distance(PlaceOf("Caught"), {-2.0f, -1.64f}), 0.05f);
  EXPECT_NEAR(PlaceOf("Button").y, -1.5f, 0.05f);
  EXPECT_NEAR(FindObject("Windmill")->GetComponent<Body2D>()->angularVelocity(), 50.0f, 1.0f);
}

}  // namespace
}  // namespace platform
