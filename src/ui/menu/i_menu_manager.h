#pragma once

#include "framework/events/channels.h"
#include "framework/values/global_values.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace zeppit {

class ContinueScreen;
class ITextScoreInGame;
class MenuManagerSettings;
class PanelMunition;
class SavePositionAwakeAndResetOnEnable;
class UIConfettis;
class UIPanelGameOver;
class UIPanelSuccess;

/// The owner of the menu canvas, which lives from the menu scene to the end of the run. It lets the first level in,
/// keeps the score, and shows the words of praise. The static operations forward to the instance's virtual ones.
class IMenuManager : public Component {
 public:
  static void Describe(Type<IMenuManager>& type);

  static Ref<ContinueScreen> continueScreen() { return instance->_continueScreen; }
  static Ref<Canvas> CANVAS() { return instance->canvas; }
  static Ref<CanvasGroup> canvasGroup() { return instance->menuManagerCanvasGroup; }

  /// `screenPosition` is the world position of the text's anchor.
  static Ref<ITextScoreInGame> SpawnTextInGameUI(const std::string& text, Vector3 screenPosition);
  /// The ammunition row of the HUD, for games that shoot; without one there is never any ammunition.
  static void InitMunitionPanel(int count);
  static void UseOneMunition();
  static bool CanUseMunition();
  static void Add1Diamond() { instance->Add1Diamond_(); }
  static void OnSuccess(int level) { instance->OnSuccess_(level); }
  static void OnGameOver(int level) { instance->OnGameOver_(level); }

  /// Flashes a word over the field, except on an old device.
  static void DOCongrats(const std::string& s);
  static void DOCongratsLONG(const std::string& s) { instance->DOCongratsLONG_(s); }
  static void DOCongratsStatic(const std::string& s, float scaleStart, float scaleEnd, float duration);
  /// Always takes 0.3 s, whatever `duration` says.
  static void DOCongratsStaticNoAlphaAtStart(const std::string& s, float scaleStart, float scaleEnd, float duration);
  static void HideCongrats() { instance->HideCongrats_(); }
  static void AnimTextComboCount(const std::string& s, int comboCount) { instance->AnimTextComboCount_(s, comboCount); }
  static void AnimOutTextComboCount(float duration, float delay) { instance->AnimOutTextComboCount_(duration, delay); }

  static int GetLastScore() { return instance->GetLastScore_(); }
  /// Makes the level's score the best one if it beats it.
  static void SaveLastScore(bool isSuccess) { instance->SaveLastScore_(isSuccess); }
  static void ResetLastScore() { instance->ResetLastScore_(); }
  static int GetFakeCumulatedScore() { return fakeCumulatedScore; }
  static void ForceOnStart() { instance->ForceOnStart_(); }

  virtual void OnGameManagerStarted();
  virtual void OnGameStarted(bool started);
  virtual void OnLevelCompleted(int currentLevel, bool levelCompleted, int score);
  /// The same without confetti.
  virtual void OnLevelCompleted(int level, bool success);
  virtual void OnAddPoint(int pointToAdd);
  void OnShopOpened();
  void OnShopClosed();
  void OnSagaMode(bool open);

  static inline Ref<IMenuManager> instance;
  static inline int fakeCumulatedScore = 10;

  Response<> doOnStart;
  Response<int> onScoreUpdated;
  Response<int> onBestScoreUpdated;
  Ref<Canvas> canvas;
  Ref<PanelMunition> panelMunition;
  /// The active scene's main camera.
  Ref<Camera> cam;
  Ref<Text> textComboCount;
  Ref<Text> textComboCountStatic;
  /// In memory only: every scene load reads the stored count again.
  int diamondCount = 0;

 protected:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  virtual void DOAwake();
  virtual void INIT();
  virtual void InitUIPool();
  virtual void DespawnUIPool();
  virtual Ref<ITextScoreInGame> SpawnTextInGameUI_(const std::string& text, Vector3 screenPosition);
  virtual void Add1Diamond_();
  virtual void DOCongrats_(const std::string& s);
  virtual void DOCongratsLONG_(const std::string& s);
  virtual void DOCongratsStatic_(const std::string& s, float scaleStart, float scaleEnd, float duration);
  virtual void DOCongratsStaticNoAlphaAtStart_(const std::string& s, float scaleStart, float scaleEnd);
  virtual void HideCongrats_();
  virtual void AnimTextComboCount_(const std::string& s, int comboCount);
  virtual void AnimOutTextComboCount_(float duration, float delay);
  virtual int GetLastScore_();
  virtual void SaveLastScore_(bool isSuccess);
  virtual void ResetLastScore_();
  virtual void OnSuccess_(int level);
  virtual void OnGameOver_(int level);
  virtual void ForceOnStart_() { DO_ON_START(); }
  virtual void DO_ON_START() { doOnStart.Raise(); }

 private:
  void OnSceneLoaded();
  void PreparePanels();
  void HideComboLabels();
  void HideLevelEndPanels();
  void HideConfetti();
  /// Stops what moves the label, and shows `s` on it at that scale and alpha.
  void StartLabel(Text* label, const std::string& s, float scale, float alpha);
  /// Fades the label out after `delay`, and then deactivates it.
  Tween FadeOutLabel(Text* label, float duration, float delay);

  Ref<MenuManagerSettings> settings;
  std::vector<Ref<SavePositionAwakeAndResetOnEnable>> _savePositionAwakeAndResetOnEnableList;
  Ref<GlobalBool> isOldDevice;
  Ref<LHGameEventIntBool> onNewBestScore;
  Ref<GlobalVector3> textScorePosition;
  Ref<GlobalGameObject> uiCam;
  Ref<Camera> UI_CAM;
  Ref<ContinueScreen> _continueScreen;
  Ref<UIConfettis> uiConfettis;
  Ref<SceneObject> uiPanelInGame;
  Ref<UIPanelSuccess> uiPanelSuccess;
  Ref<UIPanelGameOver> uiPanelGameOver;
  Ref<ITextScoreInGame> textScoreInGameUIPrefab;
  bool canSpawnTextScoreInGameUIPrefab = false;
  Ref<CanvasGroup> menuManagerCanvasGroup;
  Ref<CanvasGroup> gameModeSelectionCanvasGroup;
  Ref<Text> textDiamond;
  bool independentTimeScale = true;
  Ref<Text> textNewBestScore;
  Ref<GlobalBool> useSceneCamInsteadOfUICam;
};

/// The menu manager of this game.
class MenuManager : public IMenuManager {};

}  // namespace zeppit
