/*
 * Passes each lasting or ending contact with a balloon on to that balloon, which keeps its own
 * record of them, and removes the wall in early loops.
 */
#include "gameplay/sections/wall.h"

#include "framework/base/layers.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/sections/level.h"

namespace zeppit {

REGISTER_TYPE(Wall);

namespace {

Balloon* BalloonOf(const Contact2D& contact) {
  if (contact.otherLayer() != LayersInt::BALLOON) return nullptr;
  // Inactive parents count, so a balloon that is switched off during a contact is still found.
  return contact.other->GetInParents<Balloon>(Inactive::Include).get();
}

}  // namespace

void Wall::Describe(Type<Wall>& type) {
  type.Field("minimumLevelLoops", &Wall::minimumLevelLoops)
      .Field("_currentLevel", &Wall::_currentLevel)
      .Field("wallType", &Wall::wallType);
}

Routine Wall::BeforeFirstFrame() {
  if (!_currentLevel) _currentLevel = GetInParents<Level>();
  // With a minimum of 2 the wall goes in loops 0 and 1; without a level it stays.
  if (_currentLevel && _currentLevel->GetLevelLoops() < minimumLevelLoops) Destroy(object());
  co_return;
}

void Wall::OnContactStay(const Contact2D& contact) {
  if (Balloon* balloon = BalloonOf(contact)) balloon->AddCollision2D(contact);
}

void Wall::OnContactEnd(const Contact2D& contact) {
  if (Balloon* balloon = BalloonOf(contact)) balloon->RemoveCollision2D(contact);
}

}  // namespace zeppit
