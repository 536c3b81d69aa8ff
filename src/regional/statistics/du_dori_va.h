#pragma once

#include <string>
#include <vector>

#include "regional/statistics/game_tj.h"

namespace zeppit {

/// This game's named statistics.
class DuDoriVa {
 public:
  static void LoadingShow();
  /// Also opens the banner.
  static void HomeShow();
  /// A rewarded video was granted.
  static void VideoShow(const std::string& adName);
  /// A booster was used; `pairs` holds further keys and values in turn.
  static void SelfItem(const std::string& info, int value, const std::vector<std::string>& pairs = {});
  /// An upgrade was bought.
  static void SelfUpgrade(const std::string& info, int value);

  /// Any form of `GameTJ::CustomEvent`.
  template <class... Details>
  static void CustomEvent(const std::string& id, const Details&... details) {
    GameTJ::CustomEvent(id, details...);
  }
};

}  // namespace zeppit
