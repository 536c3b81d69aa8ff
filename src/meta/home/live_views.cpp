/*
 * Drives the small live elements around a level: timed event banners and countdowns, the shop and
 * quest entries, and the smiley over the player. TemporaryEventsManager records an event and
 * raises a refresh with its kind and whether it is a first showing; the view answers such a
 * refresh with a banner, the handlers with a countdown worked out from the manager's record.
 * RaveloVexaButtonsVisibility follows scene changes, the level and the switches to show the shop,
 * and works the quest entry through QuestsButton. SmileyManager turns race signals into a random
 * face that pops up and shrinks away.
 */
#include "meta/home/live_views.h"

#include <algorithm>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/startup/ab_test_handler.h"
#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/lh_random.h"
#include "framework/values/global_values.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace zeppit {
namespace {

// The banner's time line, in seconds.
constexpr float kQuietDone = 0.1f;
// These times depend on each other: the icon is fully visible at 0.8 s, just before it takes off
// at 0.9 s.
constexpr float kIconFadeInAt = 0.5f;
constexpr float kIconFadeIn = 0.3f;
constexpr float kFlyAt = 0.9f;
constexpr float kFlyY = 0.6f;
constexpr float kFlyX = 0.75f;
// Must come after the flight, whose longer axis ends at 0.9 + 0.75 = 1.65 s.
constexpr float kIconFadeOutAt = 1.8f;
constexpr float kIconFadeOut = 0.2f;
// The moment the icon has faded out, 1.8 + 0.2 s. The banner itself stays for another 2.5 s.
constexpr float kDoneAt = 2.0f;
constexpr float kBannerGoneAt = 4.5f;

// The smiley's pop, in seconds.
constexpr float kPopUp = 0.2f;
constexpr float kSettle = 0.1f;
constexpr float kSmileyShown = 2;
constexpr float kPopDown = 0.2f;

}  // namespace

REGISTER_TYPE(TemporaryEventsSave);
REGISTER_TYPE(TemporaryEventsManager);
REGISTER_TYPE(TemporaryEventItemSelector);
REGISTER_TYPE(TemporaryEventsView);
REGISTER_TYPE(TemporaryEventHandler);
REGISTER_TYPE(PlayButtonTemporaryEventsHandler);
REGISTER_TYPE(ShopTemporaryEventsHandler);
REGISTER_TYPE(QuestData);
REGISTER_TYPE(QuestsConfig);
REGISTER_TYPE(QuestsManager);
REGISTER_TYPE(QuestsButton);
REGISTER_TYPE(RaveloVexaButtonsVisibility);
REGISTER_TYPE(SmileyConfig);
REGISTER_TYPE(SmileyManager);

// Timed events.

void TemporaryEventsSave::Describe(Type<TemporaryEventsSave>& type) {
  type.Field("LastEventEventTypeIndex", &TemporaryEventsSave::LastEventEventTypeIndex)
      .Field("LastEventLaunchDate", &TemporaryEventsSave::LastEventLaunchDate);
}

// The kind is stored as its enum number, so reordering the enum would change what existing records
// mean.
TemporaryEventsSave TemporaryEventsSave::ToSave(const TemporaryEventsState& state) {
  return {static_cast<int>(state.EventType), state.Date.ToBinary()};
}

TemporaryEventsState TemporaryEventsSave::ToState() const {
  TemporaryEventsState state;
  state.EventType = static_cast<TemporaryEventType>(LastEventEventTypeIndex);
  // A number that is no date leaves the default one, as a missing record would.
  if (const std::optional<DateTime> date = DateTime::FromBinary(LastEventLaunchDate)) state.Date = *date;
  return state;
}

void TemporaryEventsManager::Describe(Type<TemporaryEventsManager>& type) {
  type.Field("CurrentLevel", &TemporaryEventsManager::currentLevel)
      .Field("OnTemporaryEventRefresh", &TemporaryEventsManager::OnTemporaryEventRefresh)
      .Field("DurationInSeconds", &TemporaryEventsManager::DurationInSeconds)
      .Field("MinDurationBetweenEvents", &TemporaryEventsManager::MinDurationBetweenEvents)
      .Field("MinLevel", &TemporaryEventsManager::MinLevel)
      .Field("PercentToAppear", &TemporaryEventsManager::PercentToAppear);
  type.Operation("LaunchEvent", &TemporaryEventsManager::LaunchEvent);
}

void TemporaryEventsManager::LaunchEvent(TemporaryEventType type) {
  // The date is recorded before the refresh is raised, because TemporaryEventHandler reads
  // LastEvent while answering it. Raised first, the countdown would start from the previous event.
  _lastEvent = {type, DateTime::Now()};
  if (OnTemporaryEventRefresh) OnTemporaryEventRefresh->Raise(type, true);
}

void TemporaryEventsManager::WhenCreated() {
  // The first manager keeps the place; a later one does not replace it.
  if (!instance) instance = this;
}

void TemporaryEventsManager::WhenDestroyed() {
  // Only the installed manager clears the reference, so destroying a second one leaves the first
  // in use.
  if (instance.get() == this) instance = nullptr;
}

void TemporaryEventItemSelector::Describe(Type<TemporaryEventItemSelector>& type) {
  type.Field("GoldDock", &TemporaryEventItemSelector::GoldDock)
      .Field("SpeedDock", &TemporaryEventItemSelector::SpeedDock)
      .Field("SkinDock", &TemporaryEventItemSelector::SkinDock)
      .Field("SkinIcon", &TemporaryEventItemSelector::SkinIcon);
}

// Shows at most one dock, and none for NONE, so the same call also wipes what the last event
// showed.
void TemporaryEventItemSelector::Setup(TemporaryEventType type) {
  SetShown(GoldDock, type == TemporaryEventType::GOLD_BONUS);
  SetShown(SpeedDock, type == TemporaryEventType::SPEED_BONUS);
  SetShown(SkinDock, type == TemporaryEventType::FREE_SKIN);
  // The skin icon is hidden for each kind, FREE_SKIN included, where only the dock appears.
  if (SkinIcon) SkinIcon->object()->SetActive(false);
}

void TemporaryEventsView::Describe(Type<TemporaryEventsView>& type) {
  type.Field("VisualParentDock", &TemporaryEventsView::VisualParentDock)
      .Field("FXItemSelector", &TemporaryEventsView::FXItemSelector)
      .Field("BannerItemSelector", &TemporaryEventsView::BannerItemSelector)
      .Field("FXCanvas", &TemporaryEventsView::FXCanvas)
      .Field("EventText", &TemporaryEventsView::EventText)
      .Field("PlayButtonReference", &TemporaryEventsView::PlayButtonReference)
      .Field("OnAnimationDone", &TemporaryEventsView::OnAnimationDone)
      .Field("Banner", &TemporaryEventsView::Banner)
      .Field("BannerMask", &TemporaryEventsView::BannerMask)
      .Field("GoldBannerColor", &TemporaryEventsView::GoldBannerColor)
      .Field("SpeedBannerColor", &TemporaryEventsView::SpeedBannerColor)
      .Field("GoldBannerMaskColor", &TemporaryEventsView::GoldBannerMaskColor)
      .Field("SpeedBannerMaskColor", &TemporaryEventsView::SpeedBannerMaskColor);
  type.Operation("OnTemporaryEventRefreshed", &TemporaryEventsView::OnTemporaryEventRefreshed)
      .Operation("CancelAnimation", &TemporaryEventsView::CancelAnimation);
}

void TemporaryEventsView::Finish(TemporaryEventType type, bool firstShow) {
  if (OnAnimationDone) OnAnimationDone->Raise(type, firstShow);
}

void TemporaryEventsView::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
  // No event, or one already announced, gets no banner. Listeners still hear that the animation is
  // done, 0.1 s later, so they can wait for one signal in both cases.
  if (type == TemporaryEventType::NONE || !firstShow) {
    CallAfter(this, kQuietDone, [this, type, firstShow] { Finish(type, firstShow); }).Unscaled();
    return;
  }
  // The old sequence must stop before its objects are reset, or two sequences would move the same
  // icon.
  _anim.Kill();
  if (FXItemSelector) FXItemSelector->Setup(type);
  if (BannerItemSelector) BannerItemSelector->Setup(type);
  // The banner stays hidden while its text, colours and icon are set, and is shown again just
  // before the sequence is built.
  SetShown(VisualParentDock, false);
  const Ref<RectTransform> flying = FXItemSelector ? FXItemSelector->rectTransform() : Ref<RectTransform>();
  if (FXItemSelector) FXItemSelector->object()->SetActive(true);
  // The last run left the icon at its target, so it has to return to its starting place.
  if (flying) flying->setAnchoredPosition(kZero2);
  if (FXCanvas) FXCanvas->setAlpha(0);

  Vector3 target = kZero;
  const auto paint = [this](Color banner, Color mask) {
    if (Banner) Banner->setColor(banner);
    if (BannerMask) BannerMask->setColor(mask);
  };
  switch (type) {
    case TemporaryEventType::GOLD_BONUS:
      if (EventText) EventText->setText("GOLD X2!");
      if (PlayButtonReference) target = PlayButtonReference->position();
      paint(GoldBannerColor, GoldBannerMaskColor);
      break;
    case TemporaryEventType::SPEED_BONUS:
      if (EventText) EventText->setText("SPEED X2!");
      if (PlayButtonReference) target = PlayButtonReference->position();
      paint(SpeedBannerColor, SpeedBannerMaskColor);
      break;
    default:
      // Other kinds have no words of their own; clearing the text keeps the last event's from
      // staying.
      if (EventText) EventText->setText("");
      break;
  }

  SetShown(VisualParentDock, true);
  _anim = Sequence(this);
  if (FXCanvas) _anim.Insert(kIconFadeInAt, AnimateAlpha(FXCanvas, 1, kIconFadeIn));
  if (flying) {
    // Each axis has its own tween, which bends the path. The height changes evenly over 0.6 s,
    // while the sideways move first pulls back a little and arrives at 0.75 s.
    _anim.Insert(kFlyAt, AnimatePositionY(flying, target.y, kFlyY).Ease(Ease::Linear));
    _anim.Insert(kFlyAt, AnimatePositionX(flying, target.x, kFlyX).Ease(Ease::InBack));
  }
  if (FXCanvas) _anim.Insert(kIconFadeOutAt, AnimateAlpha(FXCanvas, 0, kIconFadeOut));
  // Listeners are told when the icon is gone, not when the banner is, so the rest of the screen
  // can react while the banner is still up.
  _anim.CallAt(kDoneAt, this, [this, type, firstShow] {
    Finish(type, firstShow);
    if (FXItemSelector) FXItemSelector->object()->SetActive(false);
  });
  _anim.CallAt(kBannerGoneAt, this, [this] { SetShown(VisualParentDock, false); });
  // Unscaled time keeps the banner playing when the game's time is slowed or paused.
  _anim.Unscaled();
}

// Does nothing unless a banner is playing. Cancelling does not itself raise OnAnimationDone, so a
// caller that waits for that signal must go on by itself.
void TemporaryEventsView::CancelAnimation() {
  if (!_anim.running()) return;
  _anim.Kill();
  SetShown(VisualParentDock, false);
}

void TemporaryEventHandler::Describe(Type<TemporaryEventHandler>& type) {
  type.Field("TriggeredEvents", &TemporaryEventHandler::TriggeredEvents)
      .Field("TimerDock", &TemporaryEventHandler::TimerDock)
      .Field("Timer", &TemporaryEventHandler::Timer);
  type.Operation("OnTemporaryEventRefreshed", &TemporaryEventHandler::OnTemporaryEventRefreshed);
}

std::string TemporaryEventHandler::FormatTimeLeft(TimeSpan left) {
  // Minutes are not split into hours, and seconds are padded to two digits: 245 s gives "4:05" and
  // 3725 s gives "62:05".
  return fmt::format("{}:{:02}", static_cast<int>(left.totalMinutes()), left.seconds());
}

void TemporaryEventHandler::WhenCreated() { SetShown(TimerDock, false); }

// Answers a refresh for the kinds in TriggeredEvents and treats the others as no event. Derived
// badges hook in through OnEventTriggered and OnEventNotTriggered, which run after the dock has
// been set.
void TemporaryEventHandler::OnTemporaryEventRefreshed(TemporaryEventType type, bool firstShow) {
  const Ref<TemporaryEventsManager> manager = TemporaryEventsManager::Instance();
  // Without the manager there is no event to time, so the event counts as not running.
  if (!manager || std::find(TriggeredEvents.begin(), TriggeredEvents.end(), type) == TriggeredEvents.end()) {
    SetShown(TimerDock, false);
    OnEventNotTriggered();
    return;
  }
  SetShown(TimerDock, true);
  // The end comes from the recorded start, not from now, so a repeated refresh does not lengthen
  // the event. A start at 12:00:00 with 300 s ends at 12:05:00.
  _endDate = manager->LastEvent().Date.AddSeconds(manager->DurationInSeconds);
  // Called here so that the dock does not show an old text until the next frame.
  RefreshTimer();
  OnEventTriggered(type, firstShow);
}

void TemporaryEventHandler::EachFrame() {
  // The dock's own active state tells whether a countdown runs, so no separate flag is kept.
  if (TimerDock && TimerDock->activeSelf()) RefreshTimer();
}

void TemporaryEventHandler::RefreshTimer() {
  mytimeLeft = _endDate - DateTime::Now();
  // At zero the dock is hidden, which also ends the updates from EachFrame until another refresh
  // shows it.
  if (mytimeLeft.totalSeconds() <= 0) {
    SetShown(TimerDock, false);
    return;
  }
  if (Timer) Timer->setText(FormatTimeLeft(mytimeLeft));
}

void PlayButtonTemporaryEventsHandler::Describe(Type<PlayButtonTemporaryEventsHandler>& type) {
  type.Base<TemporaryEventHandler>();
  type.Field("GoldIcon", &PlayButtonTemporaryEventsHandler::GoldIcon)
      .Field("SpeedIcon", &PlayButtonTemporaryEventsHandler::SpeedIcon);
}

void PlayButtonTemporaryEventsHandler::OnEventTriggered(TemporaryEventType type, bool) {
  // Both icons are set on each call, so a switch from gold to speed also removes the gold one.
  SetShown(GoldIcon, type == TemporaryEventType::GOLD_BONUS);
  SetShown(SpeedIcon, type == TemporaryEventType::SPEED_BONUS);
}

void ShopTemporaryEventsHandler::Describe(Type<ShopTemporaryEventsHandler>& type) {
  type.Base<TemporaryEventHandler>();
}

// Quests.

void QuestData::Describe(Type<QuestData>& type) {
  type.Field("Type", &QuestData::type)
      .Field("ObjectiveParameter", &QuestData::ObjectiveParameter)
      .Field("SecondaryParameter", &QuestData::SecondaryParameter)
      .Field("QuickText", &QuestData::QuickText)
      .Field("LongText", &QuestData::LongText)
      .Term();
}

// Translated at each call and not stored, so the text follows a change of language.
std::string QuestData::LongTextTranslated() const { return LHLocalizationManager::Translate(LongText); }

void QuestsConfig::Describe(Type<QuestsConfig>& type) {
  type.Field("GlobalQuestQuantity", &QuestsConfig::GlobalQuestQuantity)
      .Field("GlobalQuestText", &QuestsConfig::GlobalQuestText)
      .Field("Quests", &QuestsConfig::Quests)
      .Field("QuestQuantity", &QuestsConfig::QuestQuantity);
}

void QuestsManager::Describe(Type<QuestsManager>& type) { type.Field("Config", &QuestsManager::Config); }

void QuestsButton::Describe(Type<QuestsButton>& type) {
  type.Field("button", &QuestsButton::button)
      .Field("gameHasStarted", &QuestsButton::gameHasStarted)
      .Field("Notification", &QuestsButton::Notification)
      .Field("canvas", &QuestsButton::canvas);
  type.Operation("DOEnableCanvas", &QuestsButton::DOEnableCanvas)
      .Operation("HideButton", &QuestsButton::HideButton)
      .Operation("ShowButton", &QuestsButton::ShowButton);
}

// Enables the canvas only once the switches have loaded, a quests manager exists and quests are
// on; otherwise it leaves the canvas as it is and hides nothing. Flags::instance() is tested
// before it is used, so the order of the conditions matters.
void QuestsButton::DOEnableCanvas() {
  if (!ABTestHandlerInterface::isInit || !QuestsManager::Instance() || !Flags::instance() ||
      !Flags::instance()->QUESTS()) {
    return;
  }
  if (canvas) {
    canvas->setEnabled(true);
    // Drawing and touch are separate settings, and HideButton turns off the same pair. Changing
    // just one would leave a button that is visible but dead, or unseen but still taking touches.
    canvas->takesTouches = true;
  }
}

void QuestsButton::HideButton() {
  if (!canvas) return;
  canvas->setEnabled(false);
  canvas->takesTouches = false;
}

void RaveloVexaButtonsVisibility::Describe(Type<RaveloVexaButtonsVisibility>& type) {
  type.Field("currentLevel", &RaveloVexaButtonsVisibility::currentLevel)
      .Field("shopButton", &RaveloVexaButtonsVisibility::shopButton)
      .Field("questsButton", &RaveloVexaButtonsVisibility::questsButton);
  type.Operation("Apply", &RaveloVexaButtonsVisibility::Apply)
      .Operation("OnGameHasStarted", &RaveloVexaButtonsVisibility::OnGameHasStarted);
}

// Starts in a waiting state for the first level. Until OnActiveSceneChanged ends it, loaded scenes
// are ignored, so they cannot bring the shop back on level 1.
void RaveloVexaButtonsVisibility::WhenCreated() {
  SetShown(shopButton, true);
  listensForFirstLevels_ = true;
  Scenes::activeChanged().Subscribe(this, [this](int, int) { OnActiveSceneChanged(); });
  Scenes::loaded().Subscribe(this, [this](int) {
    if (!listensForFirstLevels_) Apply();
  });
}

void RaveloVexaButtonsVisibility::OnActiveSceneChanged() {
  // The assigned level object wins; the static value stands in when none is assigned.
  const int level = currentLevel ? currentLevel->currentLevel() : CurrentLevel::Get();
  if (listensForFirstLevels_ && level <= 1) {
    SetShown(shopButton, false);
    if (questsButton) questsButton->HideButton();
    return;
  }
  // From the second level on the entries follow the rule at every change of scene.
  listensForFirstLevels_ = false;
  Apply();
}

void RaveloVexaButtonsVisibility::Apply() {
  const Ref<Flags> flags = Flags::instance();
  // Without the switches the shop counts as off, so it stays hidden until they are available.
  if (!flags || !IsOn(flags->USE_SHOP_)) {
    SetShown(shopButton, false);
    return;
  }
  const int level = currentLevel ? currentLevel->currentLevel() : CurrentLevel::Get();
  if (questsButton && !(flags->QUESTS() && level >= 2)) questsButton->HideButton();
  object()->SetActive(true);
  SetShown(shopButton, true);
  if (questsButton) questsButton->DOEnableCanvas();
}

void RaveloVexaButtonsVisibility::OnGameHasStarted(bool started) {
  // Only the start matters here; a false value does not bring the entries back, which is left to
  // Apply.
  if (!started) return;
  SetShown(shopButton, false);
  if (questsButton) questsButton->HideButton();
}

// The smiley.

void SmileyConfig::Describe(Type<SmileyConfig>& type) {
  type.Field("OpponentGetFirstSmileys", &SmileyConfig::OpponentGetFirstSmileys)
      .Field("PlayerGetFirstSmileys", &SmileyConfig::PlayerGetFirstSmileys)
      .Field("GameStartedSmileys", &SmileyConfig::GameStartedSmileys);
}

void SmileyManager::Describe(Type<SmileyManager>& type) {
  type.Field("Config", &SmileyManager::Config)
      .Field("SpriteRenderer", &SmileyManager::SpriteRenderer)
      .Field("AnimatedTr", &SmileyManager::AnimatedTr);
  type.Operation("OnGameStarted", &SmileyManager::OnGameStarted)
      .Operation("OnRankChanged", &SmileyManager::OnRankChanged)
      .Operation("OnPlayerGetFirst", &SmileyManager::OnPlayerGetFirst)
      .Operation("OnOpponentGetFirst", &SmileyManager::OnOpponentGetFirst)
      .Operation("OnFinished", &SmileyManager::OnFinished);
}

void SmileyManager::WhenCreated() {
  // Zero scale keeps the face out of sight until the first pop, without deactivating its object.
  if (AnimatedTr) AnimatedTr->setLocalScale(kZero);
  // The camera is looked up once. If there is no main camera at this point, EachFrame leaves the
  // face's rotation alone.
  if (const Ref<Camera> camera = Camera::main()) _mainCamera = camera->transform();
}

void SmileyManager::EachFrame() {
  if (!AnimatedTr || !_mainCamera) return;
  // Copying the camera's rotation keeps the face flat to the screen however the player or camera
  // turns.
  AnimatedTr->setRotation(_mainCamera->rotation());
}

void SmileyManager::OnGameStarted() {
  if (Config) ShowRandom(Config->GameStartedSmileys);
}

void SmileyManager::OnPlayerGetFirst() {
  if (Config) ShowRandom(Config->PlayerGetFirstSmileys);
}

void SmileyManager::OnOpponentGetFirst() {
  if (Config) ShowRandom(Config->OpponentGetFirstSmileys);
}

void SmileyManager::OnRankChanged(int rank) {
  // Ranks count from 1. Any rank beyond 2 shows no face and leaves one that is already playing.
  if (rank == 1) OnPlayerGetFirst();
  if (rank == 2) OnOpponentGetFirst();
}

void SmileyManager::OnFinished(bool isPlayer) {
  if (isPlayer) {
    _playerReachedLine = true;
  } else if (!_playerReachedLine) {
    // An opponent's finish shows a face only while the player is still racing; once the player has
    // crossed the line, later finishes are silent.
    OnOpponentGetFirst();
  }
}

void SmileyManager::ShowRandom(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  // An empty list leaves no index to draw, so it must be turned away before the random pick.
  if (sprites.empty() || !AnimatedTr) return;
  const std::shared_ptr<Sprite>& sprite =
      sprites[static_cast<size_t>(LHRandom::RandomRange(0, static_cast<int>(sprites.size())))];
  // The running pop is finished before the sprite changes, so two sequences never scale the face
  // at once and the new one starts from zero.
  _anim.Complete();
  if (SpriteRenderer) SpriteRenderer->sprite = sprite;
  AnimatedTr->setLocalScale(kZero);
  // Grows slightly too big in 0.2 s, settles to full size in 0.1 s, holds for 2 s and shrinks in
  // 0.2 s, 2.5 s in all. Ending at zero scale restores the hidden state set in WhenCreated.
  _anim = Sequence(this)
              .Append(AnimateScale(AnimatedTr, 1.1f, kPopUp).Ease(Ease::InBack))
              .Append(AnimateScale(AnimatedTr, 1.0f, kSettle).Ease(Ease::OutBack))
              .Interval(kSmileyShown)
              .Append(AnimateScale(AnimatedTr, 0.0f, kPopDown));
}

}  // namespace zeppit
