/*
 * Tests 2D hinges, springs and sliders by simulating frames and then reading where the bodies
 * ended up. Build strings capsule links between two walls under a section object and scales the
 * section last, so joints made at scale 1 must also hold at other sizes. Gravity points up, so
 * balloons spawned below the chain rise and press against it. The later tests load one small
 * mechanism each and compare it with the motion that simple mechanics predicts.
 */
#include "platform/physics/physics_test.h"

namespace platform {
namespace {

/// A section with side walls and a chain between them at y = 5.
class Chain : public PhysicsTest {
 protected:
  static constexpr int kLinks = 12;
  static constexpr float kWidth = 7.2f;

  void Build(float scale) {
    section = SceneObject::Create("Section")->transform();
    // The walls are 1 wide and centred at ±4.1, so their inner faces stand at ±3.6, just where the
    // 7.2 wide chain ends.
    for (const float side : {-1.0f, 1.0f}) Wall({side * (kWidth + 1) / 2, -10}, {1, 40}, section);
    const float length = kWidth / kLinks;
    links.clear();
    for (int i = 0; i < kLinks; ++i) {
      // Link centres run from -3.3 to 3.3 in steps of 0.6. A capsule is 0.2 longer than its step,
      // so neighbours overlap at the hinge.
      const auto link = Spawn(fmt::format(R"(
layer: Chain
position: [{}, 5]
components: [{{Body2D: {{mass: 5, gravityScale: 0, drag: 1}}}}, {{CapsuleCollider2D: {{size: [{}, 0.3]}}}}])",
                                          (i + 0.5f) * length - kWidth / 2, length + 0.2f),
                              section);
      // Hinged before it joins the list, so back() is still the previous link; the first link has
      // no neighbour and passes null.
      Hinge(link, {-length / 2, 0}, links.empty() ? nullptr : links.back().get());
      links.push_back(link->GetComponent<Body2D>());
    }
    Hinge(links.back()->object(), {length / 2, 0}, nullptr);
    section->setLocalScale(kOne * scale);
  }

  static void Hinge(SceneObject* link, Vector2 anchor, Body2D* other) {
    const Ref<HingeJoint2D> hinge = link->AddComponent<HingeJoint2D>();
    hinge->anchor = anchor;
    hinge->setConnectedBody(other);
  }

  /// In the section's units.
  float Bulge() const {
    float highest = 0.0f;
    for (const Ref<Body2D>& link : links) highest = std::max(highest, link->transform()->localPosition().y - 5.0f);
    return highest;
  }

  Ref<Transform> section;
  std::vector<Ref<Body2D>> links;
};

TEST_F(Chain, HoldsAPileOfHeavyBalloonsSteadilyAtEveryScale) {
  for (const float scale : {1.0f, 2.0f, 4.0f, 8.0f}) {
    Build(scale);
    std::vector<Ref<Body2D>> balloons;
    float worstBulge = 0.0f;
    for (const float diameter : {0.5f, 6.9f, 0.5f, 1.0f, 3.0f, 2.0f, 0.6f, 4.0f, 2.5f, 1.5f, 3.0f, 1.0f, 2.0f}) {
      // The widest sideways offset that keeps the balloon between the walls: 0.15 for a diameter
      // of 6.9. The sine picks a repeatable place within it.
      const float room = (kWidth - diameter) / 2;
      const float lowest = balloons.size() < 2 ? -3.0f : -14.0f;
      balloons.push_back(Balloon({room * std::sin(balloons.size() * 2.4f), lowest}, diameter, section));
      // Replaces the mass that Balloon set from the diameter alone; 6.9 wide at scale 8 gives
      // 110.4, against links of mass 5.
      balloons.back()->setMass(2.0f * diameter * scale);
      // Under equal gravity a path s times as long takes √s times the time, so scale 4 gets 180
      // rounds where scale 1 gets 90.
      for (int i = 0; i < 90 * std::sqrt(scale); ++i) {
        RunFrames();
        worstBulge = std::max(worstBulge, Bulge());
      }
    }
    RunSeconds(10);

    float tremor = 0.0f;
    for (int i = 0; i < 120; ++i) {
      std::vector<Vector2> before;
      for (const Ref<Body2D>& link : links) before.push_back(link->position());
      RunFrames();
      for (int n = 0; n < kLinks; ++n) tremor = std::max(tremor, Distance(before[n], links[n]->position()) / scale);
    }
    EXPECT_LT(worstBulge, 0.9f) << scale;
    EXPECT_LT(Bulge(), 0.5f) << scale;
    EXPECT_LT(tremor, 0.004f) << scale;
    for (const Ref<Body2D>& balloon : balloons) EXPECT_LT(balloon->transform()->localPosition().y, 5.0f + Bulge());
    DestroyNow(section->object());
  }
}

TEST_F(Chain, FollowsItsSectionWhenThatIsHalvedAndMovedInOneFrame) {
  Build(8.0f);
  const Ref<Body2D> balloon = Balloon({0, 3}, 2.0f, section);
  const Ref<ContactCounter> heard = balloon->AddComponent<ContactCounter>();
  RunSeconds(10);
  for (const float scale : {4.0f, 2.0f, 1.0f}) {
    // Local positions leave out the section's own move and scale, so a balloon carried along with
    // it reads nearly the same as before.
    const Vector3 before = balloon->transform()->localPosition();
    section->setLocalScale(kOne * scale);
    section->setPosition({0, scale * 13, 0});
    for (int i = 0; i < 60; ++i) {
      RunFrames();
      ASSERT_LT(Distance(balloon->transform()->localPosition(), before), 0.3f) << scale;
    }
    EXPECT_NEAR(links.front()->transform()->localPosition().x, (kWidth / kLinks - kWidth) / 2, 0.05f);
  }
  // More begins than ends means that a contact is still open when the run stops.
  EXPECT_GT(heard->begins, static_cast<int>(heard->endedWith.size()));
}

TEST_F(Chain, ComesApartWhenItsJointsAreClearedAndZeroed) {
  Build(1.0f);
  RunFrames(5);
  for (const Ref<HingeJoint2D>& joint : section->GetAllInChildren<HingeJoint2D>()) {
    joint->setConnectedBody(nullptr);
    joint->breakForce = joint->breakTorque = 0.0f;
  }
  for (int i = 0; i < kLinks; ++i) links[i]->setGravityScale(i % 2 ? 1.0f : -1.0f);
  RunSeconds(1);
  // Multiplying by the gravity scale makes travel in the pulled direction positive for both signs.
  // Drag of 1 cuts the 4.9 of free flight in one second to about 3.6.
  for (int i = 0; i < kLinks; ++i) EXPECT_GT((links[i]->position().y - 5.0f) * links[i]->gravityScale(), 3.5f);
}

TEST_F(PhysicsTest, AHingeBreaksOnlyUnderAGreaterLoad) {
  const auto object = Spawn("components: [Body2D, {HingeJoint2D: {breakForce: 15}}]");
  RunSeconds(1);
  EXPECT_NEAR(object->transform()->position().y, 0.0f, 0.01f);
  // The load becomes 2 × 9.81 = 19.6, above the break force of 15.
  object->GetComponent<Body2D>()->setMass(2.0f);
  RunSeconds(1);
  EXPECT_GT(object->transform()->position().y, 4.0f);
}

TEST_F(PhysicsTest, AHingeKeepsToItsLimitsAndLetsGoOfADestroyedBody) {
  const auto door = Spawn(R"(
children:
  - {name: Post, components: [{Body2D: {type: Static}}]}
  - name: Leaf
    position: [1, 0]
    components: [Body2D, BoxCollider2D, {HingeJoint2D: {connectedBody: ../Post, anchor: [-1, 0], limits: [0, 30]}}])");
  const Ref<Transform> leaf = door->transform()->Find("Leaf");
  RunSeconds(2);
  // The anchor puts the hinge on the post, and upward gravity swings the leaf until the upper
  // limit stops it.
  EXPECT_NEAR(leaf->eulerAngles().z, 30.0f, 2.5f);
  Destroy(door->transform()->Find("Post")->object());
  RunSeconds(1);
  EXPECT_GT(leaf->position().y, 4.0f);
}

TEST_F(PhysicsTest, ASprungButtonGivesAlongItsRailAndComesBack) {
  const Ref<Body2D> button = Spawn(R"(
components:
  - Body2D: {type: Kinematic, gravityScale: 0, freezeRotation: true}
  - SpringJoint2D: {connectedAnchor: [0, -2], frequency: 2, dampingRatio: 1}
  - SliderJoint2D: {limits: [-0.5, 0]})")
                                 ->GetComponent<Body2D>();
  RunFrames(5);
  button->setKinematic(false);
  for (int i = 0; i < 120; ++i) {
    button->AddForce({20, -40});
    RunFrames();
  }
  // Stiffness per unit of mass is (2πf)², about 158, so a push of 40 settles near y = -0.25, short
  // of the slider's limit. The sideways 20 should be taken up by the rail.
  const float stiffness = std::pow(2 * kPi * 2, 2.0f);
  EXPECT_LT(Distance(button->position(), {0, -40 / stiffness}), 0.01f);
  RunSeconds(2);
  EXPECT_LT(Length(button->position()), 0.01f);
}

}  // namespace
}  // namespace platform
