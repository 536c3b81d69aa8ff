#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// The regional statistics: level starts and ends, and custom events.
class GameTJ {
 public:
  using Attributes = OrderedMap<std::string, std::optional<std::string>>;

  static void Level_Enter(int level);
  static void Level_Enter(const std::string& levelName);
  /// Both report the level last entered.
  static void Level_Succ();
  static void Level_Fail();

  /// A blank label sends the bare identifier.
  static void CustomEvent(const std::string& id, const std::string& label);
  /// Nothing is sent without attributes, or when a key is blank.
  static void CustomEvent(const std::string& id, const Attributes& attributes);
  /// `pairs` holds further keys and values in turn.
  static void CustomEvent(const std::string& id, const std::string& key, const std::string& value,
                          const std::vector<std::string>& pairs = {});
  static std::string videoAdEventId(const std::string& adName) { return adName; }

 private:
  static inline std::optional<std::string> currLevelName;
};

}  // namespace zeppit
