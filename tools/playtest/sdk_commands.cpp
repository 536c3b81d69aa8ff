// Steering the SDK stand-ins, and reading what the game has asked of them.
#include "platform/sdk/sdk_answers.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

void MergeAnswers(Command& command) {
  try {
    SdkAnswers::Merge(command.Text(0));
  } catch (const std::invalid_argument& refusal) {
    throw CommandFailed(refusal.what());
  }
}

void TakeCalls(Command& command) {
  nlohmann::json& calls = command.answer["calls"] = nlohmann::json::array();
  for (const SdkJournal::Call& call : SdkJournal::Take()) calls.push_back({{"name", call.name}, {"args", call.args}});
}

}  // namespace

REGISTER_COMMAND("sdk JSON", MergeAnswers);
REGISTER_COMMAND("calls", TakeCalls);

}  // namespace zeppit
