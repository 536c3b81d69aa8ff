#pragma once

#include <memory>
#include <string>

#include "platform/runtime.h"

namespace platform {
class AudioClip;
class AudioSource;
class Button;
class Canvas;
class Sprite;
class Text;
}  // namespace platform

namespace zeppit {

class LeaderboardLayout;

/// The popup in which the player climbs after a win.
class Leaderboard : public Component {
 public:
  static void Describe(Type<Leaderboard>& type);

  bool IsVisible() const;
  bool IsButtonVisible() const;
  void SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag);

  /// `onComplete` runs at most once: at `Next`, at a hide, or after the climb if the popup cannot be skipped.
  void Show(int previousScore, int newScore, Callback<> onComplete);
  Routine ShowAsync(int previousScore, int newScore, Callback<> onComplete);
  /// Ends the show. Unless the popup's own button is showing, the popup stays up and the climb goes on.
  void Next();
  /// Without `withVisibility` the canvas stays on, for a second show.
  void HideAndEndLeaderboard(bool withVisibility);
  /// A climb does not start while paused. Resuming starts its sound.
  void Pause(bool pause);
  /// The layout's: raised with the score climbed to, as each show's new rank is saved.
  Signal<int>& RankSaved();
  /// The layout's: saves the rank a running climb is heading for, which stays on screen until it gets there.
  void SaveClimbedRank();

  void SetCanvasVisibility(bool isVisible);
  void SetNextButtonActive(bool isActive);
  /// After `delay` milliseconds, or as soon as the wait is cancelled.
  void SetNextButtonActive(bool isActive, int delay);
  void CancelButtonDisplay() { _btnCancelSource.Cancel(); }

 private:
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;

  Routine SetNextButtonActiveAsync(bool isActive, int delay);
  void RunEndCallback();
  void OnRankUpdated();
  void TryPlayAudioSource();
  void TryStopAudioSource();
  void TryPlayOneshot();

  Ref<Canvas> _canvas;
  Ref<LeaderboardLayout> _layout;
  Ref<Button> _nextButton;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<AudioClip> _endOneShotSfx;
  bool _skippable = true;

  Cancellation _btnCancelSource;
  /// Cancelled once the present show is hidden or replaced.
  Cancellation _show;
  Callback<> _onEnd;
  /// Whether the present show has yet to run `_onEnd`.
  bool _endPending = false;
};

/// The ranks round the player's, standing still.
class LeaderboardScreen : public Component {
 public:
  static void Describe(Type<LeaderboardScreen>& type);

  void Show();
  void SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag);
  Routine ShowAsync(int previousScore, int newScore);

 private:
  Routine BeforeFirstFrame() override;

  Ref<LeaderboardLayout> _layout;
  std::shared_ptr<Sprite> _flag;
};

/// A stand-alone try of the popup: play, stop, and climb by a random score.
class LeaderboardTest : public Component {
 public:
  enum class GameState { Idle, Playing, Leaderboard };

  static void Describe(Type<LeaderboardTest>& type);

  void StartGame();
  void EndGame();
  void ShowLeaderboard(int startScore, int newScore);
  void ChangeState(GameState newState);
  GameState gameState() const { return _gameState; }

  int currentScore = 2000;
  int minScoreRange = 500;
  int maxScoreRange = 1000;

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;

  std::string playerName = "Player";
  std::shared_ptr<Sprite> playerFlag;
  Ref<Leaderboard> leaderboard;
  Ref<Text> stateText;
  float _elapsedTime = 0;
  GameState _gameState = GameState::Idle;
};

}  // namespace zeppit
