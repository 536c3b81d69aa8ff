/*
 * Loads the quality settings once, ranks the device into a level, then steps that level by the
 * measured frame rate and tells its listeners. Control runs from FirstUse through LoadData and
 * AutoQualityIO to OnDataLoaded, and from there to RunStartSequence if initialization was asked
 * for. The static state goes from None to Loading to Running and back to None on quitting; it
 * decides whether actions wait, run at once or are refused. AutoQualityEvents reports the level at
 * launch, at each later change and at the end.
 */
#include "framework/quality/auto_quality.h"

#include <algorithm>

#include "framework/facades/ravelo_frumo.h"
#include "framework/quality/quality_controllers.h"
#include "platform/device/application.h"
#include "platform/scene/loop.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr std::string_view kLaunchCountKey = "AutoqualityLaunchCount";
constexpr std::string_view kSavedLevelKey = "SavedQualityIndex";

}  // namespace

void QualitySubscription::Dispose() {
  // The id is zeroed before the removal, so a second Dispose does nothing. Real ids start at 1,
  // which leaves 0 to mean empty.
  if (const std::uint64_t id = std::exchange(id_, 0)) AutoQuality::Remove(id);
}

void AutoQuality::FirstUse() {
  // The mark outlives OnQuit, so a late Subscribe does not start a new load.
  if (!std::exchange(_used, true)) LoadData();
}

void AutoQuality::LoadData() {
  _used = true;
  if (_state != State::None) return;
  // Set before the read, so that an answer arriving within the call is not overwritten by Loading.
  _state = State::Loading;
  AutoQualityIO::ReadAutoQualityData(&AutoQuality::OnDataLoaded);
}

void AutoQuality::OnDataLoaded(AutoQualityData data) {
  _data = std::move(data);
  // The state is still Loading here, so Initialize only queues itself; it runs in the loop below,
  // after the actions already waiting.
  if (_data.autoInit) Initialize();
  _state = State::Running;
  // Taking the list out first lets an action touch it freely. With the state already Running, a
  // WhenLoadComplete called from an action runs at once.
  for (const Callback<>& action : std::exchange(_loadCompleted, {})) Guarded("the quality's settings", action);
  for (const Callback<>& action : std::exchange(LoadCompleted, {})) Guarded("the quality's settings", action);
}

void AutoQuality::setQualityLevel(int level) {
  if (level == _qualityLevel) return;
  // Stored before anyone is told, so a listener that asks for QualityLevel() gets the new value.
  _qualityLevel = level;
  // A listener may subscribe or leave while it hears the change.
  for (const Listener& listener : std::vector<Listener>(_qualityChanged)) {
    Guarded("a quality listener", [&] {
      if (const std::shared_ptr<QualityObserver> observer = listener.observer.lock()) {
        observer->OnNext(level);
      } else {
        listener.onChange(level);
      }
    });
  }
}

void AutoQuality::IncreaseQuality() {
  if (_qualityLevel < LastLevel()) setQualityLevel(_qualityLevel + 1);
}

void AutoQuality::DecreaseQuality() {
  if (_qualityLevel > 0) setQualityLevel(_qualityLevel - 1);
}

void AutoQuality::Initialize() {
  FirstUse();
  if (_state == State::Running) return RunStartSequence();
  WhenLoadComplete(&AutoQuality::Initialize);
}

void AutoQuality::WhenLoadComplete(Callback<> action) {
  if (!action) return;
  FirstUse();
  // After quitting, FirstUse does nothing more, so the load is started again from here.
  if (_state == State::None) LoadData();
  // Checked after the load is asked for, since the settings may have arrived within that call.
  if (_state == State::Running) return action();
  _loadCompleted.push_back(std::move(action));
}

void AutoQuality::RunStartSequence() {
  // The rank is set before RankingChange subscribes below, so the launch report carries it and it
  // is not also sent as a change. Listeners that subscribed during loading do hear it, unless it
  // equals the initial 0.
  setQualityLevel(AssessRank());
  const int launches = Preferences::GetInt(kLaunchCountKey);
  if (launches <= 0) {
    AutoQualityEvents::FirstLaunchRanking(_qualityLevel, _data);
    // Marks that a first launch has happened: the stored value goes from 0 to 1, and later
    // launches only read it.
    Preferences::SetInt(kLaunchCountKey, launches + 1);
  } else {
    AutoQualityEvents::LaunchRanking(_qualityLevel, _data);
  }
  // A span of nothing would read every frame as no frames at all.
  if (_data.refreshQuality && _data.refreshSpanMilliseconds > 0) StartTask(nullptr, RefreshLoop());
  // The returned subscription can be dropped, as its destructor does not end it; it lasts until
  // OnQuit clears the list.
  Subscribe(&AutoQualityEvents::RankingChange);
  CreateControllers();
  // Drops an earlier quit handler, so a repeated start leaves just one.
  Loop::quitting().Unsubscribe(_quitting);
  _quitting = Loop::quitting().Subscribe(nullptr, &AutoQuality::OnQuit);
}

// A saved rank goes before a forced one, and a forced one before the device's figures. With 6
// levels a forced 9 becomes 5, and a negative index forces nothing.
int AutoQuality::AssessRank() {
  // A rank saved by an older build, or written by hand, may name a level that this one lacks.
  if (_data.reuseSavedRank && Preferences::HasKey(kSavedLevelKey)) {
    return std::clamp(Preferences::GetInt(kSavedLevelKey), 0, LastLevel());
  }
  if (_data.forceQualityIndex >= 0) return std::min(_data.forceQualityIndex, LastLevel());
  return std::clamp(_data.GetRank(Device::figures()), 0, LastLevel());
}

Routine AutoQuality::RefreshLoop() {
  while (_state == State::Running) {
    ReadFrameRate();
    // The platform's clock: on a struggling device a span holds fewer frames.
    co_await WallSeconds(_data.refreshSpanMilliseconds / 1000.0);
  }
}

// Counts the frames since the last reading: 600 in a 10000 ms span give 60. A reading counts only
// if the one before lay beyond the same threshold, so with refreshSamples at 3 a rise from normal
// takes four high readings, and the next step three more. A reading between the thresholds, or
// equal to one, clears both counts.
void AutoQuality::ReadFrameRate() {
  const std::lock_guard hold(_lock);
  const float span = static_cast<float>(_data.refreshSpanMilliseconds) / 1000.0f;
  fps = static_cast<float>(Time::frame() - lastFrameCount) / span;
  const auto upper = static_cast<float>(_data.fpsUpperThreshold);
  const auto lower = static_cast<float>(_data.fpsLowerThreshold);
  if (fps > upper && lastFPS > upper) {
    ++_counter;
    _counterLow = 0;
    if (_counter >= _data.refreshSamples) {
      IncreaseQuality();
      _counter = 0;
    }
  } else if (fps < lower && lastFPS < lower) {
    ++_counterLow;
    _counter = 0;
    if (_counterLow >= _data.refreshSamplesLow) {
      DecreaseQuality();
      _counterLow = 0;
    }
  } else {
    _counter = 0;
    _counterLow = 0;
  }
  lastFPS = fps;
  lastFrameCount = Time::frame();
}

void AutoQuality::CreateControllers() {
  if (!_data.activeControllers) return;
  for (const std::string& name : *_data.activeControllers) {
    // A name for which no controller is made is skipped.
    if (std::shared_ptr<QualityController> controller = QualityControllers::Create(name)) {
      _controllers.push_back(std::move(controller));
    }
  }
}

void AutoQuality::OnQuit() {
  Loop::quitting().Unsubscribe(std::exchange(_quitting, Subscription::None));
  _qualityChanged.clear();
  AutoQualityEvents::ClosureRanking(_qualityLevel);
  if (_data.reuseSavedRank) Preferences::SetInt(kSavedLevelKey, _qualityLevel);
  // Leaving Running ends the refresh loop at its next check and makes later subscriptions refused.
  _state = State::None;
}

QualitySubscription AutoQuality::Subscribe(Callback<int> onChange) {
  FirstUse();
  if (_state == State::None || !onChange) return {};
  return Add({.onChange = std::move(onChange)});
}

// The observer is held weakly, so subscribing does not keep it alive; the caller must own it.
QualitySubscription AutoQuality::SubscribeObserver(const std::shared_ptr<QualityObserver>& observer) {
  FirstUse();
  if (_state == State::None || !observer) return {};
  return Add({.observer = observer});
}

void AutoQuality::UnsubscribeObserver(const std::shared_ptr<QualityObserver>& observer) {
  if (!observer || _state == State::None) return;
  // Removes each of this observer's subscriptions. Plain callbacks lock to null, which cannot
  // equal the non-null observer, so they stay.
  std::erase_if(_qualityChanged, [&](const Listener& listener) { return listener.observer.lock() == observer; });
  observer->OnCompleted();
}

// Ids count up and are not reused, so an old subscription cannot remove someone else's listener.
QualitySubscription AutoQuality::Add(Listener listener) {
  listener.id = _nextId++;
  _qualityChanged.push_back(std::move(listener));
  return QualitySubscription(_qualityChanged.back().id);
}

void AutoQuality::Remove(std::uint64_t id) {
  if (_state == State::None) return;
  std::erase_if(_qualityChanged, [id](const Listener& listener) { return listener.id == id; });
}

void AutoQualityIO::ReadAutoQualityData(Callback<AutoQualityData> onComplete) {
  _onComplete = std::move(onComplete);
  RaveloFrumo::SubscribeOnInitFinishedEvent([] {
    if (!_onComplete) return;
    // Emptied before the call, so one answer uses it up. If two reads wait, the first event serves
    // the later callback and the second finds nothing.
    std::exchange(_onComplete, {})(Read());
  });
}

std::string AutoQualityIO::AssetPath() {
  return std::string(Application::kPlatformName) + "/" + TypeOf<AutoQualityScriptable>().name;
}

AutoQualityData AutoQualityIO::Read() {
  if (std::optional<AutoQualityData> remote = RaveloFrumo::GetItem<AutoQualityData>()) return *std::move(remote);
  if (const Ref<AutoQualityScriptable> asset = LoadResource<AutoQualityScriptable>(AssetPath())) {
    return asset->ToData();
  }
  return {};
}

namespace {

void Report(const std::string& event, EventProperties properties) {
  properties["DeviceModel"] = Device::figures().model;
  RaveloFrumo::TrackCustomEvent(event, properties, "custom", {AnalyticsProvider::RaveloAnalytics});
}

EventProperties DeviceInfo() {
  const DeviceFigures& device = Device::figures();
  return {{"cpuRam", device.systemMemory},
          {"cpuProcessorCount", device.processorCount},
          {"cpuFrequency", device.processorFrequency},
          {"gpuRam", device.graphicsMemory},
          {"gpuIsMultiThreaded", device.graphicsMultiThreaded},
          {"gpuShaderLevel", device.graphicsShaderLevel}};
}

// Joins the names with commas, each cut to what follows its last dot: refresh with "A.B.Shadows"
// gives "refresh,Shadows". A name without a dot stays whole, because npos + 1 wraps to 0.
std::string ActiveFeatures(const AutoQualityData& data) {
  std::string features = data.refreshQuality ? "refresh" : "";
  for (const std::string& name : data.activeControllers.value_or(std::vector<std::string>{})) {
    features += (features.empty() ? "" : ",") + name.substr(name.rfind('.') + 1);
  }
  return features;
}

}  // namespace

// Only this report carries the full device figures; the others identify the device by the model
// that Report adds.
void AutoQualityEvents::FirstLaunchRanking(int rank, const AutoQualityData& data) {
  Report("FirstLaunchRanking", {{"DeviceInfo", DeviceInfo()},
                                {"Rank", rank},
                                {"ActiveFeatures", ActiveFeatures(data)},
                                {"AutoQualitySetup", data.Summary()}});
}

void AutoQualityEvents::LaunchRanking(int rank, const AutoQualityData& data) {
  Report("LaunchRanking",
         {{"Rank", rank}, {"ActiveFeatures", ActiveFeatures(data)}, {"AutoQualitySetup", data.Summary()}});
}

void AutoQualityEvents::ClosureRanking(int rank) { Report("ClosureRanking", {{"Rank", rank}}); }

void AutoQualityEvents::RankingChange(int rank) { Report("RankingChange", {{"Rank", rank}}); }

}  // namespace zeppit
