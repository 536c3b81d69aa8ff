/*
 * Runs a numbered lock from its starting value to its break. `DOStart` settles `value` and sets
 * the shown number to it; `UpdateValue` then lowers `value` at once, and `OnUpdate` lets
 * `nextValue` follow. When the shown number reaches 0 the lock breaks and the game manager hears
 * of a success or a transition; when the moves run out first, it hears of a game over. `active`
 * gates the count-down, and `opened` lets the break happen only once per start.
 */
#include "gameplay/locks/rope_base.h"

#include <cmath>
#include <string>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/hud/canvas_move.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/sections/level.h"
#include "platform/animation/animate.h"
#include "platform/physics/body_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/joint_2d.h"
#include "platform/render/label.h"
#include "platform/render/material.h"

namespace zeppit {
namespace {

constexpr float kFallenBelow = -20.0f;
constexpr float kCountPerSecond = 20.0f;
constexpr float kPieceMass = 0.25f;
constexpr float kLooseAfter = 2.0f;  // real seconds

bool InSurvival() {
  const Ref<GlobalVariables> variables = GlobalVariables::instance();
  return variables && variables->survivalModeActivation;
}

float GravityDirection() { return Flags::INVERSION() ? -1.0f : 1.0f; }

Tween AnimateGravityScale(Body2D* body, float to, float seconds) {
  return AnimateProperty(body, &Body2D::gravityScale, &Body2D::setGravityScale, to, seconds);
}

}  // namespace

REGISTER_TYPE(RopeBase);

void RopeBase::Describe(Type<RopeBase>& type) {
  type.Field("value_save_before_mult", &RopeBase::value_save_before_mult)
      .Field("myLevel", &RopeBase::myLevel)
      .Field("ropeType", &RopeBase::ropeType)
      .Field("decreaseSpeed", &RopeBase::decreaseSpeed)
      .Field("value", &RopeBase::value)
      .Field("nextValue", &RopeBase::nextValue)
      .Field("isMainRope", &RopeBase::isMainRope)
      .Field("joints", &RopeBase::joints)
      .Field("text", &RopeBase::text)
      .Field("checkInsidePolygon", &RopeBase::checkInsidePolygon)
      .Field("ropePoints", &RopeBase::ropePoints)
      .Field("levelBottomRight", &RopeBase::levelBottomRight)
      .Field("levelBottomLeft", &RopeBase::levelBottomLeft)
      .Field("ropeMaterialGrey", &RopeBase::ropeMaterialGrey)
      .Field("ropeMaterialGold", &RopeBase::ropeMaterialGold)
      .Field("normalTextColor", &RopeBase::normalTextColor)
      .Field("decreaseTextColor", &RopeBase::decreaseTextColor)
      .Field("ropeParts", &RopeBase::ropeParts)
      .Field("lockInGame", &RopeBase::lockInGame)
      .Field("isDecementing", &RopeBase::isDecementing)
      .Field("active", &RopeBase::active)
      .Field("opened", &RopeBase::opened);
  type.Operation("Init", &RopeBase::Init)
      .Operation("UpdateValue", &RopeBase::UpdateValue)
      .Operation("OnUpdate", &RopeBase::OnUpdate)
      .Operation("BreakRope", &RopeBase::BreakRope)
      .Operation("OnRevive", &RopeBase::OnRevive)
      .Operation("UpdateMaterial", &RopeBase::UpdateMaterial)
      .Operation("DOStart", &RopeBase::DOStart)
      .Operation("CheckGameOver", &RopeBase::CheckGameOver);
}

void RopeBase::OnCreated() {
  active = true;
  // The list is rebuilt from the tree, so parts assigned in the field beforehand are dropped,
  // whereas an assigned `lockInGame` is kept.
  ropeParts.clear();
  for (RopePart* part : GetAllInChildren<RopePart>()) ropeParts.emplace_back(part);
  if (!lockInGame) lockInGame = GetInChildren<LockInGame>();
}

Routine RopeBase::BeforeFirstFrame() {
  co_await NextFrame();
  DOStart();
}

// A value of 0 or more forgets the old discount and allows a new one. A negative value leaves both
// as they are, so a discount already taken is not taken again.
void RopeBase::Init(int newValue, int /*numberOfTry*/) {
  if (newValue >= 0) {
    value = newValue;
    retryDiscount_ = 0;
    retryDiscountDue_ = true;
  }
  DOStart();
}

// The shown number jumps straight to the value, so no count-down is pending after a start.
// `opened` is cleared, but `active` is left to the callers and subclasses.
void RopeBase::DOStart() {
  AdjustValue();
  nextValue = static_cast<float>(value);
  if (text) {
    ShowNumber(value);
    CheckTextSize();
  }
  opened = false;
  value_save_before_mult = value;
  ShowGoal();
}

// The cap comes before the discount. A value of 120 with a cap of 90 becomes 90; on the third try
// with `EASYIF3LOSE` it then loses 18 and ends at 72. The cap is applied at every start, the
// discount only when it is due.
void RopeBase::AdjustValue() {
  if (const Ref<Level> section = GetInParents<Level>(Inactive::Include)) {
    const int cap = section->GetRemoveToLock100();
    if (value > cap && !Flags::TRANSITIONS_ZOOM()) value = cap;
  }
  // A value is made easier once: the start a frame after the level builder has set and started it must not take a
  // fifth off again.
  if (!retryDiscountDue_) return;
  // Cleared before the flags and tries are looked at, so a start that grants no discount uses up
  // the chance too, until `Init` sets a value again.
  retryDiscountDue_ = false;
  const bool easier = Flags::EASYIF3LOSE() || Flags::EASYIF4LOSE();
  if (!easier) return;
  const int tries = GameManager::NumberOfTry();
  // With both flags on, `EASYIF3LOSE` decides and three tries are enough.
  if ((Flags::EASYIF3LOSE() && tries >= 3) || (!Flags::EASYIF3LOSE() && Flags::EASYIF4LOSE() && tries >= 4)) {
    retryDiscount_ = static_cast<int>(static_cast<float>(value) * 0.2f);
    value -= retryDiscount_;
  }
}

void RopeBase::ShowGoal() const {
  if (!isMainRope || !Flags::instance() || !Flags::NUMBEROFMOVE()) return;
  const Ref<CanvasMove> counter = CanvasMove::instance();
  if (!counter) return;
  // With stacked sections several main locks can exist at once, so only the one in the first level
  // may write the goal.
  if (StacksSections()) {
    const Ref<Level> section = myLevel ? myLevel : GetInParents<Level>(Inactive::Include);
    if (!GameManager::instance || !section || section != GameManager::instance->GetFirstLevel()) return;
  }
  counter->UpdateGoalText(value);
}

void RopeBase::CheckTextSize() {
  if (!text || value < 1000) return;
  // Automatic sizing is on just long enough to read the fitting size, which is then fixed. The
  // digits so keep their size when the count-down goes from 1000 to 999.
  text->setAutoSize(true);
  const float chosen = text->fontSize();
  text->setAutoSize(false);
  text->setFontSize(chosen);
}

// Calls add up while the number is still running: from 10, two calls with 3 leave `value` at 4
// while the label may still show 10. The start hook runs on each call, the end hook once the
// number has caught up.
void RopeBase::UpdateValue(int newValue) {
  OnLockDecrementStart();
  isDecementing = true;
  value -= newValue;
}

// From 10 to a `value` of 7, at 20 per second and frames of 0.05 seconds, the number goes to 9 and
// 8 in the first branch. The third frame reaches 7, takes the `isDecementing` branch, restores the
// normal colour and ends the count-down.
void RopeBase::OnUpdate(bool gameHasStarted) {
  // Runs before the check of `active`, because a lock whose pieces are falling is no longer
  // active.
  HideOnceFallen();
  if (!gameHasStarted || !active) return;

  if (nextValue > static_cast<float>(value)) {
    nextValue -= CountDownSpeed() * Time::delta();
    if (nextValue > static_cast<float>(value)) {
      // Anything below 1 becomes 0 at once. With `value` at -5, a number of 0.6 turns into 0 and
      // breaks the lock, without counting on to -5.
      if (std::trunc(nextValue) <= 0) nextValue = 0;
      if (text) text->setColor(decreaseTextColor);
      if (nextValue < 0) nextValue = 0;
      const int shown = static_cast<int>(nextValue);
      // Several frames can share a whole number, and the label is rewritten only when it changes.
      if (myV != shown) ShowNumber(shown);
      SoundManager::PlayFX(SoundFX::SOUND_TAC);
      if (shown <= 0) {
        BreakUnlessOver();
      } else if (IsOutOfMoves()) {
        CheckGameOver();
      }
    } else if (isDecementing) {
      // The step may have gone past `value`, so the number is set to it exactly.
      nextValue = static_cast<float>(value);
      if (text) text->setColor(normalTextColor);
      ShowNumber(static_cast<int>(nextValue));
      SoundManager::PlayFX(SoundFX::SOUND_TAC);
      if (static_cast<int>(nextValue) <= 0) {
        BreakUnlessOver();
      } else if (IsOutOfMoves()) {
        // A count-down short enough to end in its first frame still ends the level on the last move.
        CheckGameOver();
      }
    }
  } else if (IsOutOfMovesAtRest()) {
    CheckGameOver();
  }

  if (nextValue <= static_cast<float>(value) && isDecementing) {
    isDecementing = false;
    OnLockDecrementEnd();
  }
}

void RopeBase::BreakUnlessOver() {
  // A count-down that runs out after the level was lost or won must not report a success as well.
  if (!LevelIsOver()) BreakRope();
}

void RopeBase::CheckGameOver() {
  // `value` counts here, not the number shown: a lock already worn to 0 will still break, so
  // missing moves do not lose the level.
  if (!active || LevelIsOver() || value < 1) return;
  // Cleared before the report, so that later frames do not report the loss again; `OnRevive` sets
  // it back.
  active = false;
  if (!LevelIsOver() && GameManager::instance) GameManager::instance->OnGameOver(kOutOfMoves);
}

bool RopeBase::IsOutOfMoves() const {
  if (ropeType != ROPE_TYPE::MAIN || value < 1 || !Flags::NUMBEROFMOVE() || !NoMovesLeft()) return false;
  // When balloons have to touch the rope, a count-down ends the level this way only in survival
  // mode.
  return !Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() || InSurvival();
}

bool RopeBase::IsOutOfMovesAtRest() const {
  return value >= 1 && !opened && Flags::NUMBEROFMOVE() && NoMovesLeft() && InSurvival();
}

bool RopeBase::LevelIsOver() {
  const Ref<GameManager>& manager = GameManager::instance;
  return manager && (manager->isGameOver || manager->isSuccess);
}

bool RopeBase::NoMovesLeft() {
  const Ref<CanvasMove> counter = CanvasMove::instance();
  // Without a counter the answer is no, so a scene that lacks one never ends for want of moves.
  return counter && counter->numberOfMove() == 0;
}

bool RopeBase::StacksSections() {
  return Flags::TRANSITIONS() || Flags::TRANSITIONS_ZOOM() || Flags::TRANSITIONS_INFINITE() || Flags::TRANSITION_BOSS();
}

float RopeBase::CountDownSpeed() {
  const bool zooms = Flags::TRANSITIONS_ZOOM() && Flags::LOCK_NUM_ZOOM_CHANGE() && GameManager::instance;
  // At a zoom of 1.5 the number falls by 30 a second instead of 20.
  return kCountPerSecond * (zooms ? GameManager::instance->GetCurrentLevelZoom() : 1.0f);
}

void RopeBase::ShowNumber(int number) {
  myV = number;
  if (text) text->setText(std::to_string(number));
}

// Both `BreakRope` versions start here and stop on false, which keeps a second call from bursting
// the padlock or reporting again. Clearing `active` ends the count-down and lets `HideOnceFallen`
// begin its checks.
bool RopeBase::Open() {
  if (opened) return false;
  opened = true;
  if (lockInGame) lockInGame->DestroyParts();
  active = false;
  HapticHelper::HeavyImpact();
  return true;
}

void RopeBase::BreakRope() {
  if (!Open()) return;
  // The pieces are let go before the manager is told, and the result picks the ending: a step to
  // the next section when they are stacked, a success otherwise.
  const bool stacked = LoosenPieces();
  if (stacked) {
    if (BalloonManager::instance) BalloonManager::instance->KillLevel();
    if (GameManager::instance) GameManager::instance->OnTransitionStep();
  } else if (GameManager::instance) {
    GameManager::instance->OnSuccess();
  }
}

// Cuts the hinges, moves colliders and bodies to the `WALL` layer, and collects the bodies in
// `_rigidbodies2D`, which `HideOnceFallen` relies on. After two real seconds the pieces go to the
// default layer, and stacked ones become dynamic.
bool RopeBase::LoosenPieces() {
  if (joints.empty()) {
    for (HingeJoint2D* joint : GetAllInChildren<HingeJoint2D>()) joints.emplace_back(joint);
  }
  for (const Ref<HingeJoint2D>& joint : joints) {
    if (!joint) continue;
    joint->setConnectedBody(nullptr);
    joint->breakForce = 0;
    joint->breakTorque = 0;
  }
  for (Collider2D* collider : GetAllInChildren<Collider2D>()) collider->object()->setLayer(LayersInt::WALL);
  _rigidbodies2D.clear();
  for (Body2D* body : GetAllInChildren<Body2D>()) {
    body->object()->setLayer(LayersInt::WALL);
    _rigidbodies2D.emplace_back(body);
  }

  const float direction = GravityDirection();
  const bool stacked = StacksSections();
  for (const Ref<Body2D>& body : _rigidbodies2D) {
    body->setMass(kPieceMass);
    // Stacked pieces first move towards a gravity scale of 1, and the delayed call then takes them
    // to -5, or to 5 with `INVERSION`. Without stacking the scale goes to 0 and stays there.
    AnimateGravityScale(body, stacked ? 1.0f : 0.0f, 1.0f);
    CallAfter(this, kLooseAfter, [body, stacked, direction] {
      // The call holds its own reference to the piece, which may have been destroyed during the
      // wait.
      if (!body) return;
      body->object()->setLayer(LayersInt::Default);
      if (const Ref<CapsuleCollider2D> capsule = body->GetInChildren<CapsuleCollider2D>(Inactive::Include)) {
        capsule->object()->setLayer(LayersInt::Default);
      }
      if (!stacked) return;
      body->setType(BodyType::Dynamic);
      AnimateGravityScale(body, direction * -5.0f, 1.0f);
    }).Unscaled();
  }
  return stacked;
}

// Only the first and the last body are tested, in place of the whole chain. Both must exist and be
// below -20; until `LoosenPieces` has filled the list, nothing is hidden.
void RopeBase::HideOnceFallen() {
  if (!StacksSections() || active || _rigidbodies2D.empty() || !_rigidbodies2D.front()) return;
  const Ref<Body2D>& last = _rigidbodies2D.back();
  if (_rigidbodies2D.front()->position().y < kFallenBelow && last && last->position().y < kFallenBelow) {
    object()->SetActive(false);
  }
}

// Takes back the `active = false` of `CheckGameOver`. `value` and the shown number are untouched,
// so the lock goes on from where it was.
void RopeBase::OnRevive(bool success) {
  if (success) active = true;
}

void RopeBase::UpdateMaterial(bool gold) {
  const std::shared_ptr<Material>& material = gold ? ropeMaterialGold : ropeMaterialGrey;
  for (const Ref<RopePart>& part : ropeParts) {
    if (part) part->UpdateMaterial(material);
  }
  if (lockInGame) lockInGame->UpdateMaterial(material);
}

}  // namespace zeppit
