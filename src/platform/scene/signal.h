#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace platform {

/// A stored function that is tied to an owner: once the owner is destroyed it is empty, and calling an empty one does
/// nothing. So `{this, [this] { … }}` and `{this, &Shop::Close}` are safe to keep for any time.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  /// A function that captures nothing needs no owner.
  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function function) : function_(static_cast<void (*)(Args...)>(function)) {}
  /// With `nullptr` as its owner it lasts for the run: for the callbacks of static classes.
  Callback(const Object* owner, std::function<void(Args...)> function)
      : owner_(owner ? owner->id() : ObjectId{}), function_(std::move(function)) {}
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return function_ && (owner_ == ObjectId{} || detail::Resolve(owner_)); }
  void operator()(Args... args) const {
    if (!*this) return;
    // A callback may clear or replace the very variable that it was called through.
    const auto function = function_;
    function(std::forward<Args>(args)...);
  }
  ObjectId owner() const { return owner_; }

 private:
  ObjectId owner_;
  std::function<void(Args...)> function_;
};

/// Names one subscription of one signal.
enum class Subscription : uint64_t { None };

namespace detail {

/// What every `Signal` shares, whatever its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  /// Subscriptions stay with the original.
  SignalBase(const SignalBase&) {}
  SignalBase& operator=(const SignalBase&) { return *this; }
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;

  void Unsubscribe(Subscription subscription);
  /// Ends every subscription of that owner.
  void Unsubscribe(const Object* owner);
  /// Ends the latest subscription of that method; nothing happens when there is none.
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    Remove(owner, KeyOf(method));
  }
  /// Ends every subscription made by code.
  void Clear();
  /// How many subscriptions are alive.
  int subscribers() const;

 protected:
  using Key = std::array<uintptr_t, 2>;
  using Handler = std::function<void(const void* const*)>;

  template <class Method>
  static Key KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }
  Subscription Add(const Object* owner, Key key, Handler handler);
  void Remove(const Object* owner, Key key);
  void Dispatch(const void* const* arguments) const;

 private:
  struct Handlers;
  std::shared_ptr<Handlers> handlers_;
};

}  // namespace detail

/// An event that code subscribes to. Handlers run in the order in which they subscribed; one added during a raise does
/// not hear it, and one removed during a raise is not called. What a handler throws is a fault, and the rest still run.
/// A subscription ends with its owner (`nullptr`: it lasts for the run).
template <class... Args>
class Signal : public detail::SignalBase {
 public:
  template <std::invocable<const Args&...> Function>
  Subscription Subscribe(const Object* owner, Function function) {
    return Add(owner, {}, Erase(std::move(function), std::index_sequence_for<Args...>{}));
  }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(Owner* owner, Method method) {
    const auto call = [owner, method](const Args&... args) { (owner->*method)(args...); };
    return Add(owner, KeyOf(method), Erase(call, std::index_sequence_for<Args...>{}));
  }
  void Raise(const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    Dispatch(arguments);
  }

 private:
  template <class Function, size_t... I>
  static Handler Erase(Function function, std::index_sequence<I...>) {
    return [function = std::move(function)]([[maybe_unused]] const void* const* arguments) mutable {
      function(*static_cast<const Args*>(arguments[I])...);
    };
  }
};

}  // namespace platform
