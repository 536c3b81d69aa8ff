#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/content/type.h"
#include "platform/scene/signal.h"

namespace platform {

namespace detail {

/// The calls that content has bound to an event.
class BoundCalls {
 public:
  void Read(const Node& node, Reader& reader, std::span<const ValueOps* const> eventArguments);
  void Remap(const Remapper& remapper);
  void Invoke(const void* const* arguments) const;
  int size() const;

 private:
  struct Call;
  std::shared_ptr<const std::vector<Call>> calls_;
};

}  // namespace detail

/// A `Signal` that content can bind operations to: `[{target: ./Door, call: Door.Open}]`. The bound calls run first, in
/// the order written, then the subscribers. A call whose target is gone is skipped.
template <class... Args>
class Response : public Signal<Args...> {
 public:
  void Raise(const Args&... args) const {
    const void* const arguments[] = {&args..., nullptr};
    calls_.Invoke(arguments);
    this->Dispatch(arguments);
  }
  /// How many calls content has bound.
  int boundCalls() const { return calls_.size(); }

 private:
  friend struct Codec<Response>;
  detail::BoundCalls calls_;
};

template <class... Args>
struct Codec<Response<Args...>> {
  static void Read(Response<Args...>& response, const Node& node, Reader& reader) {
    const std::array<const ValueOps*, sizeof...(Args)> arguments{&kValueOps<Args>...};
    response.calls_.Read(node, reader, arguments);
  }
  static void Remap(Response<Args...>& response, const Remapper& remapper) { response.calls_.Remap(remapper); }
};

}  // namespace platform
