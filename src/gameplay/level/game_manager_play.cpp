// The level's start, its colours, the camera's intro and its moves from section to section.
#include <cmath>

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/color_manager.h"
#include "framework/game/current_level.h"
#include "framework/game/main_camera_parent.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/lh_random.h"
#include "framework/values/preference_arrays.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/hud/stars_ui.h"
#include "gameplay/level/game_background.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/level_end.h"
#include "gameplay/sections/wall.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "meta/upgrades/incremental_config.h"
#include "platform/animation/animate.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/material.h"
#include "platform/render/quality.h"
#include "platform/sdk/publisher_sdk.h"
#include "regional/ads/ad.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/menu/ui_button_start.h"
#include "ui/menu/ui_panel_in_game.h"

namespace zeppit {
namespace {

/// The camera's extra distance while it shows the whole stack, and while it climbs.
constexpr float kOverview = 1.25f;
// In seconds. The descent and the zoom of the intro both wait this long, so they set off together.
constexpr float kIntroDelay = 1.0f;
/// The follow camera's rate, per second.
constexpr float kFollowRate = 6.0f;
constexpr float kShadowsWhileZooming = 100.0f;
constexpr float kShadowsAtRest = 50.0f;

GlobalVariables& Globals() { return *GlobalVariables::instance(); }

// Survival mode switches the touch-the-rope rule off even when its flag is on.
bool TouchTheRopeOutsideSurvival() {
  return Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() && !Globals().survivalModeActivation;
}

// Null when the scene has no camera parent. Callers that can run without a camera test it before
// they start a move.
Transform* Rig() { return MainCameraParent::instance ? MainCameraParent::instance->transform() : nullptr; }

BalloonManager* Balloons() { return BalloonManager::instance ? &*BalloonManager::instance : nullptr; }

/// The balloons in play, copied, since a balloon may leave the list while it is handled.
std::vector<Ref<Balloon>> LiveBalloons(bool gatherAgain = false) {
  // Without a manager the list is empty, so loops over it do nothing, while FollowBalloons takes
  // the same empty list as a win.
  if (!Balloons()) return {};
  return Balloons()->GetBalloons(gatherAgain);
}

void Congratulate(const std::string& text) {
  if (IMenuManager::instance) IMenuManager::DOCongrats(text);
}

}  // namespace

void GameManager::HideStars() {
  if (UIPanelInGame::instance && UIPanelInGame::instance->starsUI) UIPanelInGame::instance->starsUI->HideStarsUI(0.25f);
}

// Sets the level up in a fixed order: moves, physics and stars first, then the base class's own
// start, and after that the intro, the first section and the tap that starts play. What follows
// the co_await runs once the base routine has finished.
Routine GameManager::BeforeFirstFrame() {
  const int current = CurrentLevel::Get();
  if (MovesIncrementalConfig) MovesIncrementalConfig->OnLevelUp.Subscribe(this, &GameManager::OnIncrementalMoveUp);
  if (current > 2 && Flags::AIRPLANEFIGHT()) {
    PlaneModeController::RegisterToInGameDisconnection(
        {this, [] { Log::Error("---------------》》》》》》》》》》》》》》Time.timeScale = 0;"); }},
        {this, [] { Time::setScale(1.0f); }});
  }
  if (Balloons()) Balloons()->DOStart();
  // With easier onboarding, level 1 gets ten moves on a hidden counter, so InitNumberOfMove is
  // skipped, as it would set up the counter again.
  if (Flags::EASIER_ONBOARDING() && current == 1) {
    if (const Ref<CanvasMove> moves = CanvasMove::instance()) moves->InitHidden(10);
  } else {
    InitNumberOfMove();
  }
  Physics2D::setSimulating(true);
  if (Flags::APP_RATER_BEFORE_FS()) {
    const Ref<ABTestHandlerSO> handler = Flags::instance();
    // The stored flag is written once per install, since later visits to the level find it already
    // set.
    if (handler->NO_FS_LVL_2 && current == 3 && !PreferenceArrays::GetBool("AppRater FORCE SHOW Level3")) {
      PreferenceArrays::SetBool("AppRater FORCE SHOW Level3", true);
    }
    if (handler->NO_FS_LVL_1 && current == 2 && !PreferenceArrays::GetBool("AppRater FORCE SHOW Level2")) {
      PreferenceArrays::SetBool("AppRater FORCE SHOW Level2", true);
    }
  }
  if (Flags::STARS() && UIPanelInGame::instance && UIPanelInGame::instance->starsUI) {
    UIPanelInGame::instance->starsUI->Init(10);
  }
  progression->Set(0.0f);
  co_await IGameManager::BeforeFirstFrame();
  if (initMenuManager) initMenuManager->Raise(current, 1);
  // PlayCameraIntro uses the rig and the last section without testing them, so both are checked
  // here. Level 1 has no intro.
  if (Flags::CAMERA_TRANSITION() && current > 1 && Rig() && UsesTransitions() && !_levels.empty()) PlayCameraIntro();
  if (currentGameLevel) currentGameLevel->ActivateLevel();
  // The onboarding level starts by itself; the others wait for a tap.
  if (Flags::EASIER_ONBOARDING() && current == 1) {
    OnTapToStart();
  } else {
    // Removing the handler before adding it keeps a single subscription, so one tap can't start
    // the level twice.
    Touch::start().Unsubscribe(this);
    Touch::start().Subscribe(this, [this](const Gesture& gesture) { OnTapToStart(gesture); });
  }
  // Comes last because in survival mode it presses start at once, which needs the level set up and
  // the tap handler already in place to be removed.
  AdjustLocks();
}

// Chooses the number of moves for the level. With transitions, and past level 1, it comes from the
// list or, for later levels, from the section's total; otherwise it comes straight from the list.
// Does nothing without the flag or the counter.
void GameManager::InitNumberOfMove() {
  if (!Flags::NUMBEROFMOVE()) return;
  const Ref<CanvasMove> moves = CanvasMove::instance();
  if (!moves) return;
  const int current = CurrentLevel::Get();
  const std::vector<int>& budgets = NUMBER_OF_MOVES->value;
  // Levels past the end of the list keep the last budget, rather than reading past it.
  const auto entry = [&](int index) {
    // An empty list has no last entry to clamp to, so ten stands in.
    if (budgets.empty()) return 10;
    return budgets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(budgets.size()) - 1))];
  };
  int budget = 0;
  if (UsesTransitions() && current != 1) {
    const int total = level ? level->totalMovesValue : 0;
    // With a total of 100 the base is 70, or 60 with TRANSITION_BOSS. With the hard flag as well
    // it is 1 + 75 - 35 = 41.
    int base = total - 30;
    if (Flags::TRANSITION_BOSS()) base = total - 40;
    if (Flags::TRANSITION_BOSS() && Flags::TRANSITION_BOSS_HARD()) {
      base = static_cast<int>(1.0f + 0.75f * static_cast<float>(total)) - 35;
    }
    // The formula adds a quarter to the base and drops the fraction: a base of 70 gives 87, and 41
    // gives 51.
    budget = current < static_cast<int>(budgets.size()) ? entry(current - 1)
                                                        : static_cast<int>(1.25f * static_cast<float>(base));
    if (Flags::INCREMENTAL() && MovesIncrementalConfig) budget += MovesIncrementalConfig->CurrentLevel();
    // A small total can make the base negative, for example 20 - 30 = -10, so ten moves is the
    // floor. It is applied after the upgrade, which therefore may not show on such a level.
    budget = std::max(budget, 10);
  } else {
    budget = entry(current - 1);
  }
  moves->Init(budget, true, false);
}

// An upgrade bought during the level adds its move to the running count, where InitNumberOfMove
// counts in the upgrades already owned.
void GameManager::OnIncrementalMoveUp() {
  if (const Ref<CanvasMove> moves = CanvasMove::instance()) moves->setNumberOfMove(moves->numberOfMove() + 1);
}

std::vector<Ref<SceneObject>> GameManager::RaycastMouse(Vector2 screenPosition) {
  return CanvasInput::Raycast(screenPosition);
}

void GameManager::OnTapToStart(const Gesture& gesture) {
  // A tap that hits the canvas belongs to the interface. The handler stays subscribed, so a later
  // tap elsewhere still starts the level.
  if (!RaycastMouse(gesture.position).empty()) return;
  OnTapToStart();
}

void GameManager::OnTapToStart() {
  if (Flags::CAMERA_TRANSITION()) HurryCameraIntro();
  // Removed before the start is raised, so a second tap can't raise it again.
  Touch::start().Unsubscribe(this);
  PressStart();
}

void GameManager::PressStart() {
  // The start button may be gone with its menu; the start event is what it would have raised.
  if (UIButtonStart::instance) {
    UIButtonStart::instance->OnClicked();
  } else if (onClickedStartButton) {
    onClickedStartButton->Raise();
  } else {
    ONStart();
  }
}

void GameManager::ONStart() {
  Physics2D::setSimulating(true);
  // The start can also come from the button or the event, without passing through OnTapToStart, so
  // the tap handler is removed here too.
  Touch::start().Unsubscribe(this);
  IGameManager::ONStart();
  UITutoContainer::ShowStartHint();
  if (Flags::CAMERA_TRANSITION()) HurryCameraIntro();
  if (Balloons()) Balloons()->OnStart();
}

// Doubles the speed of whatever is left of the intro. The rate is set, not multiplied, so the
// calls from both OnTapToStart and ONStart still give 2. FinishCameraIntro reads it back to
// shorten the last zoom.
void GameManager::HurryCameraIntro() {
  _cameraMoveAnimation.setTimeScale(2.0f);
  _cameraScaleAnimation.setTimeScale(2.0f);
}

// Shows the stack from the top down: the rig jumps to the last section, waits, then sinks to where
// play begins. FinishCameraIntro then zooms in to normal size. Needs a rig and at least one
// section.
void GameManager::PlayCameraIntro() {
  Transform* rig = Rig();
  const int count = static_cast<int>(_levels.size());
  const int replay = Globals().replaySubSectionIndex;
  const bool replaying = Flags::REPLAY_PER_SUBSECTION() && replay > 0;
  // Read before the rig is moved to the top, because its present height is the place to come back
  // to when no section is being replayed.
  float destination = rig->position().y;
  if (replaying) destination = _levels[static_cast<std::size_t>(_currentLevelIndex)]->transform()->position().y;
  rig->setPosition(_levels.back()->transform()->position());
  float secondsPerSection = 0.65f;
  if (Flags::TRANSITIONS_ZOOM() && replaying) {
    // A replay with zoom begins at the scale of the section being replayed and starts no scale
    // animation, so that size holds through the descent.
    rig->setLocalScale(Vector3(kOverview * std::pow(_levelZoomCoef, static_cast<float>(_currentLevelIndex))));
  } else if (Flags::TRANSITIONS_ZOOM()) {
    // The scale grows by the coefficient for each section above the first: with five sections and
    // a coefficient of 1.2 it starts at 1.25 * 1.2^4, about 2.59, and shrinks to 1.25.
    rig->setLocalScale(Vector3(kOverview * std::pow(_levelZoomCoef, static_cast<float>(count - 1))));
    _cameraScaleAnimation =
        AnimateScale(rig, kOverview, 0.75f * static_cast<float>(count)).Delay(kIntroDelay).Ease(Ease::InOutSine);
    // Matches the 0.75 seconds per section of the scale animation, so that without a replay both
    // end together: five sections take 3.75 seconds.
    secondsPerSection = 0.75f;
  } else {
    rig->setLocalScale(Vector3(kOverview));
  }
  // A replay has fewer sections to pass: of five sections, replaying from index 2 takes 0.65 * 3 =
  // 1.95 seconds without zoom, against 3.25 for the full descent.
  _cameraMoveAnimation = AnimatePositionY(rig, destination, secondsPerSection * static_cast<float>(count - replay))
                             .Delay(kIntroDelay)
                             .Ease(Ease::InOutSine)
                             .OnComplete(this, &GameManager::FinishCameraIntro);
}

void GameManager::FinishCameraIntro() {
  // A hurried intro has rate 2, so the closing zoom takes 0.25 seconds in place of 0.5. The test
  // keeps a rate of zero out of the division.
  const float speed = _cameraMoveAnimation.timeScale() > 0 ? _cameraMoveAnimation.timeScale() : 1.0f;
  _cameraScaleAnimation = AnimateScale(Rig(), 1.0f, 0.5f / speed).Ease(Ease::InOutSine).OnComplete(this, [this] {
    HapticHelper::MediumImpact();
    const int replay = Globals().replaySubSectionIndex;
    // With one or two sections there is nothing worth hiding, so they stay active.
    if (_levels.size() < 3) return;
    for (int i = 0; i < static_cast<int>(_levels.size()); ++i) {
      // Leaves on the section in play and the one above it. With five sections and no replay,
      // indices 2 to 4 go off; OnTransitionStepSuccess turns them on again one at a time, as the
      // player climbs.
      if (i < replay || i > replay + 1) _levels[static_cast<std::size_t>(i)]->object()->SetActive(false);
    }
  });
}

// Raises the locks' values for the level. Survival mode leaves them alone and starts play; colour
// merging scales the lock of each section, and excludes the harder-level rule below it, which
// doubles one lock.
void GameManager::AdjustLocks() {
  const int current = CurrentLevel::Get();
  if (Globals().survivalModeActivation) return PressStart();
  // Cuts down to a multiple of five through integer division: 39.6 becomes 39, then 7 * 5 = 35.
  const auto cutToFives = [](float value) { return static_cast<int>(value) / 5 * 5; };
  if (Flags::MERGE_COLOR()) {
    // The factor climbs by 0.02 a level from 1.0 at level 1: level 11 gives 1.2, so a lock of 33
    // becomes 39.6 and is cut to 35.
    const float k = Lerp(1.0f, 1.4f, static_cast<float>(current - 1) / 20.0f);
    for (const Ref<Level>& section : _levels) {
      if (const Ref<RopeBase> lock = section->GetInChildren<RopeBase>(Inactive::Include)) {
        // Scales the value from before the retry discount, and passes the number of tries along,
        // so that the factor isn't applied to an already discounted value.
        lock->Init(cutToFives(k * static_cast<float>(lock->ValueBeforeRetryDiscount())), NumberOfTry());
      }
    }
    return;
  }
  if (Flags::HARDER_LEVEL_SMT()) {
    const std::vector<int>& harder = Flags::instance()->HARDER_LEVELS;
    // The list holds the first harder level and the gap between them. A gap of zero would divide
    // by zero in the next test.
    if (harder.size() < 2 || harder[1] <= 0 || _levels.empty()) return;
    const int first = harder[0];
    const int period = harder[1];
    if (current < first || (current - first) % period != 0 || !LHFrumo::IsRewardedVideoAvailable()) return;
    // Each harder level moves on to the next section and wraps round. With first 10, period 5 and
    // three sections, levels 10, 15 and 20 pick sections 0, 1 and 2, and level 25 picks 0 again.
    const Ref<Level>& section = _levels[static_cast<std::size_t>((current - first) / period) % _levels.size()];
    if (const Ref<RopeBase> lock = section->GetInChildren<RopeBase>(Inactive::Include)) {
      lock->Init(cutToFives(2.0f * static_cast<float>(lock->ValueBeforeRetryDiscount())), NumberOfTry());
    }
    section->isHarderLevel = true;
  }
}

// Paints the shared materials from the palette of the current level. Without a palette the
// materials keep their colours.
void GameManager::SetColors() {
  IGameManager::SetColors();
  const Ref<IColorManager> palettes = colorManager();
  if (!palettes) return;
  GlobalVariables& globals = Globals();
  const int current = CurrentLevel::Get();
  const auto tint = [](const std::shared_ptr<Material>& material, std::string_view property, Color color) {
    if (material) material->SetColor(property, color);
  };
  const Color ground = palettes->GetColor(current, "ground");
  tint(globals.ground1Mat, "_Color", ground);
  const Hsv hsv = ToHsv(ground);
  // The second ground shade differs from the first by 0.1 in brightness, lighter where there is
  // room: 0.85 becomes 0.95, while 0.95 becomes 0.85.
  const float value = hsv.v < 0.9f ? Clamp01(hsv.v + 0.1f) : Clamp01(hsv.v - 0.1f);
  tint(globals.ground2Mat, "_Color", FromHsv({hsv.h, hsv.s, value}, 1.0f));
  // The path is a faint overlay, white on darker ground and black from a brightness of 0.8 up, so
  // it shows on either.
  tint(globals.pathMaterial, "_Color3", hsv.v < 0.8f ? Color{1, 1, 1, 0.2f} : Color{0, 0, 0, 0.2f});
  tint(globals.wallMat1, "_Color", palettes->GetColor(current, "wall1"));
  tint(globals.wallMat2, "_Color", palettes->GetColor(current, "wall2"));
  tint(globals.enemyMat1, "_Color", palettes->GetColor(current, "enemy1"));
  tint(globals.enemyMat2, "_Color", palettes->GetColor(current, Flags::BACKGROUNDS() ? "enemy1" : "enemy2"));
  // Copies from enemyMat2, so it has to come after that material is tinted, or the blades would
  // show the previous colour.
  if (globals.sawBladeMaterial && globals.enemyMat2) {
    const Color enemy = globals.enemyMat2->GetColor("_Color");
    globals.sawBladeMaterial->SetColor("_Color", enemy);
    globals.sawBladeMaterial->SetColor("_HColor", enemy);
    globals.sawBladeMaterial->SetColor("_SColor", globals.enemyMat2->GetColor("_SColor"));
  }
}

// Runs when a section is cleared. It either moves play to the next section or, past the top one,
// ends the level. With three sections the index goes 0, 1, 2 and play goes on; the step to 3 wins.
void GameManager::OnTransitionStep() {
  if (!UsesTransitions()) return;
  if (OnTransitionStepStart) OnTransitionStepStart->Raise();
  ++_currentLevelIndex;
  isLastLevelPortion = _currentLevelIndex >= static_cast<int>(_levels.size());
  if (OnTransitionStepSuccess()) {
    if (Balloons()) Balloons()->UpdateLevel();
    return;
  }
  // The top section's lock has given way: the level is won, though an end room may still pay out before the win is
  // announced.
  DecideWin();
  OnTransitionFinalStepSuccess({this,
                                [this] {
                                  Callback<> onDone;
                                  // The win waits for UpdateLevel to finish with the balloons, and
                                  // is announced directly if there is no balloon manager.
                                  if (!_levelEnd) onDone = {this, [this] { OnSuccess(); }};
                                  if (Balloons()) {
                                    Balloons()->UpdateLevel(onDone);
                                  } else if (onDone) {
                                    onDone();
                                  }
                                }},
                               {});
}

// Makes the section at the new index current and starts one of three camera moves. Returns false,
// changing nothing, when the index is past the top section, which OnTransitionStep takes as the
// win.
bool GameManager::OnTransitionStepSuccess() {
  const int k = _currentLevelIndex;
  if (k >= static_cast<int>(_levels.size())) return false;
  // Set before the camera moves, which read `level` for their target and later activate it.
  currentGameLevel = level = _levels[static_cast<std::size_t>(k)];
  if (k + 1 < static_cast<int>(_levels.size())) _levels[static_cast<std::size_t>(k) + 1]->object()->SetActive(true);
  if (Rig()) {
    // Set only when a camera move follows, since each of the three moves clears it through
    // ResumePlay.
    _changingSection = true;
    if (Flags::TRANSITIONS_ZOOM()) {
      ZoomToSection();
    } else if (Flags::CAMERA_TRANSITION()) {
      ClimbToSection();
    } else {
      StepUpToSection();
    }
  }
  Congratulate(LHLocalizationManager::Translate("STEP CLEARED"));
  return true;
}

// Lets play go on after a change of section. With FS_BEFORE_LEADERBOARD the camera moves call it
// as they start, otherwise as they end, so the balloons stay paused for the climb.
void GameManager::ResumePlay() {
  _changingSection = false;
  if (Balloons()) Balloons()->_pauseGameplay = false;
}

// Widens the rig to the new section's scale while climbing to it. The scale takes 1.5 seconds and
// the climb 3, and FinishZoom, at the end of the climb, brings the rig back to scale 1.
void GameManager::ZoomToSection() {
  Transform* rig = Rig();
  _cameraScaleAnimation = AnimateScale(rig, level->transform()->localScale(), 1.5f).Ease(Ease::InOutSine);
  // The wider view reaches further, so shadows are drawn to a greater distance until FinishZoom
  // sets it back.
  _shadowAnimation = AnimateValue(this, Quality::settings().shadowDistance, kShadowsWhileZooming, 1.0f,
                                  [](float distance) { Quality::settings().shadowDistance = distance; });
  _cameraMoveAnimation = AnimatePositionY(rig, level->transform()->localPosition().y, 3.0f)
                             .Ease(Ease::InOutSine)
                             .OnStart(this,
                                      [this] {
                                        if (Flags::FS_BEFORE_LEADERBOARD()) ResumePlay();
                                        if (TouchTheRopeOutsideSurvival()) {
                                          for (const Ref<Balloon>& balloon : LiveBalloons()) {
                                            balloon->DeselectMaterial();
                                            balloon->oldBall = true;
                                          }
                                        }
                                        if (transitionOnStart) transitionOnStart->Raise();
                                      })
                             .OnUpdate(this,
                                       [this] {
                                         if (transitionOnUpdate) transitionOnUpdate->Raise();
                                       })
                             .OnComplete(this, &GameManager::FinishZoom);
}

void GameManager::FinishZoom() {
  // The rig must be at its final scale before ShrinkWorldToRig, which shrinks the world by exactly
  // that scale.
  _cameraScaleAnimation.Complete();
  ShrinkWorldToRig();
  // Stopped before the distance is reset, so that no later step of the animation can overwrite it.
  _shadowAnimation.Kill();
  Quality::settings().shadowDistance = kShadowsAtRest;
  RetireOldSection();
  if (!Flags::FS_BEFORE_LEADERBOARD()) {
    AD::OpenPlaqueByLevel("level_win", CurrentLevel::Get());
    ResumePlay();
  }
  // Activated after the shrink, so the section starts at its final size and place.
  level->ActivateLevel();
  if (transitionOnComplete) transitionOnComplete->Raise();
}

void GameManager::ShrinkWorldToRig() {
  // The rig goes back to scale 1 without changing the picture: the world shrinks with it by the same factor.
  Transform* rig = Rig();
  const std::vector<Ref<Balloon>> balloons = LiveBalloons();
  // Taken before the balloons move under the rig, as the parent to give them back to afterwards.
  // The first balloon's parent serves for them all.
  Transform* balloonParent = balloons.empty() ? nullptr : balloons.front()->transform()->parent();
  // Children follow the rig's scale. If the rig and the new section are both at 1.5, setting the
  // rig to 1 brings the section to 1 as well, and a section that was at 1 ends at about 0.67.
  for (const Ref<Level>& section : _levels) section->transform()->SetParent(rig, Keep::World);
  for (const Ref<Balloon>& balloon : balloons) balloon->transform()->SetParent(rig, Keep::World);
  rig->setLocalScale(kOne);
  for (const Ref<Level>& section : _levels) section->transform()->SetParent(nullptr, Keep::World);
  RopeBase* lock = nullptr;
  // A section can hold several ropes; the first of type MAIN becomes the balloons' new target.
  for (const Ref<RopeBase>& candidate : level->GetAllInChildren<RopeBase>(Inactive::Include)) {
    if (candidate->ropeType == ROPE_TYPE::MAIN) {
      lock = candidate;
      break;
    }
  }
  for (const Ref<Balloon>& balloon : balloons) {
    if (!balloon) continue;
    balloon->transform()->SetParent(balloonParent, Keep::World);
    // The touch belonged to the old section's rope, so it is cleared before the new one is set.
    balloon->hasTouchedTheRope = false;
    if (lock) balloon->SetRope(lock, false);
    if (TouchTheRopeOutsideSurvival()) {
      balloon->DeselectMaterial();
      balloon->oldBall = true;
    }
    balloon->UpdateRadius(_levelZoomCoef);
  }
}

// Pulls back for half a second, climbs after a one-second delay, then zooms in again on arrival.
// The section is activated on arrival, before the closing zoom.
void GameManager::ClimbToSection() {
  Transform* rig = Rig();
  _cameraScaleAnimation = AnimateScale(rig, kOverview, 0.5f).Ease(Ease::InOutSine);
  // An absolute height, so an earlier offset doesn't build up: with a section height of 20, index
  // 2 goes to 40.
  _cameraMoveAnimation = AnimatePositionY(rig, _levelHeight * static_cast<float>(_currentLevelIndex), 1.5f)
                             .Delay(1.0f)
                             .Ease(Ease::InOutSine)
                             .OnStart(this,
                                      [this] {
                                        if (Flags::FS_BEFORE_LEADERBOARD()) ResumePlay();
                                        if (transitionOnStart) transitionOnStart->Raise();
                                      })
                             .OnUpdate(this,
                                       [this] {
                                         if (transitionOnUpdate) transitionOnUpdate->Raise();
                                       })
                             .OnComplete(this, [this] {
                               RetireOldSection();
                               if (!Flags::FS_BEFORE_LEADERBOARD()) ResumePlay();
                               level->ActivateLevel();
                               _cameraScaleAnimation =
                                   AnimateScale(Rig(), 1.0f, 0.5f).Ease(Ease::InOutSine).OnComplete(this, [] {
                                     HapticHelper::MediumImpact();
                                   });
                               if (transitionOnComplete) transitionOnComplete->Raise();
                             });
}

// The plain move: one section height up from where the camera stands, with no change of scale.
// Being relative, it relies on the previous move having finished.
void GameManager::StepUpToSection() {
  _cameraMoveAnimation = AnimatePositionY(Rig(), _levelHeight, 3.0f)
                             .Relative()
                             .Ease(Ease::InOutSine)
                             .OnStart(this,
                                      [this] {
                                        if (transitionOnStart) transitionOnStart->Raise();
                                        if (Flags::FS_BEFORE_LEADERBOARD()) ResumePlay();
                                      })
                             .OnUpdate(this,
                                       [this] {
                                         if (transitionOnUpdate) transitionOnUpdate->Raise();
                                       })
                             .OnComplete(this, [this] {
                               RetireOldSection();
                               if (!Flags::FS_BEFORE_LEADERBOARD()) ResumePlay();
                               level->ActivateLevel();
                               if (transitionOnComplete) transitionOnComplete->Raise();
                             });
}

void GameManager::RetireOldSection() {
  // The section just left stays visible under the new one, and the one below it goes: at index 3,
  // section 1 is switched off and section 2 stays.
  const int below = _currentLevelIndex - 2;
  if (below > 0 && below < static_cast<int>(_levels.size()))
    _levels[static_cast<std::size_t>(below)]->object()->SetActive(false);
}

// Ends the climb after the top section. Without an end room the camera rises a little further, and
// `onStart` carries the win. With one, neither callback runs and StartEndRoom takes over.
void GameManager::OnTransitionFinalStepSuccess(Callback<> onStart, Callback<> onComplete) {
  if (!_levelEnd) {
    if (!Rig()) {
      // Without a camera to climb, the level still ends.
      if (onStart) onStart();
      if (onComplete) onComplete();
      return;
    }
    _cameraMoveAnimation = AnimatePositionY(Rig(), 6.5f, 3.0f)
                               .Relative()
                               .Ease(Ease::InOutSine)
                               .OnStart(this,
                                        [onStart] {
                                          if (onStart) onStart();
                                        })
                               .OnComplete(this, [onComplete] {
                                 if (onComplete) onComplete();
                               });
    return;
  }
  StartEndRoom();
}

void GameManager::StartEndRoom() {
  if (onLevelEndStart) onLevelEndStart->Raise();
  if (Flags::NO_FS_GAME_OVER_SUCCESS()) {
    // Counted in unscaled time, so it still fires if the time scale is zero, which is one of the
    // things it restores.
    CallAfter(this, 2.0f, [] {
      Time::setScale(1.0f);
      Physics2D::setSimulating(true);
      SoundManager::isShowingAds = false;
    }).Unscaled();
  }
  if (Rig()) {
    if (_levelEnd->IsCameraFixed() && _levelEnd->cameraEndPos) {
      // `cameraSpeed` is passed as the duration, so a larger value makes a slower move.
      _cameraMoveAnimation =
          AnimatePositionY(Rig(), _levelEnd->cameraEndPos->position().y, _levelEnd->cameraSpeed).Ease(Ease::InOutSine);
    } else if (!_levelEnd->IsCameraFixed()) {
      // From here ONUpdate has FollowBalloons move the camera each frame.
      _automaticFollowCamera = true;
    }
  }
  for (const Ref<Balloon>& balloon : LiveBalloons(true)) {
    const Vector3 scale = balloon->transform()->localScale();
    // Balloons wider than 7 shrink to 7 across and keep their depth: 9 becomes 7, and 6 is left
    // alone.
    if (scale.x > 7.0f) AnimateScale(balloon->transform(), Vector3{7, 7, scale.z}, 0.5f).Ease(Ease::Linear);
  }
  // `level` is still the top section here, because OnTransitionStepSuccess returned before
  // changing it.
  const Ref<GameBackground> background = level ? level->background : Ref<GameBackground>();
  if (background && background->downWall && background->downWall->transform()->parent()) {
    AnimatePositionY(background->downWall->transform()->parent(), _levelHeight, 3.0f).Relative().Ease(Ease::Linear);
  }
}

void GameManager::ONUpdate(bool gameHasStarted) {
  IGameManager::ONUpdate(gameHasStarted);
  TickHelpers();
  if (_automaticFollowCamera) FollowBalloons();
}

// Keeps the camera on the highest balloon in the end room, and calls the win once none are left.
// That test comes before the rig's, so the win doesn't depend on a camera.
void GameManager::FollowBalloons() {
  const std::vector<Ref<Balloon>> balloons = LiveBalloons();
  if (balloons.empty()) return OnSuccess();
  // Starting from zero means the camera's target doesn't drop below height 0.
  float highest = 0.0f;
  for (const Ref<Balloon>& balloon : balloons) {
    if (balloon) highest = std::max(highest, balloon->transform()->position().y);
  }
  Transform* rig = Rig();
  if (!rig) return;
  Vector3 place = rig->position();
  // Closes a share of the gap: at 60 frames a second the share is 0.1, so a camera at 10 with a
  // balloon at 20 moves to 11. The clamp stops a frame longer than a sixth of a second from
  // overshooting.
  place.y = LerpUnclamped(place.y, highest, Clamp01(Time::delta() * kFollowRate));
  rig->setPosition(place);
}

// Both delays ignore the time scale, so the win is heard even while the game is paused.
void GameManager::PlayFXSuccess() {
  CallAfter(this, LHRandom::RandomRange(0.15f, 0.45f), [this] { LaunchFirework(5); }).Unscaled();
  CallAfter(this, LHRandom::RandomRange(0.15f, 0.35f), [] {
    SoundManager::PlayFX("AUDIENCE_Clapping_Hall_01_Crop1_stereo");
  }).Unscaled();
}

// Plays one launch and schedules the next with one fewer left, so a call with 5 gives five
// launches at uneven gaps and then stops.
void GameManager::LaunchFirework(int left) {
  if (left <= 0) return;
  SoundManager::PlayFX("SOUND_FIREWORK_LAUNCH", {LHRandom::RandomRange(-20.0f, 20.0f), 0, 0},
                       LHRandom::RandomRange(0.15f, 0.45f));
  CallAfter(this, LHRandom::RandomRange(0.05f, 0.15f), [this, left] { LaunchFirework(left - 1); }).Unscaled();
}

}  // namespace zeppit
