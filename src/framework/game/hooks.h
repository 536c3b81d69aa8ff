#pragma once

#include <functional>
#include <optional>

#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace zeppit {

/// Every call that the framework and the regional layer make to the layers above them. app/hooks.cpp fills it in; an
/// entry that it leaves alone answers as if that part of the game were not there.
struct Hooks {
  /// The earlier level chosen on the saga map, or −1 while the current level is played.
  std::function<int()> forcedLevel = [] { return -1; };
  /// Returns every pooled object of the game to its pool.
  std::function<void()> despawnAllPools = [] {};
  /// The pool manager's transform, under which pools are kept.
  std::function<Transform*()> poolParent = [] { return nullptr; };
  /// Shrinks the menu's combo label away. Both are seconds.
  std::function<void(float duration, float delay)> animOutTextComboCount = [](float, float) {};
  std::function<void(bool enabled)> setMenuCanvasEnabled = [](bool) {};
  /// Stops every tap-anywhere button, inactive ones too, from listening to touches.
  std::function<void()> unsubscribeTapAnywhereButtons = [] {};
  /// Asks the exit manager for its play-again panel.
  std::function<void()> showAgainVideo = [] {};
  /// Whether the home screen's third tab is the current page.
  std::function<bool()> pageIdx3 = [] { return false; };
  /// The coins earned so far in this level; none without a reward manager.
  std::function<std::optional<int>()> coinsEarned = [] { return std::nullopt; };
  /// When the next free daily gift can be claimed.
  std::function<DateTime()> dailyGiftTime = [] { return DateTime::Now(); };
};

Hooks& hooks();

}  // namespace zeppit
