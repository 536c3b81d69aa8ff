#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/device/date_time.h"

namespace platform {

/// A reminder that the system shows while the app is away.
struct Notification {
  int id = 0;
  TimeSpan delay;
  std::string title;
  std::string message;
  std::string ticker;
  bool sound = false;
  bool vibrate = false;
  std::vector<int> vibrationPattern;  ///< milliseconds
  bool light = false;
  int lightOnMilliseconds = 0;
  int lightOffMilliseconds = 0;
  std::string smallIcon;
  glm::vec3 smallIconTint{1.0f};  ///< red, green, blue
  std::string largeIcon;
  bool exact = false;
};

}  // namespace platform

/// Local notifications. They are only recorded.
namespace platform::Notifications {

/// A random number, 0 or more, that no scheduled notification has.
int NewId();
/// Replaces one of the same id.
void Schedule(Notification notification);
void Cancel(int id);
void CancelAll();
const std::vector<Notification>& scheduled();

}  // namespace platform::Notifications
