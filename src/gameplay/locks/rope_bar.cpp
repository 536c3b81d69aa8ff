/*
 * Replaces the break of `RopeBase` with one that scatters boxes. It goes through `Open` but never
 * calls the base `BreakRope`, so breaking a bar neither wins the level nor starts a transition.
 */
#include "gameplay/locks/rope_bar.h"

#include "framework/utilities/haptic_helper.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/sections/box.h"
#include "platform/physics/body_2d.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(RopeBar);

void RopeBar::Describe(Type<RopeBar>& type) {
  type.Base<RopeBase>();
  type.Field("boxes", &RopeBar::boxes)
      .Field("boxShrinkDuration", &RopeBar::boxShrinkDuration)
      .Field("boxDelay", &RopeBar::boxDelay)
      .Field("ropeMaterial", &RopeBar::ropeMaterial);
}

void RopeBar::OnCreated() {
  // The base sets `active` to true, so it has to run before the line that clears it.
  RopeBase::OnCreated();
  if (ropeMaterial) ChangeMaterial(ropeMaterial);
  // A bar takes part in play only once its section is reached.
  active = false;
}

void RopeBar::ChangeMaterial(const std::shared_ptr<Material>& material) {
  if (const Ref<MeshRenderer> renderer = GetInChildren<MeshRenderer>()) renderer->setSharedMaterial(material);
  for (const Ref<Box>& box : boxes) {
    if (box && box->renderer) box->renderer->setSharedMaterial(material);
  }
}

void RopeBar::BreakRope() {
  if (!Open()) return;
  for (const Ref<Box>& box : boxes) {
    if (!box) continue;
    // The boxes leave the bar first; as its children they would vanish when the bar is switched
    // off at the end.
    box->transform()->SetParent(nullptr, Keep::World);
    box->object()->SetActive(true);
    if (box->rigidbody2D) box->rigidbody2D->setType(BodyType::Dynamic);
    box->ShrinkAndDestroy(boxShrinkDuration, boxDelay);
  }
  object()->SetActive(false);
}

}  // namespace zeppit
