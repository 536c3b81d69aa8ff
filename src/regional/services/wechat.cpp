/*
 * Runs the social login and keeps the player's profile between runs. Login asks the SDK to sign
 * in, onWechatLogined then asks for the profile, and onWechatGetUserInfo stores it; success and
 * failure alike end in onLoginDone, which runs the waiting completion. The profile text lies in
 * GameData and the token in the credentials store, and TakeProfileText joins the two in
 * `userInfo`. What reads `userInfo` calls LoadOnce first, so the stored profile is taken on first
 * use.
 */
#include "regional/services/wechat.h"

#include "platform/device/credentials.h"
#include "platform/math/text.h"
#include "platform/sdk/regional_sdk.h"
#include "regional/startup/game_data.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

constexpr const char* kProfileKey = "wechat_userinfo";
constexpr int kLoginType = 1;

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

REGISTER_TYPE(WechatUserInfo);

void WechatUserInfo::Describe(Type<WechatUserInfo>& type) {
  type.Field("openid", &WechatUserInfo::openid).Field("accesstoken", &WechatUserInfo::accesstoken);
  type.Field("nickname", &WechatUserInfo::nickname).Field("headimgUrl", &WechatUserInfo::headimgUrl);
}

std::string WechatUserInfo::json() const { return ToJson(*this); }

// Blank stored text leaves `userInfo` empty, which counts as logged out.
void Wechat::LoadOnce() {
  if (loaded) return;
  loaded = true;
  const std::string text = GameData::GetString(kProfileKey);
  if (!IsBlank(text)) TakeProfileText(text);
}

/// Takes the profile from its stored text, with the kept token. A token in the text is from a save of before the
/// keyring: it moves there, and the text is stored again without it.
void Wechat::TakeProfileText(const std::string& text) {
  std::optional<WechatUserInfo> profile = FromJson<WechatUserInfo>(text);
  if (!profile) {
    // Keep the unreadable text as it is: a later good login overwrites it.
    Log::Warning("The stored social profile is unreadable, so the player is logged out.");
    userInfo.reset();
    return;
  }
  if (!IsBlank(profile->accesstoken)) {
    // The token is stored before the text is rewritten without it, so a stop between the two steps
    // does not lose it from both places.
    platform::Credentials::Store(tokenEntry, profile->accesstoken);
    WechatUserInfo withoutToken = *profile;
    withoutToken.accesstoken.clear();
    GameData::SetString(kProfileKey, withoutToken.json());
  } else {
    // With no kept token the profile stays readable through UserInfo, but isLogined is false.
    profile->accesstoken = platform::Credentials::Read(tokenEntry).value_or("");
  }
  userInfo = std::move(profile);
}

const std::optional<WechatUserInfo>& Wechat::UserInfo() {
  LoadOnce();
  return userInfo;
}

bool Wechat::isLogined() {
  LoadOnce();
  return userInfo && !IsBlank(userInfo->openid) && !IsBlank(userInfo->accesstoken);
}

std::string Wechat::strUserInfo() { return GameData::GetString(kProfileKey); }

void Wechat::setStrUserInfo(const std::string& text) {
  LoadOnce();
  const std::optional<WechatUserInfo> profile = FromJson<WechatUserInfo>(text);
  // A token never reaches the preferences, even for a moment.
  if (!profile || IsBlank(profile->accesstoken)) GameData::SetString(kProfileKey, text);
  if (!IsBlank(text)) TakeProfileText(text);
}

void Wechat::Login(Callback<> onLogined) {
  LoadOnce();
  // Set before the test below, since a player who is already logged in completes through the same
  // onLoginDone.
  pending = std::move(onLogined);
  if (isLogined()) return onLoginDone();
  Log::Info("@@@@ Wechat : 开始微信登录");
  SocialManager::Instance()->Login(kLoginType, [](bool succeeded) { onWechatLogined(succeeded); });
}

void Wechat::Login_Test(Callback<> onLogined) {
  LoadOnce();
  pending = std::move(onLogined);
  if (!GameTest::isEnabled()) return;
  onWechatGetUserInfo("openid", "test-token", "我的昵称", "https://example.com/avatar.png");
}

void Wechat::onWechatLogined(bool succeeded) {
  Log::Info("@@@@ Wechat : 微信登录返回" + Flag(succeeded));
  // A refused login skips the profile request and goes straight to the failure path, where the
  // blank record is not read.
  if (!succeeded) return onWechatGetUserInfo(false, SocialUserInfo{});
  Log::Info("@@@@ Wechat : 开始获取微信信息");
  SocialManager::Instance()->GetUserInfo(
      kLoginType, [](bool result, const SocialUserInfo& info) { onWechatGetUserInfo(result, info); });
}

void Wechat::onWechatGetUserInfo(bool result, const SocialUserInfo& info) {
  Log::Info("@@@@ Wechat : 微信信息返回 {}", Flag(result));
  if (result) return onWechatGetUserInfo(info.openid, info.accesstoken, info.nickname, info.headimgUrl);
  // A failed profile request leaves `userInfo` and the stored text as they were.
  onLoginDone();
}

void Wechat::onWechatGetUserInfo(const std::string& openId, const std::string& token, const std::string& nickName,
                                 const std::string& headerImg) {
  LoadOnce();
  Log::Info("@@@@ Wechat : 微信信息 openId:" + openId);
  if (IsBlank(openId) || IsBlank(token)) {
    userInfo.reset();
  } else {
    // The token must be stored first: setStrUserInfo reads the profile back from text without a
    // token and fetches the token from here, so the other order would pair the new profile with an
    // earlier token or none.
    platform::Credentials::Store(tokenEntry, token);
    // The token field stays blank so that the text can go to the preferences and the log.
    const WechatUserInfo stored{openId, "", nickName, headerImg};
    setStrUserInfo(stored.json());
    Log::Info("@@@@ Wechat : 微信信息 strUserInfo:" + strUserInfo());
  }
  onLoginDone();
}

void Wechat::onLoginDone() {
  // Emptied before the call, so a completion that starts another login can set its own `pending`
  // without losing it afterwards.
  const Callback<> completion = std::exchange(pending, {});
  completion();
}

}  // namespace zeppit
