// How each kind of value is read from content, re-pointed in a copy, and written as JSON. Specialise `Codec` for a
// value with a notation of its own; give a record a `Describe` instead.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/node.h"
#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"

namespace platform {

class Asset;

/// The class that a reference must point at.
struct Wanted {
  const std::type_info* type;
  bool (*matches)(const Object*);

  template <class T>
  static Wanted Of() {
    return {&typeid(T), [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
  }
};

/// Where a value is being read. The plain reader is for JSON records: it passes over unknown members, leaves a null
/// member at its default and knows no references.
class Reader {
 public:
  virtual ~Reader() = default;
  virtual bool strict() const { return false; }
  /// The object, component, template or asset that `node` names; none for a null.
  virtual Object* Resolve(const Node& node, const Wanted& wanted);
};

/// Says which copy stands for which original, while a tree of objects is copied.
class Remapper {
 public:
  virtual ~Remapper() = default;
  /// None for an object outside the tree.
  virtual Object* CopyOf(ObjectId original) const = 0;
};

/// `Read(T&, const Node&, Reader&)` is needed; `Remap(T&, const Remapper&)` and `Node Write(const T&)` are optional.
template <class T>
struct Codec;

template <class T>
concept Readable = requires(T& value, const Node& node, Reader& reader) { Codec<T>::Read(value, node, reader); };
template <class T>
concept Remappable = requires(T& value, const Remapper& remapper) { Codec<T>::Remap(value, remapper); };
template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

#define ZEPPIT_PLAIN_CODEC(T)                   \
  template <>                                   \
  struct Codec<T> {                             \
    static void Read(T&, const Node&, Reader&); \
    static Node Write(const T&);                \
  }
ZEPPIT_PLAIN_CODEC(bool);
ZEPPIT_PLAIN_CODEC(float);
ZEPPIT_PLAIN_CODEC(double);
ZEPPIT_PLAIN_CODEC(std::string);
ZEPPIT_PLAIN_CODEC(Vector2);
ZEPPIT_PLAIN_CODEC(Vector3);
ZEPPIT_PLAIN_CODEC(Vector4);
ZEPPIT_PLAIN_CODEC(Quaternion);
ZEPPIT_PLAIN_CODEC(Color);
ZEPPIT_PLAIN_CODEC(Rect);
#undef ZEPPIT_PLAIN_CODEC

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const Node& node, Reader&) {
    constexpr int64_t kHighest = sizeof(T) == 8 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<T>::max();
    value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), kHighest));
  }
  static Node Write(T value) { return Node::Literal(std::to_string(value)); }
};

namespace detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 41;

template <auto kValue>
const char* SpellEnumerator() {
  return __PRETTY_FUNCTION__;
}
/// The enumerators' names from the compiler's spelling of each value; empty where a value has none.
std::vector<std::string> EnumeratorNames(std::initializer_list<const char*> spellings);
template <class Enum, int... I>
std::vector<std::string> EnumeratorNames(std::integer_sequence<int, I...>) {
  return EnumeratorNames({SpellEnumerator<static_cast<Enum>(I + kFirstEnumerator)>()...});
}
template <class Enum>
const std::vector<std::string>& EnumeratorNames() {
  static const auto& names =
      *new std::vector<std::string>(EnumeratorNames<Enum>(std::make_integer_sequence<int, kEnumeratorCount>{}));
  return names;
}
int ReadEnumerator(const Node& node, const std::vector<std::string>& names);
std::string NameOfEnumerator(int value, const std::vector<std::string>& names);

template <class List>
struct ListCodec {
  using Item = typename List::value_type;
  static void Remap(List& list, const Remapper& remapper)
    requires Remappable<Item>
  {
    for (Item& item : list) Codec<Item>::Remap(item, remapper);
  }
  static Node Write(const List& list)
    requires Writable<Item>
  {
    Node node{Node::Kind::List};
    for (const Item& item : list) node.items.push_back(Codec<Item>::Write(item));
    return node;
  }
};

template <class Map, class Key, class Value>
struct MapCodec {
  static void Read(Map& map, const Node& node, Reader& reader) {
    map.clear();
    for (const Node& member : node.AsMap()) {
      std::pair<Key, Value> entry{};
      Codec<Key>::Read(entry.first, Node{Node::Kind::Scalar, {}, member.key, false, {}, member.file, member.line},
                       reader);
      Codec<Value>::Read(entry.second, member, reader);
      map.insert(map.end(), std::move(entry));
    }
  }
  static void Remap(Map& map, const Remapper& remapper)
    requires Remappable<Value>
  {
    for (auto& entry : map) Codec<Value>::Remap(entry.second, remapper);
  }
  static Node Write(const Map& map)
    requires Writable<Key> && Writable<Value>
  {
    Node node{Node::Kind::Map};
    for (const auto& entry : map) {
      node.items.push_back(Codec<Value>::Write(entry.second));
      node.items.back().key = Codec<Key>::Write(entry.first).text;
    }
    return node;
  }
};

}  // namespace detail

/// The name of a scoped enumerator (values −1 to 39), or its number when it has none.
template <class Enum>
  requires std::is_enum_v<Enum>
std::string NameOf(Enum value) {
  return detail::NameOfEnumerator(static_cast<int>(value), detail::EnumeratorNames<Enum>());
}

/// Scoped enumerations need no description: content gives the name (in any case) or the number, JSON gets the number.
template <class Enum>
  requires std::is_enum_v<Enum>
struct Codec<Enum> {
  static void Read(Enum& value, const Node& node, Reader&) {
    value = static_cast<Enum>(detail::ReadEnumerator(node, detail::EnumeratorNames<Enum>()));
  }
  static Node Write(Enum value) { return Codec<int>::Write(static_cast<int>(value)); }
};

template <class T>
struct Codec<std::vector<T>> : detail::ListCodec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
    list.clear();
    for (const Node& written : node.AsList()) {
      T item{};
      Codec<T>::Read(item, written, reader);
      list.push_back(std::move(item));
    }
  }
};

template <class T, size_t kSize>
struct Codec<std::array<T, kSize>> : detail::ListCodec<std::array<T, kSize>> {
  static void Read(std::array<T, kSize>& list, const Node& node, Reader& reader) {
    if (node.AsList().size() != kSize) node.Fail("write a list of exactly " + std::to_string(kSize) + " items");
    for (size_t i = 0; i < kSize; ++i) Codec<T>::Read(list[i], node.items[i], reader);
  }
};

/// A map that keeps the order in which it was written.
template <class Key, class Value>
using OrderedMap = std::vector<std::pair<Key, Value>>;

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> : detail::MapCodec<OrderedMap<Key, Value>, Key, Value> {};
template <class Key, class Value>
struct Codec<std::map<Key, Value>> : detail::MapCodec<std::map<Key, Value>, Key, Value> {};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
    if (node.isNull()) return value.reset();
    Codec<T>::Read(value ? *value : value.emplace(), node, reader);
  }
  static void Remap(std::optional<T>& value, const Remapper& remapper)
    requires Remappable<T>
  {
    if (value) Codec<T>::Remap(*value, remapper);
  }
  static Node Write(const std::optional<T>& value)
    requires Writable<T>
  {
    return value ? Codec<T>::Write(*value) : Node{};
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Node& node, Reader& reader) {
    ref = static_cast<T*>(reader.Resolve(node, Wanted::Of<T>()));
  }
  static void Remap(Ref<T>& ref, const Remapper& remapper) {
    if (Object* copy = remapper.CopyOf(ref.id())) ref = static_cast<T*>(copy);
  }
};

/// An asset is shared with every copy; a record behind a shared pointer is copied with its holder.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool kIsAsset = std::derived_from<T, Asset>;

  static void Read(std::shared_ptr<T>& value, const Node& node, Reader& reader) {
    if (node.isNull()) {
      value = nullptr;
    } else if constexpr (kIsAsset) {
      T* asset = static_cast<T*>(reader.Resolve(node, Wanted::Of<T>()));
      value = std::static_pointer_cast<T>(asset->shared_from_this());
    } else {
      if (!value) value = std::make_shared<T>();
      Codec<T>::Read(*value, node, reader);
    }
  }
  static void Remap(std::shared_ptr<T>& value, const Remapper& remapper)
    requires(!kIsAsset)
  {
    if (!value) return;
    value = std::make_shared<T>(*value);
    if constexpr (Remappable<T>) Codec<T>::Remap(*value, remapper);
  }
  static Node Write(const std::shared_ptr<T>& value)
    requires(!kIsAsset) && Writable<T>
  {
    return value ? Codec<T>::Write(*value) : Node{};
  }
};

/// A `Codec` with its type taken off. There is one for each type, so its address names the type.
struct ValueOps {
  void* (*create)();
  void (*destroy)(void* value);
  void (*copy)(void* to, const void* from);
  void (*read)(void* value, const Node&, Reader&);
  void (*remap)(void* value, const Remapper&);
  Node (*write)(const void* value);
};

namespace detail {

template <class T>
constexpr ValueOps MakeValueOps() {
  ValueOps ops{};
  if constexpr (Readable<T>) {
    ops.create = []() -> void* { return new T{}; };
    ops.destroy = [](void* value) { delete static_cast<T*>(value); };
    ops.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    ops.read = [](void* value, const Node& node, Reader& reader) {
      Codec<T>::Read(*static_cast<T*>(value), node, reader);
    };
  }
  if constexpr (Remappable<T>) {
    ops.remap = [](void* value, const Remapper& remapper) { Codec<T>::Remap(*static_cast<T*>(value), remapper); };
  }
  if constexpr (Writable<T>) {
    ops.write = [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); };
  }
  return ops;
}

}  // namespace detail

template <class T>
inline constexpr ValueOps kValueOps = detail::MakeValueOps<T>();

}  // namespace platform
