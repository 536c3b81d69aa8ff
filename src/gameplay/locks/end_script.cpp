/*
 * Lays out a grid of kinematic cubes and later throws them all in one go. `DOIT` has to run first:
 * it fills `list` with the cubes' bodies, and `DOExplosion` starts a routine that walks that list,
 * so with an empty list nothing moves. The cubes stay where they were put until the routine makes
 * their bodies dynamic.
 */
#include "gameplay/locks/end_script.h"

#include "framework/utilities/lh_random.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/material.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

constexpr int kRows = 3;
constexpr int kHalfWidth = 50;

Vector3 RandomTorque(float strength) {
  return Vector3{LHRandom::RandomValue(), LHRandom::RandomValue(), LHRandom::RandomValue()} * strength;
}

}  // namespace

REGISTER_TYPE(EndScript);

void EndScript::Describe(Type<EndScript>& type) {
  type.Field("cubeWhite", &EndScript::cubeWhite)
      .Field("cubeBlack", &EndScript::cubeBlack)
      .Field("force", &EndScript::force)
      .Field("rot", &EndScript::rot);
  type.Operation("DOIT", &EndScript::DOIT).Operation("DOExplosion", &EndScript::DOExplosion);
}

void EndScript::DOIT() {
  list.clear();
  const int layer = LayerByName("END");
  for (int row = 0; row < kRows; ++row) {
    for (int column = -kHalfWidth; column <= kHalfWidth; ++column) {
      const Ref<SceneObject> cube = SceneObject::Create("Cube", transform());
      // Columns run from -50 to 50 and rows from -1 to 1, which centres the grid on this object.
      cube->transform()->setLocalPosition({static_cast<float>(column), 0, static_cast<float>(row - 1)});
      const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
      renderer->setSharedMesh(MeshShapes::Shared(MeshShapes::Primitive::Cube));
      // A chequer: white where the row and the column differ in parity.
      const bool white = ((column - row) % 2) != 0;
      // Row 0, column -49 leaves a remainder of -1 and is white; a test for 1 would miss the
      // negative odd differences.
      renderer->setSharedMaterial(white ? cubeWhite : cubeBlack);
      cube->GetOrAddComponent<BoxCollider>();
      const Ref<Body3D> body = cube->GetOrAddComponent<Body3D>();
      body->setKinematic(true);
      list.emplace_back(body);
      if (layer >= 0) cube->setLayer(layer);
    }
  }
}

void EndScript::DOExplosion(Vector3 positionPlayer) { StartRoutine(CODOExplosion(positionPlayer)); }

Routine EndScript::CODOExplosion(Vector3 positionPlayer) {
  for (const Ref<Body3D>& body : list) {
    if (!body) continue;
    // `away` points from the cube to the player, hence the minus sign in the first push.
    const Vector3 away = Normalized(positionPlayer - body->position());
    // This comes before the forces, since a kinematic body does not respond to them.
    body->setKinematic(false);
    body->AddForce(-away * force);
    body->AddForce(Vector3{1, 0, 0} * force);
    body->AddTorque(RandomTorque(rot));
    body->AddForce(Vector3{0, 1, 0} * LHRandom::RandomRange(0.3f * force, force));
    // Together with the fixed push along x above, this adds between 0 and twice `force`.
    body->AddForce(Vector3{1, 0, 0} * LHRandom::RandomRange(-force, force));
    body->AddForce(Vector3{0, 0, 1} * LHRandom::RandomRange(-force, force));
    body->AddTorque(RandomTorque(rot));
  }
  co_await NextFrame();
}

}  // namespace zeppit
