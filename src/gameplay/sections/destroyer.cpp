/*
 * Deactivates objects by layer instead of destroying them, so whoever holds a reference to one
 * still has it; objects on other layers pass through untouched.
 */
#include "gameplay/sections/destroyer.h"

#include "framework/base/layers.h"

namespace zeppit {

REGISTER_TYPE(Destroyer);

void Destroyer::OnVolumeEntered(Collider3D* other) {
  if (!other) return;
  SceneObject& entering = *other->object();
  switch (entering.layer()) {
    case LayersInt::ENEMY:
    case LayersInt::BALLOON:
    case LayersInt::ROPE:
    case LayersInt::BUTTON:
    case LayersInt::BOX:
      entering.SetActive(false);
      break;
    default:
      break;
  }
}

}  // namespace zeppit
