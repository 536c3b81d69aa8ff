/*
 * Registers the channel and listener types from the two row tables and carries out the walk a
 * raise makes over its listeners. Each walk keeps its count of listeners still to call on a stack
 * that `Remove` corrects, so listeners may leave, or the channel be raised again, in the middle of
 * a raise.
 */
#include "framework/events/channels.h"

#include "framework/game/current_level.h"
#include "regional/ads/ad.h"

namespace zeppit {

REGISTER_TYPE(LHGameEvent);
REGISTER_TYPE(LHGameEventListener);

#define ZEPPIT_REGISTER_PAIR(Channel, Listener, ...) \
  REGISTER_TYPE(Channel);                            \
  REGISTER_TYPE(Listener);
ZEPPIT_TYPED_CHANNELS(ZEPPIT_REGISTER_PAIR)

#define ZEPPIT_REGISTER_NAMED(Named, Base) REGISTER_TYPE(Named);
ZEPPIT_NAMED_CHANNELS(ZEPPIT_REGISTER_NAMED)

void ListenerList::Add(ILHGameEventListener* listener) { eventListeners.push_back(listener); }

void ListenerList::Remove(ILHGameEventListener* listener) {
  const auto found = std::ranges::find(eventListeners, listener->id(), &Ref<ILHGameEventListener>::id);
  if (found == eventListeners.end()) return;
  const auto position = static_cast<size_t>(found - eventListeners.begin());
  eventListeners.erase(found);
  // Everyone above moves down a place, and a raise under way must not meet them a second time.
  for (size_t& remaining : remaining_) {
    // With 3 still to call, places 0 to 2, removing place 1 leaves 2 to call. Removing place 3,
    // the one being called, changes nothing.
    if (position < remaining) --remaining;
  }
}

void ListenerList::Walk(const std::function<void(ILHGameEventListener&)>& deliver) {
  // An index, not a reference: a nested raise pushes onto the same vector and may move its
  // elements.
  const size_t depth = remaining_.size();
  remaining_.push_back(eventListeners.size());
  const Finally leave([this] { remaining_.pop_back(); });
  while (remaining_[depth] > 0) {
    if (ILHGameEventListener* listener = eventListeners[--remaining_[depth]]) deliver(*listener);
  }
}

void LHGameEvent::Describe(Type<LHGameEvent>& type) {
  type.Base<ILHGameEvent<>>();
  type.Operation("Invoke", &LHGameEvent::Invoke).Operation("RaiseWithAD", &LHGameEvent::RaiseWithAD);
}

void LHGameEvent::RaiseWithAD() {
  const int level = CurrentLevel::Get();
  Log::Error("=RaiseWithAD {}", level);
  AD::OpenPlaqueByLevel("restart_game", level);
  Raise();
}

}  // namespace zeppit
