#pragma once

#include <vector>

namespace zeppit {

enum class ListChangeType { Add, Insert, Remove, clear };

/// What has just happened to a list, such as a spline's nodes.
template <class T>
struct ListChangedEventArgs {
  ListChangeType type = ListChangeType::Add;
  std::vector<T> newItems;
  std::vector<T> removedItems;
  int insertIndex = 0;
  int removeIndex = 0;
};

}  // namespace zeppit
