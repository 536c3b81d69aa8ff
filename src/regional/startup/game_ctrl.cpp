/*
 * Brings up the regional layer: it loads the channel configuration, fetches texts, textures and
 * resources, and learns the current time from web answers. LoadGame leads through LoadGameConfigs
 * and onLoadedGameConfig to onGameConfigLoaded, which applies the switches and runs the
 * completion. Web loads, blocking or not, end in TakeAnswer, which also offers each good answer to
 * ExamineDate. The first usable date fixes datetimeStart, the moment at which the run's clock
 * stood at zero, and the time getters add the run's time to it.
 */
#include "regional/startup/game_ctrl.h"

#include "platform/device/application.h"
#include "platform/math/text.h"
#include "platform/net/http_request.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/sdk/regional_sdk.h"
#include "platform/storage/folders.h"
#include "regional/services/regional_settings.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

constexpr float kSecondsBetweenTimeRequests = 6.0f;

std::string StreamingAddress(const std::string& path) {
  const std::string address = Folders::readOnlyAddress(path) + (path.starts_with('/') ? "" : "/") + path;
  Log::Info("loading streaming asset : {}", address);
  return address;
}

/// A query may hold an access key.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

bool Failed(const HttpRequest& request) { return request.isNetworkError() || request.isHttpError(); }

// Holds the request by reference, so the awaiting routine must keep it alive until this ends. It
// waits at least one frame, even for an answer that is there at once.
Routine Complete(HttpRequest& request) {
  request.Send();
  do {
    co_await NextFrame();
  } while (!request.isDone());
}

std::shared_ptr<Texture> TextureOf(const std::optional<std::string>& bytes) {
  return bytes ? Texture::Decode(*bytes) : nullptr;
}

// The path is taken by value because the routine outlives the call that started it. Only the start
// is put off; the load itself runs in one go.
Routine DeliverResource(std::string path, Callback<Ref<Object>> callback) {
  co_await EndOfFrame();
  callback(LoadResource<Object>(path));
}

/// A channel can only switch things on.
void SwitchOn(const ChannelConfig& config) {
  // A false switch does nothing here, and `|=` below likewise keeps what was already on.
  if (config.tool) GameTest::setIsEnabled(true);
  GameTest::isSkipVideoAd |= config.skipAd;
  GameTest::isSkipPlaqueAd |= config.skipPlaqueAd;
  GameTest::skipBanner |= config.skipBanner;
  GameTest::skipLoadmsg |= config.skipLoadmsg;
  GameTest::MoreGame |= config.moregame;
  GameTest::OpenHutui |= config.oppoHutui;
}

}  // namespace

REGISTER_TYPE(GameCtrl);

void GameCtrl::LoadGame(Callback<> onLoaded) {
  ChanelSetting();
  if (firstLoaded) return onLoaded();
  // Kept until onGameConfigLoaded takes it; the configuration load has a callback of its own.
  onFirstLoaded = std::move(onLoaded);
  LoadGameConfigs({this, &GameCtrl::onGameConfigLoaded});
  GameTest::IsOppoVideoIconShow();
  GameTest::IsNewDay();
}

void GameCtrl::ChanelSetting() {
  const std::string channel = Platform::GetChannel();
  Log::Error("=Platform.GetChannel(){}", channel);
  // The names are compared whole, so a channel has to be listed here to count.
  GameTest::isOppoChanel = channel == "oppo" || channel == "oppo2" || channel == "oppoml";
  GameTest::isXiaomiChanel = channel == "xiaomi" || channel == "xiaomimj";
}

void GameCtrl::LoadGameConfigs(Callback<> callback) {
  handlerLoadeGameConfig = std::move(callback);
  LoadStreamingAsset(gameConfigPath, TextCallback(this, &GameCtrl::onLoadedGameConfig));
}

void GameCtrl::onLoadedGameConfig(const std::string& text) {
  // Cleared first, so that a failed read cannot leave an earlier configuration in place.
  gameConfig.reset();
  if (!IsBlank(text)) {
    Log::Info("get gameconfig text: {}", text);
    gameConfig = FromJson<GameConfigs>(text);
    if (!gameConfig) Log::Error("{} is not a valid channel configuration, so it counts as empty.", gameConfigPath);
  }
  if (!gameConfig) {
    Log::Info("get gameconfig fail");
    // onGameConfigLoaded dereferences `gameConfig` without a test, so a failed read must still
    // leave one. Having no records, it yields the default switches.
    gameConfig.emplace();
  }
  handlerLoadeGameConfig();
}

void GameCtrl::onGameConfigLoaded() {
  Log::Info("gameconfig loaded");
  GameTest::CheckTestProjectId(Platform::GetPrjid());
  SwitchOn(gameConfig->GetConfigOfChannel());
  // Set before the completion runs, so a LoadGame called from within it returns at once instead of
  // loading again.
  firstLoaded = true;
  std::exchange(onFirstLoaded, {})();
}

void GameCtrl::LoadStreamingAsset(const std::string& path, TextCallback callback) {
  // A blank path is answered within the call itself, while other paths are answered in a later
  // frame.
  if (IsBlank(path)) return callback("");
  LoadWebText(StreamingAddress(path), std::move(callback));
}

void GameCtrl::LoadStreamingAsset(const std::string& path, TextureCallback callback) {
  if (IsBlank(path)) return callback(nullptr);
  LoadWebTexture(StreamingAddress(path), std::move(callback));
}

std::string GameCtrl::LoadStreamingAsset(const std::string& path) {
  return IsBlank(path) ? "" : LoadWebText(StreamingAddress(path));
}

void GameCtrl::LoadWebText(const std::string& url, TextCallback callback) {
  // A failed request and an empty answer both reach the callback as "", so it cannot tell them
  // apart.
  LoadWebResource(url, {this, [callback](const std::optional<std::string>& bytes) { callback(bytes.value_or("")); }});
}

// Blocks the calling thread until the answer is there, unlike the overload with a callback.
std::string GameCtrl::LoadWebText(const std::string& url) { return FetchNow(url).value_or(""); }

void GameCtrl::LoadWebTexture(const std::string& url, TextureCallback callback) {
  LoadWebResource(url, {this, [callback](const std::optional<std::string>& bytes) { callback(TextureOf(bytes)); }});
}

std::shared_ptr<Texture> GameCtrl::LoadWebTexture(const std::string& url) { return TextureOf(FetchNow(url)); }

void GameCtrl::LoadWebResource(const std::string& url, BytesCallback callback) {
  StartRoutine(Fetch(url, std::move(callback)));
}

// Takes the address by value, since the caller's string may be gone by the time the routine goes
// on.
Routine GameCtrl::Fetch(std::string url, BytesCallback callback) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  co_await Complete(request);
  callback(TakeAnswer(request));
}

std::optional<std::string> GameCtrl::FetchNow(const std::string& url) {
  HttpRequest request = HttpRequest::Get(url);
  request.SendAndWait();
  return TakeAnswer(request);
}

std::optional<std::string> GameCtrl::TakeAnswer(const HttpRequest& request) {
  if (Failed(request)) {
    Log::Info("request failed from url : {}", WithoutQuery(request.url()));
    Log::Info(request.error());
    return std::nullopt;
  }
  // Any good answer may carry the date, so ordinary loads can settle the time without a request to
  // the time service.
  ExamineDate(request);
  return request.body();
}

void GameCtrl::LoadCached(const std::string& path, Callback<Ref<Object>> callback) {
  // A kept resource is delivered within the call, a new one only after the load, so callers must
  // cope with both.
  if (prefabs.contains(path)) return callback(prefabs[path]);
  const auto keep = [path, callback](Ref<Object> loaded) {
    if (const auto asset = loaded.As<Asset>()) asset->setName(path);
    if (const auto member = loaded.As<SceneMember>()) member->object()->setName(path);
    // A failed load is delivered as null but not kept, so the next call tries again.
    if (loaded) prefabs[path] = loaded;
    callback(loaded);
  };
  LoadResourceAsync(path, {this, keep});
}

void GameCtrl::LoadResourceAsync(const std::string& path, Callback<Ref<Object>> callback) {
  StartRoutine(DeliverResource(path, std::move(callback)));
}

DateTime& GameCtrl::datetimeStart() {
  static DateTime start = DateTime::Now();
  return start;
}

void GameCtrl::GetDateTimeFromNet() {
  // Only the first call gets past this, and not even that one if another web answer has already
  // given the date.
  if (std::exchange(hasStartDetectDateTime, true) || hasDetectDateTime) return;
  // The device clock serves as an estimate until a network date replaces it.
  datetimeStart() = DateTime::Now().AddSeconds(-Time::unscaled());
  const std::string& service = RegionalSettings::Get().configServiceAddress;
  if (!IsBlank(service)) StartRoutine(DetectDateTime(service + "/getTime"));
}

Routine GameCtrl::DetectDateTime(std::string url) {
  while (!hasDetectDateTime) {
    if (Application::isNetworkReachable()) {
      // Started without waiting for its end, so a slow request does not hold up the next one. The
      // loop ends once any answer, from here or from another load, has given a date.
      StartRoutine(AskTime(url));
      co_await RealSeconds(kSecondsBetweenTimeRequests);
    } else {
      // Offline, the network is looked at again each frame, so the first request goes out soon
      // after it returns.
      co_await EndOfFrame();
    }
  }
}

Routine GameCtrl::AskTime(std::string url) {
  Log::Info("getting datetime from url : {}", url);
  HttpRequest request = HttpRequest::Get(url);
  request.setTimeout(DATE_DETECT_TIMEOUT);
  co_await Complete(request);
  if (Failed(request)) {
    Log::Info("get datetime failed from url : {}", url);
    Log::Info(request.error());
  } else {
    // Only the answer's "Date" header counts; the body is not read.
    ExamineDate(request);
  }
}

void GameCtrl::ExamineDate(const HttpRequest& request) {
  // The first date found stays for the run. Addresses of other schemes, such as local files, are
  // passed over.
  if (hasDetectDateTime || !ToLower(request.url()).starts_with("http")) return;
  const std::optional<DateTime> date = DateTime::Parse(request.ResponseHeader("Date").value_or(""));
  if (!date) return;
  // A date of 12:00:30 got 30 s into the run gives a start of 12:00:00; at 90 s TryGetTimeNow then
  // gives 12:01:30. Unscaled time keeps this right when the game's time is slowed or paused.
  datetimeStart() = date->AddSeconds(-Time::unscaled());
  hasDetectDateTime = true;
  Log::Info("get datetime {} from url : {}", datetimeStart().ToString(), WithoutQuery(request.url()));
}

bool GameCtrl::TryGetTimeNow(DateTime& now) {
  // Without a network date `now` is the bare start estimate, with no run time added, so callers
  // must look at the result before they use it.
  now = datetimeStart().AddSeconds(hasDetectDateTime ? Time::unscaled() : 0.0f);
  return hasDetectDateTime;
}

bool GameCtrl::TryGetTimeToday(DateTime& today) {
  const bool known = TryGetTimeNow(today);
  today = today.date();
  return known;
}

DateTime GameCtrl::GetTimeNow() {
  DateTime now;
  // Falls back to the device clock, which the player can change; TryGetTimeNow tells the two cases
  // apart.
  return TryGetTimeNow(now) ? now : DateTime::Now();
}

// 1080 by 2160 counts as tall, 1080 by 1920 does not.
bool GameCtrl::isTallScreen() { return Screen::height() >= 2 * Screen::width(); }

void GameCtrl::dealEventAction(const std::vector<NamedHandler>& event, const std::string& name) {
  for (const NamedHandler& handler : event) {
    Log::Info("EscapeKey ACTION: [{}.{}]", handler.type, handler.method);
    // Each handler has its own try, so one that throws a std::exception is logged and the rest
    // still run.
    try {
      handler.action();
    } catch (const std::exception& thrown) {
      Log::Error("{} event invoke exception, Please REMOVE the action rightly. ACTION: [{}.{}]", name, handler.type,
                 handler.method);
      Log::Fault(fmt::format("{}.{}", handler.type, handler.method), thrown);
    }
  }
}

}  // namespace zeppit
