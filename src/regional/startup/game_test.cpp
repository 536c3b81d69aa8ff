/*
 * Holds launch-wide switches and two lazy answers: whether video icons may show, and whether the
 * day has changed. The icon answer comes from an SDK switch, asked again through a task while the
 * reply is neither "0" nor "1". The day answer is worked out once, and working it out also renews
 * the daily offers and stores the new day.
 */
#include "regional/startup/game_test.h"

#include "platform/math/text.h"
#include "platform/sdk/regional_sdk.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "regional/services/regional_settings.h"
#include "regional/startup/game_data.h"
#include "regional/tasks/task.h"

namespace zeppit {
namespace {

constexpr int kStoreRows = 6;
constexpr int kClaimedToday = 99;

Routine AskVideoStatusAgain() {
  co_await NextFrame();
  co_await Seconds(3.0f);
  GameTest::GetOppoVideoStatus();
}

// A row is reset only when it holds the claimed mark, so any other value in `store_reward1` to
// `store_reward6` survives the new day.
void RenewDailyOffers() {
  for (const char* key : {"dailyFree", "FreeCoin", "dailyRewardInfo"}) Preferences::SetInt(key, 1);
  for (int row = 1; row <= kStoreRows; ++row) {
    const std::string key = fmt::format("store_reward{}", row);
    if (Preferences::GetInt(key) == kClaimedToday) Preferences::SetInt(key, 0);
  }
}

}  // namespace

void GameTest::CheckTestProjectId(const std::string& projectId) {
  // A match only switches the tools on; an id outside the list leaves the flag as it was.
  if (std::ranges::count(RegionalSettings::Get().testProjectIds, projectId) > 0) toolsEnabled = true;
  Log::Info("prjid : {}, isEnabled : {}", projectId, isEnabled());
}

bool GameTest::IsOppoVideoIconShow() {
  if (!GetSucc) GetOppoVideoStatus();
  return OppoVideoIconShow;
}

// `GetSucc` means that asking has begun, not that an answer came. Until one does,
// `OppoVideoIconShow` keeps its initial true. Calls 1 to 5 may each schedule another, and the
// sixth no longer does.
void GameTest::GetOppoVideoStatus() {
  GetSucc = true;
  ++CurRequsetTimes;
  const std::string answer = CoreManager::Instance()->GetCustomSwitch("vlogo");
  if (answer == "0" || answer == "1") {
    OppoVideoIconShow = answer == "1";
    Log::Error("====获取成功，===>{}", answer);
  } else if (CurRequsetTimes <= RequestTimes) {
    Task::Start(AskVideoStatusAgain());
  }
}

bool GameTest::IsNewDay() {
  // The first answer must be kept: the stored day is overwritten below, so a second comparison
  // would find the days equal and answer false.
  if (newDay) return *newDay;
  const int today = GetTime(std::to_string(ConvertDateTimep(DateTime::Now()))).day();
  Log::Error("新的一天====001");
  Log::Error(std::to_string(today));
  newDay = today != Preferences::GetInt("day");
  Log::Error(*newDay ? "新的一天====002" : "新的一天====003");
  if (*newDay) RenewDailyOffers();
  Preferences::SetInt("day", today);
  return *newDay;
}

void GameTest::ResetGameData() {
  DataFolder::Clear();
  GameData::DeleteAll();
  Platform::ApplicationExit();
}

std::int64_t GameTest::ConvertDateTimep(DateTime time) { return time.ToUnixSeconds(); }

DateTime GameTest::GetTime(const std::string& timeStamp) {
  // Cutting to ten digits turns a millisecond stamp into seconds: "1700000000123" is read as
  // 1700000000.
  return DateTime::FromUnixSeconds(ParseInt64(timeStamp.substr(0, 10)).value()).ToLocal();
}

void GameTest::MySetActive(SceneObject* object, bool visible) {
  if (object && object->activeInHierarchy() != visible) object->SetActive(visible);
}

}  // namespace zeppit
