/*
 * Drives the popup in which the player climbs, a static view of the same rows, and a small harness
 * that plays rounds of random score. A popup show runs as a task: it turns the canvas on, awaits
 * the layout's climb, then closes itself or leaves that to Next, depending on _skippable. The
 * paths that end a show meet in RunEndCallback, where _endPending keeps the callback to one run.
 * _show tells a resumed task whether its show is still the present one. SetPlayerInfo belongs
 * before a show, because the rows are filled as the climb starts.
 */
#include "meta/leaderboard/leaderboard.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/lh_random.h"
#include "meta/leaderboard/fake_leaderboard.h"
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/audio/audio.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/math/text.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(Leaderboard);
REGISTER_TYPE(LeaderboardScreen);
REGISTER_TYPE(LeaderboardTest);

void Leaderboard::Describe(Type<Leaderboard>& type) {
  type.Field("_canvas", &Leaderboard::_canvas)
      .Field("_layout", &Leaderboard::_layout)
      .Field("_nextButton", &Leaderboard::_nextButton)
      .Field("_audioSource", &Leaderboard::_audioSource)
      .Field("_endOneShotSfx", &Leaderboard::_endOneShotSfx)
      .Field("_skippable", &Leaderboard::_skippable);
  type.Operation("Next", &Leaderboard::Next)
      .Operation("HideAndEndLeaderboard", &Leaderboard::HideAndEndLeaderboard)
      .Operation("Pause", &Leaderboard::Pause)
      .Operation("CancelButtonDisplay", &Leaderboard::CancelButtonDisplay)
      .Operation("SetCanvasVisibility", &Leaderboard::SetCanvasVisibility);
}

Routine Leaderboard::BeforeFirstFrame() {
  // The popup starts hidden; ShowAsync turns the canvas on.
  SetCanvasVisibility(false);
  co_return;
}

// The signal lives in the animation that SetUp builds, so the rows must exist before subscribing.
// SetUp does nothing on later enables, while the subscription is renewed and is dropped again in
// WhenDisabled.
void Leaderboard::WhenEnabled() {
  if (!_layout) return;
  _layout->SetUp();
  _layout->RankUpdated().Subscribe(this, &Leaderboard::OnRankUpdated);
}

void Leaderboard::WhenDisabled() {
  // RankUpdated() itself calls SetUp, so without the setUpDone test a disable could build the rows
  // merely to unsubscribe from them.
  if (_layout && _layout->setUpDone()) _layout->RankUpdated().Unsubscribe(this, &Leaderboard::OnRankUpdated);
}

bool Leaderboard::IsVisible() const { return _canvas && _canvas->enabled(); }
bool Leaderboard::IsButtonVisible() const { return _nextButton && _nextButton->object()->activeSelf(); }

void Leaderboard::SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag) {
  _layout->SetPlayerInfo(playerName, std::move(playerFlag));
}

void Leaderboard::Show(int previousScore, int newScore, Callback<> onComplete) {
  StartTask(this, ShowAsync(previousScore, newScore, std::move(onComplete)));
}

Routine Leaderboard::ShowAsync(int previousScore, int newScore, Callback<> onComplete) {
  // Marks the earlier show as over, so that its task, on resuming, does not close the popup under
  // this one. If its callback was still pending, it is replaced below without being run.
  _show.Cancel();
  _show = Cancellation();
  // A local copy, because a later show puts a new Cancellation into _show while this task is still
  // waiting.
  const Cancellation show = _show;
  _onEnd = std::move(onComplete);
  _endPending = true;
  SetCanvasVisibility(true);
  // A delay of 0 skips the wait in SetNextButtonActiveAsync, so the show begins with the button
  // hidden.
  if (_skippable) SetNextButtonActive(false, 0);
  co_await _layout->ShowAsync(previousScore, newScore);
  // A skippable popup stays open after the climb until Next or a hide. The other kind closes
  // itself, unless a hide or a newer show cancelled it during the wait.
  if (!_skippable && !show.cancelled()) HideAndEndLeaderboard(true);
}

// The level's own next button ends the show while the popup's is hidden: the end callback then runs, once, and the
// popup stays until the level leaves.
void Leaderboard::Next() {
  if (!Flags::LEADERBOARD() || !_skippable) return;
  if (IsButtonVisible()) {
    HideAndEndLeaderboard(true);
    return;
  }
  CancelButtonDisplay();
  // This clears _endPending, so a later HideAndEndLeaderboard closes the popup without a second
  // callback.
  RunEndCallback();
}

void Leaderboard::HideAndEndLeaderboard(bool withVisibility) {
  // Must precede Hide, which stops a running climb: ShowAsync then finds its show cancelled and
  // does not call this method again.
  _show.Cancel();
  _layout->Hide();
  TryStopAudioSource();
  if (withVisibility) SetCanvasVisibility(false);
  SetNextButtonActive(false);
  // Last, so that the callback meets a popup already closed and can start another show without the
  // steps above undoing it.
  RunEndCallback();
}

void Leaderboard::RunEndCallback() {
  if (!_endPending) return;
  // Cleared before the call: a callback that leads back here finds nothing pending, and one that
  // starts a new show does not have its new flag wiped afterwards.
  _endPending = false;
  _onEnd();
}

void Leaderboard::SetCanvasVisibility(bool isVisible) {
  if (_canvas) _canvas->setEnabled(isVisible);
}

void Leaderboard::SetNextButtonActive(bool isActive) {
  if (_nextButton) _nextButton->object()->SetActive(isActive);
}

void Leaderboard::SetNextButtonActive(bool isActive, int delay) {
  StartTask(this, SetNextButtonActiveAsync(isActive, delay));
}

Routine Leaderboard::SetNextButtonActiveAsync(bool isActive, int delay) {
  // A fresh source for each change, so that a cancel meant for an earlier button does not cut this
  // wait short.
  _btnCancelSource = Cancellation();
  // A cancellation only ends the wait early: the button is set all the same.
  if (delay > 0) co_await Milliseconds(delay).ShortenedBy(_btnCancelSource);
  SetNextButtonActive(isActive);
}

void Leaderboard::Pause(bool pause) {
  _layout->Pause(pause);
  // A player already in first place has no climb, only a short wait, so resuming starts no
  // climbing sound for rank 1.
  if (!pause && _layout->GetPlayerRank() > LeaderboardConst::firstRank && SoundManager::isActivate) {
    TryPlayAudioSource();
  }
}

Signal<int>& Leaderboard::RankSaved() { return _layout->RankSaved(); }

void Leaderboard::SaveClimbedRank() { _layout->SaveClimbedRank(); }

// The animation raises this once the player's row is back at normal size, just before the new rank
// is written on it.
void Leaderboard::OnRankUpdated() { TryPlayOneshot(); }

void Leaderboard::TryPlayAudioSource() {
  if (_audioSource && _audioSource->clip && SoundManager::isActivate) _audioSource->Play();
}

void Leaderboard::TryStopAudioSource() {
  if (_audioSource) _audioSource->Stop();
}

// Depends on _endOneShotSfx alone; unlike TryPlayAudioSource it does not need a clip set on the
// source.
void Leaderboard::TryPlayOneshot() {
  if (_audioSource && _endOneShotSfx && SoundManager::isActivate) _audioSource->PlayOneShot(_endOneShotSfx);
}

// The static screen

void LeaderboardScreen::Describe(Type<LeaderboardScreen>& type) {
  type.Field("_layout", &LeaderboardScreen::_layout).Field("_flag", &LeaderboardScreen::_flag);
  type.Operation("Show", &LeaderboardScreen::Show);
}

Routine LeaderboardScreen::BeforeFirstFrame() {
  if (!_layout) co_return;
  _layout->SetUp();
  Show();
}

// Sets the fixed name and _flag anew, replacing what SetPlayerInfo gave before, then shows the
// ranks for the stored score without a climb.
void LeaderboardScreen::Show() {
  _layout->SetPlayerInfo("Player", _flag);
  _layout->ShowNoAnim(CumulatedScore::cumulatedScore());
}

void LeaderboardScreen::SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag) {
  _layout->SetPlayerInfo(playerName, std::move(playerFlag));
}

Routine LeaderboardScreen::ShowAsync(int previousScore, int newScore) {
  co_await _layout->ShowAsync(previousScore, newScore);
}

// The stand-alone try

void LeaderboardTest::Describe(Type<LeaderboardTest>& type) {
  type.Field("currentScore", &LeaderboardTest::currentScore)
      .Field("minScoreRange", &LeaderboardTest::minScoreRange)
      .Field("maxScoreRange", &LeaderboardTest::maxScoreRange)
      .Field("playerName", &LeaderboardTest::playerName)
      .Field("playerFlag", &LeaderboardTest::playerFlag)
      .Field("leaderboard", &LeaderboardTest::leaderboard)
      .Field("stateText", &LeaderboardTest::stateText);
  type.Operation("StartGame", &LeaderboardTest::StartGame).Operation("EndGame", &LeaderboardTest::EndGame);
}

Routine LeaderboardTest::BeforeFirstFrame() {
  // Drops the rank stored by an earlier run, so that the trial does not start from it.
  Preferences::DeleteKey(LeaderboardConst::playerRankLeaderboardKey);
  leaderboard->SetPlayerInfo(playerName, playerFlag);
  co_return;
}

void LeaderboardTest::EachFrame() {
  // Without a text to write to, the playing time is not counted either; it serves the display
  // alone.
  if (!stateText) return;
  switch (_gameState) {
    case GameState::Idle:
      stateText->setText("Start a new game!");
      break;
    case GameState::Leaderboard:
      stateText->setText("Your placement is being calculated!");
      break;
    case GameState::Playing:
      _elapsedTime += Time::delta();
      stateText->setText(fmt::format("Playing : {:.2f}s", _elapsedTime));
      break;
  }
}

void LeaderboardTest::StartGame() {
  if (_gameState != GameState::Idle) return;
  _elapsedTime = 0;
  _gameState = GameState::Playing;
}

// Works only while playing. With the default fields, a score of 2000 and a draw of 700 give a
// climb from 2000 to 2700, and the next round starts from 2700. The Leaderboard state then blocks
// both StartGame and EndGame until the popup's callback returns it to Idle.
void LeaderboardTest::EndGame() {
  if (_gameState != GameState::Playing) return;
  const int oldScore = currentScore;
  currentScore += LHRandom::RandomRange(minScoreRange, maxScoreRange);
  ShowLeaderboard(oldScore, currentScore);
  ChangeState(GameState::Leaderboard);
}

void LeaderboardTest::ShowLeaderboard(int startScore, int newScore) {
  leaderboard->Show(startScore, newScore, {this, [this] { ChangeState(GameState::Idle); }});
}

// A real change resets the playing time; a change to the present state leaves it running.
void LeaderboardTest::ChangeState(GameState newState) {
  if (newState == _gameState) return;
  _elapsedTime = 0;
  _gameState = newState;
}

}  // namespace zeppit
