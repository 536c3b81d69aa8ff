#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/regional_sdk.h"
#include "regional/services/listener.h"
#include "regional/tasks/game_timer.h"

namespace zeppit {

class AdHutui;

/// Every ad of the regional edition, by placement name. A request ends in one of `onPlayed`, `onFailed` and
/// `onNotReady`, and then always in `onCompleted`; each may be left out.
///
///     AD::OpenVideo(AD::AdNames::ReviveVideo, {this, &ReviveButton::Revive});
class AD {
 public:
  struct AdNames {
    static constexpr const char* Banner = "banner";
    static constexpr const char* LoadMsg = "load_msg";
    static constexpr const char* Hutui = "mini_video";
    static constexpr const char* ExitGame = "exit_game";
    static constexpr const char* GameWin = "game_win";
    static constexpr const char* LevelWin = "level_win";
    static constexpr const char* GameFail = "game_fail";
    static constexpr const char* RestartGame = "restart_game";
    static constexpr const char* Gameout = "game_out";
    static constexpr const char* ExtraWin = "extra_win";
    static constexpr const char* LevelWinMfzs = "level_win_mfzs";
    static constexpr const char* BuffMfzs = "buff_mfzs";
    static constexpr const char* UpgradeDjMfzs = "upgrade_dj_mfzs";
    static constexpr const char* OutMfzs = "out_mfzs";
    static constexpr const char* CoinMfzs = "coin_mfzs";
    static constexpr const char* StoreCoinMfzs = "shop_mfzs";
    static constexpr const char* GiftMfzs = "gift_mfzs";
    static constexpr const char* SkinMfzs = "skin_mfzs";
    static constexpr const char* LevelFail_mfzs = "level_fail_mfzs";
    static constexpr const char* ReviveVideo = "revive_video";
    static constexpr const char* PassMfzs = "pass_mfzs";
    static constexpr const char* ItemMfzs = "item_mfzs";
    static constexpr const char* DjMfzs = "dj_mfzs";
    static constexpr const char* MissionMfzs = "mission_mfzs";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* LevelUp = "level_up";
    static constexpr const char* HomeMfzs = "home_mfzs";
    static constexpr const char* DoubleMfzs = "double_mfzs";
    static constexpr const char* BoxMfzs = "box_mfzs";
  };

  /// What a caller wants to hear; `onPlayed` gets the play-again flag.
  struct Reactions {
    Callback<bool> onPlayed;
    Callback<> onFailed;
    Callback<> onNotReady;
    Callback<> onCompleted;
  };
  /// Hears a placement's name.
  using PlacementListener = Listener<const std::string&>;

  /// Polls a video's readiness and tells each change.
  struct SubscribeInfo : std::enable_shared_from_this<SubscribeInfo> {
    void startIntervals();
    void Arm(float seconds);
    void Cancel();

    std::string adName;
    bool loop = false;
    float interval = 1.0f;  // seconds
    float delay = 0.0f;     // seconds
    bool ignoreTimeScale = false;
    Listener<bool> callback;
    bool isReady = false;
    GameTimer::SecondsTimer timer;
  };

  static void OpenBanner();
  static void CloseBanner();
  static bool isBannerShowing();

  /// An interstitial ("plaque"). One that a switch or the SDK's rule leaves out counts as played, before this returns.
  static void OpenPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed = {},
                                Callback<> onFailed = {}, Callback<> onNotReady = {}, Callback<> onCompleted = {});
  /// The same without the SDK's rule.
  static void OpenPlaque(const std::string& adName, Callback<bool> onPlayed = {}, Callback<> onFailed = {},
                         Callback<> onNotReady = {}, Callback<> onCompleted = {});
  /// Lets the SDK place it. Once it does, no callback is called.
  static void OpenAutoPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed = {},
                                    Callback<> onFailed = {}, Callback<> onNotReady = {}, Callback<> onCompleted = {});
  static void OpenAutoPlaqueByLevel(const std::string& adName);
  static void ClosePlaque(const std::string& adName);
  static void onOpenPlaqueCallback(const std::string& adName, ADResult result, const std::optional<ADParam>& param,
                                   const Reactions& reactions);

  /// A rewarded video; grant the reward in `onPlayed` only. The callbacks come in a later frame, except that
  /// while one video is outstanding another is not ready, at once.
  static void OpenVideo(const std::string& adName, Callback<> onPlayed = {}, Callback<> onFailed = {},
                        Callback<> onNotReady = {}, Callback<> onCompleted = {});
  /// The same for a caller that wants the play-again flag.
  static void OpenVideo(const std::string& adName, std::same_as<Callback<bool>> auto onPlayed, Callback<> onFailed = {},
                        Callback<> onNotReady = {}, Callback<> onCompleted = {}) {
    RequestVideo(adName, {onPlayed, onFailed, onNotReady, onCompleted});
  }
  static void onOpenVideoCallback(const std::string& adName, ADResult result, const std::optional<ADParam>& param);
  /// What the last granted video earned; 0 from each new request on.
  static int ecpm();

  /// With `isForUI`, a yes is also told to the readiness listeners.
  static bool IsVideoReady(const std::string& adName, bool isForUI = true);
  /// The same, asking the SDK at most every 5 s.
  static bool IsVideoReady_Lazy(const std::string& adName, bool isForUI = true);
  static void ResetVideoReady_Lazy(const std::string& adName);
  static std::shared_ptr<SubscribeInfo> SubscribeVideoReady(const std::string& adName, bool loop, float interval,
                                                            float delay, bool ignoreTimeScale, Listener<bool> callback);
  static void UnsubscribeVideoReady(std::shared_ptr<SubscribeInfo> subscription);
  static void UnsubscribeVideoReady(const std::string& adName, const Listener<bool>& callback);

  /// Without `multi`, a listener is listed once however often it registers.
  static void RegEventVideoReady(const PlacementListener& listener, bool multi = false);
  static void RegEventVideoPlayed(const PlacementListener& listener, bool multi = false);
  static void RegEventVideoFailed(const PlacementListener& listener, bool multi = false);
  static void UnRegEventVideoReady(const PlacementListener& listener);
  static void UnRegEventVideoPlayed(const PlacementListener& listener);
  static void UnRegEventVideoFailed(const PlacementListener& listener);
  static void RegisterAdClicked(const std::string& adName, const Listener<>& action);
  static void UnRegisterAdClicked(const std::string& adName, const Listener<>& action);
  static void onAdClicked(const std::string& adName);

  /// The native ad: a square at the bottom of the screen, `rate` of the full size.
  static void OpenLoadMsg(float rate, bool autoScaleUp);
  static void OpenLoadMsg_4_3(float rate, bool autoScaleUp);
  static void CloseLoadMsg();
  static bool isLoadMsgOpened();

  /// The cross-promotion box, which shows only on the home screen's third tab.
  static void ShowHutui();
  /// Each hide with `willRestore` needs its own `RestoreHutui`; a plain one cancels them all.
  static void HideHutui(bool willRestore);
  static void RestoreHutui();
  static void CloseHutui();
  static void ShowHutui(AdHutui* box);
  static void ShowHutuiRect(AdHutui* box);
  static void OpenHutui(float x, float y, float width, float height, float windowWidth, float windowHeight);
  static void OpenHutuiRect(const RectTransform* area);

 private:
  static ADManager& sdk();
  static void ShowPlaque(const std::string& adName, const Reactions& reactions);
  static void RequestVideo(const std::string& adName, Reactions reactions);
  static Routine coWaitVideoComplete(std::string adName, Reactions reactions);
};

}  // namespace zeppit
