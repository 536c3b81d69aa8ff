#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/date_time.h"
#include "regional/services/singleton_behaviour.h"
#include "regional/startup/game_configs.h"

namespace platform {
class HttpRequest;
class Texture;
}  // namespace platform

namespace zeppit {

/// The regional start-up, the regional layer's loaders, and a clock that follows the web's "Date" headers.
class GameCtrl : public SingletonBehaviour<GameCtrl> {
 public:
  using TextCallback = Callback<const std::string&>;
  using TextureCallback = Callback<std::shared_ptr<Texture>>;
  using BytesCallback = Callback<const std::optional<std::string>&>;

  static constexpr const char* gameConfigPath = "mygameconfig.json";
  static constexpr float DATE_DETECT_TIMEOUT = 5.0f;  // seconds

  /// Calls `onLoaded` once the channel's configuration is applied; at once if it already is.
  void LoadGame(Callback<> onLoaded);
  static bool isFirstLoaded() { return firstLoaded; }
  /// Sets the channel flags of `GameTest`.
  void ChanelSetting();
  void LoadGameConfigs(Callback<> callback);

  /// A file of the read-only data folder. Here and below a failure gives empty text, no texture or no bytes, and the
  /// forms that return their result block the frame.
  void LoadStreamingAsset(const std::string& path, TextCallback callback);
  void LoadStreamingAsset(const std::string& path, TextureCallback callback);
  std::string LoadStreamingAsset(const std::string& path);
  void LoadWebText(const std::string& url, TextCallback callback);
  std::string LoadWebText(const std::string& url);
  void LoadWebTexture(const std::string& url, TextureCallback callback);
  std::shared_ptr<Texture> LoadWebTexture(const std::string& url);
  void LoadWebResource(const std::string& url, BytesCallback callback);

  /// Through the cache; the callback gets none when the resource is missing or no `T`.
  template <class T>
  void LoadResource(const std::string& path, Callback<Ref<T>> callback) {
    LoadCached(path, {this, [callback](Ref<Object> loaded) { callback(loaded.As<T>()); }});
  }
  template <class T>
  Ref<T> LoadResource(const std::string& path) {
    return platform::LoadResource<T>(path);
  }
  void LoadResourceAsync(const std::string& path, Callback<Ref<Object>> callback);

  /// Keeps asking the time service until the network time is known. Only the first call counts.
  void GetDateTimeFromNet();
  /// These answer whether the network time is known.
  static bool TryGetTimeNow(DateTime& now);
  static bool TryGetTimeToday(DateTime& today);
  /// The network time, or the device's while that is not known.
  static DateTime GetTimeNow();
  static DateTime GetTimeToday() { return GetTimeNow().date(); }

  static bool isTallScreen();
  /// Calls an event's handlers one by one; one that throws is logged and the rest still run.
  struct NamedHandler {
    std::string type;
    std::string method;
    Callback<> action;
  };
  static void dealEventAction(const std::vector<NamedHandler>& event, const std::string& name);

  /// None until the file has been read.
  std::optional<GameConfigs> gameConfig;
  static inline Signal<> OnEscapeKey;
  static inline Signal<> OnOpenExitGame;

 private:
  void onLoadedGameConfig(const std::string& text);
  void onGameConfigLoaded();
  void LoadCached(const std::string& path, Callback<Ref<Object>> callback);
  Routine Fetch(std::string url, BytesCallback callback);
  static std::optional<std::string> FetchNow(const std::string& url);
  static std::optional<std::string> TakeAnswer(const HttpRequest& request);
  Routine DetectDateTime(std::string url);
  Routine AskTime(std::string url);
  static void ExamineDate(const HttpRequest& request);
  /// The date and time at launch.
  static DateTime& datetimeStart();

  static inline bool firstLoaded = false;
  static inline Callback<> onFirstLoaded;
  static inline std::map<std::string, Ref<Object>> prefabs;
  static inline bool hasStartDetectDateTime = false;
  static inline bool hasDetectDateTime = false;
  Callback<> handlerLoadeGameConfig;
};

}  // namespace zeppit
