#pragma once

#include <string>
#include <vector>

#include "platform/sdk/sdk_answers.h"

namespace platform {

/// The SDK calls since the last time, each as in `OpenAd["banner"]`.
inline std::vector<std::string> TakeSdkCalls() {
  std::vector<std::string> calls;
  for (const SdkJournal::Call& call : SdkJournal::Take()) calls.push_back(call.name + call.args.dump());
  return calls;
}

/// Changes one answer of the regional stand-in.
inline void AnswerRegional(const std::string& key, const nlohmann::json& answer) {
  SdkAnswers::Merge(nlohmann::json{{"regional", {{key, answer}}}}.dump());
}

}  // namespace platform
