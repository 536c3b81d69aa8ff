/*
 * Keeps the scheduled notifications in a list, in the order they were scheduled, with ids kept
 * unique by Schedule.
 */
#include "platform/device/notifications.h"

#include <algorithm>
#include <limits>

#include "platform/device/device.h"

namespace platform::Notifications {
namespace {

std::vector<Notification> pending;

}  // namespace

int NewId() {
  while (true) {
    // The mask clears the sign bit, so -1 becomes 2147483647.
    const int id = Device::SecureRandomInt() & std::numeric_limits<int>::max();
    if (std::ranges::find(pending, id, &Notification::id) == pending.end()) return id;
  }
}

void Schedule(Notification notification) {
  // Removing the old one first also moves a rescheduled id to the end.
  Cancel(notification.id);
  pending.push_back(std::move(notification));
}

void Cancel(int id) {
  std::erase_if(pending, [id](const Notification& notification) { return notification.id == id; });
}

void CancelAll() { pending.clear(); }

const std::vector<Notification>& scheduled() { return pending; }

}  // namespace platform::Notifications
