// The small behaviours where the game holds them, met the way a player meets them.
#include "framework/behaviours/hand_cursor.h"
#include "framework/behaviours/small_behaviours.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using PlacedBehaviours = Playtest;

TEST_F(PlacedBehaviours, InADebugBuildAHandPressesWhereTheFingerIs) {
  // The hand exists in a debug build; APlayerNeverSeesTheHand covers the ordinary one.
  options.debug = true;
  Do("until phase waiting\nwait 1");
  ASSERT_TRUE(HandCursor::isActive());
  const Ref<HandCursor> hand = HandCursor::instance;
  EXPECT_TRUE(hand->hand->enabled());
  Do("down 0.3 0.75\nwait 0.3");
  EXPECT_TRUE(hand->fingerDown);
  const Camera& camera = *Camera::main();
  // The script measures height from the top and ScreenToWorldPoint from the bottom, so 0.75
  // becomes 1 - 0.75 = 0.25. The 2 is the distance in front of the camera.
  const Vector3 fingertip = camera.ScreenToWorldPoint(Vector3(0.3f * Screen::width(), 0.25f * Screen::height(), 2));
  EXPECT_LT(glm::distance(hand->transform()->position(), fingertip), 1e-3f);
  Do(Shot("hand.png") + "\nup\nwait 0.3");
  EXPECT_FALSE(hand->fingerDown);
}

TEST_F(PlacedBehaviours, BalloonNumbersFaceTheEyeAtTheSidesOfTheScreen) {
  Do("until phase waiting\nwait 1\nhold 0.15 0.8 0.6\nwait 0.5");
  const std::vector<Found<LookAtCamera>> labels = FindComponents<LookAtCamera>();
  ASSERT_FALSE(labels.empty());
  const Transform& eye = *Camera::main()->transform();
  for (const LookAtCamera* label : labels) {
    const Transform& turned = *label->transform();
    // Forward runs from the eye through each label's own position. Copying the camera's forward
    // would pass in the middle of the screen and fail at the sides.
    EXPECT_LT(glm::distance(turned.forward(), glm::normalize(turned.position() - eye.position())), 1e-3f);
    // A dot product of 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(glm::dot(turned.up(), eye.up()), 0.99f);
  }
}

TEST_F(PlacedBehaviours, APlayerNeverSeesTheHand) {
  Do("until phase waiting\nwait 1");
  EXPECT_FALSE(HandCursor::isActive());
  // Inactive objects are searched too, so a hand that was merely hidden would fail.
  EXPECT_FALSE(FindObject("HandCursor", Inactive::Include));
}

}  // namespace
}  // namespace zeppit
