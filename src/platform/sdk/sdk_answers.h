#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// What the two SDK stand-ins answer: content/sdk.json, and whatever has been merged over it.
namespace platform::SdkAnswers {

/// Applies a JSON Merge Patch. Throws std::invalid_argument, with a sentence, for a patch that is no JSON object or
/// would leave an answer that the stand-ins cannot use; nothing changes then.
void Merge(std::string_view patch);
/// The answer at a JSON pointer such as "/regional/channel"; null when there is none.
const nlohmann::json& Find(const std::string& pointer);
std::string Text(const std::string& pointer, std::string_view fallback = {});
bool Flag(const std::string& pointer, bool fallback = false);

}  // namespace platform::SdkAnswers

/// The calls that the game has made to either SDK. Only the latest `kCapacity` are kept.
namespace platform::SdkJournal {

inline constexpr size_t kCapacity = 1024;

struct Call {
  std::string name;
  nlohmann::json args;
};

void Record(std::string name, std::initializer_list<nlohmann::json> args = {});
/// The calls since the last time, oldest first.
std::vector<Call> Take();

}  // namespace platform::SdkJournal
