// Event channels: assets that stand for a moment of the game. Whoever owns the moment raises the channel, and the
// listener components of the scenes answer it. content/assets/events.yaml holds the channels.
//
//     - LHGameEventListenerBool: {event: events/Update, response: [{call: Windmill.Turn}]}
#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// The kinds of live event.
enum class TemporaryEventType { GOLD_BONUS, SPEED_BONUS, FREE_SKIN, NONE };

class ILHGameEventListener : public Component {};

/// The listeners of a channel, whatever its payload.
class ListenerList : public Asset {
 public:
  int listenerCount() const { return static_cast<int>(eventListeners.size()); }

 protected:
  void Add(ILHGameEventListener* listener);
  void Remove(ILHGameEventListener* listener);
  /// Goes from the last registered to the first, while `deliver` may add and remove listeners.
  void Walk(const std::function<void(ILHGameEventListener&)>& deliver);

 private:
  std::vector<Ref<ILHGameEventListener>> eventListeners;
  /// For each raise under way, how many listeners it has yet to call.
  std::vector<size_t> remaining_;
};

template <class... Payload>
class ChannelListener;

template <class... Payload>
class ILHGameEvent : public ListenerList {
 public:
  static void Describe(Type<ILHGameEvent>& type) { type.Operation("Raise", &ILHGameEvent::Raise); }

  /// Calls the listeners, the last registered first. One that registers meanwhile waits for the next raise.
  void Raise(Payload... payload) {
    Walk([&](ILHGameEventListener& listener) {
      static_cast<ChannelListener<Payload...>&>(listener).OnEventRaised(payload...);
    });
  }
  void RegisterListener(ChannelListener<Payload...>* listener) { Add(listener); }
  void UnregisterListener(ChannelListener<Payload...>* listener) { Remove(listener); }
};

/// Hears one channel while it is enabled.
template <class... Payload>
class ChannelListener : public ILHGameEventListener {
 public:
  static void Describe(Type<ChannelListener>& type) {
    type.Field("event", &ChannelListener::gameEvent).Field("response", &ChannelListener::response);
  }

  void OnEventRaised(const Payload&... payload) { response.Raise(payload...); }

  Ref<ILHGameEvent<Payload...>> gameEvent;
  Response<Payload...> response;

 protected:
  void WhenEnabled() override { gameEvent->RegisterListener(this); }
  void WhenDisabled() override {
    if (gameEvent) gameEvent->UnregisterListener(this);
  }
};

/// The channel without a payload.
class LHGameEvent : public ILHGameEvent<> {
 public:
  static void Describe(Type<LHGameEvent>& type);

  void Invoke() { Raise(); }
  /// Asks for the "restart_game" interstitial, and raises the channel without waiting for it.
  void RaiseWithAD();
};

class LHGameEventListener : public ChannelListener<> {};

// clang-format off
/// Each row: a channel class, its listener class, and the payload.
#define ZEPPIT_TYPED_CHANNELS(ROW)                                                                            \
  ROW(LHGameEventBool,                   LHGameEventListenerBool,                   bool)                     \
  ROW(LHGameEventInt,                    LHGameEventListenerInt,                    int)                      \
  ROW(LHGameEventFloat,                  LHGameEventListenerFloat,                  float)                    \
  ROW(LHGameEventString,                 LHGameEventListenerString,                 std::string)              \
  ROW(LHGameEventVector3,                LHGameEventListenerVector3,                Vector3)                  \
  ROW(LHGameEventListVector3,            LHGameEventLIstenerListVector3,            std::vector<Vector3>)     \
  ROW(LHGameEventGameObject,             LHGameEventListenerGameObject,             Ref<SceneObject>)         \
  ROW(LHGameEventGameObjectBool,         LHGameEventListenerGameObjectBool,         Ref<SceneObject>, bool)   \
  ROW(LHGameEventSkin,                   LHGameEventListenerSkin,                   Ref<SceneObject>)         \
  ROW(LHGameEventIntInt,                 LHGameEventListenerIntInt,                 int, int)                 \
  ROW(LHGameEventIntBool,                LHGameEventListenerIntBool,                int, bool)                \
  ROW(LHGameEventIntBoolInt,             LHGameEventListenerIntBoolInt,             int, bool, int)           \
  ROW(LHGameEventTemporaryEventTypeBool, LHGameEventListenerTemporaryEventTypeBool, TemporaryEventType, bool)

/// Each row: a channel or listener class that is named after its moment, and its base. A field of such a class can
/// only be given the channel of that moment.
#define ZEPPIT_NAMED_CHANNELS(ROW)                                                    \
  ROW(LHGameEvent_OnAddOneFever,                       LHGameEvent)                   \
  ROW(LHGameEvent_OnClickedNextButton,                 LHGameEvent)                   \
  ROW(LHGameEvent_OnClickedStartButton,                LHGameEvent)                   \
  ROW(LHGameEvent_OnCollectCoin,                       LHGameEvent)                   \
  ROW(LHGameEvent_OnFeverStart,                        LHGameEvent)                   \
  ROW(LHGameEvent_OnFeverEnd,                          LHGameEvent)                   \
  ROW(LHGameEvent_OnFixedUpdate,                       LHGameEvent)                   \
  ROW(LHGameEvent_OnUpdate,                            LHGameEvent)                   \
  ROW(LHGameEvent_OnGameManagerStarted,                LHGameEvent)                   \
  ROW(LHGameEvent_OnMainSceneWillBeReloaded,           LHGameEvent)                   \
  ROW(LHGameEvent_OnPanelMunitionEmpty,                LHGameEvent)                   \
  ROW(LHGameEvent_OnProgressionCompleted,              LHGameEvent)                   \
  ROW(LHGameEvent_OnStarsEmpty,                        LHGameEvent)                   \
  ROW(LHGameEvent_OnStarsFull,                         LHGameEvent)                   \
  ROW(LHGameEventBool_OnGameHasStarted,                LHGameEventBool)               \
  ROW(LHGameEventBool_OnGridStepCompleted,             LHGameEventBool)               \
  ROW(LHGameEventInt_OnClickedClaimCoinsButton,        LHGameEventInt)                \
  ROW(LHGameEventIntBoolInt_OnLevelCompleted,          LHGameEventIntBoolInt)         \
  ROW(LHGameEventString_OnGameOver,                    LHGameEventString)             \
  ROW(UpdateBoolEvent,                                 LHGameEventBool)               \
  ROW(FixedUpdateBoolEvent,                            LHGameEventBool)               \
  ROW(LateUpdateBoolEvent,                             LHGameEventBool)               \
  ROW(LHGameEventListener_OnClickedStartButton,        LHGameEventListener)           \
  ROW(LHGameEventListener_OnClickedNextLevelButton,    LHGameEventListener)           \
  ROW(LHGameEventListener_OnFixedUpdate,               LHGameEventListener)           \
  ROW(LHGameEventListener_OnUpdate,                    LHGameEventListener)           \
  ROW(LHGameEventListener_OnGameManagerStarted,        LHGameEventListener)           \
  ROW(LHGameEventListener_OnMainSceneWillBeReloaded,   LHGameEventListener)           \
  ROW(LHGameEventListener_OnPanelMunitionEmpty,        LHGameEventListener)           \
  ROW(LHGameEventListener_OnProgressionCompleted,      LHGameEventListener)           \
  ROW(LHGameEventListener_OnStarsEmpty,                LHGameEventListener)           \
  ROW(LHGameEventListener_OnStarsFull,                 LHGameEventListener)           \
  ROW(LHGameEventListener_OnClickedClaimCoinsButton,   LHGameEventListenerInt)        \
  ROW(LHGameEventListener_OnGameOver,                  LHGameEventListenerString)     \
  ROW(LHGameEventListener_OnGameStarted,               LHGameEventListenerBool)       \
  ROW(LHGameEventListener_OnGridProgressStepCompleted, LHGameEventListenerBool)       \
  ROW(LHGameEventListener_OnLevelCompleted,            LHGameEventListenerIntBoolInt) \
  ROW(SOGameEventListener_LHPoolManager,               LHGameEventListener)           \
  ROW(SOGameEventListener_GameManagerHasStarted,       LHGameEventListener)           \
  ROW(UpdateBoolEventListener,                         LHGameEventListenerBool)       \
  ROW(FixedUpdateBoolEventListener,                    LHGameEventListenerBool)       \
  ROW(LateUpdateBoolEventListener,                     LHGameEventListenerBool)
// clang-format on

#define ZEPPIT_DECLARE(Channel, Listener, ...)         \
  class Channel : public ILHGameEvent<__VA_ARGS__> {}; \
  class Listener : public ChannelListener<__VA_ARGS__> {};
ZEPPIT_TYPED_CHANNELS(ZEPPIT_DECLARE)
#undef ZEPPIT_DECLARE

#define ZEPPIT_DECLARE(Named, Base) \
  class Named : public Base {};
ZEPPIT_NAMED_CHANNELS(ZEPPIT_DECLARE)
#undef ZEPPIT_DECLARE

}  // namespace zeppit
