// The automatic quality: ranks the device into a quality level at launch, then follows the frame rate.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/quality/auto_quality_data.h"
#include "platform/content/codec.h"
#include "platform/render/quality.h"

namespace zeppit {

class QualityController;

/// Hears the quality level as a sequence of values.
class QualityObserver {
 public:
  virtual ~QualityObserver() = default;
  virtual void OnNext(int level) = 0;
  virtual void OnCompleted() {}
};

/// Ends one subscription to the quality level, once; an empty one does nothing.
class QualitySubscription {
 public:
  QualitySubscription() = default;
  explicit QualitySubscription(std::uint64_t id) : id_(id) {}

  explicit operator bool() const { return id_ != 0; }
  void Dispose();

 private:
  std::uint64_t id_ = 0;
};

/// Picks the quality level that suits the device, and moves it a step at a time as the frame rate stays high or low.
/// Controllers turn the level into settings. Nothing here is per frame: one reading each refresh span.
class AutoQuality {
 public:
  enum class State { None, Loading, Running };

  /// Reads the settings unless they are read or on their way. The first use of the service does this.
  static void LoadData();
  static State state() { return _state; }
  static const AutoQualityData& Data() { return _data; }

  static int QualityLevel() { return _qualityLevel; }
  /// Tells the subscribers when the level changes.
  static void setQualityLevel(int level);
  /// The highest level that the platform has.
  static int LastLevel() { return static_cast<int>(Quality::names().size()) - 1; }
  static void IncreaseQuality();
  static void DecreaseQuality();

  /// Ranks the device, starts following the frame rate and makes the controllers; once the settings are read.
  static void Initialize();
  /// Runs `action` once the settings are read: at once if they are.
  static void WhenLoadComplete(Callback<> action);
  /// Run once, after `WhenLoadComplete`'s actions, when the settings arrive.
  static inline std::vector<Callback<>> LoadCompleted;

  /// `onChange` hears each later change of the level, not the current one. Refused (empty) before the settings are
  /// asked for, after quitting, or for an empty callback.
  static QualitySubscription Subscribe(Callback<int> onChange);
  static QualitySubscription SubscribeObserver(const std::shared_ptr<QualityObserver>& observer);
  /// Also tells the observer that the sequence is complete.
  static void UnsubscribeObserver(const std::shared_ptr<QualityObserver>& observer);
  static void Unsubscribe(QualitySubscription subscription) { subscription.Dispose(); }
  static int subscribers() { return static_cast<int>(_qualityChanged.size()); }

  /// A controller's entry in the settings' table, made on first use: for a list, one zero for each quality level. None
  /// until the settings are running. An entry of another shape is thrown as a `ContentError`.
  template <class T>
  static std::optional<T> GetOrCreateData(const std::string& key);

  /// The controllers made at start, in the order named.
  static const std::vector<std::shared_ptr<QualityController>>& controllers() { return _controllers; }

  /// The last two readings, in frames a second.
  static inline float fps = 0.0f;
  static inline float lastFPS = 0.0f;

 private:
  friend class QualitySubscription;
  struct Listener {
    std::uint64_t id = 0;
    Callback<int> onChange;
    std::weak_ptr<QualityObserver> observer;
  };

  static void FirstUse();
  static void OnDataLoaded(AutoQualityData data);
  static void RunStartSequence();
  static int AssessRank();
  static Routine RefreshLoop();
  static void ReadFrameRate();
  static void CreateControllers();
  static void OnQuit();
  static QualitySubscription Add(Listener listener);
  static void Remove(std::uint64_t id);

  static inline State _state = State::None;
  static inline bool _used = false;
  static inline AutoQualityData _data;
  static inline int _qualityLevel = 0;
  static inline int lastFrameCount = 0;
  static inline int _counter = 0;
  static inline int _counterLow = 0;
  static inline std::mutex _lock;
  static inline std::vector<Callback<>> _loadCompleted;
  static inline std::vector<Listener> _qualityChanged;
  static inline std::uint64_t _nextId = 1;
  static inline Subscription _quitting = Subscription::None;
  static inline std::vector<std::shared_ptr<QualityController>> _controllers;
};

/// Where the settings come from: the remote record once the publisher's SDK is ready, else the per-platform asset,
/// else the defaults.
class AutoQualityIO {
 public:
  /// `onComplete` is called once; a later read replaces an earlier one that has not answered.
  static void ReadAutoQualityData(Callback<AutoQualityData> onComplete);
  /// "Android/AutoQualityScriptable".
  static std::string AssetPath();

 private:
  static AutoQualityData Read();
  static inline Callback<AutoQualityData> _onComplete;
};

/// The ranking reports, sent as custom events to the publisher's own analytics.
class AutoQualityEvents {
 public:
  static void FirstLaunchRanking(int rank, const AutoQualityData& data);
  static void LaunchRanking(int rank, const AutoQualityData& data);
  static void ClosureRanking(int rank);
  static void RankingChange(int rank);
};

template <class T>
std::optional<T> AutoQuality::GetOrCreateData(const std::string& key) {
  if (_state != State::Running) return std::nullopt;
  if (!_data.controllersData) _data.controllersData.emplace();
  ControllerTable& table = *_data.controllersData;
  if (!table.contains(key)) {
    T fresh{};
    if constexpr (requires { fresh.resize(size_t{}); }) fresh.resize(Quality::names().size());
    table[key] = Codec<T>::Write(fresh);
  }
  Reader reader;
  T value{};
  Codec<T>::Read(value, table.at(key), reader);
  return value;
}

}  // namespace zeppit
