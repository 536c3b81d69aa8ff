#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/game/i_game_manager.h"
#include "framework/game/level_interface.h"
#include "platform/animation/tween.h"
#include "platform/input/touch.h"

namespace platform {
class Image;
class Light;
class VerticalGradient;
}  // namespace platform

namespace zeppit {

class BehaviourHelper;
class IncrementalConfig;
class Level;
class LevelEnd;
class LevelInterface;
class Rope;

/// Runs one attempt at one level: stacks its sections, starts play, climbs from section to section, and ends in a win
/// or a loss. The game scene, and so this, is made anew for every level and retry.
class GameManager : public IGameManager {
 public:
  static void Describe(Type<GameManager>& type);

  /// Whether any of the four transition flags is on, which makes every level but the first a stack of sections.
  static bool UsesTransitions();
  /// Attempts at the current level, the one being played included.
  static int NumberOfTry();
  static void setNumberOfTry(int tries);

  // The sections.
  void InstantiateLevel();
  Ref<LevelEnd> GetLevelEnd() const { return _levelEnd; }
  /// Its place in the stack; the current index for a section that is not in it.
  int GetLevelIndex(const Level* section) const;
  int GetCurrentLevelIndex() const;
  /// Empty in the first section.
  Ref<Level> GetPreviousLevel() const;
  float GetLevelHeight() const { return _levelHeight; }
  Ref<Level> GetCurrentLevel() const { return currentGameLevel; }
  Ref<Level> GetFirstLevel() const;
  /// What a balloon's value is multiplied by in the current section.
  float GetCurrentLevelZoom() const;
  std::string GetAnalyticsString() const;
  void SetColors() override;

  // The start of play.
  void InitNumberOfMove();
  void OnIncrementalMoveUp();
  /// Starts the level, unless the touch is on the interface.
  void OnTapToStart(const Gesture& gesture);
  void OnTapToStart();
  /// Everything of the interface that takes touches under a screen point.
  static std::vector<Ref<SceneObject>> RaycastMouse(Vector2 screenPosition);
  void ONStart() override;

  // From section to section.
  /// A section's lock has broken.
  void OnTransitionStep();
  /// Moves on to the section at the current index; false when there is none.
  bool OnTransitionStepSuccess();
  /// The top section is cleared. The actions frame the camera's last climb, and are not used with an end room.
  void OnTransitionFinalStepSuccess(Callback<> onStart, Callback<> onComplete);
  void StopAutomaticCamera() { _automaticFollowCamera = false; }
  void ONUpdate(bool gameHasStarted) override;
  void AddItemToHelpers(BehaviourHelper* helper);
  void RemoveItemToHelpers(BehaviourHelper* helper);

  // The win.
  void OnSuccess() override;
  void DOSuccessLogic();
  void PlayFXSuccess();
  /// Turns the moves that are left into coins, and calls back once they have landed.
  void SpawnStarFromMovesToScore(Callback<> callback);
  void MoveStarsToLeaderboard();
  void MoveStarsFromX5ToLeaderboard(int starAmount, RectTransform* startPos, Callback<> callback);
  void AnimateLeaderboard();

  // The loss. An empty reason is none.
  void OnGameOver(const std::string& reasonOfGameOver = {}) override;
  void DOGameover(const std::string& reasonOfGameOver);
  void OnGameOver_PopupContinue_FAIL_Callback() override;
  void OnRevive(bool success);

  // Reloads and modes.
  void FadeInGameEndCallBack() override;
  void ReloadLevelForSkinUpdate();
  void ForceReload();
  void TapToContinue(const Gesture& gesture);
  void FreezeEnemies();
  void UnFreezeEnemies();
  void OnClickSurvivalModeButton();
  void OnClickExitSurvivalModeButton();
  void OnClickedEndlessMode();

  /// From a lock's break until play resumes in the next section.
  bool isChangingSection() const { return _changingSection; }

  static inline Ref<GameManager> instance;
  /// Whether the level in play is won: the ways out of it take no more presses, since leaving would count it lost.
  static bool LevelInPlayIsWon() { return instance && instance->isWon(); }
  /// Failures in a row.
  static inline int GameOverCount = 0;

  /// The section being played.
  Ref<Level> currentGameLevel;
  /// The section last built, and from then on the one being played.
  Ref<Level> level;
  /// Bottom first.
  std::vector<Ref<Level>> _levels;
  /// One past the top once every section is cleared, which `isLastLevelPortion` then says too.
  int _currentLevelIndex = 0;
  bool isLastLevelPortion = false;
  float _levelHeight = 13.0f;
  /// How much larger each section is than the one below, when the camera zooms.
  float _levelZoomCoef = 2.0f;
  Ref<LevelEnd> _levelEnd;

  /// The moves of each level, from level 1.
  Ref<GlobalListInt> NUMBER_OF_MOVES;
  Ref<GlobalInt> winMovesOnRevive;
  Ref<IncrementalConfig> MovesIncrementalConfig;
  Ref<LHGameEvent> OnTransitionStepStart;
  Ref<LHGameEvent> transitionOnStart;
  Ref<LHGameEvent> transitionOnUpdate;
  Ref<LHGameEvent> transitionOnComplete;
  Ref<LHGameEvent> onLevelEndStart;
  /// What the start button raises; raised in its place when the menus have none.
  Ref<LHGameEvent> onClickedStartButton;

  Ref<RectTransform> backgroundImage;
  Ref<VerticalGradient> fogGradientEffect;
  Ref<Image> fogImage;
  Ref<Light> directionalLight;
  /// Its root holds a `CreativeTestCanvas`.
  Ref<SceneObject> canvasTestAppTemplate;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;

  void ShowCreativeTestOverlay();
  void HideStars();
  void BuildStack();
  void BuildSingleSection();
  Ref<Level> AddSection(const LevelInterface* original);
  void RegisterLock(int index, std::vector<Ref<Rope>>& locks);
  void PlaceSection(int index, int replayIndex);
  void DressSection(int index, int replayIndex);
  void AccumulateLocks(const std::vector<Ref<Rope>>& locks) const;
  void AddEndRoom();
  void TickHelpers();

  void PressStart();
  void PlayCameraIntro();
  void FinishCameraIntro();
  void HurryCameraIntro();
  void AdjustLocks();

  void ResumePlay();
  void ZoomToSection();
  void FinishZoom();
  void ShrinkWorldToRig();
  void ClimbToSection();
  void StepUpToSection();
  void RetireOldSection();
  void StartEndRoom();
  void FollowBalloons();
  void LaunchFirework(int left);

  void AnnounceSuccess();
  void OfferRevive();
  void ReloadWithoutFade();

  int countLevelTemplate = 0;
  float _lastLevelY = 0.0f;
  std::vector<Ref<BehaviourHelper>> behaviourHelpers;
  Tween _cameraMoveAnimation;
  Tween _cameraScaleAnimation;
  Tween _shadowAnimation;
  bool _automaticFollowCamera = false;
  bool _changingSection = false;
  /// The level's coins at the moment of the loss.
  int coinsEarnedSAVE = 0;
  int _nbStarsToSpawn = 0;
};

}  // namespace zeppit
