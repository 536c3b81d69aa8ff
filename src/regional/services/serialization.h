#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// Wraps a list (one type) or a dictionary (two types) as a JSON record.
template <class... Types>
class Serialization;

/// `{"target": […]}`.
template <class T>
class Serialization<T> {
 public:
  static void Describe(Type<Serialization>& type) { type.Field("target", &Serialization::target); }

  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }

 private:
  std::vector<T> target;
};

/// `{"keys": […], "values": […]}`.
template <class Key, class Value>
class Serialization<Key, Value> {
 public:
  static void Describe(Type<Serialization>& type) {
    type.Field("keys", &Serialization::keys).Field("values", &Serialization::values);
  }

  Serialization() = default;
  explicit Serialization(const std::map<Key, Value>& dictionary) {
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  /// Pairs the two lists as far as the shorter goes. Throws std::invalid_argument for a repeated key.
  std::map<Key, Value> ToDictionary() const {
    std::map<Key, Value> target;
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      if (!target.emplace(keys[i], values[i]).second) throw std::invalid_argument("A dictionary repeats a key.");
    }
    return target;
  }

 private:
  std::vector<Key> keys;
  std::vector<Value> values;
};

}  // namespace zeppit
