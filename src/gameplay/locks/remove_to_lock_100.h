#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// Lowers the cap of its section's lock, for the room that an obstacle takes up.
class RemoveToLock100 : public Component {
 public:
  static void Describe(Type<RemoveToLock100>& type);

  /// `value` times the marker's own x scale.
  int GetValue() const;

  int value = 0;
};

}  // namespace zeppit
