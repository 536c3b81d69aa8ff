/*
 * Plays the regional publisher's SDK from the answers under "/regional" and writes the game's
 * requests to SdkJournal. ADManager turns the "/regional/ads" answer and the network state into a
 * refusal or an AdCard, whose result goes back through the caller's callback. Native ads may
 * instead wait in a routine for each placement until they are ready. The other managers read
 * single answers, open an SdkCard or only record the call, and social answers are put off by one
 * frame.
 */
#include "platform/sdk/regional_sdk.h"

#include "platform/canvas/canvas.h"
#include "platform/device/application.h"
#include "platform/math/text.h"
#include "platform/render/screen.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_card.h"

namespace platform {
namespace {

constexpr std::string_view kBanner = "banner";

std::string AdOutcome() { return SdkAnswers::Text("/regional/ads", "success"); }

// An absent name is recorded as JSON null, so the journal keeps it apart from a name that is
// merely empty.
nlohmann::json NameOrNull(const std::optional<std::string>& name) {
  return name ? nlohmann::json(*name) : nlohmann::json();
}

// The function is taken by value, so the coroutine owns it after the caller has returned.
Routine CallNextFrame(std::function<void()> answer) {
  co_await NextFrame();
  answer();
}

/// Lets the channel's own exit dialog quit.
class SdkExit : public Component {
 public:
  static void Describe(Type<SdkExit>& type) { type.Operation("Quit", &Platform::ApplicationExit); }
};
REGISTER_TYPE(SdkExit);

}  // namespace

void ADManager::OpenAd(const std::string& placement, Answer callback, Callback<> onStarted) {
  Log::Info("ADManger OpenAd : {}", placement);
  SdkJournal::Record("OpenAd", {placement});
  // A banner is only recorded: neither the callback nor onStarted is called for it.
  if (placement == kBanner) return;
  // This answer carries no ADParam, so a callback must test for one before reading it. onStarted
  // is not called either.
  if (!IsAdReady(placement) || AdCard::isShowing()) return callback(ADResult::NotReady, std::nullopt);

  const std::string outcome = AdOutcome();
  // Captures copies, because the card may answer after OpenAd has returned. With the outcome
  // "playAgain", a watched ad gives Success, adResult 0 and isPlayAgain 0, which GetIsPlayAgain
  // reads as true; an unwatched one gives Failed, 1 and 1.
  const auto answer = [placement, callback, playAgain = outcome == "playAgain"](bool watched) {
    const ADResult result = watched ? ADResult::Success : ADResult::Failed;
    callback(result, ADParam{.adName = placement,
                             .adResult = static_cast<int>(result),
                             .isPlayAgain = watched && playAgain ? 0 : 1});
  };
  // The flag is true for "success" and "playAgain"; "notReady" has already returned above.
  AdCard::Show(placement, outcome != "failed", {this, answer});
  onStarted();
}

// An ad network cannot serve an ad without the network.
bool ADManager::IsAdReady(const std::string& placement) const {
  return AdOutcome() != "notReady" && Application::isNetworkReachable();
}

// The level is recorded but has no part in the decision, which is only whether the placement is
// listed. With no list the range is empty and the answer is false.
bool ADManager::IsAdBeOpenInLevel(const std::string& placement, int level) const {
  SdkJournal::Record("IsAdBeOpenInLevel", {placement, level});
  const nlohmann::json& listed = SdkAnswers::Find("/regional/interstitials");
  return std::find(listed.begin(), listed.end(), nlohmann::json(placement)) != listed.end();
}

void ADManager::OpenAutoPos(const std::string& placement) { SdkJournal::Record("OpenAutoPos", {placement}); }

void ADManager::CloseAd(const std::string& placement) {
  SdkJournal::Record("CloseAd", {placement});
  waiting[placement].Stop();
}

void ADManager::OpenYsAd(const std::string& placement, float width, float height, float x, float y, float windowWidth,
                         float windowHeight) {
  SdkJournal::Record("OpenYsAd", {placement, width, height, x, y, windowWidth, windowHeight});
}

void ADManager::OpenYsAdWhenReady(const std::string& placement, float width, float height, float x, float y,
                                  float windowWidth, float windowHeight) {
  // Indexing adds an idle handle on first use, and entries stay after their wait is over. So
  // running() tells whether a placement waits, not the presence of its key.
  if (waiting[placement].running()) return Log::Info("Don't open same positionName repeated!");
  waiting[placement] = StartTask(this, OpenWhenReady(placement, {x, y, width, height}, {windowWidth, windowHeight}));
}

void ADManager::OpenYsAdWhenReady(const RectTransform* area, const std::string& placement) {
  const Rect box = ScreenRect(*area);
  const Vector2 window = Screen::size();
  // Turns a bottom edge measured upwards into a top edge measured downwards. In a window 1920
  // high, a box with y 100 and height 200 has yMax 300 and is passed on with y 1620.
  OpenYsAdWhenReady(placement, box.width, box.height, box.x, window.y - box.yMax(), window.x, window.y);
}

// The placement is a copy, since the wait can outlast the caller's string. If the ad is ready at
// the first test, the loop adds no frame of delay.
Routine ADManager::OpenWhenReady(std::string placement, Rect area, Vector2 window) {
  while (!IsAdReady(placement)) co_await NextFrame();
  OpenYsAd(placement, area.width, area.height, area.x, area.y, window.x, window.y);
}

void TjManager::TJCustomEvent(const std::string& id) { SdkJournal::Record("TJCustomEvent", {id}); }

void TjManager::TJCustomEvent(const std::string& id, const std::string& label) {
  SdkJournal::Record("TJCustomEvent", {id, label});
}

void TjManager::TJCustomEvent(const std::string& id, const std::map<std::string, std::string>& attributes) {
  SdkJournal::Record("TJCustomEvent", {id, attributes});
}

void TjManager::StartLevel(const std::string& level) { SdkJournal::Record("StartLevel", {level}); }

void TjManager::FinishLevel(const std::optional<std::string>& level, const std::string& score) {
  SdkJournal::Record("FinishLevel", {NameOrNull(level), score});
}

void TjManager::FailLevel(const std::optional<std::string>& level, const std::string& score) {
  SdkJournal::Record("FailLevel", {NameOrNull(level), score});
}

void UpdateInfo::Describe(Type<UpdateInfo>& type) {
  type.Field("server", &UpdateInfo::server).Field("progressType", &UpdateInfo::progressType);
  type.Field("flag", &UpdateInfo::flag).Field("downurl", &UpdateInfo::downurl).Field("domain", &UpdateInfo::domain);
  type.Field("resultCode", &UpdateInfo::resultCode).Field("notifyIcon", &UpdateInfo::notifyIcon);
  type.Field("version", &UpdateInfo::version).Field("tips", &UpdateInfo::tips);
}

// Only the exact texts "1" and "2" count; anything else, such as "02", gives 0.
int UpdateInfo::UpdateFlag() const { return flag == "2" ? 2 : (flag == "1" ? 1 : 0); }
// Stricter than UpdateFlag: a flag of "1" with a blank version or download address still gives
// false.
bool UpdateInfo::CanUpdate() const { return UpdateFlag() != 0 && !IsBlank(version) && !IsBlank(downurl); }

std::string CoreManager::GetChannel() const { return SdkAnswers::Text("/regional/channel"); }
std::string CoreManager::GetPrjid() const { return SdkAnswers::Text("/regional/projectId"); }
std::string CoreManager::GetVerName() const { return Application::version(); }

std::string CoreManager::GetCustomSwitch(const std::string& key) const {
  SdkJournal::Record("GetCustomSwitch", {key});
  // Appending the key as one token escapes it: "a/b" becomes "/regional/switches/a~1b" and stays a
  // single name instead of a deeper path.
  return SdkAnswers::Text((nlohmann::json::json_pointer("/regional/switches") / key).to_string());
}

UpdateInfo CoreManager::GetUpdateInfo() const {
  SdkJournal::Record("GetUpdateInfo");
  // When FromJson yields nothing, the default UpdateInfo is returned, and its CanUpdate is false.
  return FromJson<UpdateInfo>(SdkAnswers::Find("/regional/update").dump()).value_or(UpdateInfo{});
}

void CoreManager::OpenPrivacyPolicy() {
  SdkJournal::Record("OpenPrivacyPolicy");
  SdkCard::Open("PrivacyPolicy");
}

void CoreManager::OpenUserAgreementByWeb() {
  SdkJournal::Record("OpenUserAgreementByWeb");
  SdkCard::Open("UserAgreement");
}

bool PayManager::IsSupportExit() const { return SdkAnswers::Flag("/regional/supportsExit"); }

void PayManager::OpenExitGame() {
  SdkJournal::Record("OpenExitGame");
  SdkCard::Open("Exit");
}

void PayManager::OpenMoreGame() {
  SdkJournal::Record("OpenMoreGame");
  SdkCard::Open("MoreGames");
}

void ToolManager::ApplicationExit() {
  SdkJournal::Record("ApplicationExit");
  Application::Quit();
}

void SocialUserInfo::Describe(Type<SocialUserInfo>& type) {
  type.Field("openid", &SocialUserInfo::openid).Field("accesstoken", &SocialUserInfo::accesstoken);
  type.Field("nickname", &SocialUserInfo::nickname).Field("headimgUrl", &SocialUserInfo::headimgUrl);
}

void SocialManager::Login(int type, Callback<bool> callback) {
  SdkJournal::Record("Login", {type});
  // The login answer is looked up when the next frame comes, so a Merge made in between still
  // counts.
  StartTask(this, CallNextFrame([callback] { callback(SdkAnswers::Find("/regional/login").is_object()); }));
}

void SocialManager::GetUserInfo(int type, UserInfoCallback callback) {
  SdkJournal::Record("GetUserInfo", {type});
  // Unlike in Login, the profile is read during the call and copied into the lambda, so a later
  // Merge does not change it.
  const auto profile = FromJson<SocialUserInfo>(SdkAnswers::Find("/regional/login").dump());
  StartTask(this, CallNextFrame([=] { callback(profile.has_value(), profile.value_or(SocialUserInfo{})); }));
}

}  // namespace platform
