#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Object;
struct TypeInfo;

/// Names one object for good: a slot is used again, but never with the same generation.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
  Object* object;
  uint32_t generation;
  uint32_t nextFree;
};
extern ObjectSlot* objectSlots;

inline Object* Resolve(ObjectId id) {
  const ObjectSlot& slot = objectSlots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

}  // namespace detail

/// Anything that a `Ref` can point at and that can own a callback: scene objects, components, assets, and any plain
/// class that derives from it. It must be the first base class.
class Object {
 public:
  Object();
  /// A copy is an object of its own: references to the original stay with the original.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId id() const { return id_; }
  /// True from the moment of destruction, although the memory lasts until the end of the frame.
  bool destroyed() const { return detail::Resolve(id_) == nullptr; }
  /// The description that the object was made from; none for one that was constructed directly.
  const TypeInfo* typeInfo() const { return typeInfo_; }

 protected:
  /// Empties every reference to this object.
  void Retire();

 private:
  friend struct TypeInfo;
  ObjectId id_;
  const TypeInfo* typeInfo_ = nullptr;
};

/// A weak reference. It reads as empty once its target is destroyed, and using an empty one throws.
/// `T` may be merely declared where the reference is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : id_(other.id()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& asset) : Ref(static_cast<T*>(asset.get())) {}

  T* get() const { return static_cast<T*>(detail::Resolve(id_)); }
  operator T*() const { return get(); }
  explicit operator bool() const { return detail::Resolve(id_) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) detail::ThrowEmptyRef(typeid(Ref));
    return *target;
  }
  /// The same target as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(id_));
  }
  /// Stays the same after the target is destroyed, so it serves as a key.
  ObjectId id() const { return id_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return detail::Resolve(id_) == detail::Resolve(other.id());
  }
  template <class U>
  bool operator==(U* other) const {
    return detail::Resolve(id_) == static_cast<const Object*>(other);
  }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace platform

template <>
struct std::hash<platform::ObjectId> {
  size_t operator()(platform::ObjectId id) const noexcept { return (uint64_t{id.generation} << 32) | id.slot; }
};
