#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/type.h"

namespace platform {
namespace {

// Slot 0 never holds an object, so an empty reference needs no test of its own. The table is plain memory that is never
// freed, because statics of any source file may be objects or hold references.
detail::ObjectSlot emptySlot{};
uint32_t capacity = 1;
uint32_t used = 1;
uint32_t firstFree = 0;

uint32_t TakeSlot() {
  if (firstFree != 0) return std::exchange(firstFree, detail::objectSlots[firstFree].nextFree);
  if (used == capacity) {
    capacity = std::max(capacity * 2, 4096u);
    auto* grown = new detail::ObjectSlot[capacity]{};
    std::copy_n(detail::objectSlots, used, grown);
    if (detail::objectSlots != &emptySlot) delete[] detail::objectSlots;
    detail::objectSlots = grown;
  }
  return used++;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("an empty " + NameOfType(refType) + " was used");
}

Object::Object() {
  const uint32_t index = TakeSlot();
  detail::ObjectSlot& slot = detail::objectSlots[index];
  slot.object = this;
  id_ = {index, ++slot.generation};
}

Object::Object(const Object& other) : Object() { typeInfo_ = other.typeInfo_; }

Object::~Object() { Retire(); }

void Object::Retire() {
  if (destroyed()) return;
  detail::ObjectSlot& slot = detail::objectSlots[id_.slot];
  slot.object = nullptr;
  slot.nextFree = std::exchange(firstFree, id_.slot);
}

}  // namespace platform
