#pragma once

#include <vector>

#include "platform/device/log.h"
#include "platform/scene/object.h"

namespace platform {

/// The enabled components of one type, for a loop step to walk. They may join and leave during the walk.
template <class T>
class Roster {
 public:
  void Join(T* member) { members_.push_back(member); }
  void Leave(T* member) {
    for (Ref<T>& each : members_) {
      if (each.id() == member->id()) each = nullptr;
    }
  }

  /// One that joins meanwhile is left for the next walk. What `step` throws is a fault.
  template <class Step>
  void Walk(std::string_view what, Step step) {
    const size_t count = members_.size();
    for (size_t i = 0; i < count; ++i) {
      if (T* member = members_[i]) Guarded(what, [&] { step(*member); });
    }
    std::erase(members_, nullptr);
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace platform
