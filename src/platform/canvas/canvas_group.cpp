/*
 * Works out the combined fade and locks of nested groups by walking from the scene's root down to
 * the object.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/canvas/internal/canvas_tree.h"

namespace platform {

REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(Mask);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
  type.Field("interactable", &CanvasGroup::interactable_).Field("blocksTouches", &CanvasGroup::blocksTouches_);
  type.Field("ignoreParents", &CanvasGroup::ignoreParents);
  type.Operation("setAlpha", &CanvasGroup::setAlpha).Operation("setInteractable", &CanvasGroup::setInteractable);
  type.Operation("setBlocksTouches", &CanvasGroup::setBlocksTouches);
}

GroupState GroupState::Of(const Transform& transform) {
  const Ref<Transform> parent = transform.parent();
  // The parents are settled first, because a group with `ignoreParents` has to discard everything
  // gathered above it.
  const GroupState above = parent ? Of(*parent) : GroupState{};
  const CanvasGroup* group = canvas::TreeRules::Of(transform).group;
  return group ? above.Within(*group) : above;
}

GroupState GroupState::Within(const CanvasGroup& group) const {
  const GroupState above = group.ignoreParents ? GroupState{} : *this;
  // Alpha 0.5 inside 0.5 gives 0.25. A lock from above cannot be lifted by an inner group, except
  // through `ignoreParents`.
  return {above.alpha * group.alpha(), above.interactable && group.interactable(),
          above.blocksTouches && group.blocksTouches()};
}

}  // namespace platform
