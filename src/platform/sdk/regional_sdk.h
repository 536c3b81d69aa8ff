// The stand-in for the regional publisher's SDK.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/runtime.h"

namespace platform {

/// One manager of its kind for the whole run.
template <class Manager>
class MonoSingleton : public Object {
 public:
  static Manager* Instance() {
    static Manager* const manager = new Manager();
    return manager;
  }
};

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// The details of an ad's answer.
struct ADParam {
  /// The field reads the other way round: 0 offers another video.
  bool GetIsPlayAgain() const { return isPlayAgain == 0; }

  std::string palatformName;
  std::string msg;
  std::string adName;
  std::string adType;
  int adResult = 1;
  int code = 0;
  int ecpm = 0;
  int isPlayAgain = 1;
  int rewardStatus = 0;
  std::string tradeId;
  std::string sid;
  std::string openType;
  int status = 0;
};

/// Ads by placement name. Videos and interstitials show a card; banners and native ads are only recorded.
class ADManager : public MonoSingleton<ADManager> {
 public:
  using Answer = Callback<ADResult, const std::optional<ADParam>&>;

  /// Answers once: before it returns when the placement is not ready, otherwise when the ad is over.
  void OpenAd(const std::string& placement, Answer callback = {}, Callback<> onStarted = {});
  /// Nothing is ready while the network is unreachable.
  bool IsAdReady(const std::string& placement) const;
  /// The rule that spaces interstitials out.
  bool IsAdBeOpenInLevel(const std::string& placement, int level) const;
  void OpenAutoPos(const std::string& placement);
  /// Also ends a wait of `OpenYsAdWhenReady`.
  void CloseAd(const std::string& placement);
  /// A native ad at a rectangle in pixels from the window's top left.
  void OpenYsAd(const std::string& placement, float width, float height, float x, float y, float windowWidth,
                float windowHeight);
  /// The same as soon as the placement is ready. A placement that already waits is refused.
  void OpenYsAdWhenReady(const std::string& placement, float width, float height, float x, float y, float windowWidth,
                         float windowHeight);
  /// The same over an element of an overlay canvas.
  void OpenYsAdWhenReady(const RectTransform* area, const std::string& placement);

  /// Called with the placement when the player clicks an ad.
  Callback<const std::string&> adClickFun;

 private:
  Routine OpenWhenReady(std::string placement, Rect area, Vector2 window);

  std::map<std::string, RoutineHandle> waiting;
};

/// Statistics.
class TjManager : public MonoSingleton<TjManager> {
 public:
  void TJCustomEvent(const std::string& id);
  void TJCustomEvent(const std::string& id, const std::string& label);
  void TJCustomEvent(const std::string& id, const std::map<std::string, std::string>& attributes);
  void StartLevel(const std::string& level);
  /// A level can end without having started, and then has no name.
  void FinishLevel(const std::optional<std::string>& level, const std::string& score);
  void FailLevel(const std::optional<std::string>& level, const std::string& score);
};

/// What the SDK knows of a newer version.
struct UpdateInfo {
  static void Describe(Type<UpdateInfo>& type);
  /// 0 for no update, 1 for a mandatory one, 2 for an optional one.
  int UpdateFlag() const;
  bool CanUpdate() const;

  std::string server;
  std::string progressType;
  std::string flag;
  std::string downurl;
  std::string domain;
  std::string resultCode;
  std::string notifyIcon;
  std::string version;
  std::string tips;
};

class CoreManager : public MonoSingleton<CoreManager> {
 public:
  std::string GetChannel() const;
  std::string GetPrjid() const;
  std::string GetVerName() const;
  /// "0" or "1"; any other text until the switch has arrived.
  std::string GetCustomSwitch(const std::string& key) const;
  UpdateInfo GetUpdateInfo() const;
  void OpenPrivacyPolicy();
  void OpenUserAgreementByWeb();
};

class PayManager : public MonoSingleton<PayManager> {
 public:
  /// Whether the channel has an exit dialog of its own.
  bool IsSupportExit() const;
  void OpenExitGame();
  void OpenMoreGame();
};

class ToolManager : public MonoSingleton<ToolManager> {
 public:
  /// An orderly pause and quit.
  void ApplicationExit();
};

struct SocialUserInfo {
  static void Describe(Type<SocialUserInfo>& type);

  std::string openid;
  std::string accesstoken;
  std::string nickname;
  std::string headimgUrl;
};

/// Social login. Both answers come in the next frame.
class SocialManager : public MonoSingleton<SocialManager> {
 public:
  using UserInfoCallback = Callback<bool, const SocialUserInfo&>;

  void Login(int type, Callback<bool> callback);
  void GetUserInfo(int type, UserInfoCallback callback);
};

/// Short ways to the managers.
class Platform {
 public:
  static std::string GetChannel() { return CoreManager::Instance()->GetChannel(); }
  static std::string GetPrjid() { return CoreManager::Instance()->GetPrjid(); }
  static void OpenPrivacyPolicy() { CoreManager::Instance()->OpenPrivacyPolicy(); }
  static void OpenUserAgreementByWeb() { CoreManager::Instance()->OpenUserAgreementByWeb(); }
  static bool IsSupportExit() { return PayManager::Instance()->IsSupportExit(); }
  static void OpenExitGame() { PayManager::Instance()->OpenExitGame(); }
  static void ApplicationExit() { ToolManager::Instance()->ApplicationExit(); }
};

}  // namespace platform
