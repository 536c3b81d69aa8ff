#pragma once

#include <optional>
#include <string>

#include "platform/runtime.h"

namespace platform {
struct SocialUserInfo;
}  // namespace platform

namespace zeppit {

/// The player's profile at the social service.
struct WechatUserInfo {
  static void Describe(Type<WechatUserInfo>& type);
  /// `{"openid", "accesstoken", "nickname", "headimgUrl"}`.
  std::string json() const;

  std::string openid;
  std::string accesstoken;
  std::string nickname;
  /// The address of the profile picture.
  std::string headimgUrl;
};

/// The social login. The profile is kept across runs under "wechat_userinfo" without its token, which lives in the
/// keyring (or, without one, in memory for the run) and never reaches a log.
class Wechat {
 public:
  /// The keyring's name for the token.
  static constexpr const char* tokenEntry = "wechat_accesstoken";

  /// `onLogined` runs once when the attempt is over, whether it succeeded or not. A new attempt replaces it.
  static void Login(Callback<> onLogined);
  /// With the test tools on, logs in with a placeholder profile; otherwise the completion waits.
  static void Login_Test(Callback<> onLogined);

  static const std::optional<WechatUserInfo>& UserInfo();
  /// A profile with an open id and a token.
  static bool isLogined();
  /// The stored profile's text, empty when there is none.
  static std::string strUserInfo();
  /// Stores the text and, when it is not blank, takes the profile from it with the kept token.
  static void setStrUserInfo(const std::string& text);

  static void onWechatLogined(bool succeeded);
  static void onWechatGetUserInfo(bool result, const SocialUserInfo& info);
  static void onWechatGetUserInfo(const std::string& openId, const std::string& token, const std::string& nickName,
                                  const std::string& headerImg);
  /// Calls the pending completion once.
  static void onLoginDone();

 private:
  static void LoadOnce();
  static void TakeProfileText(const std::string& text);

  static inline bool loaded = false;
  static inline std::optional<WechatUserInfo> userInfo;
  static inline Callback<> pending;
};

}  // namespace zeppit
