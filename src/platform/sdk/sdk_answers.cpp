#include "platform/sdk/sdk_answers.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/ranges.h>

#include "platform/content/library.h"

namespace platform {
namespace {

using Json = nlohmann::json;

Json ParseObject(std::string_view text, std::string_view what) {
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (parsed.is_discarded()) {
    // Say where it goes wrong: a cut file and a stray comma look alike from outside.
    try {
      (void)Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
      const std::string_view read = text.substr(0, std::min<size_t>(error.byte, text.size()));
      throw std::invalid_argument(
          fmt::format("{} are not JSON: they go wrong at line {}.", what, std::ranges::count(read, '\n') + 1));
    }
  }
  if (!parsed.is_object()) throw std::invalid_argument(fmt::format("{} must be a JSON object.", what));
  return parsed;
}

const Json& At(const Json& document, const std::string& pointer) {
  // This null is never freed, so a reference to it stays valid even during shutdown.
  static const Json& none = *new Json;
  const Json::json_pointer place(pointer);
  // Tested first, because at() throws for a place that does not exist.
  return document.contains(place) ? document.at(place) : none;
}

void CheckChoice(const Json& document, const std::string& pointer, std::vector<std::string> choices) {
  const Json& answer = At(document, pointer);
  // A missing or null answer passes, which leaves the choice to the reader's fallback.
  if (answer.is_null() || std::ranges::count(choices, answer.is_string() ? answer.get<std::string>() : "")) return;
  throw std::invalid_argument(
      fmt::format("The SDK answer {} is {}; write one of {}.", pointer, answer.dump(), fmt::join(choices, ", ")));
}

void Check(const Json& document) {
  CheckChoice(document, "/publisher/video", {"watched", "dismissed", "unavailable"});
  CheckChoice(document, "/regional/ads", {"success", "failed", "notReady", "playAgain"});
  constexpr std::pair<const char*, Json::value_t> kKinds[] = {
      {"/publisher", Json::value_t::object},
      {"/publisher/cohort", Json::value_t::string},
      {"/publisher/IsChinaApp", Json::value_t::boolean},
      {"/publisher/initialises", Json::value_t::boolean},
      {"/publisher/records", Json::value_t::object},
      {"/regional", Json::value_t::object},
      {"/regional/channel", Json::value_t::string},
      {"/regional/switches", Json::value_t::object},
      {"/regional/supportsExit", Json::value_t::boolean},
      {"/regional/interstitials", Json::value_t::array},
      {"/regional/login", Json::value_t::object},
  };
  for (const auto& [pointer, kind] : kKinds) {
    const Json& answer = At(document, pointer);
    // Kinds must match exactly: the text "true" is refused where a boolean is due.
    if (answer.is_null() || answer.type() == kind) continue;
    // An empty value of the wanted kind is made only to get that kind's name.
    throw std::invalid_argument(fmt::format("The SDK answer {} must be a JSON {}.", pointer, Json(kind).type_name()));
  }
}

Json& Answers() {
  // Runs once, on first use. If it throws, the static stays unset and the next call tries again.
  // Without the file, an empty object leaves every answer to its fallback.
  static Json& answers = *new Json([] {
    Json shipped = ParseObject(Content::ReadFile("sdk.json").value_or("{}"), "The answers of sdk.json");
    Check(shipped);
    return shipped;
  }());
  return answers;
}

std::deque<SdkJournal::Call> journal;

}  // namespace

void SdkAnswers::Merge(std::string_view patch) {
  // Patches and checks a copy, so a throw leaves the current answers as they were. A null in the
  // patch removes its key. References from Find must not be kept across the assignment below.
  Json merged = Answers();
  merged.merge_patch(ParseObject(patch, "The SDK answers"));
  Check(merged);
  Answers() = std::move(merged);
}

const Json& SdkAnswers::Find(const std::string& pointer) { return At(Answers(), pointer); }

std::string SdkAnswers::Text(const std::string& pointer, std::string_view fallback) {
  const Json& answer = Find(pointer);
  // An answer of another kind counts as missing: a number gives the fallback, not its digits.
  return answer.is_string() ? answer.get<std::string>() : std::string(fallback);
}

bool SdkAnswers::Flag(const std::string& pointer, bool fallback) {
  const Json& answer = Find(pointer);
  return answer.is_boolean() ? answer.get<bool>() : fallback;
}

void SdkJournal::Record(std::string name, std::initializer_list<Json> args) {
  // At 1024 calls the oldest makes room, so the size never passes kCapacity.
  if (journal.size() == kCapacity) journal.pop_front();
  // Naming array_t keeps the arguments an array; a plain initialiser list of pairs that begin with
  // a string would become an object.
  journal.push_back({std::move(name), Json(Json::array_t(args))});
}

std::vector<SdkJournal::Call> SdkJournal::Take() {
  std::vector<Call> calls(std::make_move_iterator(journal.begin()), std::make_move_iterator(journal.end()));
  journal.clear();
  return calls;
}

}  // namespace platform
