#include "gameplay/hud/perfect_messages.h"

#include <deque>

#include "framework/utilities/lh_localization_manager.h"

namespace zeppit {
namespace {

/// The words take turns for the whole run, from the first one.
std::deque<std::string>& Words() {
  static std::deque<std::string> words{"great",     "wonderful", "awesome",   "perfect",     "gorgeous", "terrific",
                                       "marvelous", "fabulous",  "fantastic", "spectacular", "splendid"};
  return words;
}

}  // namespace

std::string PerfectMessages::GetPerfectMessage() {
  std::deque<std::string>& words = Words();
  const std::string word = words.front();
  words.pop_front();
  words.push_back(word);
  return LHLocalizationManager::Translate(word);
}

}  // namespace zeppit
