/*
 * Tells the runtime the field names of the small records, and copies a transform's local placement
 * into a record and back. The strings are the names the fields are stored under, so renaming one
 * cuts it off from existing data.
 */
#include "framework/base/records.h"

namespace zeppit {

void LHLocalPositions::Describe(Type<LHLocalPositions>& type) {
  type.Field("localPosition", &LHLocalPositions::localPosition)
      .Field("localEulerAngles", &LHLocalPositions::localEulerAngles)
      .Field("localScale", &LHLocalPositions::localScale);
}

// The source is read without a test, so it must not be null.
LHLocalPositions::LHLocalPositions(const Transform* source)
    : LHLocalPositions(source->localPosition(), source->localEulerAngles(), source->localScale()) {}

// The values are relative to the parent, so the same record puts targets with different parents at
// different places in the world.
void LHLocalPositions::SetLocalPositions(Transform* target) const {
  target->setLocalPosition(localPosition);
  target->setLocalEulerAngles(localEulerAngles);
  target->setLocalScale(localScale);
}

void SingleLayer::Describe(Type<SingleLayer>& type) { type.Field("layerIndex", &SingleLayer::layerIndex); }

void MinMaxFloat::Describe(Type<MinMaxFloat>& type) {
  type.Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
}

}  // namespace zeppit
