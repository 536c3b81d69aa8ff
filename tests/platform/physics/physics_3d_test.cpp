/*
 * Checks 3D queries, contact events, forces and joints against values that can be worked out by
 * hand. The query test asks about a scene at rest, while the others spawn bodies, run simulated
 * seconds and then read velocities, positions or the names an EntryCounter gathered. Gravity here
 * pulls down, along negative y.
 */
#include "platform/physics/physics_3d.h"

#include "platform/render/mesh.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

class Physics3DTest : public RuntimeTest {};

struct EntryCounter : Component, ContactListener3D {
  // Triggers and collisions share one list, so a test can check their order as well as their
  // number.
  void OnTriggerEnter(Collider3D* other) override { entries.push_back("trigger " + other->name()); }
  void OnCollisionEnter(Collider3D* other) override { entries.push_back("collision " + other->name()); }
  std::vector<std::string> entries;
};

TEST_F(Physics3DTest, QueriesFindScaledBoxesSpheresAndMeshes) {
  // Turned 45 degrees about z, the box reaches 2 along one diagonal and 0.5 along the other. The
  // ray at (1.2, 1.2) is 1.7 from the centre and hits; the one at (-1.2, 1.2) misses.
  Spawn("{name: Box, layer: 12, position: [0, 0, 20], rotation: 45, scale: [4, 1, 2], components: [BoxCollider]}");
  Spawn("{name: Ball, layer: 13, position: [0, 0, 10], scale: 2, components: [{SphereCollider: {isTrigger: true}}]}");
  Spawn("{name: Mesh, layer: 14, position: [0, 0, 5], scale: 2}")->AddComponent<MeshCollider>()->sharedMesh =
      std::make_shared<Mesh>(std::vector<Vector3>{{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, std::vector{0, 1, 2});

  const auto cast = [](Vector2 from, int mask, Physics3D::Triggers triggers = Physics3D::Triggers::Include) {
    const auto hit = Physics3D::Raycast({ToVector3(from), kForward}, 1000, mask, triggers);
    return hit ? fmt::format("{} {:.1f} {:.0f}", hit->collider->name(), hit->point.z, hit->normal.z) : "none";
  };
  // Layers 12, 13 and 14 are the bits 0x1000, 0x2000 and 0x4000, so 0x3000 leaves out the mesh.
  EXPECT_EQ(cast({0, 0}, 0x7000), "Mesh 5.0 -1");
  EXPECT_EQ(cast({0, 0}, 0x3000), "Ball 9.0 -1");
  EXPECT_EQ(cast({0, 0}, 0x3000, Physics3D::Triggers::Ignore), "Box 19.0 -1");
  EXPECT_EQ(cast({1.2f, 1.2f}, 0x7000), "Box 19.0 -1");
  EXPECT_EQ(cast({-1.2f, 1.2f}, 0x7000), "none");
  EXPECT_FALSE(Physics3D::Raycast({kZero, kForward}, 4.9f));

  // The mesh at z = 5 and the ball's near point at z = 9 are both 2 away from the centre.
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 7}, 2.1f).size(), 2u);
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 7}, 1.9f).size(), 0u);
  // Across its short side the box is 1.7 - 0.5 = 1.2 away.
  EXPECT_EQ(Physics3D::OverlapSphere({-1.2f, 1.2f, 20}, 1.0f).size(), 0u);
  EXPECT_EQ(Physics3D::OverlapSphere({-1.2f, 1.2f, 20}, 1.3f).size(), 1u);
}

TEST_F(Physics3DTest, AFallingBodyEntersEachThingOnce) {
  const auto gate = Spawn("{name: Gate, position: [0, -2], components: [{BoxCollider: {isTrigger: true}}]}");
  Spawn("{name: Rock, position: [0, -5], components: [SphereCollider]}");
  // Leaves a gap of 0.1 beside the falling coin, so neither listener may name it.
  Spawn("{name: Aside, position: [1.1, -2], components: [BoxCollider]}");
  const auto heardByCoin = Spawn("{name: Coin, components: [Body3D, BoxCollider]}")->AddComponent<EntryCounter>();
  const auto heardByGate = gate->AddComponent<EntryCounter>();
  RunSeconds(2);
  EXPECT_THAT(heardByCoin->entries, testing::ElementsAre("trigger Gate", "collision Rock"));
  EXPECT_THAT(heardByGate->entries, testing::ElementsAre("trigger Coin"));
}

TEST_F(Physics3DTest, DebrisTakesForcesUnlessItIsKinematic) {
  const auto debris = Spawn("{position: [5, 0], components: [{Body3D: {mass: 2}}]}")->GetComponent<Body3D>();
  const auto fixed = Spawn("components: [{Body3D: {isKinematic: true}}]")->GetComponent<Body3D>();
  for (Body3D* body : {debris.get(), fixed.get()}) {
    body->AddExplosionForce(240, kZero, 10);
    body->AddTorque({0, 0, 0.5f}, ForceMode::VelocityChange);
  }
  RunSeconds(1);
  // Halfway out in a radius of 10, the force of 240 falls to 120. On mass 2 for a sixtieth of a
  // second that adds 1 to the velocity.
  EXPECT_LT(Distance(debris->velocity(), Vector3(1, -9.81f, 0)), 0.01f);
  EXPECT_NEAR(debris->transform()->eulerAngles().z, 0.5f * kRadiansToDegrees, 0.1f);
  EXPECT_EQ(fixed->position(), kZero);
}

TEST_F(Physics3DTest, AJointSharesThePullByScaledMass) {
  const auto light = Spawn("components: [{Body3D: {useGravity: false}}]")->GetComponent<Body3D>();
  const auto heavy = Spawn("{position: [1, 0], components: [{Body3D: {useGravity: false, mass: 2}}]}");
  const Ref<Joint3D> joint = heavy->AddComponent<Joint3D>();
  joint->connectedBody = light;
  joint->massScale = 2.0f;
  light->setVelocity({-2, 0, 0});
  RunSeconds(1);
  // A mass scale of 2 makes the heavy body count as 1, so the two share the speed of -2 equally;
  // unscaled, the result would be about -0.67.
  EXPECT_NEAR(light->velocity().x, -1.0f, 0.01f);
  EXPECT_NEAR(Distance(light->position(), heavy->transform()->position()), 1.0f, 0.001f);
}

}  // namespace
}  // namespace platform
