#pragma once

#include "framework/events/channels.h"

namespace zeppit {

/// A channel that code can subscribe to as well. Its subscribers are called in the order in which they came.
template <class... Values>
class LHGameEventT : public Asset {
 public:
  static void Describe(Type<LHGameEventT>& type) { type.Operation("Raise", &LHGameEventT::Raise); }

  void Raise(const Values&... values) { Action.Raise(values...); }

  Signal<Values...> Action;
};

/// Hears such a channel while it is enabled.
template <class... Values>
class LHGameEventListenerT : public ILHGameEventListener {
 public:
  static void Describe(Type<LHGameEventListenerT>& type) {
    type.Field("event", &LHGameEventListenerT::gameEvent).Field("response", &LHGameEventListenerT::response);
  }

  void ActionCalled(const Values&... values) { response.Raise(values...); }

  Ref<LHGameEventT<Values...>> gameEvent;
  Response<Values...> response;

 protected:
  void WhenEnabled() override { gameEvent->Action.Subscribe(this, &LHGameEventListenerT::ActionCalled); }
  void WhenDisabled() override {
    if (gameEvent) gameEvent->Action.Unsubscribe(this, &LHGameEventListenerT::ActionCalled);
  }
};

template <class T0, class T1>
using LHGameEventT0T1 = LHGameEventT<T0, T1>;
template <class T0, class T1, class T2>
using LHGameEventT0T1T2 = LHGameEventT<T0, T1, T2>;
template <class T0, class T1>
using LHGameEventListenerT0T1 = LHGameEventListenerT<T0, T1>;
template <class T0, class T1, class T2>
using LHGameEventListenerT0T1T2 = LHGameEventListenerT<T0, T1, T2>;

}  // namespace zeppit
