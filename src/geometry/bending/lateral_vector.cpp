/*
 * Names both ends of the range for the type system.
 */
#include "geometry/bending/lateral_vector.h"

namespace zeppit {

void LateralVector::Describe(Type<LateralVector>& type) {
  type.Field("left", &LateralVector::left).Field("right", &LateralVector::right);
}

}  // namespace zeppit
