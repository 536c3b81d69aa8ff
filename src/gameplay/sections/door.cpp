/*
 * Removes the door at the start if too few loops have been played, and otherwise lets it drop,
 * shrink and vanish once its section is won.
 */
#include "gameplay/sections/door.h"

#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/sections/level.h"
#include "platform/animation/animate.h"
#include "platform/physics/joint_2d.h"

namespace zeppit {

REGISTER_TYPE(Door);

void Door::Describe(Type<Door>& type) {
  type.Base<LHBehaviour>();
  type.Field("joint", &Door::joint)
      .Field("rigidbody", &Door::rigidbody)
      .Field("gravityScale", &Door::gravityScale)
      .Field("minimumLevelLoops", &Door::minimumLevelLoops)
      .Field("makeObjectFallAtEnd", &Door::makeObjectFallAtEnd);
  type.Operation("OnLevelCompleted", &Door::OnLevelCompleted).Operation("Fall", &Door::Fall);
}

Routine Door::BeforeFirstFrame() {
  const Ref<Level> section = GetInParents<Level>();
  // With a minimum of 2, one loop removes the door and two keep it; a door outside any section
  // stays.
  if (section && section->GetLevelLoops() < minimumLevelLoops) Destroy(object());
  co_return;
}

void Door::OnLevelCompleted(int /*level*/, bool win, int /*score*/) {
  if (win) Fall();
}

void Door::Fall() {
  if (!makeObjectFallAtEnd) return;
  // Released before the body turns dynamic, so that the joint cannot hold it back.
  if (joint) joint->setEnabled(false);
  if (!rigidbody) return;
  rigidbody->setType(BodyType::Dynamic);
  // Inversion flips the sign: -1 becomes 1.
  rigidbody->setGravityScale(Flags::INVERSION() ? -gravityScale : gravityScale);
  AnimateScale(transform(), transform()->localScale() * 0.75f, 5.0f).Ease(Ease::Linear).OnComplete(this, [this] {
    KillAnimations(transform());
    Destroy(object());
  });
}

}  // namespace zeppit
