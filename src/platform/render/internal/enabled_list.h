#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
 public:
  static void Add(T* component) { Members().push_back(component); }
  static void Remove(T* component) {
    const auto entry = std::ranges::find(Members(), component->id(), &Ref<T>::id);
    if (entry != Members().end()) Members().erase(entry);
  }
  static std::vector<T*> All() {
    std::vector<T*> alive;
    for (T* member : Members()) {
      if (member) alive.push_back(member);
    }
    return alive;
  }

 private:
  static std::vector<Ref<T>>& Members() {
    // Never destroyed: members leave it as the scene ends, also at exit.
    static auto& members = *new std::vector<Ref<T>>;
    return members;
  }
};

}  // namespace platform
