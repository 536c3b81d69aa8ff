#pragma once

#include <memory>

#include "platform/runtime.h"

namespace zeppit {

/// A callback with an identity, for lists that must find it again: copies of one listener are equal.
template <class... Args>
class Listener {
 public:
  Listener() = default;
  Listener(Callback<Args...> callback) : callback_(std::make_shared<const Callback<Args...>>(std::move(callback))) {}
  Listener(const Object* owner, std::function<void(Args...)> function)
      : Listener(Callback<Args...>(owner, std::move(function))) {}

  explicit operator bool() const { return callback_ && *callback_; }
  void operator()(Args... args) const {
    if (callback_) (*callback_)(std::forward<Args>(args)...);
  }
  bool operator==(const Listener&) const = default;

 private:
  std::shared_ptr<const Callback<Args...>> callback_;
};

}  // namespace zeppit
