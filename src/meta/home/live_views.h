#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/channels.h"
#include "platform/animation/tween.h"
#include "platform/device/date_time.h"
#include "platform/runtime.h"

namespace platform {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace zeppit {

class CurrentLevel;
class GlobalBool;

/// A timed event as it last ran: its kind and when it began.
struct TemporaryEventsState {
  TemporaryEventType EventType = TemporaryEventType::NONE;
  DateTime Date;
};

/// The stored form of a timed event: the date as its 64-bit serialized number.
struct TemporaryEventsSave {
  static void Describe(Type<TemporaryEventsSave>& type);
  static TemporaryEventsSave ToSave(const TemporaryEventsState& state);
  TemporaryEventsState ToState() const;

  int LastEventEventTypeIndex = static_cast<int>(TemporaryEventType::NONE);
  std::int64_t LastEventLaunchDate = 0;
};

/// Holds the timed events' settings and the last event. Nothing in this game schedules one: the views only answer a
/// refresh that something raises.
class TemporaryEventsManager : public Component {
 public:
  static void Describe(Type<TemporaryEventsManager>& type);
  static Ref<TemporaryEventsManager> Instance() { return instance; }

  const TemporaryEventsState& LastEvent() const { return _lastEvent; }
  void setLastEvent(TemporaryEventsState state) { _lastEvent = state; }
  /// Starts an event of that kind now and announces it, as a first showing.
  void LaunchEvent(TemporaryEventType type);

  Ref<CurrentLevel> currentLevel;
  Ref<LHGameEventTemporaryEventTypeBool> OnTemporaryEventRefresh;
  int DurationInSeconds = 300;
  int MinDurationBetweenEvents = 600;
  int MinLevel = 6;
  float PercentToAppear = 0.2f;

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  TemporaryEventsState _lastEvent;
  static inline Ref<TemporaryEventsManager> instance;
};

/// Shows the icon of one kind of event.
class TemporaryEventItemSelector : public Component {
 public:
  static void Describe(Type<TemporaryEventItemSelector>& type);
  void Setup(TemporaryEventType type);

  Ref<SceneObject> GoldDock;
  Ref<SceneObject> SpeedDock;
  Ref<SceneObject> SkinDock;
  Ref<Image> SkinIcon;
};

/// The banner that announces a timed event, and its icon that flies to the play button.
class TemporaryEventsView : public Component {
 public:
  static void Describe(Type<TemporaryEventsView>& type);

  void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);
  void CancelAnimation();
  bool animating() const { return _anim.running(); }

  Ref<SceneObject> VisualParentDock;
  Ref<TemporaryEventItemSelector> FXItemSelector;
  Ref<TemporaryEventItemSelector> BannerItemSelector;
  Ref<CanvasGroup> FXCanvas;
  Ref<Label> EventText;
  Ref<RectTransform> PlayButtonReference;
  Ref<LHGameEventTemporaryEventTypeBool> OnAnimationDone;
  Ref<Image> Banner;
  Ref<Image> BannerMask;
  Color GoldBannerColor = kWhite;
  Color SpeedBannerColor = kWhite;
  Color GoldBannerMaskColor = kWhite;
  Color SpeedBannerMaskColor = kWhite;

 private:
  void Finish(TemporaryEventType type, bool firstShow);

  Sequence _anim;
};

/// Shows how long a timed event of its kinds has left, and reacts when one starts.
class TemporaryEventHandler : public Component {
 public:
  static void Describe(Type<TemporaryEventHandler>& type);

  virtual void OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow);
  virtual void OnEventTriggered(TemporaryEventType, bool) {}
  virtual void OnEventNotTriggered() {}
  /// "4:05".
  static std::string FormatTimeLeft(TimeSpan left);

  std::vector<TemporaryEventType> TriggeredEvents;
  Ref<SceneObject> TimerDock;
  Ref<Label> Timer;

 protected:
  void WhenCreated() override;
  void EachFrame() override;
  void RefreshTimer();

  DateTime _endDate;
  TimeSpan mytimeLeft;
};

/// The play button's badge: gold or speed, while that event runs.
class PlayButtonTemporaryEventsHandler : public TemporaryEventHandler {
 public:
  static void Describe(Type<PlayButtonTemporaryEventsHandler>& type);
  void OnEventTriggered(TemporaryEventType type, bool firstShow) override;

  Ref<SceneObject> GoldIcon;
  Ref<SceneObject> SpeedIcon;
};

/// The shop button's badge, which only keeps the time.
class ShopTemporaryEventsHandler : public TemporaryEventHandler {
 public:
  static void Describe(Type<ShopTemporaryEventsHandler>& type);
};

/// What a quest asks.
enum class QuestType {
  DrawXTime,
  WinXTime,
  EndXTime,
  GrabXCoins,
  LoseXTime,
  DrawOnlyOnceXTime,
  StayFirstXTime,
  ComeBackXTime,
  PlayXMinutes,
  KillXEnemies,
  MakeXTturns,
  CutXInOneLine,
  AvoidBorderXSec,
  WinXTimeNoLose,
  WinInXSteps,
};

/// One quest as authored.
class QuestData : public Asset {
 public:
  static void Describe(Type<QuestData>& type);
  /// Translated.
  std::string LongTextTranslated() const;

  QuestType type = QuestType::WinXTime;
  float ObjectiveParameter = 1;
  float SecondaryParameter = 0;
  std::string QuickText;
  std::string LongText;
};

struct QuestState {
  Ref<QuestData> Data;
  int DataIndex = 0;
  float Progress = 0;
  bool IsCompleted() const { return Data && Progress >= Data->ObjectiveParameter; }
};

struct QuestsSave {
  std::vector<QuestState> CurrentQuests;
  float GlobalQuestProgress = 0;
  int CurrentQuestIndex = 0;
};

class QuestsConfig : public Asset {
 public:
  static void Describe(Type<QuestsConfig>& type);

  int GlobalQuestQuantity = 0;
  std::string GlobalQuestText;
  std::vector<Ref<QuestData>> Quests;
  int QuestQuantity = 0;
};

/// Holds the quests' settings and record. Nothing in this game runs quests, so no instance is ever installed.
class QuestsManager : public Component {
 public:
  static void Describe(Type<QuestsManager>& type);
  static Ref<QuestsManager> Instance() { return instance; }
  const QuestsSave& CurrentSave() const { return _currentSave; }

  Ref<QuestsConfig> Config;

 private:
  QuestsSave _currentSave;
  static inline Ref<QuestsManager> instance;
};

/// The quests' entry in a level, which only ever shows with quests running.
class QuestsButton : public Component {
 public:
  static void Describe(Type<QuestsButton>& type);

  void DOEnableCanvas();
  void HideButton();
  void ShowButton() {}

  Ref<SceneObject> button;
  Ref<GlobalBool> gameHasStarted;
  Ref<SceneObject> Notification;
  Ref<Canvas> canvas;
};

/// Shows or hides the shop and quest entries of a level, by the level and the switches.
class RaveloVexaButtonsVisibility : public Component {
 public:
  static void Describe(Type<RaveloVexaButtonsVisibility>& type);

  void Apply();
  void OnGameHasStarted(bool started);

  Ref<CurrentLevel> currentLevel;
  Ref<SceneObject> shopButton;
  Ref<QuestsButton> questsButton;

 private:
  void WhenCreated() override;
  void OnActiveSceneChanged();
  bool listensForFirstLevels_ = false;
};

class SmileyConfig : public Asset {
 public:
  static void Describe(Type<SmileyConfig>& type);

  std::vector<std::shared_ptr<Sprite>> OpponentGetFirstSmileys;
  std::vector<std::shared_ptr<Sprite>> PlayerGetFirstSmileys;
  std::vector<std::shared_ptr<Sprite>> GameStartedSmileys;
};

/// A face over the player that reacts to the race: the start, taking the lead, losing it.
class SmileyManager : public Component {
 public:
  static void Describe(Type<SmileyManager>& type);

  void OnGameStarted();
  void OnRankChanged(int rank);
  void OnPlayerGetFirst();
  void OnOpponentGetFirst();
  void OnFinished(bool isPlayer);

  Ref<SmileyConfig> Config;
  Ref<platform::SpriteRenderer> SpriteRenderer;
  Ref<Transform> AnimatedTr;

 private:
  void WhenCreated() override;
  void EachFrame() override;
  void ShowRandom(const std::vector<std::shared_ptr<Sprite>>& sprites);

  Sequence _anim;
  bool _playerReachedLine = false;
  Ref<Transform> _mainCamera;
};

}  // namespace zeppit
