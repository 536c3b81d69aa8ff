// The level's construction: physics and difficulty, the stack of sections, their locks and moves, and the end room.
#include "gameplay/level/game_manager.h"
#include "gameplay/tutorial/ui_tuto_container.h"

#include <cmath>

#include "framework/facades/lh_frumo.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/hooks.h"
#include "framework/game/level_manager.h"
#include "framework/game/main_camera_parent.h"
#include "framework/game/win_lose_ratio_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/values/preference_arrays.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/level/behaviour_helper.h"
#include "gameplay/level/game_background.h"
#include "gameplay/locks/rope.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/level_end.h"
#include "gameplay/sections/wall.h"
#include "meta/upgrades/incremental_config.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "ui/creative/creative_test_canvas.h"

namespace zeppit {
namespace {

// Positive y, so bodies are pulled up the screen.
constexpr Vector2 kUpwardGravity{0, 9.81f};
/// The first lock of a stack never asks more than this.
constexpr int kFirstLockCap = 50;

GlobalVariables& Globals() { return *GlobalVariables::instance(); }

/// The saga map's level while one is replayed, else the current one.
int PlayedLevel() {
  // Here -1 means that no level is forced.
  const int forced = hooks().forcedLevel();
  return forced != -1 ? forced : CurrentLevel::Get();
}

int ReplayIndex() { return Flags::REPLAY_PER_SUBSECTION() ? Globals().replaySubSectionIndex : 0; }

// Overrides the `velocitySwipe` that both builders set from the ordinary flag, so it must run
// after that assignment.
void SetSurvivalPhysics() {
  Physics2D::setGravity(Flags::NO_GRAVITY_SURVIVAL() ? kZero2 : kUpwardGravity);
  Globals().velocitySwipe = Flags::VELOCITY_SWIPE_SURVIVAL();
}

/// The survival section for a level number, in rotation.
Ref<LevelInterface> SurvivalSection(int level) {
  const std::vector<Ref<LevelInterface>>& sections = Globals().survivalLevels;
  if (sections.empty()) throw std::runtime_error("Survival mode needs sections in GlobalVariables' survivalLevels.");
  // With three sections, level 5 takes 4 % 3 = 1, the second one. Levels below 1 take the first.
  return sections[static_cast<std::size_t>(std::max(0, level - 1)) % sections.size()];
}

/// Banker's rounding, as the moves of a big lock are reckoned.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

REGISTER_TYPE(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
  type.Base<IGameManager>();
  type.Field("NUMBER_OF_MOVES", &GameManager::NUMBER_OF_MOVES)
      .Field("winMovesOnRevive", &GameManager::winMovesOnRevive)
      .Field("MovesIncrementalConfig", &GameManager::MovesIncrementalConfig)
      .Field("OnTransitionStepStart", &GameManager::OnTransitionStepStart)
      .Field("transitionOnStart", &GameManager::transitionOnStart)
      .Field("transitionOnUpdate", &GameManager::transitionOnUpdate)
      .Field("transitionOnComplete", &GameManager::transitionOnComplete)
      .Field("onLevelEndStart", &GameManager::onLevelEndStart)
      .Field("onClickedStartButton", &GameManager::onClickedStartButton)
      .Field("backgroundImage", &GameManager::backgroundImage)
      .Field("fogGradientEffect", &GameManager::fogGradientEffect)
      .Field("fogImage", &GameManager::fogImage)
      .Field("directionalLight", &GameManager::directionalLight)
      .Field("canvasTestAppTemplate", &GameManager::canvasTestAppTemplate)
      .Field("_levelHeight", &GameManager::_levelHeight)
      .Field("_levelZoomCoef", &GameManager::_levelZoomCoef);
  type.Operation("OnTransitionStep", &GameManager::OnTransitionStep)
      .Operation("StopAutomaticCamera", &GameManager::StopAutomaticCamera)
      .Operation("OnSuccess", &GameManager::OnSuccess)
      .Operation("OnGameOver", &GameManager::OnGameOver)
      .Operation("OnRevive", &GameManager::OnRevive)
      .Operation("AnimateLeaderboard", &GameManager::AnimateLeaderboard)
      .Operation("ReloadLevelForSkinUpdate", &GameManager::ReloadLevelForSkinUpdate)
      .Operation("ForceReload", &GameManager::ForceReload)
      .Operation("FreezeEnemies", &GameManager::FreezeEnemies)
      .Operation("UnFreezeEnemies", &GameManager::UnFreezeEnemies)
      .Operation("OnClickSurvivalModeButton", &GameManager::OnClickSurvivalModeButton)
      .Operation("OnClickExitSurvivalModeButton", &GameManager::OnClickExitSurvivalModeButton)
      .Operation("OnClickedEndlessMode", &GameManager::OnClickedEndlessMode);
}

bool GameManager::UsesTransitions() {
  return Flags::TRANSITIONS() || Flags::TRANSITIONS_ZOOM() || Flags::TRANSITIONS_INFINITE() || Flags::TRANSITION_BOSS();
}

// Tries are kept apart for each level, under a key built from its number. The setter must build
// the same key, and both use the current level even while another one is forced.
int GameManager::NumberOfTry() { return Preferences::GetInt(fmt::format("numberOfTry {}", CurrentLevel::Get())); }

void GameManager::setNumberOfTry(int tries) {
  Preferences::SetInt(fmt::format("numberOfTry {}", CurrentLevel::Get()), tries);
}

// Resets the state that outlives a level, then builds the new one. The steps above DOAwake happen
// even when it returns false; `instance` is then left as it was and no section is built.
void GameManager::WhenCreated() {
  SoundManager::isShowingAds = false;
  countLevelTemplate = 0;
  Physics2D::setGravity(kUpwardGravity);
  SoundManager::Scene3Loaded = true;
  if (!DOAwake()) return;

  const GameConfig& config = Globals().gameConfig;
  // This value is static, so it is set anew for each level, and adaptive difficulty may then
  // replace it.
  GlobalVariables::enemy_speed_current = config.enemy_speed;
  if (Flags::ADAPTIVE_DIFFICULTY()) {
    // A ratio of 0 lands halfway between the two speeds, -10 on the minimum and 10 on the maximum.
    // With speeds from 1 to 3, a ratio of 5 gives 0.75 and so 2.5.
    const float t = static_cast<float>(WinLoseRatioManager::GetRatio()) / 20.0f + 0.5f;
    GlobalVariables::enemy_speed_current = Lerp(config.enemy_speed_min, config.enemy_speed_max, t);
  }
  hooks().despawnAllPools();
  Touch::setDetectsInterface(true);
  // Set before the build, because a BehaviourHelper that is enabled with its section registers
  // through it and would otherwise miss this manager.
  instance = this;
  if (UITutoContainer::instance) UITutoContainer::instance->ForceHideTuto();
  LHFrumo::canShowPopupContinue = true;
  if (PreferenceArrays::GetBool("Canvas Creative Test App")) ShowCreativeTestOverlay();
  // Keep this ahead of the flags read below, which decide the stars, the inversion and the kind of
  // build.
  Flags::instance()->RefreshAbtest();
  if (Flags::STARS()) HideStars();
  if (Flags::INVERSION() && backgroundImage) backgroundImage->setLocalRotation(Euler({0, 0, 180}));
  InstantiateLevel();
}

void GameManager::ShowCreativeTestOverlay() {
  // The overlay is a tool for promotional captures; it keeps itself once made, and finds this level's restyler.
  if (CreativeTestCanvas::Instance) return CreativeTestCanvas::Instance->Show();
  if (canvasTestAppTemplate) Instantiate(canvasTestAppTemplate);
}

void GameManager::InstantiateLevel() {
  DOUIBonusLevelAnim_(false);
  LevelManagerInterface& levels = *LevelManagerInterface::instance();
  levels.levelBonusFrequency->Set(5);
  // Level 1 is a single section, also when it is the forced one. The stack's numbering relies on
  // this: where it starts from level 2, it subtracts 2 from the level number.
  const bool stacked = UsesTransitions() && CurrentLevel::Get() > 1 && hooks().forcedLevel() != 1;
  stacked ? BuildStack() : BuildSingleSection();
  // Comes after the build, since the room is attached to the topmost section.
  if (Flags::TRANSITIONS()) AddEndRoom();
}

// Builds the sections from the bottom up. Each turn picks a template, makes it the current
// `level`, then registers its lock, places it and dresses it; the locks are adjusted only once all
// of them are known.
void GameManager::BuildStack() {
  LevelManagerInterface& levels = *LevelManagerInterface::instance();
  GlobalVariables& globals = Globals();
  const int current = CurrentLevel::Get();
  const int played = PlayedLevel();
  _levels.clear();
  int count = Flags::TRANSITION_BOSS() ? 4 : 3;
  const int frequency = Flags::TRANSITION_BOSS() ? 4 : 5;
  levels.levelBonusFrequency->Set(frequency);
  const int bonusCount = levels.GetLevelBonusLength();
  globals.velocitySwipe = Flags::VELOCITY_SWIPE();
  if (globals.survivalModeActivation) {
    GameOverCount = 0;
    SetSurvivalPhysics();
    // Survival plays one section, whatever the flags ask for.
    count = 1;
  }
  // PlaceSection adds to this for each zoomed section, so every build starts from 0.
  _lastLevelY = 0;
  // A replay index past the top would hide every section and build nothing to play: start from the bottom instead.
  if (globals.replaySubSectionIndex < 0 || globals.replaySubSectionIndex >= count) globals.replaySubSectionIndex = 0;
  const int replay = ReplayIndex();
  levels.InitLevelBonus();

  std::vector<Ref<Rope>> locks;
  for (int i = 0; i < count; ++i) {
    Ref<LevelInterface> original;
    if (globals.survivalModeActivation) {
      original = SurvivalSection(current);
    } else if (Flags::TRANSITION_BOSS()) {
      // Without bonus levels, level 2 takes templates 2 to 5 and level 3 takes 6 to 9. With them,
      // the top section is a bonus level: level 2 takes 2, 3, 4 and bonus 0, and level 3 takes 5,
      // 6, 7 and bonus 1.
      original = bonusCount < 1   ? levels.GetLevel((played - 2) * count + i + 2)
                 : i == count - 1 ? levels.GetLevelBonus(played - 2)
                                  : levels.GetLevel((played - 2) * (count - 1) + i + 2);
    } else if (bonusCount < 1) {
      // Three sections a level: level 2 takes templates 4, 5 and 6.
      original = levels.GetLevel((current - 1) * count + i + 1);
    } else {
      // `f` numbers the sections across all levels, and each fifth one is a bonus level. Level 3
      // has `f` of 5, 6 and 7: bonus 0, then templates 5 and 6, because the one bonus passed so
      // far is taken off so that no template is skipped.
      const int f = (current - 2) * count + i + 2;
      original = f % frequency == 0 ? levels.GetLevelBonus(f / frequency - 1) : levels.GetLevel(f - f / frequency);
    }
    AddSection(original);
    level->countlevel = current + countLevelTemplate;
    ++countLevelTemplate;
    RegisterLock(i, locks);
    PlaceSection(i, replay);
    DressSection(i, replay);
  }

  for (int i = 0; i < std::min<int>(globals.replaySubSectionIndex, static_cast<int>(_levels.size())); ++i) {
    _levels[static_cast<std::size_t>(i)]->object()->SetActive(false);
  }
  // Capped before AccumulateLocks, which carries the first lock into those above. The section's
  // moves were already reckoned from the uncapped value in RegisterLock.
  if (!globals.survivalModeActivation && !locks.empty() && locks.front()->value > kFirstLockCap) {
    locks.front()->Init(kFirstLockCap, -1);
  }
  if (Flags::TRANSITIONS_ZOOM() && !globals.survivalModeActivation) AccumulateLocks(locks);
  // The loop left `level` on the top section, so it is brought back to the one where play starts.
  // The index is in range thanks to the check before the loop.
  currentGameLevel = level = _levels.at(static_cast<std::size_t>(replay));
  _currentLevelIndex = replay;
}

// Registers no lock and does no placing or dressing: the section stays as AddSection leaves it.
void GameManager::BuildSingleSection() {
  GlobalVariables& globals = Globals();
  globals.velocitySwipe = Flags::VELOCITY_SWIPE();
  if (globals.survivalModeActivation) SetSurvivalPhysics();
  _levels.clear();
  const int played = PlayedLevel();
  const Ref<LevelInterface> original =
      globals.survivalModeActivation ? SurvivalSection(played) : LevelManagerInterface::instance()->GetLevel(played);
  currentGameLevel = AddSection(original);
  _currentLevelIndex = 0;
}

// Makes a copy of the template beside the manager, under the same parent. Throws when there is no
// template or when its root carries no Level.
Ref<Level> GameManager::AddSection(const LevelInterface* original) {
  if (!original) throw std::runtime_error("The level list gives no template for this level.");
  const Ref<LevelInterface> made = Instantiate(original, transform()->parent());
  const Ref<Level> section = made->GetComponent<Level>();
  if (!section) throw std::runtime_error(fmt::format("The level template {} has no Level at its root.", made->name()));
  section->Init(true, 0, 0.0f, nullptr, -1.0f);
  _levels.push_back(section);
  // RegisterLock, PlaceSection and DressSection work on `level`, so it must be the newest section
  // when they run.
  level = section;
  return section;
}

// Ties the newest section to its lock and works out its moves. Outside survival a section without
// a Rope stops the build, since the later steps count on one lock a section.
void GameManager::RegisterLock(int index, std::vector<Ref<Rope>>& locks) {
  if (Globals().survivalModeActivation) {
    // A survival section's only lock is its survival lock.
    if (const Ref<RopeBase> lock = level->GetInChildren<RopeBase>(Inactive::Include)) lock->myLevel = level;
    return;
  }
  const Ref<Rope> lock = level->GetInChildren<Rope>(Inactive::Include);
  if (!lock) throw std::runtime_error(fmt::format("The section {} has no lock.", level->name()));
  lock->myLevel = level;
  locks.push_back(lock);
  int enemies = 0;
  for (const Ref<Enemy>& enemy : level->GetAllInChildren<Enemy>(Inactive::Include)) enemies += enemy->IsEnemyInGame();
  // Must agree with the count in BuildStack, or the top lock would not be recognised as the last.
  const int count = Flags::TRANSITION_BOSS() ? 4 : 3;
  if (CurrentLevel::Get() > 1) lock->UpdateMaterial(index == count - 1);
  // A lock of 80 with four enemies gives 3 + 2 * 3 + 10 = 19 moves. Up to 50 the lock adds
  // nothing, and the first enemy adds nothing either. Halves go to the even number: a lock of 75
  // gives 2.5 and so 2, one of 85 gives 3.5 and so 4.
  const int forBigLock = RoundHalfEven(static_cast<float>(std::max(0, lock->value - 50)) * 0.1f);
  level->movesValue = forBigLock + 2 * std::max(0, enemies - 1) + 10;
  // The bottom section holds the total for the whole stack: moves of 19, 12 and 14 leave 45 there.
  // Its own value must be assigned first, because the others add to it.
  if (index == 0) {
    level->totalMovesValue = level->movesValue;
  } else {
    _levels.front()->totalMovesValue += level->movesValue;
  }
}

void GameManager::PlaceSection(int index, int replayIndex) {
  Transform* placed = level->transform();
  if (Flags::TRANSITIONS_ZOOM()) {
    placed->setPosition({0, _lastLevelY, 0});
    // Sections grow with their distance above the starting one. Below it the exponent is negative,
    // and the floor of 1 keeps a factor above 1 from shrinking them.
    const float scale = std::max(1.0f, std::pow(_levelZoomCoef, static_cast<float>(index - replayIndex)));
    const float next = std::max(1.0f, std::pow(_levelZoomCoef, static_cast<float>(index - replayIndex + 1)));
    // Adds half of this section's height and nearly half of the next one's, which gives the next
    // centre. With a height of 10 and a factor of 1.5, the second section sits at 5 + 0.75 * 9.75
    // = 12.3125. The sum carries over, so sections must be placed in order from the bottom.
    _lastLevelY += 0.5f * next * (_levelHeight - 0.25f) + 0.5f * scale * _levelHeight;
    placed->setLocalScale(Vector3(scale));
  } else {
    // Added to the template's own position, which is therefore kept as an offset.
    placed->setPosition(placed->position() + Vector3{0, _levelHeight * static_cast<float>(index), 0});
  }
}

void GameManager::DressSection(int index, int replayIndex) {
  const Ref<GameBackground> background = level->background;
  // Sections above the starting one lose their floor at first. Its parent is switched off, so
  // everything under that parent goes with it.
  if (index > replayIndex && background && background->downWall && background->downWall->transform()->parent()) {
    background->downWall->transform()->parent()->object()->SetActive(false);
  }
  // Only the next section up stays active: starting at 0 with three sections, the third is
  // switched off. With CAMERA_TRANSITION all of them stay on.
  if (index > replayIndex + 1 && !Flags::CAMERA_TRANSITION()) level->object()->SetActive(false);
  // Every second section takes the other material, so neighbours differ.
  if (index % 2 == 1 && background && background->bg && Globals().ground2Mat) {
    background->bg->setSharedMaterial(Globals().ground2Mat);
  }
  // Marks only the starting section, so the others do not start their enemies at the beginning.
  level->startEnemiesAtStart = index == replayIndex;
}

// Each lock adds the one below at its full value: the first may have been made easier already, and the sum is made
// easier as a whole when it starts.
void GameManager::AccumulateLocks(const std::vector<Ref<Rope>>& locks) const {
  // With no retry discount, locks of 50, 60 and 70 become 50, 110 and 180. Going upward matters,
  // as each sum builds on the one just finished.
  for (std::size_t j = 1; j < locks.size(); ++j) {
    if (Flags::LOCK_NUM_ZOOM_CHANGE()) {
      // With a factor of 1.5 the same locks become 50, 50 + 90 = 140 and 140 + 157 = 297; the cast
      // drops the half of 157.5.
      const float zoom = std::pow(_levelZoomCoef, static_cast<float>(j));
      locks[j]->value =
          locks[j - 1]->ValueBeforeRetryDiscount() + static_cast<int>(zoom * static_cast<float>(locks[j]->value));
    } else {
      locks[j]->value += locks[j - 1]->ValueBeforeRetryDiscount();
    }
  }
  // Taken off after the loop, so that only the top lock is lowered: 297 becomes 197.
  if (Flags::LOCK_NUM_ZOOM_CHANGE() && !locks.empty()) locks.back()->value -= 100;
}

void GameManager::AddEndRoom() {
  GlobalVariables& globals = Globals();
  const int current = CurrentLevel::Get();
  // A kind of room that has no templates leaves the level without a room.
  const auto chest = [&](int k) {
    const std::size_t count = globals.levels_End_Chest_path.size();
    return count == 0 ? Ref<SceneObject>() : globals.GetLevelEndChest(k % static_cast<int>(count));
  };
  const auto pachinko = [&](int k) {
    const std::size_t count = globals.levels_End_Pachinko_path.size();
    return count == 0 ? Ref<SceneObject>() : globals.GetLevelEndPachinko(k % static_cast<int>(count));
  };
  Ref<SceneObject> room;
  if (Flags::END_CHEST() && Flags::END_PACHINKO()) {
    // With both kinds on, the chest room comes until the stored mark says it was opened, and then
    // the pachinko room. Each has its own stored number, whereas a kind that is on alone follows
    // the level number.
    const bool chestOpened = Preferences::HasKey("ZOOM_CHEST_OPEN") && Preferences::GetInt("ZOOM_CHEST_OPEN") == 1;
    room = chestOpened ? pachinko(Preferences::GetInt("PACHINKO_NUM")) : chest(Preferences::GetInt("ZOOM_CHEST_NUM"));
  } else if (Flags::END_CHEST()) {
    // Level 6 with four templates takes 5 % 4 = 1.
    room = chest(current - 1);
  } else if (Flags::END_PACHINKO()) {
    room = pachinko(current - 1);
  }
  const Ref<Level> top = _levels.empty() ? level : _levels.back();
  if (!room || !top) return;
  const Ref<SceneObject> made = Instantiate(room, top->transform());
  made->transform()->setLocalScale(kOne);
  // As a child of the top section the room takes on its scale, so one unscaled height is enough to
  // put it directly above.
  made->transform()->setLocalPosition({0, _levelHeight, 0});
  _levelEnd = made->GetInChildren<LevelEnd>(Inactive::Include);
}

int GameManager::GetLevelIndex(const Level* section) const {
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    if (_levels[i] == section) return static_cast<int>(i);
  }
  // A section that is not in the stack, or none at all, counts as the current one.
  return _currentLevelIndex;
}

int GameManager::GetCurrentLevelIndex() const { return GetLevelIndex(currentGameLevel); }

// Empty for the bottom section.
Ref<Level> GameManager::GetPreviousLevel() const {
  const int index = GetCurrentLevelIndex();
  return index > 0 && index <= static_cast<int>(_levels.size()) ? _levels[static_cast<std::size_t>(index - 1)]
                                                                : Ref<Level>();
}

Ref<Level> GameManager::GetFirstLevel() const { return _levels.empty() ? currentGameLevel : _levels.front(); }

float GameManager::GetCurrentLevelZoom() const {
  if (!Flags::LOCK_NUM_ZOOM_CHANGE() || _currentLevelIndex <= 0) return 1.0f;
  // The same factor by which AccumulateLocks multiplied this section's lock: with 1.5, index 2
  // gives 2.25.
  return std::pow(_levelZoomCoef, static_cast<float>(_currentLevelIndex));
}

std::string GameManager::GetAnalyticsString() const {
  // Level 12 at its second section gives "_tr_00012_1".
  return fmt::format("_tr_{:05}_{}", CurrentLevel::Get(), _currentLevelIndex);
}

void GameManager::AddItemToHelpers(BehaviourHelper* helper) {
  // A helper enabled twice is listed once, and so ticked once a frame.
  const bool listed =
      std::ranges::any_of(behaviourHelpers, [helper](const Ref<BehaviourHelper>& h) { return h == helper; });
  if (!listed) behaviourHelpers.emplace_back(helper);
}

void GameManager::RemoveItemToHelpers(BehaviourHelper* helper) {
  std::erase_if(behaviourHelpers, [helper](const Ref<BehaviourHelper>& h) { return h == helper; });
}

void GameManager::TickHelpers() {
  // A helper may unregister itself, or another, while it is ticked.
  const std::vector<Ref<BehaviourHelper>> helpers = behaviourHelpers;
  // The copy fixes who is ticked in this frame: a helper removed meanwhile still gets its turn,
  // and one added waits for the next.
  for (const Ref<BehaviourHelper>& helper : helpers) {
    if (helper) helper->DO_Update();
  }
}

}  // namespace zeppit
