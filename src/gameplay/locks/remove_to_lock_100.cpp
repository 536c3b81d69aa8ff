/*
 * Scales a whole number by its object's local x scale and cuts off the fraction: 25 at scale 1.5
 * gives 37.
 */
#include "gameplay/locks/remove_to_lock_100.h"

namespace zeppit {

REGISTER_TYPE(RemoveToLock100);

void RemoveToLock100::Describe(Type<RemoveToLock100>& type) { type.Field("value", &RemoveToLock100::value); }

int RemoveToLock100::GetValue() const {
  return static_cast<int>(transform()->localScale().x * static_cast<float>(value));
}

}  // namespace zeppit
