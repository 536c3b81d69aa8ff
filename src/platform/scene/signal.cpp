/*
 * Keeps the handlers of a signal and calls them, while letting them subscribe, unsubscribe or
 * destroy the signal during a raise. Removal only marks an entry; Sweep erases marked entries and
 * those of destroyed owners once no raise is running. The list is made by the first Add, and until
 * then the other calls do nothing.
 */
#include "platform/scene/signal.h"

#include <algorithm>
#include <ranges>

#include "platform/device/log.h"

namespace platform::detail {

struct SignalBase::Handlers {
  struct Entry {
    bool alive() const { return !removed && (owner == ObjectId{} || Resolve(owner)); }

    Subscription id;
    ObjectId owner;
    Key key;
    Handler handler;
    bool removed = false;
  };

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    for (const auto& entry : entries) entry->removed |= predicate(*entry);
    Sweep();
  }
  void Sweep() {
    // Raises can nest, so this is a count. Erasing during one would shift the indices that
    // Dispatch walks and could free the handler that is running.
    if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->alive(); });
  }

  // Held by pointer, so that an entry stays in place when a handler subscribes and the vector
  // grows.
  std::vector<std::unique_ptr<Entry>> entries;
  int raising = 0;
};

Subscription SignalBase::Add(const Object* owner, Key key, Handler handler) {
  static uint64_t count = 0;
  if (!handlers_) handlers_ = std::make_shared<Handlers>();
  // Also drops destroyed owners here, so that they do not pile up in a signal that is seldom
  // raised.
  handlers_->Sweep();
  // Counts from 1 across all signals, so None, which is 0, is not handed out.
  const auto id = static_cast<Subscription>(++count);
  handlers_->entries.push_back(
      std::make_unique<Handlers::Entry>(id, owner ? owner->id() : ObjectId{}, key, std::move(handler)));
  return id;
}

void SignalBase::Remove(const Object* owner, Key key) {
  if (!handlers_ || !owner) return;
  for (const auto& entry : handlers_->entries | std::views::reverse) {
    // Returns at once, because Unsubscribe may erase from the list being walked.
    if (!entry->removed && entry->owner == owner->id() && entry->key == key) return Unsubscribe(entry->id);
  }
}

void SignalBase::Unsubscribe(Subscription subscription) {
  if (handlers_) handlers_->RemoveIf([&](const auto& entry) { return entry.id == subscription; });
}

void SignalBase::Unsubscribe(const Object* owner) {
  if (handlers_ && owner) handlers_->RemoveIf([&](const auto& entry) { return entry.owner == owner->id(); });
}

void SignalBase::Clear() {
  if (handlers_) handlers_->RemoveIf([](const auto&) { return true; });
}

int SignalBase::subscribers() const {
  if (!handlers_) return 0;
  return static_cast<int>(std::ranges::count_if(handlers_->entries, [](const auto& entry) { return entry->alive(); }));
}

void SignalBase::Dispatch(const void* const* arguments) const {
  // A handler may destroy the signal itself.
  const std::shared_ptr<Handlers> handlers = handlers_;
  if (!handlers) return;
  ++handlers->raising;
  for (size_t i = 0, count = handlers->entries.size(); i < count; ++i) {
    Handlers::Entry& entry = *handlers->entries[i];
    if (entry.alive()) Guarded("an event's handler", [&] { entry.handler(arguments); });
  }
  --handlers->raising;
  handlers->Sweep();
}

}  // namespace platform::detail
