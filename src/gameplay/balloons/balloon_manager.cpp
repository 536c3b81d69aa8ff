/*
 * Carries a balloon from touch to release, and handles what a cleared section does to the balloons
 * still in play. A held touch spawns one and steers it through its body's velocity, while
 * OnFixedUpdate grows it, squeezes it between contacts and refreshes its value. Lifting the finger
 * hands its value, or the balloon itself, to the current lock and then spends a move. The touch
 * handlers and the fixed step meet in _currentBalloon, onTouchDown and _tooLarge, so whatever ends
 * a balloon early must clear _currentBalloon. Section changes go through KillLevel, which pauses
 * play, and UpdateLevel, which picks up the next lock.
 */
#include "gameplay/balloons/balloon_manager.h"

#include <cmath>

#include "framework/base/layers.h"
#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/fade_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/coin_payout.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/balloons/splat.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/hud/booster_config.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/hud/canvas_toast_in_game.h"
#include "gameplay/hud/perfect_messages.h"
#include "gameplay/level/game_background.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope.h"
#include "gameplay/sections/button_3d.h"
#include "gameplay/sections/disable_after_transition.h"
#include "gameplay/sections/door.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/wall.h"
#include "gameplay/tutorial/bubble_info.h"
#include "gameplay/tutorial/canvas_hand_tuto.h"
#include "gameplay/tutorial/tuto_shape.h"
#include "geometry/spawn/outline_spawner.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/animate.h"
#include "platform/animation/ease.h"
#include "platform/canvas/text.h"
#include "platform/math/random.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "ui/menu/i_menu_manager.h"

namespace zeppit {

REGISTER_TYPE(BalloonManager);

namespace {

constexpr int kPlayAreaLayer = LayersInt::GROUND;
// Balloons and walls are in the mask so that they stop the ray in front of the ground;
// FreeGroundAt then refuses the hit by its layer.
constexpr int kTouchMask = MaskOf(LayersInt::GROUND) | MaskOf(LayersInt::BALLOON) | MaskOf(LayersInt::WALL);
// Anything here that overlaps the touched point forbids a spawn, even when the ray itself reached
// the ground.
constexpr int kOccupiedMask = MaskOf(LayersInt::ENEMY) | MaskOf(LayersInt::BALLOON) | MaskOf(LayersInt::WALL) |
                              MaskOf(LayersInt::ROPE) | MaskOf(LayersInt::BUTTON) | MaskOf(LayersInt::BOX) |
                              MaskOf(LayersInt::ROPE_BAR);
// What can block a wedged balloon from slipping aside; see HasRoomToSlide.
constexpr int kEscapeMask = MaskOf(LayersInt::BALLOON) | MaskOf(LayersInt::WALL);
constexpr int kBalloonMask = MaskOf(LayersInt::BALLOON);
/// How long a new balloon takes to spring out of the finger.
constexpr float kPopInSeconds = 0.12f;

GameManager* Game() { return GameManager::instance.get(); }

// Without a GameManager the level counts as still running.
bool LevelIsOver() {
  const GameManager* game = Game();
  return game && (game->isSuccess || game->isGameOver);
}

/// The moves counter, when the game counts moves and the scene has one.
CanvasMove* MovesCounter() { return Flags::NUMBEROFMOVE() ? CanvasMove::instance().get() : nullptr; }

bool TransitionsOn() {
  return Flags::TRANSITIONS() || Flags::TRANSITIONS_ZOOM() || Flags::TRANSITIONS_INFINITE() || Flags::TRANSITION_BOSS();
}

bool ZoomsValues() { return Flags::TRANSITIONS_ZOOM() && Flags::LOCK_NUM_ZOOM_CHANGE(); }

/// What a balloon of that scale is worth in the section being played: zoomed sections count bigger.
int ValueInSection(float radius) {
  // The zoom multiplies the whole-number value and the product is cut down again: scale 3 is worth
  // 14, and a zoom of 1.5 makes it 21.
  const int value = BalloonManager::GetBalloonValue(radius);
  if (!ZoomsValues() || !Game()) return value;
  return static_cast<int>(Game()->GetCurrentLevelZoom() * static_cast<float>(value));
}

Ref<GlobalVariables> Globals() { return GlobalVariables::instance(); }

}  // namespace

// Decides how a released balloon pays the lock: in this mode it carries its value there, otherwise
// SendToLock subtracts it at the release. Survival mode turns it off whatever the flag says.
bool IsTouchTheRopeMode() {
  const Ref<GlobalVariables> globals = Globals();
  return Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() && !(globals && globals->survivalModeActivation);
}

void BalloonManager::Describe(Type<BalloonManager>& type) {
  // The string is the registered name and is independent of the member's: "SteelBoosterConfig"
  // stands for steelBoosterConfig. Renaming a member does not rename its entry.
  type.Field("lostMovesByEnemy", &BalloonManager::lostMovesByEnemy)
      .Field("inflateLevelValue", &BalloonManager::inflateLevelValue)
      .Field("_startRadius", &BalloonManager::_startRadius)
      .Field("_maxRadius", &BalloonManager::_maxRadius)
      .Field("_activateNumberOfMoves", &BalloonManager::_activateNumberOfMoves)
      .Field("inflateSpeed", &BalloonManager::inflateSpeed)
      .Field("inflateSpeedRatio", &BalloonManager::inflateSpeedRatio)
      .Field("fingerOffset", &BalloonManager::fingerOffset)
      .Field("SteelBoosterConfig", &BalloonManager::steelBoosterConfig)
      .Field("FreezeBoosterConfig", &BalloonManager::freezeBoosterConfig)
      .Field("_maxVelocity", &BalloonManager::_maxVelocity)
      .Field("_TimeToWaitBeforeGameOver", &BalloonManager::_TimeToWaitBeforeGameOver)
      .Field("squashAmount", &BalloonManager::squashAmount);
  type.Operation("OnFixedUpdate", &BalloonManager::OnFixedUpdate)
      .Operation("OnLevelComplete", &BalloonManager::OnLevelComplete)
      .Operation("OnRevive", &BalloonManager::OnRevive)
      .Operation("PauseGameplay", &BalloonManager::PauseGameplay)
      .Operation("KillLevel", &BalloonManager::KillLevel)
      .Operation("CheckGameOverOnLastBalloon", &BalloonManager::CheckGameOverOnLastBalloon)
      .Operation("DOStart", &BalloonManager::DOStart)
      .Operation("OnStart", &BalloonManager::OnStart);
}

void BalloonManager::WhenCreated() {
  // The first manager keeps the place. A later one destroys its own object and returns before it
  // touches the haptic flag or gravity.
  if (instance && instance.get() != this) {
    Destroy(object());
    return;
  }
  instance = this;
  SwitchCoreHapticOn();
  // Gravity is global and may already point up from an earlier run; taking the absolute value
  // keeps it up instead of flipping it back.
  if (Flags::INVERSION()) Physics3D::setGravity({0.0f, std::abs(Physics3D::gravity().y), 0.0f});
}

// Forces the flag to true over whatever value it held, both at creation and again in DOStart.
void BalloonManager::SwitchCoreHapticOn() {
  if (const Ref<ABTestHandlerSO> flags = Flags::instance(); flags && flags->CORE_HAPTIC_) {
    flags->CORE_HAPTIC_->value = true;
  }
}

// The start.

void BalloonManager::DOStart() {
  SwitchCoreHapticOn();
  _cam = Camera::main();
  if (_cam) {
    // Screen pixels per world unit, measured at this object's depth by projecting two points one
    // unit apart along the camera's right. Drag divides by it, and does nothing while it is 0.
    const Vector3 p = transform()->position();
    _screenToWorldCoef = _cam->WorldToScreenPoint(p + _cam->transform()->right()).x - _cam->WorldToScreenPoint(p).x;
  }
  // Has to be set before UpdateCurrentRope, which may pass it to the lock's Init. The same goes
  // for the try count raised below, so that Init sees the present try included.
  inflateLevelValue = 50;
  if (Game()) GameManager::setNumberOfTry(GameManager::NumberOfTry() + 1);
  UpdateCurrentRope();
  if (LHPoolManager::instance) LHPoolManager::instance->ResetSplatList();
}

void BalloonManager::OnStart() {
  // Input opens here and not in DOStart, so touches before this point spawn nothing.
  SubscribeTouchInput();
  UpdateCurrentRope();
}

void BalloonManager::UpdateCurrentRope() {
  // A lock that has been found is kept, which makes repeated calls cheap and lets OnStart retry
  // when DOStart found no level. It also means that this method cannot move on to the next
  // section's lock; UpdateLevel assigns that one directly.
  if (_currentRope) return;
  const GameManager* game = Game();
  if (!game || !game->currentGameLevel) return;
  for (const Ref<RopeBase>& rope : game->currentGameLevel->GetAllInChildren<RopeBase>()) {
    if (!rope->isMainRope) continue;
    _currentRope = rope;
    break;
  }
  if (!_currentRope) return;
  // A value of −1 marks a lock that has not been given its value yet. Init must run before the
  // goal text reads it.
  if (_currentRope->value == -1) _currentRope->Init(inflateLevelValue, GameManager::NumberOfTry());
  if (CanvasMove* counter = MovesCounter()) counter->UpdateGoalText(_currentRope->value);
}

// Touches.

void BalloonManager::SubscribeTouchInput() {
  // Dropping the old subscription first lets OnStart and OnRevive both call this without a touch
  // being handled twice.
  UnsubscribeTouchInput();
  Touch::held().Subscribe(this, &BalloonManager::OnFingerDown);
  Touch::up().Subscribe(this, &BalloonManager::OnFingerUp);
}

void BalloonManager::UnsubscribeTouchInput() {
  Touch::held().Unsubscribe(this);
  Touch::up().Unsubscribe(this);
}

// Runs for every frame of a held touch, not just the first. A spawn is tried only while
// onTouchDown is false, and Drag sets that flag, so one touch gives at most one balloon: if it
// pops in the hand, the finger must lift before the next.
void BalloonManager::OnFingerDown(const Gesture& gesture) {
  if (_pauseGameplay) {
    onTouchDown = false;
    return;
  }
  // Out of moves, every frame of the touch tries again, so that moves given meanwhile spawn at once.
  if (!onTouchDown && !_currentBalloon && !TrySpawn(gesture.position)) return;
  Drag(gesture.delta);
}

std::optional<Vector3> BalloonManager::FreeGroundAt(Vector2 screenPoint) const {
  if (!_cam) return std::nullopt;
  const Ray ray = _cam->ScreenPointToRay(screenPoint);
  const std::optional<RayHit> hit = Physics3D::Raycast(ray, 1000.0f, kTouchMask, Physics3D::Triggers::Include);
  if (!hit) return std::nullopt;
  // The ray tests 3D colliders, while balloons, locks and buttons are looked for among the 2D
  // ones, so the hit point is checked a second time in the 2D world.
  if (Physics2D::OverlapPoint(Vector2(hit->point), kOccupiedMask)) return std::nullopt;
  if (hit->collider->object()->layer() != kPlayAreaLayer) return std::nullopt;
  return hit->point;
}

bool BalloonManager::IsUnderTheLock(Vector2 point) const {
  // Without a lock there is no outline to keep to.
  if (!_currentRope || !_currentRope->checkInsidePolygon) return true;
  std::vector<Vector2> outline;
  // The points are joined in the order they are added: along the lock, then the bottom right
  // corner, then the bottom left. Changing the order changes the shape that is tested. Corners
  // that are not set are left out.
  for (const Ref<Transform>& corner : _currentRope->ropePoints) {
    if (corner) outline.emplace_back(corner->position());
  }
  if (_currentRope->levelBottomRight) outline.emplace_back(_currentRope->levelBottomRight->position());
  if (_currentRope->levelBottomLeft) outline.emplace_back(_currentRope->levelBottomLeft->position());
  return OutlineSpawner::ContainsPoint(outline, point);
}

// Answers whether a balloon could start at that point, with the same tests as TrySpawn but without
// spawning, hiding the hint or looking at the moves.
std::optional<Vector3> BalloonManager::SpawnPointAt(Vector2 screenPoint) const {
  std::optional<Vector3> ground = FreeGroundAt(screenPoint);
  if (!ground || !IsUnderTheLock(Vector2(*ground))) return std::nullopt;
  return ground;
}

// False means out of moves and nothing else. A refused place still returns true, so OnFingerDown
// goes on to Drag, which marks the touch as used; sliding on to free ground afterwards spawns
// nothing until the finger lifts.
bool BalloonManager::TrySpawn(Vector2 screenPoint) {
  if (const CanvasMove* counter = MovesCounter(); counter && counter->numberOfMove() < 1) {
    HapticHelper::MediumImpact();
    return false;
  }
  const std::optional<Vector3> ground = FreeGroundAt(screenPoint);
  const bool accepted = ground && IsUnderTheLock(Vector2(*ground));
  // Free ground is enough to hide the hint, even outside the lock's outline. That is why the two
  // tests are made separately here and not through SpawnPointAt.
  if (ground) HideFirstHint();
  if (accepted) Spawn(*ground);
  return true;
}

void BalloonManager::HideFirstHint() {
  if (!Flags::EASIER_ONBOARDING() || CurrentLevel::GetOr(1) != 1 || !CanvasHandTuto::instance) return;
  const Ref<TutoShape> step = CanvasHandTuto::instance->GetCurrentTutoShape();
  // Only the first step of the tutorial, order 0, is dismissed by a touch; later steps stay up.
  if (!step || step->tutoOrder != 0) return;
  CanvasHandTuto::instance->Hide(true);
  if (CanvasHandTuto::instance->zeppitBubble) CanvasHandTuto::instance->zeppitBubble->HideBubble(false);
}

void BalloonManager::Spawn(Vector3 position) {
  if (!LHPoolManager::instance) return;
  // Undoes the speed that SCALEEASING built up on the balloon before.
  _currentInflateSpeed = inflateSpeed;
  if (Flags::OFFSET_FINGER()) position += fingerOffset;
  position.z = 0.0f;
  HapticHelper::LightImpact();
  _ballonScaleUp = true;
  _isInflating = true;
  _currentBalloon = LHPoolManager::instance->SpawnBalloon(transform(), position, kOne * _startRadius);
  if (!_currentBalloon) {
    // Without a balloon nothing inflates. The touch still counts as used, because TrySpawn returns
    // true all the same.
    _isInflating = false;
    return;
  }
  _currentRadius = _startRadius;
  _inflatingFor = 0.0f;
  if (_currentBalloon->squash) _currentBalloon->squash->setLocalScale({0.05f, 0.05f, 1.0f});
  // A balloon let go before its first step is still worth the value of its size, or no lock would ever wear it away.
  _currentBalloon->UpdateVolume(ValueInSection(_startRadius));
  // The order of these three matters. DressInSkin picks the material, MakeSeeThrough remembers it
  // in _currentMaterial and puts the clear one on, and ApplySteel may replace both. RestoreLook
  // later puts _currentMaterial back on.
  DressInSkin();
  MakeSeeThrough();
  ApplySteel();
  _currentBalloon->isInflating = true;
  _balloons.push_back(_currentBalloon);
}

void BalloonManager::DressInSkin() {
  Balloon* balloon = _currentBalloon;
  // With the skin shop on, the shared materials further down are not used, even when the skin
  // brings none of its own.
  if (Flags::SKIN_SHOP()) {
    const BalloonSkin skin = ShopManager::GetCurrent();
    if (!skin.materials.empty()) {
      balloon->UpdateMaterial(skin.materials[RandomRange(0, static_cast<int>(skin.materials.size()))]);
    }
    if (skin.mesh) balloon->UpdateMesh(skin.mesh);
    return;
  }
  const Ref<GlobalVariables> globals = Globals();
  if (globals && !globals->balloonMaterials.empty()) {
    balloon->UpdateMaterial(
        globals->balloonMaterials[RandomRange(0, static_cast<int>(globals->balloonMaterials.size()))]);
  }
}

void BalloonManager::MakeSeeThrough() {
  Renderer* renderer = _currentBalloon->mainRenderer();
  const Ref<GlobalVariables> globals = Globals();
  // Remembered before the early return, so that RestoreLook has a material to put back even when
  // no clear one is set.
  _currentMaterial = renderer->sharedMaterial();
  if (!globals || !globals->transparentBalloonMat || !_currentMaterial) return;
  // This is the shared asset itself, not a copy: recolouring it changes every renderer that wears
  // it. It is set anew for each balloon, and RestoreLook takes it off at the release.
  const std::shared_ptr<Material>& clear = globals->transparentBalloonMat;
  renderer->setSharedMaterial(clear);
  renderer->castShadows = false;
  const Color own = _currentMaterial->color();
  if (Flags::GRADIENT_COLORS()) {
    const bool hasPalette =
        !globals->mergeColorList.empty() && globals->mergeColorList[0] && !globals->mergeColorList[0]->value.empty();
    clear->setColor(WithAlpha(hasPalette ? globals->mergeColorList[0]->value[0] : own, 0.5f));
    clear->SetColor("_HColor", Color{0.75f, 0.75f, 0.75f, 1.0f});
    clear->SetColor("_SColor", Color{0.4f, 0.4f, 0.4f, 1.0f});
    clear->SetColor("_outlineColor", Color{1.0f, 1.0f, 1.0f, 0.5f});
  } else {
    clear->setColor(WithAlpha(own, 0.5f));
    clear->SetColor("_HColor", _currentMaterial->GetColor("_HColor"));
    clear->SetColor("_SColor", _currentMaterial->GetColor("_SColor"));
  }
  clear->setMainTexture(_currentMaterial->mainTexture());
  clear->setMainTextureScale(_currentMaterial->mainTextureScale());
}

void BalloonManager::ApplySteel() {
  Balloon* balloon = _currentBalloon;
  if (steelBoosterConfig && steelBoosterConfig->InUse) {
    // The booster covers a single balloon, so it is used up here, at the spawn and not at the
    // release.
    steelBoosterConfig->InUse = false;
    balloon->UpdateMaterial(steelBoosterConfig->BalloonMat);
    _currentMaterial = balloon->mainRenderer()->sharedMaterial();
    balloon->IsSteelBalloon = true;
  } else {
    // Written in both cases, because a pooled balloon may have been a steel one in an earlier use.
    balloon->IsSteelBalloon = false;
  }
}

void BalloonManager::Drag(Vector2 screenMovement) {
  // Set before the early returns, so that a touch that spawned nothing is still marked as used and
  // OnFingerUp still ends it.
  onTouchDown = true;
  if (!_currentBalloon || !_currentBalloon->rigidbody2D) return;
  const float frame = Time::delta();
  if (frame <= 0.0f || _screenToWorldCoef == 0.0f) return;
  // Pixels moved this frame become world units per second: 100 pixels at 200 pixels per unit in
  // 0.02 s give 0.5 / 0.02 = 25.
  Vector2 target = screenMovement / _screenToWorldCoef / frame;
  if (Flags::INVERSION()) target = -target;
  const Ref<GlobalVariables> globals = Globals();
  if (globals && globals->velocitySwipe && glm::length(target) > _maxVelocity) {
    target = glm::normalize(target) * _maxVelocity;
  }
  // Wedged in with no way out, it follows the finger at a quarter of the speed. The flag stems
  // from the last fixed step and holds for the frames until the next one.
  if (_tooLarge) target *= 0.25f;
  Body2D* body = _currentBalloon->rigidbody2D;
  const Vector2 velocity = body->velocity();
  // Closes part of the gap to the target speed: a quarter of it at 60 frames per second, all of it
  // once a frame takes 1/15 s or more. The clamp keeps a slow frame from overshooting.
  body->setVelocity(velocity + (target - velocity) * Clamp01(frame * 15.0f));
}

// Inflation, in the fixed step.

void BalloonManager::OnFixedUpdate(bool gameHasStarted) {
  // Pausing takes the held balloon away within one fixed step; it is neither released nor paid
  // for. The same happens below before the start and after the end of the level.
  if (_pauseGameplay) {
    DiscardCurrentBalloon();
    return;
  }
  if (!gameHasStarted || LevelIsOver()) {
    if (_currentBalloon && Game() && Game()->isSuccess) UnsubscribeTouchInput();
    DiscardCurrentBalloon();
    return;
  }
  // Cleared at each step, and only Squeeze sets it again, so a balloon that has come free regains
  // its full drag speed at once.
  _tooLarge = false;
  if (_isInflating && _currentBalloon) Inflate();
  CheckLastBalloon();
}

void BalloonManager::DiscardCurrentBalloon() {
  if (!_currentBalloon) return;
  // Taken off the list before it goes back to the pool, so that _balloons does not hold on to a
  // balloon that the pool may hand out again.
  RemoveBalloon(_currentBalloon);
  _currentBalloon->ReturnToPool();
  _currentBalloon = nullptr;
}

void BalloonManager::Inflate() {
  Balloon* balloon = _currentBalloon;
  const float dt = Time::fixedStep();
  // A single contact, such as the floor, does not hold the growth back: the balloon can still move
  // away from it. From two on it may be wedged, and Squeeze decides.
  if (balloon->collisions2D.size() < 2) {
    _currentRadius = std::min(_currentRadius + _currentInflateSpeed * dt, _maxRadius);
  } else {
    Squeeze(dt);
  }
  balloon->transform()->setLocalScale(kOne * _currentRadius);
  balloon->FitDepth(_currentRadius, _startRadius);
  // Being stuck throws away the speed gained so far, so the growth does not burst out once there
  // is room. The line below then adds this step's gain, stuck or not.
  if (_tooLarge && Flags::SCALEEASING()) _currentInflateSpeed = inflateSpeed;
  if (Flags::SCALEEASING()) _currentInflateSpeed += inflateSpeedRatio * dt;
  Wobble(dt);
  ShowValue();
}

void BalloonManager::Squeeze(float dt) {
  Balloon* balloon = _currentBalloon;
  const Vector3 centre = balloon->position();
  const float reach = balloon->radius() * 0.5f;
  float nearest = 10000.0f;
  _contactPoints.clear();
  for (const Vector2& point : balloon->collisions2D) {
    const Vector3 contact(point, 0.0f);
    const float distance = glm::distance(centre, contact);
    // Points on or beyond the balloon's present edge are passed over; a listed contact can lie
    // further out than the circle reaches.
    if (distance > reach) continue;
    _contactPoints.push_back(contact);
    nearest = std::min(nearest, distance);
  }
  if (nearest < reach && _contactPoints.size() >= 2) {
    _currentRadius = std::min(2.0f * nearest, _maxRadius);
    const Vector3 centroid = CalculateCentroid(_contactPoints);
    const Vector3 away = centre - centroid;
    const Vector3 direction = glm::dot(away, away) > 0.0f ? glm::normalize(away) : kZero;
    // The direction has length 1 or is zero, so 0.5 just tells the two apart. Zero means that the
    // contacts sit evenly around the centre, as between two opposite walls, and there is no side
    // to slip to.
    if (glm::dot(direction, direction) <= 0.5f) {
      _tooLarge = true;
    } else {
      // Tries the spot where the balloon would lie after backing off by the overlap, at its size
      // from before the squeeze.
      _tooLarge = !HasRoomToSlide(centre + (reach - nearest) * direction, reach);
    }
  }
  // A wedged balloon that can slide away keeps its squeezed size for this step; one that cannot grows on from it.
  if (_tooLarge) _currentRadius += _currentInflateSpeed * dt;
  _currentRadius = std::min(_currentRadius, _maxRadius);
}

bool BalloonManager::HasRoomToSlide(Vector3 nextCenter, float nextRadius) {
  CircleCollider2D* own = _currentBalloon->circleCollider2D;
  // Its own circle would otherwise be found by the query and count as the obstacle. It must be
  // switched on again whatever the result.
  if (own) own->setEnabled(false);
  const bool blocked = static_cast<bool>(Physics2D::OverlapCircle(Vector2(nextCenter), nextRadius, kEscapeMask));
  if (own) own->setEnabled(true);
  return !blocked;
}

void BalloonManager::Wobble(float dt) {
  Transform* squash = _currentBalloon->squash;
  if (!squash) return;
  // A new balloon springs out of the finger, and a growing one breathes a little, wider and flatter in turn, so that
  // the growth reads as air going in.
  _inflatingFor += dt;
  // OutBack runs past 1 before it settles, so the balloon pops slightly over its size; the clamp
  // holds it at full size after the 0.12 s.
  const float appear = Eased(Ease::OutBack, Clamp01(_inflatingFor / kPopInSeconds));
  const bool growing = _currentRadius < _maxRadius;
  // The two axes get opposite signs, so one widens while the other flattens. At the maximum size
  // the wave stops, although the finger is still down.
  const float wave = growing ? squashAmount * std::sin(_inflatingFor * 14.0f) : 0.0f;
  squash->setLocalScale({appear * (1.0f + wave), appear * (1.0f - wave), 1.0f});
}

void BalloonManager::ShowValue() {
  Balloon* balloon = _currentBalloon;
  // The value comes from the scale set in this step, so this has to follow setLocalScale in
  // Inflate.
  const int shown = SteadiedValue(ValueInSection(balloon->radius()));
  balloon->UpdateVolume(shown);
  if (Flags::MERGE_COLOR()) balloon->mergedBalloonValue = static_cast<float>(shown);
  if (Flags::GRADIENT_COLORS()) balloon->UpdateBallColor(balloon->radius());
}

// Keeps the label from flickering while a squeezed balloon shakes between sizes, by making a
// change of direction harder than going on. Growing from 20, a drop to 16 is ignored, but 18 is
// shown and turns the direction to shrinking. From there 21 is ignored, being 3 up, while 22 is 4
// up, is shown and turns it back to growing.
int BalloonManager::SteadiedValue(int value) {
  const int last = _lastBalloonValue;
  if (value == last) return value;
  if (_ballonScaleUp) {
    if (value < last) {
      if (last - value > 3) return last;
      _ballonScaleUp = false;
    }
  } else if (value > last) {
    if (value - last < 4) return last;
    _ballonScaleUp = true;
  }
  if (SoundManager::isActivate && _currentBalloon) {
    // The pitch climbs with the value: 5 plays at 1.5 and 20 at 3. An unchanged value returns
    // earlier, so the sound marks each new number.
    SoundManager::PlayFXPitch("SOUND_PUFFING", _currentBalloon->position(), static_cast<float>(value) / 10.0f + 1.0f);
  }
  lastTimeSoundFx = static_cast<float>(Time::real());
  _lastBalloonValue = value;
  return value;
}

// The release.

void BalloonManager::OnFingerUp(const Gesture& /*gesture*/) {
  // Reset ahead of the early returns, so the next balloon's first value always counts as new and
  // is not steadied against this one's.
  _lastBalloonValue = -1;
  if (_pauseGameplay) {
    onTouchDown = false;
    return;
  }
  if (!onTouchDown) return;
  onTouchDown = false;
  _isInflating = false;
  if (_currentBalloon) LetGo();
  // Needs _currentBalloon, so the reference is cleared after it. A balloon that popped or was
  // discarded before the release is not reported.
  ReportSize();
  _currentBalloon = nullptr;
}

// Turns the held balloon into a free one, first its body, then its size and look, then what it
// pays. The steps from PayForSize on are skipped once the level is over.
void BalloonManager::LetGo() {
  Balloon* balloon = _currentBalloon;
  if (freezeBoosterConfig && freezeBoosterConfig->InUse) freezeBoosterConfig->End();
  SoundManager::PlayFX("BALLOON_DONE", balloon->position(), -1.0f);
  HapticHelper::LightImpact();
  if (Body2D* body = balloon->rigidbody2D) {
    body->setGravityScale(1.0f);
    body->setAngularVelocity(0.0f);
    body->setMass(2.0f * balloon->radius());
    const Ref<GlobalVariables> globals = Globals();
    if (globals && globals->velocitySwipe) {
      const Vector2 velocity = body->velocity();
      if (glm::length(velocity) > _maxVelocity) body->setVelocity(glm::normalize(velocity) * _maxVelocity);
    } else {
      // Without swipe throwing, the speed from the drag is dropped and the balloon leaves the
      // finger from rest.
      body->setVelocity(kZero2);
    }
  }
  balloon->isInflating = false;
  // The size gives way by 0.01, but the value is not worked out again, so the label keeps the
  // number that the player saw.
  _currentRadius = std::min(_currentRadius - 0.01f, _maxRadius);
  balloon->transform()->setLocalScale(kOne * _currentRadius);
  balloon->startRadius = _startRadius;
  balloon->endRadius = _currentRadius;
  // Ties this scale to this value, with _startRadius standing for the value 1, so the balloon can
  // find its size again as its value is worn down.
  balloon->_endValue = balloon->balloonValue;
  balloon->ClearContacts();
  Settle(balloon);
  if (LevelIsOver()) return;
  PayForSize();
  // Comes before SpendMove, because the test for the last balloon counts the present move as still
  // unspent.
  SendToLock();
  RestoreLook();
  SpendMove();
}

void BalloonManager::Settle(Balloon* balloon) const {
  if (!balloon->squash) return;
  // The squash is then set outright, which also covers a balloon let go before its pop-in was
  // over.
  KillAnimations(balloon->squash);
  balloon->squash->setLocalScale({1.0f - squashAmount * 2.0f, 1.0f + squashAmount * 2.0f, 1.0f});
  AnimateScale(balloon->squash, kOne, 0.45f).Ease(Ease::OutElastic);
}

void BalloonManager::PayForSize() {
  CanvasMove* counter = MovesCounter();
  if (!counter) return;
  // Whole tens pay: 37 gives 3 coins, 9 gives none. The message appears only when there are coins.
  const int coins = _currentBalloon->balloonValue / 10;
  if (coins < 1) return;
  IMenuManager::DOCongrats(PerfectMessages::GetPerfectMessage());
  PayCoinsFrom(_currentBalloon->position(), coins, 0.75f);
}

void BalloonManager::SendToLock() {
  Balloon* balloon = _currentBalloon;
  if (!IsTouchTheRopeMode()) {
    // Outside touch-the-rope mode the lock gets the value at once, wherever the balloon ends up.
    if (_currentRope) _currentRope->UpdateValue(balloon->balloonValue);
    return;
  }
  Log::Error("气球创建");
  // Raised before the call below, so the number passed on already includes this balloon. Releases
  // outside this mode are not counted.
  GameTest::BalloonNums += 1;
  AD::OpenPlaqueByLevel("game_fail", GameTest::BalloonNums);
  if (const CanvasMove* counter = MovesCounter()) {
    // The move for this balloon has not been taken yet, so a counter at 1 makes it the last one.
    balloon->SetRope(_currentRope, counter->numberOfMove() < 2);
  } else {
    // Without a moves counter no balloon is ever the last, so the lock is assigned without
    // SetRope.
    balloon->_isLastBalloon = false;
    balloon->_currentRope = _currentRope;
  }
  if (balloon->text) balloon->text->setAlpha(0.25f);
}

void BalloonManager::RestoreLook() {
  Balloon* balloon = _currentBalloon;
  Renderer* renderer = balloon->mainRenderer();
  // MakeSeeThrough leaves the renderer alone when there is no material, so there is nothing to put
  // back.
  if (!_currentMaterial) return;
  Color color = WithAlpha(_currentMaterial->color(), 1.0f);
  const Ref<GlobalVariables> globals = Globals();
  if (Flags::GRADIENT_COLORS()) {
    color = balloon->GetFinalBallColor(balloon->radius());
    if (globals) {
      for (const std::shared_ptr<Material>& plain : globals->propertyBlockMaterial) {
        // The match is by substring, since the worn material's name may carry more than the plain
        // one's. The first hit wins, so where one name contains another the order of the list
        // decides.
        if (plain && _currentMaterial->name().find(plain->name()) != std::string::npos) {
          _currentMaterial = plain;
          break;
        }
      }
    }
  }
  renderer->setSharedMaterial(_currentMaterial);
  renderer->castShadows = true;
  // The colour goes into the renderer's property block, so balloons that share this material keep
  // their own colours.
  if (Flags::GRADIENT_COLORS()) renderer->propertyBlock.SetColor("_Color", color);
  if (!IsTouchTheRopeMode()) return;
  // Kept as the look for after the delivery; with gradient colours a black-outlined material of a
  // matching name replaces it.
  balloon->_finalMat = _currentMaterial;
  if (Flags::GRADIENT_COLORS()) {
    if (globals) {
      for (const std::shared_ptr<Material>& outlined : globals->propertyBlockMaterialBlackOutline) {
        if (outlined && _currentMaterial->name().find(outlined->name()) != std::string::npos) {
          balloon->_finalMat = outlined;
          break;
        }
      }
    }
  } else {
    renderer->material()->SetColor("_OutlineColor", Color{0.7f, 0.68f, 0.69f, 1.0f});
  }
}

void BalloonManager::SpendMove() {
  CanvasMove* counter = MovesCounter();
  if (!counter) return;
  // On the first level of the easier onboarding balloons are free until _activateNumberOfMoves is
  // set.
  if (!_activateNumberOfMoves && Flags::EASIER_ONBOARDING() && CurrentLevel::GetOr(1) == 1) return;
  // Passes the lock's value along with the move, read after SendToLock; −1 stands for no lock.
  counter->UseXMove(1, _currentRope ? static_cast<float>(_currentRope->value) : -1.0f);
}

void BalloonManager::ReportSize() const {
  const Ref<GlobalVariables> globals = Globals();
  if (!globals || !globals->analyticsLogs.ANALYTICS_BALLOON || !_currentBalloon) return;
  LHAnalytics::TrackCustomEvent("BalloonSize",
                                {{"size", _currentBalloon->balloonValue},
                                 {"level", CurrentLevel::GetOr(1)},
                                 {"portion", Game() ? Game()->GetCurrentLevelIndex() : 0}},
                                "custom");
}

// Win or lose, input closes. OnStart or OnRevive opens it again.
void BalloonManager::OnLevelComplete(int /*level*/, bool /*win*/, int /*score*/) { UnsubscribeTouchInput(); }

// Sizes and values.

int BalloonManager::GetBalloonValue(float scaleX) {
  // The scale is the diameter, so this is twice the circle's area, cut to a whole number and never
  // under 1. Scale 2 gives 6, scale 3 gives 14, and anything below about 1.6 gives 1.
  return std::max(1, static_cast<int>(scaleX * scaleX * kPi * 0.5f));
}

// The same value without the cut: scale 3 gives about 14.14.
float BalloonManager::GetFloatBalloonValue(float scaleX) { return std::max(1.0f, scaleX * scaleX * kPi * 0.5f); }

// The inverse of GetBalloonValue: 14 gives a scale of about 2.99. The floor of 1 is not undone, so
// small scales that all count 1 map back to about 0.8.
float BalloonManager::GetBalloonScale(float number) { return std::sqrt(2.0f * number / kPi); }

// Divides by the count, so it needs at least one position. Squeeze calls it with two or more.
Vector3 BalloonManager::CalculateCentroid(const std::vector<Vector3>& positions) {
  Vector3 sum = kZero;
  for (const Vector3& position : positions) sum += position;
  return sum / static_cast<float>(positions.size());
}

// Weighs contact points, not contacts: one contact with two points and another with one are
// averaged over three. It refills _contactPoints, the same buffer that Squeeze uses, so the two
// must not be interleaved. No points give zero.
Vector2 BalloonManager::CalculateCentroid(const std::vector<Contact2D>& collisions) {
  _contactPoints.clear();
  Vector2 sum = kZero2;
  for (const Contact2D& collision : collisions) {
    for (const ContactPoint2D& point : collision.points) {
      _contactPoints.emplace_back(point.point, 0.0f);
      sum += point.point;
    }
  }
  return _contactPoints.empty() ? kZero2 : sum / static_cast<float>(_contactPoints.size());
}

// What the level does to the balloons.

void BalloonManager::OnEnemyCollision(Enemy* /*enemy*/, PathObject* /*po*/) {
  if (!_currentBalloon) return;
  Balloon* balloon = _currentBalloon;
  HapticHelper::HeavyImpact();
  Color color = balloon->color;
  if (Flags::GRADIENT_COLORS()) {
    if (const std::shared_ptr<Material> shared = balloon->mainRenderer()->sharedMaterial()) color = shared->color();
  }
  Hsv hsv = ToHsv(color);
  // Half the saturation less and half the brightness more turn the flash into a pale tint of the
  // balloon's colour.
  hsv.s = Clamp01(hsv.s - 0.5f);
  hsv.v = Clamp01(hsv.v + 0.5f);
  if (FadeManager::instance) FadeManager::instance->DOFlash(FromHsv(hsv, 0.75f), 0.25f, {}, Ease::InQuad);
  const Vector3 spot(balloon->position().x, balloon->position().y, Splat::kDepth);
  Ref<Splat> splat;
  if (LHPoolManager::instance) {
    splat = LHPoolManager::instance->SpawnSplat(transform(), spot, kOne * balloon->radius(), WithAlpha(color, 0.75f));
  }
  if (splat) splat->Spread();
  CanvasMove* counter = MovesCounter();
  if (!Flags::DIE_NUMBER_OF_MOVE() && counter) {
    // Without lostMovesByEnemy the hit costs no moves, but the checks below still run.
    counter->setNumberOfMove(counter->numberOfMove() - (lostMovesByEnemy ? lostMovesByEnemy->value : 0));
    if (counter->numberOfMove() < 1 || counter->isGameOver) {
      if (Game()) Game()->OnGameOver();
    } else if (counter->numberOfMove() <= 6 && counter->onLowMove) {
      counter->onLowMove->Raise(counter->numberOfMove());
    }
    // Each splat takes the next order, so a newer one is drawn over the older ones.
    if (splat && splat->spriteRenderer) splat->spriteRenderer->sortingOrder = _splatOrderInLayer;
    _splatOrderInLayer += 1;
  } else if (!Game() || !Game()->isWon()) {
    // Once the last lock has given way the level is won: the end room is still played, and a pop loses nothing.
    if (Game()) Game()->OnGameOver();
    UnsubscribeTouchInput();
  }
  // Lets go of the balloon without pooling it here. The later release then finds nothing to
  // launch, and since onTouchDown is still set, no new balloon comes until the finger lifts.
  _currentBalloon = nullptr;
}

void BalloonManager::KillLevel() {
  // Dropped even when transitions are off, so a wait started in the old section cannot end the
  // game in the next.
  _checkGameOver = false;
  if (!TransitionsOn()) return;
  // The next fixed step sees this and discards the balloon in the hand.
  _pauseGameplay = true;
  const GameManager* game = Game();
  if (!game || !game->currentGameLevel) return;
  Level* section = game->currentGameLevel;
  for (const Ref<Enemy>& enemy : section->GetAllInChildren<Enemy>()) enemy->KillEnemy(true);
  for (const Ref<Door>& door : section->GetAllInChildren<Door>()) door->Fall();
  // A balloon may still be rising through the cleared section, on its way to the end room: a gate whose button it
  // would press too late must not shut it in.
  for (const Ref<Button3DDoor>& gate : section->GetAllInChildren<Button3DDoor>()) gate->OpenForGood();
  for (const Ref<DisableAfterTransition>& piece : section->GetAllInChildren<DisableAfterTransition>()) piece->Disable();
  section->DeaAtivateLevel();
}

void BalloonManager::UpdateLevel(Callback<> OnStart) {
  _checkGameOver = false;
  if (!TransitionsOn()) return;
  GameManager* game = Game();
  if (!game) return;
  // Replaces the old lock outright, since UpdateCurrentRope would keep it. It becomes null when
  // the new section has none, and spawning is then not bound to an outline.
  _currentRope = game->currentGameLevel ? game->currentGameLevel->GetInChildren<Rope>() : nullptr;
  if (!game->isLastLevelPortion) GiveBonusMoves();
  if (Flags::TRANSITIONS_ZOOM()) {
    if (game->isLastLevelPortion) {
      OnStart();
    } else {
      SlideFloorIn();
    }
    return;
  }
  PopIntoCoins(_balloons, OnStart);
  if (!game->isLastLevelPortion) SlideFloorIn();
  _balloons.clear();
}

// Takes its own copy of the list, so that RemoveBalloon on _balloons cannot shift the entries
// while the loop runs. Big balloons pop one after another, small ones at random. For the values 4,
// 30, 12, 5 the carrier is 12: 30 pops after 0.5 s, 12 after 0.7 s, and 4 and 5 somewhere between
// 0.6 and 1 s.
void BalloonManager::PopIntoCoins(std::vector<Ref<Balloon>> balloons, Callback<> onPaid) {
  if (balloons.empty()) {
    // With nothing to pop there is no payout to wait for.
    onPaid();
    return;
  }
  // The last big balloon carries the callback, so that play goes on once the biggest payout has landed.
  int carrier = static_cast<int>(balloons.size()) - 1;
  for (int j = static_cast<int>(balloons.size()) - 1; j >= 0; --j) {
    if (balloons[j] && balloons[j]->balloonValue > 9) {
      carrier = j;
      break;
    }
  }
  int k = 0;
  for (int j = 0; j < static_cast<int>(balloons.size()); ++j) {
    const Ref<Balloon>& balloon = balloons[j];
    if (!balloon || LevelIsOver()) continue;
    if (j == carrier) {
      balloon->DOScaleBalloon(0.5f + 0.2f * static_cast<float>(k), onPaid);
    } else if (balloon->balloonValue >= 10) {
      balloon->DOScaleBalloon(0.5f + 0.2f * static_cast<float>(k));
      k += 1;
    } else {
      balloon->DOScaleBalloon(0.5f + RandomRange(0.1f, 0.5f));
    }
  }
}

void BalloonManager::GiveBonusMoves() {
  const int bonus = Flags::TRANSITION_BOSS_HARD() ? 5 : 10;
  // A game that counts no moves has none to promise.
  if (CanvasToastInGame::instance && MovesCounter()) {
    CanvasToastInGame::instance->Show(LHLocalizationManager::Translate("+" + std::to_string(bonus) + " MOVES!"));
  }
  for (int i = 0; i < bonus; ++i) {
    // The moves arrive one by one, 0.05 s apart: ten of them between 1.5 and 1.95 s. The counter
    // is looked up again each time, since it may be gone by then. Unscaled time keeps them coming
    // while the game's time is slowed or stopped.
    CallAfter(this, 1.5f + 0.05f * static_cast<float>(i), [] {
      CanvasMove* counter = MovesCounter();
      if (!counter) return;
      counter->setNumberOfMove(counter->numberOfMove() + 1);
      if (Transform* label = counter->textNumberOfMove ? counter->textNumberOfMove->transform() : nullptr) {
        // The shrink takes 0.1 s and the next move arrives after 0.05 s, so the one before is
        // still running and would fight over the scale.
        KillAnimations(label);
        label->setLocalScale(kOne * 2.0f);
        AnimateScale(label, kOne, 0.1f);
      }
    }).Unscaled();
  }
}

void BalloonManager::SlideFloorIn() {
  const GameManager* game = Game();
  if (!game || !game->currentGameLevel || !game->currentGameLevel->background) return;
  const Ref<Wall> downWall = game->currentGameLevel->background->downWall;
  if (!downWall || !downWall->transform()->parent()) return;
  Transform* floor = downWall->transform()->parent();
  // Read before the floor is moved, as it is where the slide ends. The floor starts two level
  // heights below and is switched on only once it is down there.
  const Vector3 home = floor->localPosition();
  floor->setLocalPosition(home + Vector3(0.0f, -1.0f, 0.0f) * game->_levelHeight * 2.0f);
  floor->object()->SetActive(true);
  AnimateLocalPosition(floor, home, 3.0f).Ease(Ease::InOutSine).OnComplete(this, [] {
    // The balloons left below fall through the section that has been cleared.
    if (const GameManager* current = Game()) {
      // Looked up when the floor has arrived, after 3 s, and not when the slide begins.
      if (const Ref<Level> previous = current->GetPreviousLevel()) DeactivateAllColliders(previous->transform());
    }
  });
}

void BalloonManager::DeactivateAllColliders(Transform* t) {
  if (!t) return;
  for (const Ref<Collider2D>& collider : t->GetAllInChildren<Collider2D>()) {
    collider->setTrigger(true);
    collider->setEnabled(false);
  }
}

std::vector<Ref<Balloon>>& BalloonManager::GetBalloons(bool allBalloonsInGame) {
  // Rebuilds the list from the scene, which also brings in balloons that were not spawned here.
  // Either way, entries that are gone or inactive, such as those back in the pool, are swept out.
  if (allBalloonsInGame) _balloons = FindComponents<Balloon>();
  std::erase_if(_balloons,
                [](const Ref<Balloon>& balloon) { return !balloon || !balloon->object()->activeInHierarchy(); });
  // Returns the list itself, not a copy: later spawns and removals show through the reference and
  // can invalidate iterators into it.
  return _balloons;
}

void BalloonManager::RemoveBalloon(Balloon* balloon) {
  // A balloon that is not listed is ignored, so removing it twice does no harm.
  const auto listed = std::find_if(_balloons.begin(), _balloons.end(),
                                   [balloon](const Ref<Balloon>& entry) { return entry.get() == balloon; });
  if (listed != _balloons.end()) _balloons.erase(listed);
}

int BalloonManager::GetSplatOrder(bool increment) {
  // Returns the order from before the increment: at 7 the caller gets 7 and the next one 8.
  const int order = _splatOrderInLayer;
  if (increment) _splatOrderInLayer += 1;
  return order;
}

// The last balloon of touch-the-rope mode.

void BalloonManager::CheckGameOverOnLastBalloon() {
  // Later calls do not push the deadline back; the first one counts.
  if (_checkGameOver) return;
  _checkGameOver = true;
  // Half of the setting is waited: 6 gives 3 s.
  _lastBalloonTimer = Time::sinceSceneLoad() + _TimeToWaitBeforeGameOver * 0.5f;
}

void BalloonManager::CheckLastBalloon() {
  if (!_checkGameOver || !Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() || _lastBalloonTimer >= Time::sinceSceneLoad()) {
    return;
  }
  const Ref<GlobalVariables> globals = Globals();
  if (globals && globals->survivalModeActivation) return;
  // Moves gained during the wait call it off. Otherwise the flag stays set, and once the time is
  // up the lock is asked again at every fixed step for as long as it is active.
  if (const CanvasMove* counter = MovesCounter(); counter && counter->numberOfMove() >= 1) {
    _checkGameOver = false;
  } else if (_currentRope && _currentRope->active) {
    _currentRope->CheckGameOver();
  }
}

// Clears what the lost round left behind, the used touch, the last shown value and the pending
// game over, so that play resumes as after a fresh release.
void BalloonManager::OnRevive() {
  onTouchDown = false;
  SubscribeTouchInput();
  _lastBalloonValue = -1;
  _checkGameOver = false;
}

Routine BalloonManager::ShowEnemyInTuto() {
  const GameManager* game = Game();
  // Inactive ones are included, because the enemy is switched on further down, when its place is
  // free.
  const Ref<Enemy> enemy =
      game && game->currentGameLevel ? game->currentGameLevel->GetInChildren<Enemy>(Inactive::Include) : nullptr;
  if (!enemy) {
    co_await NextFrame();
    co_return;
  }
  Transform* body = enemy->transform();
  const Vector3 scale = body->localScale();
  // Shrunk while it waits, so that it can grow to its own scale when it appears. The loop below
  // checks once a frame until no balloon lies within 1 unit, so the enemy does not appear on top
  // of one.
  body->setLocalScale(scale * 0.1f);
  while (Physics2D::OverlapCircle(Vector2(body->position()), 1.0f, kBalloonMask)) co_await NextFrame();
  enemy->object()->SetActive(true);
  AnimateScale(body, scale, 0.5f).Ease(Ease::InOutElastic);
  enemy->UpdateSpeedRatio(0.25f, 0.0f);
  enemy->StartEnemy();
  enemy->UpdateSpeedRatio(0.75f, 1.0f);
  co_await NextFrame();
}

}  // namespace zeppit
