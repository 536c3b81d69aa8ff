// The banner, interstitials and rewarded videos. The ads that stand at a rectangle are in ad_placed.cpp.
#include "regional/ads/ad.h"

#include "framework/game/hooks.h"
#include "regional/startup/game_test.h"
#include "regional/statistics/du_dori_va.h"
#include "regional/tasks/task.h"

namespace zeppit {
namespace {

constexpr float INTERVAL_LAZY_READY = 5.0f;  // unscaled seconds

/// The SDK's answer to the current video request, on its way to the routine that waits for it.
struct VideoAnswer {
  ADResult videoAdResult;
  std::optional<ADParam> videoAdParam;
};

struct LazyReadyState {
  // Set so far back that the first question is due even at time 0: 0 >= -5 + 5.
  float lastTime = -INTERVAL_LAZY_READY;
  bool isReady = false;
};

/// Those who hear of one kind of event, whatever the placement.
class Audience {
 public:
  explicit Audience(const char* name) : name(name) {}

  // Without `multi` a listener that is already there moves to the end instead of being called
  // twice. With it, each Add counts, and each Remove takes one entry away.
  void Add(const AD::PlacementListener& listener, bool multi) {
    if (!listener) return;
    if (!multi) Remove(listener);
    listeners.push_back(listener);
  }
  void Remove(const AD::PlacementListener& listener) {
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
  }
  void Tell(const std::string& adName) const {
    // Walks a copy, so that a listener may add or remove listeners. One removed during the round
    // is still called in it.
    for (const AD::PlacementListener& listener : std::vector(listeners)) {
      try {
        listener(adName);
      } catch (const std::exception& thrown) {
        // A listener that throws is a bug that the others survive, so its line counts as a fault.
        Log::Write(Log::Level::Fault, fmt::format("{} EXCPTION : {}", name, thrown.what()));
      }
    }
  }

 private:
  const char* name;
  std::vector<AD::PlacementListener> listeners;
};

bool bannerShowing = false;
// Empty while the answer is awaited; onOpenVideoCallback fills it and coWaitVideoComplete polls
// it.
std::optional<VideoAnswer> videoAnswer;
// True from the moment a request is accepted until its routine has seen the answer.
bool videoOutstanding = false;
int lastEcpm = 0;
Audience eventVideReady("eventVideReady");
Audience eventVideoPlayed("eventVideoPlayed");
Audience eventVideoFailed("eventVideoFailed");
std::map<std::string, LazyReadyState> lazyReadyStates;
// Keeps the subscriptions alive between checks, as their timers hold only weak references.
std::vector<std::shared_ptr<AD::SubscribeInfo>> subscribes;
std::map<std::string, std::vector<Listener<>>> adClicked;

/// Answers the caller itself, and gives false, when the interstitial is not to be shown.
bool AdmitPlaque(const std::string& adName, std::optional<int> level, const AD::Reactions& reactions) {
  // A missing level is not malformed and skips the level lookup below; a negative one is.
  const bool malformed = adName.empty() || level.value_or(0) < 0;
  if (!malformed && !GameTest::isSkipPlaqueAd && (!level || ADManager::Instance()->IsAdBeOpenInLevel(adName, *level))) {
    return true;
  }
  // A malformed request reports Failed. One that is merely switched off, or not open at this
  // level, reports Success, so the caller carries on as after an ad: onPlayed(false), then
  // onCompleted.
  AD::onOpenPlaqueCallback(adName, malformed ? ADResult::Failed : ADResult::Success, std::nullopt, reactions);
  return false;
}

bool AdmitPlaqueByLevel(const std::string& adName, int level, const AD::Reactions& reactions) {
  Log::Info("=========> OpenPlaqueByLevel adName:{}, level:{}", adName, level);
  if (!AdmitPlaque(adName, level, reactions)) return false;
  Log::Info("=========> OpenPlaque {}, level {}", adName, level);
  return true;
}

}  // namespace

ADManager& AD::sdk() {
  ADManager& manager = *ADManager::Instance();
  // Each use of the SDK through here makes sure that clicks reach onAdClicked; a handler that is
  // already set is left alone.
  if (!manager.adClickFun) manager.adClickFun = &AD::onAdClicked;
  return manager;
}

void AD::OpenBanner() {
  // A second call while the banner is up does not reach the SDK.
  if (GameTest::skipBanner || bannerShowing) return;
  sdk().OpenAd(AdNames::Banner);
  bannerShowing = true;
}

void AD::CloseBanner() {
  bannerShowing = false;
  sdk().CloseAd(AdNames::Banner);
}

bool AD::isBannerShowing() { return bannerShowing; }

void AD::ShowPlaque(const std::string& adName, const Reactions& reactions) {
  // Holds copies of the name and the reactions, since the answer may come after ShowPlaque has
  // returned.
  const auto answer = [adName, reactions](ADResult result, const std::optional<ADParam>& param) {
    onOpenPlaqueCallback(adName, result, param, reactions);
  };
  sdk().OpenAd(adName, {nullptr, answer});
}

void AD::OpenPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed, Callback<> onFailed,
                           Callback<> onNotReady, Callback<> onCompleted) {
  const Reactions reactions{onPlayed, onFailed, onNotReady, onCompleted};
  if (AdmitPlaqueByLevel(adName, level, reactions)) ShowPlaque(adName, reactions);
}

void AD::OpenPlaque(const std::string& adName, Callback<bool> onPlayed, Callback<> onFailed, Callback<> onNotReady,
                    Callback<> onCompleted) {
  Log::Info("=========> OpenPlaque adName:{}", adName);
  const Reactions reactions{onPlayed, onFailed, onNotReady, onCompleted};
  if (AdmitPlaque(adName, std::nullopt, reactions)) ShowPlaque(adName, reactions);
}

void AD::OpenAutoPlaqueByLevel(const std::string& adName, int level, Callback<bool> onPlayed, Callback<> onFailed,
                               Callback<> onNotReady, Callback<> onCompleted) {
  if (AdmitPlaqueByLevel(adName, level, {onPlayed, onFailed, onNotReady, onCompleted})) sdk().OpenAutoPos(adName);
}

void AD::OpenAutoPlaqueByLevel(const std::string& adName) { sdk().OpenAutoPos(adName); }

void AD::ClosePlaque(const std::string& adName) {
  if (adName.empty()) return;
  Log::Info("=========> ClosePlaque {}", adName);
  sdk().CloseAd(adName);
}

void AD::onOpenPlaqueCallback(const std::string& adName, ADResult result, const std::optional<ADParam>& param,
                              const Reactions& reactions) {
  Log::Info("=========> AD Plaque [{}] open result = {}", adName, NameOf(result));
  if (result == ADResult::NotReady) reactions.onNotReady();
  // An answer without a parameter counts as no further play.
  if (result == ADResult::Success) reactions.onPlayed(param && param->GetIsPlayAgain());
  if (result == ADResult::Failed) reactions.onFailed();
  // Runs after every result, so callers can put there what must happen either way.
  reactions.onCompleted();
}

void AD::OpenVideo(const std::string& adName, Callback<> onPlayed, Callback<> onFailed, Callback<> onNotReady,
                   Callback<> onCompleted) {
  // Wraps the plain callback, dropping the play-again flag that RequestVideo passes on.
  RequestVideo(adName, {{nullptr, [onPlayed](bool) { onPlayed(); }}, onFailed, onNotReady, onCompleted});
}

void AD::RequestVideo(const std::string& adName, Reactions reactions) {
  // There is one hand-over, so a second request would take the first one's answer, and be paid for it.
  if (std::exchange(videoOutstanding, true)) {
    // The refused caller is answered at once, and the request under way keeps its answer.
    reactions.onNotReady();
    return reactions.onCompleted();
  }
  lastEcpm = 0;
  // Must come before the routine starts, or it would take the previous video's answer for its own.
  videoAnswer.reset();
  Task::Start(coWaitVideoComplete(adName, std::move(reactions)));
  if (GameTest::isSkipVideoAd) {
    const ADParam granted{.adName = adName, .adResult = 0, .ecpm = 1, .isPlayAgain = GameTest::debugPlayAgain ? 0 : 1};
    // The skipped ad goes through the same hand-over, so the routine above pays it out like a real
    // one.
    return onOpenVideoCallback(adName, ADResult::Success, granted);
  }
  const auto answer = [adName](ADResult result, const std::optional<ADParam>& param) {
    onOpenVideoCallback(adName, result, param);
  };
  sdk().OpenAd(adName, {nullptr, answer});
}

// Only stores the answer. The reactions run later from the routine, not inside the SDK's call.
void AD::onOpenVideoCallback(const std::string& adName, ADResult result, const std::optional<ADParam>& param) {
  Log::Info("=========> AD Video [{}] open result = {}", adName, NameOf(result));
  videoAnswer = {result, param};
}

Routine AD::coWaitVideoComplete(std::string adName, Reactions reactions) {
  while (!videoAnswer) co_await EndOfFrame();
  // Cleared before any reaction runs, or a callback that asks for the next video would be told
  // NotReady.
  videoOutstanding = false;
  // Copied, since a callback may ask for the next video.
  const ADResult result = videoAnswer->videoAdResult;
  const ADParam param = videoAnswer->videoAdParam.value_or(ADParam{});
  if (result == ADResult::Success) {
    // Set before onPlayed, so that the callback can already read ecpm() for this video. Failed and
    // NotReady leave it at the 0 that RequestVideo put there.
    lastEcpm = param.ecpm;
    DuDoriVa::VideoShow(adName);
    reactions.onPlayed(param.GetIsPlayAgain());
    if (param.GetIsPlayAgain()) hooks().showAgainVideo();
    eventVideoPlayed.Tell(adName);
  } else if (result == ADResult::Failed) {
    reactions.onFailed();
    eventVideoFailed.Tell(adName);
  } else if (result == ADResult::NotReady) {
    reactions.onNotReady();
  }
  reactions.onCompleted();
}

int AD::ecpm() { return lastEcpm; }

bool AD::IsVideoReady(const std::string& adName, bool isForUI) {
  const bool ready = sdk().IsAdReady(adName) || GameTest::isSkipVideoAd;
  // Only questions asked for the UI are announced, so other code can ask without setting off the
  // listeners.
  if (ready && isForUI) eventVideReady.Tell(adName);
  return ready;
}

bool AD::IsVideoReady_Lazy(const std::string& adName, bool isForUI) {
  // The reference stays valid even if a listener of IsVideoReady adds another placement, since a
  // std::map does not move its entries.
  LazyReadyState& state = lazyReadyStates[adName];
  // Asked at 12 s, the SDK is next asked at 17 s or later. Until then the stored answer is given,
  // and the ready listeners hear nothing.
  if (Time::unscaled() >= state.lastTime + INTERVAL_LAZY_READY) {
    state = {Time::unscaled(), IsVideoReady(adName, isForUI)};
  }
  return state.isReady;
}

// Puts the time back to its start value, so that the next question goes to the SDK at once.
void AD::ResetVideoReady_Lazy(const std::string& adName) { lazyReadyStates[adName] = {}; }

void AD::SubscribeInfo::Arm(float seconds) {
  // A weak reference, so that a waiting timer does not keep a dropped subscription alive. Once
  // locked, `self` holds it through the callback, even if that unsubscribes.
  const auto check = [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->startIntervals();
  };
  // The timer service refuses 0 s, which here means the next frame.
  timer = GameTimer::inst()->AddTimer(std::max(seconds, kTiniest), 1, ignoreTimeScale, {nullptr, check});
}

void AD::SubscribeInfo::startIntervals() {
  timer = nullptr;
  // Armed first, so that the callback can unsubscribe.
  if (loop) Arm(interval);
  const bool ready = IsVideoReady(adName, true);
  // Calls back only on a change: after the answers true, true, false the second true is silent.
  // The new state is stored before the call.
  if (std::exchange(isReady, ready) != ready) callback(ready);
}

void AD::SubscribeInfo::Cancel() {
  // Asks for the existing timer service, so that cancelling does not depend on there being one.
  if (timer && GameTimer::existing()) GameTimer::existing()->RemoveTimer(timer);
  timer = nullptr;
}

std::shared_ptr<AD::SubscribeInfo> AD::SubscribeVideoReady(const std::string& adName, bool loop, float interval,
                                                           float delay, bool ignoreTimeScale, Listener<bool> callback) {
  // A copy of the pointer, not a reference into the vector, which may move its elements as it
  // grows. Arm needs the object to be owned by a shared_ptr already, because of weak_from_this.
  const auto subscription = subscribes.emplace_back(std::make_shared<SubscribeInfo>());
  subscription->adName = adName;
  subscription->loop = loop;
  // Checks repeat at most once a second: an interval of 0.2 becomes 1, and a delay of -3 becomes
  // 0.
  subscription->interval = std::max(interval, 1.0f);
  subscription->delay = std::max(delay, 0.0f);
  subscription->ignoreTimeScale = ignoreTimeScale;
  subscription->callback = std::move(callback);
  // Comes last, as it reads ignoreTimeScale.
  subscription->Arm(subscription->delay);
  return subscription;
}

// Taken by value on purpose: the overload below passes an element of `subscribes` itself, which
// erasing would change while it is still being compared.
void AD::UnsubscribeVideoReady(std::shared_ptr<SubscribeInfo> subscription) {
  if (!subscription) return;
  subscription->Cancel();
  std::erase(subscribes, subscription);
}

// Ends the first subscription that matches both name and callback; further equal ones go on.
void AD::UnsubscribeVideoReady(const std::string& adName, const Listener<bool>& callback) {
  const auto found = std::ranges::find_if(
      subscribes, [&](const auto& each) { return each->adName == adName && each->callback == callback; });
  if (found != subscribes.end()) UnsubscribeVideoReady(*found);
}

void AD::RegEventVideoReady(const PlacementListener& listener, bool multi) { eventVideReady.Add(listener, multi); }
void AD::RegEventVideoPlayed(const PlacementListener& listener, bool multi) { eventVideoPlayed.Add(listener, multi); }
void AD::RegEventVideoFailed(const PlacementListener& listener, bool multi) { eventVideoFailed.Add(listener, multi); }
void AD::UnRegEventVideoReady(const PlacementListener& listener) { eventVideReady.Remove(listener); }
void AD::UnRegEventVideoPlayed(const PlacementListener& listener) { eventVideoPlayed.Remove(listener); }
void AD::UnRegEventVideoFailed(const PlacementListener& listener) { eventVideoFailed.Remove(listener); }

void AD::RegisterAdClicked(const std::string& adName, const Listener<>& action) {
  if (adName.empty() || !action) return;
  // The same action is kept once for each placement, so registering it twice does not run it
  // twice.
  if (std::ranges::count(adClicked[adName], action) == 0) adClicked[adName].push_back(action);
}

void AD::UnRegisterAdClicked(const std::string& adName, const Listener<>& action) {
  // The contains test avoids creating an empty entry for an unknown placement.
  if (adClicked.contains(adName)) std::erase(adClicked[adName], action);
}

void AD::onAdClicked(const std::string& adName) {
  // Runs over a copy, so that an action may register or unregister actions while it is called.
  for (const Listener<>& action : std::vector(adClicked[adName])) action();
}

}  // namespace zeppit
