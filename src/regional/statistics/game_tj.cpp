/*
 * Logs each statistic and passes it to the SDK's `TjManager`. Entering a level stores its name,
 * which the success and failure reports then reuse, so the entry has to come first. The form with
 * a key and pairs builds an attribute list and hands it to the attribute form, which does the
 * checking and sending.
 */
#include "regional/statistics/game_tj.h"

#include "platform/math/text.h"
#include "platform/sdk/regional_sdk.h"

namespace zeppit {

void GameTJ::Level_Enter(int level) { Level_Enter(std::to_string(level)); }

void GameTJ::Level_Enter(const std::string& levelName) {
  currLevelName = levelName;
  Log::Info("=======> Level_Enter {}", levelName);
  TjManager::Instance()->StartLevel(levelName);
}

void GameTJ::Level_Succ() {
  Log::Info("=======> Level_Succ {}", currLevelName.value_or(""));
  TjManager::Instance()->FinishLevel(currLevelName, "");
}

void GameTJ::Level_Fail() {
  Log::Info("=======> Level_Fail {}", currLevelName.value_or(""));
  TjManager::Instance()->FailLevel(currLevelName, "");
}

void GameTJ::CustomEvent(const std::string& id, const std::string& label) {
  Log::Info("=======> CustomEvent {} - {}", id, label);
  if (IsBlank(label)) return TjManager::Instance()->TJCustomEvent(id);
  TjManager::Instance()->TJCustomEvent(id, label);
}

void GameTJ::CustomEvent(const std::string& id, const Attributes& attributes) {
  if (attributes.empty()) return;
  std::map<std::string, std::string> sent;
  std::vector<std::string> listed;
  bool valid = true;
  // The loop runs on past a blank key so that the log lists every attribute, but one such key
  // holds back the whole event. A missing value is sent as empty text.
  for (const auto& [key, value] : attributes) {
    sent[key] = value.value_or("");
    listed.push_back(key + ":" + sent[key]);
    valid &= !IsBlank(key);
  }
  Log::Info("=======> {}CustomEvent {} - {}", valid ? "" : "[Invliad] ", id, Join(listed, ","));
  if (valid) TjManager::Instance()->TJCustomEvent(id, sent);
}

void GameTJ::CustomEvent(const std::string& id, const std::string& key, const std::string& value,
                         const std::vector<std::string>& pairs) {
  Attributes attributes{{key, value}};
  // Stopping at `i + 1` leaves out a last key that has no value: of three entries, only the first
  // two are used.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto earlier = std::ranges::find(attributes, pairs[i], &Attributes::value_type::first);
    if (earlier == attributes.end()) {
      attributes.emplace_back(pairs[i], pairs[i + 1]);
    } else {
      // A repeated key keeps its place and takes the later value: a=1 followed by the pair a, 2
      // sends a:2.
      earlier->second = pairs[i + 1];
    }
  }
  CustomEvent(id, attributes);
}

}  // namespace zeppit
