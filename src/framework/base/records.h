// Small records that components hold as fields.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// A transform's local placement.
struct LHLocalPositions {
  static void Describe(Type<LHLocalPositions>& type);

  LHLocalPositions() = default;
  explicit LHLocalPositions(const Transform* source);
  LHLocalPositions(Vector3 position, Vector3 eulerAngles, Vector3 scale)
      : localPosition(position), localEulerAngles(eulerAngles), localScale(scale) {}

  void SetLocalPositions(Transform* target) const;

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale;
};

/// One layer, by number.
struct SingleLayer {
  static void Describe(Type<SingleLayer>& type);

  int value() const { return layerIndex; }
  /// Ignores anything outside 1 to 31.
  void Set(int index) {
    if (index > 0 && index < 32) layerIndex = index;
  }

  int layerIndex = 0;
};

struct MinMaxFloat {
  static void Describe(Type<MinMaxFloat>& type);

  float min = 0.0f;
  float max = 0.0f;
};

/// A dictionary that is stored as two lists, `keyData` and `valueData`.
template <class Key, class Value>
struct ListSerializedDictionary : std::map<Key, Value> {
  struct Lists {
    static void Describe(Type<Lists>& type) {
      type.Field("keyData", &Lists::keyData).Field("valueData", &Lists::valueData);
    }

    std::vector<Key> keyData;
    std::vector<Value> valueData;
  };
};

}  // namespace zeppit

/// A repeated key keeps its last value, and what is left over of the longer list is ignored.
template <class Key, class Value>
struct platform::Codec<zeppit::ListSerializedDictionary<Key, Value>> {
  using Dictionary = zeppit::ListSerializedDictionary<Key, Value>;
  using Lists = typename Dictionary::Lists;

  static void Read(Dictionary& dictionary, const Node& node, Reader& reader) {
    Lists lists;
    Codec<Lists>::Read(lists, node, reader);
    dictionary.clear();
    for (size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
      dictionary[lists.keyData[i]] = lists.valueData[i];
    }
  }
  static void Remap(Dictionary& dictionary, const Remapper& remapper)
    requires Remappable<Value>
  {
    Codec<std::map<Key, Value>>::Remap(dictionary, remapper);
  }
  static Node Write(const Dictionary& dictionary) {
    Lists lists;
    for (const auto& [key, value] : dictionary) {
      lists.keyData.push_back(key);
      lists.valueData.push_back(value);
    }
    return Codec<Lists>::Write(lists);
  }
};
