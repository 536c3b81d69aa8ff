/*
 * Keeps one menu alive across scene changes and routes game events to its parts: score, floating
 * texts, praise labels, end panels, confetti, ammunition and diamonds. The first manager created
 * becomes the instance and sets itself up in DOAwake; a later one destroys itself. Scene loads
 * then run INIT and OnSceneLoaded to clear what the last level left behind. Static calls go
 * through the instance, and label animations share two text objects, so each new text first stops
 * the old animation.
 */
#include "ui/menu/i_menu_manager.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "framework/game/score.h"
#include "framework/startup/lh_scene_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "ui/menu/canvas_elements.h"
#include "ui/menu/continue_screen.h"
#include "ui/menu/i_text_score_in_game.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/menu/ui_panel_game_over.h"
#include "ui/menu/ui_panel_success.h"
#include "ui/progression/ammunition_panel.h"
#include "ui/rewards/ui_confettis.h"

namespace zeppit {
namespace {

/// The first level that the saga map takes over from the game scene.
constexpr int kFirstSagaMapLevel = 4;

// Fades run on the label and scaling runs on its transform. They are separate animation targets,
// so both have to be stopped.
void Stop(Text* label) {
  if (!label) return;
  KillAnimations(label);
  KillAnimations(label->transform());
}

}  // namespace

REGISTER_TYPE(IMenuManager);
REGISTER_TYPE(MenuManager);

void IMenuManager::Describe(Type<IMenuManager>& type) {
  using M = IMenuManager;
  type.Field("settings", &M::settings)
      .Field("_savePositionAwakeAndResetOnEnableList", &M::_savePositionAwakeAndResetOnEnableList)
      .Field("isOldDevice", &M::isOldDevice)
      .Field("doOnStart", &M::doOnStart)
      .Field("onScoreUpdated", &M::onScoreUpdated)
      .Field("onBestScoreUpdated", &M::onBestScoreUpdated)
      .Field("onNewBestScore", &M::onNewBestScore)
      .Field("textScorePosition", &M::textScorePosition)
      .Field("uiCam", &M::uiCam)
      .Field("UI_CAM", &M::UI_CAM)
      .Field("_continueScreen", &M::_continueScreen)
      .Field("uiConfettis", &M::uiConfettis)
      .Field("uiPanelInGame", &M::uiPanelInGame)
      .Field("uiPanelSuccess", &M::uiPanelSuccess)
      .Field("uiPanelGameOver", &M::uiPanelGameOver)
      .Field("canvas", &M::canvas)
      .Field("panelMunition", &M::panelMunition)
      .Field("menuManagerCanvasGroup", &M::menuManagerCanvasGroup)
      .Field("gameModeSelectionCanvasGroup", &M::gameModeSelectionCanvasGroup)
      .Field("textDiamond", &M::textDiamond)
      .Field("independentTimeScale", &M::independentTimeScale)
      .Field("textComboCount", &M::textComboCount)
      .Field("textComboCountStatic", &M::textComboCountStatic)
      .Field("textNewBestScore", &M::textNewBestScore)
      .Field("useSceneCamInsteadOfUICam", &M::useSceneCamInsteadOfUICam);
  // OnLevelCompleted is registered twice under one name; the casts pick the overload for each
  // entry.
  type.Operation("OnGameManagerStarted", &M::OnGameManagerStarted)
      .Operation("OnGameStarted", &M::OnGameStarted)
      .Operation("OnLevelCompleted", static_cast<void (M::*)(int, bool, int)>(&M::OnLevelCompleted))
      .Operation("OnLevelCompleted", static_cast<void (M::*)(int, bool)>(&M::OnLevelCompleted))
      .Operation("OnAddPoint", &M::OnAddPoint)
      .Operation("OnShopOpened", &M::OnShopOpened)
      .Operation("OnShopClosed", &M::OnShopClosed)
      .Operation("OnSagaMode", &M::OnSagaMode);
}

void IMenuManager::WhenCreated() {
  // Positions are recorded before anything else here can move the elements.
  for (const Ref<SavePositionAwakeAndResetOnEnable>& element : _savePositionAwakeAndResetOnEnableList) {
    if (element) element->INIT();
  }
  // A second manager, for example from a reloaded scene, leaves before DOAwake, so it neither
  // subscribes to scene events nor replaces the instance.
  if (instance && instance != this) {
    Destroy(object());
    return;
  }
  DOAwake();
}

// The order matters: the prefab is taken from the settings before canSpawnTextScoreInGameUIPrefab
// is worked out, and that flag decides whether InitUIPool does anything.
void IMenuManager::DOAwake() {
  // A level left while paused or slowed down must not hand its time scale to the menu.
  Time::setScale(1.0f);
  SetAnimationTimeScale(1.0f);
  // A screen that drew the menu in the world never leaves it there past a scene change.
  Scenes::unloaded().Subscribe(this, [this](int) { OnShopClosed(); });
  Scenes::loaded().Subscribe(this, [this](int) { OnShopClosed(); });
  // The menu stays invisible during setup. OnSceneLoaded or BeforeFirstFrame, whichever comes
  // first, sets the alpha back to 1.
  if (menuManagerCanvasGroup) menuManagerCanvasGroup->setAlpha(0.0f);
  if (UI_CAM && uiCam) uiCam->value = UI_CAM->object();
  if (Score::instance()) Score::setValue(0);
  if (settings) textScoreInGameUIPrefab = settings->textScoreInGameUiPrefab;
  canSpawnTextScoreInGameUIPrefab = static_cast<bool>(textScoreInGameUIPrefab);
  HideComboLabels();
  PreparePanels();
  Scenes::loaded().Subscribe(this, [this](int) { OnSceneLoaded(); });
  KeepAlive(this);
  instance = this;
  InitUIPool();
  INIT();
}

void IMenuManager::PreparePanels() {
  if (uiPanelInGame) uiPanelInGame->SetActive(true);
  // The casts give both panels the common type that the list needs. The loop skips a panel that is
  // not set.
  for (UIPanelLevelEndInterface* panel : {static_cast<UIPanelLevelEndInterface*>(uiPanelSuccess.get()),
                                          static_cast<UIPanelLevelEndInterface*>(uiPanelGameOver.get())}) {
    if (!panel) continue;
    panel->object()->SetActive(true);
    panel->setEnabled(true);
  }
  // The panel objects stay active and only their containers are hidden, so the panels themselves
  // keep running while nothing of them shows.
  HideLevelEndPanels();
}

void IMenuManager::HideLevelEndPanels() {
  if (uiPanelSuccess && uiPanelSuccess->container) uiPanelSuccess->container->Hide();
  if (uiPanelGameOver && uiPanelGameOver->container) uiPanelGameOver->container->Hide();
}

void IMenuManager::HideComboLabels() {
  SetShown(textComboCount, false);
  SetShown(textComboCountStatic, false);
}

void IMenuManager::HideConfetti() {
  if (uiConfettis) uiConfettis->Hide();
}

void IMenuManager::INIT() {
  SetShown(textNewBestScore, false);
  // The stored count replaces the one in memory at each call, and a missing entry counts as 0.
  diamondCount = Preferences::GetInt("DIAMOND_COUNT", 0);
  if (textDiamond) textDiamond->setText(std::to_string(diamondCount));
  // A praise or a "+5 MOVES" still growing from the level before would grow back over the next screen.
  for (Text* label : {textComboCount.get(), textComboCountStatic.get()}) {
    if (!label) continue;
    Stop(label);
    // Scale zero hides a label without switching it off; StartLabel sets a new scale before the
    // next text.
    label->transform()->setLocalScale(kZero);
  }
  if (gameModeSelectionCanvasGroup) gameModeSelectionCanvasGroup->object()->SetActive(false);
  if (IsOn(useSceneCamInsteadOfUICam) && canvas) {
    // The camera is looked up again each time because the scene's camera goes away with its scene,
    // while the canvas lives on.
    canvas->setCamera(Camera::main().get());
    canvas->setMode(Canvas::Mode::Camera);
  }
}

void IMenuManager::OnSceneLoaded() {
  if (menuManagerCanvasGroup) menuManagerCanvasGroup->setAlpha(1.0f);
  cam = Camera::main();
  // Floating texts belong to a pool that outlasts the scene, so those still out are taken back
  // here.
  DespawnUIPool();
}

Routine IMenuManager::BeforeFirstFrame() {
  if (menuManagerCanvasGroup) menuManagerCanvasGroup->setAlpha(1.0f);
  // The first INIT ran in DOAwake; from here on, later scene loads run it again.
  Scenes::loaded().Subscribe(this, [this](int) { INIT(); });
  SetShown(textNewBestScore, false);
  // Gives the other objects a frame to start, then polls once per frame, with no time limit, until
  // the level manager exists and is initialised. Two more frames pass before the held scene load
  // is released.
  co_await NextFrame();
  while (!LevelManagerInterface::instance() || !LevelManagerInterface::instance()->isInit) co_await NextFrame();
  co_await Frames(2);
  LHSceneManager::_async2_to_3.Release();
  // With the saga map on, level 3 stays in the game scene and level 4 goes to the home scene.
  if (Flags::SAGA_MAP() && CurrentLevel::Get() >= kFirstSagaMapLevel) LHSceneManager::LoadScene(kHomeScene);
}

void IMenuManager::InitUIPool() {
  if (canSpawnTextScoreInGameUIPrefab) textScoreInGameUIPrefab->InitPool(transform());
}

void IMenuManager::DespawnUIPool() {
  if (canSpawnTextScoreInGameUIPrefab) textScoreInGameUIPrefab->DespawnAll();
}

// The ammunition calls do nothing without a manager or a panel, and CanUseMunition then answers
// false, so levels without ammunition need no check of their own.
void IMenuManager::InitMunitionPanel(int count) {
  if (instance && instance->panelMunition) instance->panelMunition->Init(count);
}

void IMenuManager::UseOneMunition() {
  if (instance && instance->panelMunition) instance->panelMunition->DOUseOneMunition();
}

bool IMenuManager::CanUseMunition() {
  return instance && instance->panelMunition && instance->panelMunition->canUseMunition();
}

// Needs a living instance, unlike the ammunition calls above.
Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI(const std::string& text, Vector3 screenPosition) {
  return instance->SpawnTextInGameUI_(text, screenPosition);
}

// The result is null when no prefab is set or the pool hands nothing out, so callers must test it
// before use.
Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI_(const std::string& text, Vector3 screenPosition) {
  if (!canSpawnTextScoreInGameUIPrefab) return nullptr;
  const Ref<ITextScoreInGame> spawned = textScoreInGameUIPrefab->GetPooledInstance<ITextScoreInGame>();
  return spawned ? spawned->INIT(text, screenPosition) : nullptr;
}

void IMenuManager::OnAddPoint(int pointToAdd) {
  if (canSpawnTextScoreInGameUIPrefab) {
    SpawnTextInGameUI("+" + std::to_string(pointToAdd), textScorePosition ? textScorePosition->value : kZero);
  }
  // The total changes before listeners hear of it: with 10 points, adding 5 shows "+5", stores 15
  // and raises the event with 15.
  Score::setValue(Score::value() + pointToAdd);
  if (Flags::LEADERBOARD()) fakeCumulatedScore += pointToAdd;
  onScoreUpdated.Raise(Score::value());
}

int IMenuManager::GetLastScore_() { return Score::value(); }

void IMenuManager::SaveLastScore_(bool isSuccess) {
  const int score = Score::value();
  // Only a strictly higher score counts. With a best of 20, a score of 20 changes nothing, while
  // 21 is stored first and then announced.
  if (BestScore::value() >= score) return;
  BestScore::setValue(score);
  onBestScoreUpdated.Raise(score);
  if (onNewBestScore) onNewBestScore->Raise(score, isSuccess);
}

void IMenuManager::ResetLastScore_() { Score::setValue(0); }

void IMenuManager::OnSuccess_(int level) {
  HideComboLabels();
  SaveLastScore(true);
}

// The score is saved before it is reset, since saving reads the current value. With
// REVIVE_AT_GAME_OVER on it is kept, so that a revived player goes on with it; without a flags
// instance it is reset.
void IMenuManager::OnGameOver_(int level) {
  HideComboLabels();
  SaveLastScore(false);
  if (!Flags::instance() || !Flags::instance()->REVIVE_AT_GAME_OVER) ResetLastScore_();
}

// This form passes the result on to the shorter one and adds confetti for a win; the score
// argument plays no part.
void IMenuManager::OnLevelCompleted(int currentLevel, bool levelCompleted, int score) {
  OnLevelCompleted(currentLevel, levelCompleted);
  if (levelCompleted && uiConfettis) uiConfettis->Show();
}

void IMenuManager::OnLevelCompleted(int level, bool success) { success ? OnSuccess(level) : OnGameOver(level); }

void IMenuManager::OnGameManagerStarted() {
  HideCongrats_();
  HideConfetti();
}

// Opening the saga map clears what a finished level may still show. Closing it needs nothing.
void IMenuManager::OnSagaMode(bool open) {
  if (!open) return;
  HideCongrats_();
  HideConfetti();
  HideLevelEndPanels();
}

void IMenuManager::OnGameStarted(bool started) {
  HideComboLabels();
  if (started) DO_ON_START();
}

// World mode places the canvas in the scene while the shop is open; OnShopClosed puts it back to
// Overlay, and scene changes call that too.
void IMenuManager::OnShopOpened() {
  if (canvas) canvas->setMode(Canvas::Mode::World);
}

void IMenuManager::OnShopClosed() {
  if (canvas) canvas->setMode(Canvas::Mode::Overlay);
}

void IMenuManager::Add1Diamond_() {
  ++diamondCount;
  if (!textDiamond) return;
  textDiamond->setText(std::to_string(diamondCount));
  // Diamonds can arrive faster than the pulse ends. Starting again from scale 1 keeps the label
  // from growing with each one.
  Stop(textDiamond);
  textDiamond->transform()->setLocalScale(kOne);
  AnimateScale(textDiamond->transform(), 1.1f, 0.15f).Yoyo(2);
}

void IMenuManager::DOCongrats(const std::string& s) {
  if (IsOn(instance->isOldDevice)) return;
  instance->DOCongrats_(s);
}

void IMenuManager::DOCongratsStatic(const std::string& s, float scaleStart, float scaleEnd, float duration) {
  instance->DOCongratsStatic_(s, scaleStart, scaleEnd, duration);
}

void IMenuManager::DOCongratsStaticNoAlphaAtStart(const std::string& s, float scaleStart, float scaleEnd, float) {
  instance->DOCongratsStaticNoAlphaAtStart_(s, scaleStart, scaleEnd);
}

// Common start for praise texts; the label must not be null. Stopping the old animations comes
// before the new scale and alpha, or an earlier fade could overwrite them and switch the label off
// in the middle of the new text.
void IMenuManager::StartLabel(Text* label, const std::string& s, float scale, float alpha) {
  label->object()->SetActive(true);
  label->setText(s);
  Stop(label);
  label->transform()->setLocalScale(Vector3(scale));
  label->setAlpha(alpha);
}

// Fades from the current alpha after the delay, then switches the object off and stops a scale
// animation that may still be running. The caller must have stopped any earlier fade.
Tween IMenuManager::FadeOutLabel(Text* label, float duration, float delay) {
  return AnimateAlpha(label, 0.0f, duration).Delay(delay).Unscaled(independentTimeScale).OnComplete(label, [label] {
    label->object()->SetActive(false);
    Stop(label);
  });
}

void IMenuManager::DOCongrats_(const std::string& s) {
  if (IsOn(isOldDevice) || !textComboCount) return;
  StartLabel(textComboCount, s, 1.0f, 0.75f);
  AnimateScale(textComboCount->transform(), 1.1f, 0.65f).Unscaled(independentTimeScale);
  // Delay and fade add up to 0.15 + 0.5 = 0.65 seconds, so the label vanishes just as its growth
  // ends.
  FadeOutLabel(textComboCount, 0.5f, 0.15f);
}

void IMenuManager::DOCongratsLONG_(const std::string& s) {
  if (!textComboCount) return;
  StartLabel(textComboCount, s, 1.0f, 0.75f);
  AnimateScale(textComboCount->transform(), 1.75f, 2.0f).Unscaled(independentTimeScale);
  // One second at rest and one of fading match the two seconds of growth.
  FadeOutLabel(textComboCount, 1.0f, 1.0f);
}

void IMenuManager::DOCongratsStatic_(const std::string& s, float scaleStart, float scaleEnd, float duration) {
  Text* label = textComboCountStatic;
  if (!label) return;
  StartLabel(label, s, scaleStart, 0.0f);
  AnimateScale(label->transform(), scaleEnd, duration).Unscaled(independentTimeScale);
  AnimateAlpha(label, 1.0f, duration).Unscaled(independentTimeScale).OnComplete(this, [this, label, duration] {
    FadeOutLabel(label, duration, 0.5f);
  });
}

// Starts fully opaque, so the end of the scaling, not of a fade-in, triggers the fade-out. The
// times are fixed at 0.3 seconds of scaling, 0.5 of holding and 0.3 of fading.
void IMenuManager::DOCongratsStaticNoAlphaAtStart_(const std::string& s, float scaleStart, float scaleEnd) {
  Text* label = textComboCountStatic;
  if (!label) return;
  StartLabel(label, s, scaleStart, 1.0f);
  AnimateScale(label->transform(), scaleEnd, 0.3f).Unscaled(independentTimeScale).OnComplete(this, [this, label] {
    FadeOutLabel(label, 0.3f, 0.5f);
  });
}

void IMenuManager::HideCongrats_() {
  if (!textComboCount) return;
  // A fade still waiting out its delay is dropped, so the quick one of 0.15 seconds has the label
  // to itself.
  Stop(textComboCount);
  FadeOutLabel(textComboCount, 0.15f, 0.0f);
}

void IMenuManager::AnimTextComboCount_(const std::string& s, int comboCount) {
  if (!textComboCount) return;
  // A count of zero or less ends the combo and hides the label at once, without animation.
  if (comboCount <= 0) {
    textComboCount->object()->SetActive(false);
    return;
  }
  textComboCount->setText(s + std::to_string(comboCount));
  // Only the scale is restarted: each count jumps to 1.25 and settles at 1 within 0.15 seconds. A
  // running fade of the label itself is left alone.
  KillAnimations(textComboCount->transform());
  textComboCount->transform()->setLocalScale(Vector3(1.25f));
  AnimateScale(textComboCount->transform(), 1.0f, 0.15f).Unscaled(independentTimeScale);
}

// Shrinks the label to nothing but leaves its object active; the next count sets the scale again.
void IMenuManager::AnimOutTextComboCount_(float duration, float delay) {
  if (!textComboCount) return;
  KillAnimations(textComboCount->transform());
  AnimateScale(textComboCount->transform(), 0.0f, duration).Delay(delay).Unscaled(independentTimeScale);
}

}  // namespace zeppit
