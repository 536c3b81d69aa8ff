/*
 * Runs one pooled balloon from OnSpawned to its return to the pool. Contact callbacks write into
 * the other balloon's lists, and EachFrame reads a balloon's own lists to merge it, wear down a
 * lock, flatten it in a tube or deliver its value to the rope. The flags isMerging, isInflating,
 * balloonIsScaling and balloonIsFlattening keep these from running into each other. Value and size
 * are tied by startRadius, endRadius and _endValue. LeavePlay is the usual way out, and
 * OnDespawned undoes what a life has changed.
 */
#include "gameplay/balloons/balloon.h"

#include <charconv>

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_spawner.h"
#include "gameplay/balloons/coin_payout.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/rope_tube.h"
#include "platform/animation/animate.h"
#include "platform/render/camera.h"

namespace zeppit {

REGISTER_TYPE(Balloon);

namespace {

/// Whether a listed collider still stands for something in the world.
bool Exists(const Ref<Collider2D>& collider) { return static_cast<bool>(collider); }

bool GameHasStarted() {
  // The running game manager decides; without one a shared value stands in, and a missing value
  // counts as not started.
  if (GameManager::instance) return GameManager::instance->gameHasStarted();
  const Ref<GlobalBool> started = LoadResource<GlobalBool>("values/GameHasStarted");
  return started && started->value;
}

bool ControllerPaused() { return BalloonManager::instance && BalloonManager::instance->_pauseGameplay; }

/// Whether a balloon is a whole view beside the view, which only one squeezed through a wall can be.
bool EscapedSideways(Vector3 world) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return false;
  // The view spans 0 to 1, so the limits lie one full width outside it: 1.5 is still tolerated,
  // 2.1 is not.
  const float x = camera->WorldToViewportPoint(world).x;
  return x < -1.0f || x > 2.0f;
}

/// The colours that balloons step through as they grow and merge; empty when the game has none.
const std::vector<Color>* MergePalette() {
  // Only the first list is used. Every way of having no colours ends in null, so a caller that
  // gets a pointer may rely on at least one colour.
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  if (!globals || globals->mergeColorList.empty() || !globals->mergeColorList[0]) return nullptr;
  const std::vector<Color>& palette = globals->mergeColorList[0]->value;
  return palette.empty() ? nullptr : &palette;
}

/// The first of `materials` whose name is a part of `name`.
std::shared_ptr<Material> MatchByName(const std::vector<std::shared_ptr<Material>>& materials,
                                      const std::string& name) {
  // The order of the list matters: with "Red" before "RedDark", the name "RedDark" yields "Red".
  for (const std::shared_ptr<Material>& candidate : materials) {
    if (candidate && name.find(candidate->name()) != std::string::npos) return candidate;
  }
  return nullptr;
}

}  // namespace

void Balloon::Describe(Type<Balloon>& type) {
  type.Base<PooledBehaviour>()
      .Field("_finalMat", &Balloon::_finalMat)
      .Field("rigidbody2D", &Balloon::rigidbody2D)
      .Field("child", &Balloon::child)
      .Field("renderers", &Balloon::renderers)
      .Field("circleCollider2D", &Balloon::circleCollider2D)
      .Field("getColorFromMaterial", &Balloon::getColorFromMaterial)
      .Field("textParent", &Balloon::textParent)
      .Field("text", &Balloon::text)
      .Field("balloonSpawner", &Balloon::balloonSpawner)
      .Field("squash", &Balloon::squash)
      .Field("colorStep", &Balloon::colorStep)
      .Field("fadeValue", &Balloon::fadeValue);
  type.Operation("UpdateColorMaterial", &Balloon::UpdateColorMaterial)
      .Operation("DeselectMaterial", &Balloon::DeselectMaterial);
}

void Balloon::WhenCreated() {
  if (text && Flags::INVERSION()) text->transform()->setLocalRotation(Euler(0, 0, 180));
  if (!balloonSpawner) balloonSpawner = GetInChildren<BalloonSpawner>(Inactive::Include);
  // Kept so that OnDespawned can put the renderer's own properties back after a life with other
  // colours.
  if (!renderers.empty() && renderers[0]) _authoredBlock = renderers[0]->propertyBlock;
}

// The value and its label.

void Balloon::UpdateVolume(int value) {
  // The value counts even without a label. The label is rewritten only when the number it shows
  // differs, with -1 standing for text that does not begin with a number. Its scale falls in a
  // straight line from 2.5 at radius 0.5 to 1 at radius 7.
  balloonValue = value;
  if (!text || !textParent) return;
  const std::string& shown = text->text();
  int parsed = 0;
  const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
  myv = error == std::errc() ? parsed : -1;
  if (value != myv) text->setText(std::to_string(value));
  // Small balloons get a relatively large number, so that it can still be read.
  textParent->setLocalScale(kOne * (2.5f + (radius() - 0.5f) * (-1.5f / 6.5f)));
}

void Balloon::FitDepth(float radius, float referenceRadius) {
  // A radius of 0 would divide by zero below. From radius 1 upwards the depth times the radius
  // stays the same: with a reference of 0.5, radius 2 gives 0.5 and radius 4 gives 0.25, a product
  // of 1 both times.
  if (!child || radius <= 0.0f) return;
  child->setLocalScale({1.0f, 1.0f, std::min(radius, 1.0f) * (referenceRadius / radius * 2.0f)});
}

float Balloon::RadiusForValue() const {
  // One value or none gives no line to follow, and the step below would divide by zero.
  if (_endValue <= 1) return endRadius > 0.0f ? endRadius : radius();
  // Value 1 has startRadius and _endValue has endRadius. From 0.5 to 2.5 over 11 values the step
  // is 0.2, so value 6 has radius 1.5.
  const float step = (endRadius - startRadius) / static_cast<float>(_endValue - 1);
  return startRadius + static_cast<float>(balloonValue - 1) * step;
}

void Balloon::SaveRadius(float startRadius_, float endRadius_) {
  startRadius = startRadius_;
  endRadius = endRadius_;
  // The present value becomes the one that belongs to endRadius, so the value must be final before
  // this is called.
  _endValue = balloonValue;
}

void Balloon::UpdateRadius(float scale) {
  // Zero cannot be divided by, and leaves the sizes as they are.
  if (scale == 0.0f) return;
  startRadius /= scale;
  endRadius /= scale;
  mergedBalloonValue /= scale;
}

// Carries x1 to y1 and x2 to y2 along a straight line. It does not clamp, and x1 and x2 must
// differ.
float Balloon::Map(float x, float x1, float x2, float y1, float y2) { return y1 + (x - x1) * (y2 - y1) / (x2 - x1); }

void Balloon::SetRope(RopeBase* rope, bool isLastBaloon) {
  // Mark and rope are both set before the manager is asked to check.
  _isLastBalloon = isLastBaloon;
  _currentRope = rope;
  if (isLastBaloon && BalloonManager::instance) BalloonManager::instance->CheckGameOverOnLastBalloon();
}

// Contacts.

void Balloon::AddCollision2D(const Contact2D& contact) {
  // Dropping an earlier entry first keeps each collider listed once, with its latest point. Here
  // `own` belongs to the object that reports the contact, not to this balloon.
  Forget(contact.own);
  collisions2D.push_back(contact.points.empty() ? Vector2(contact.own->transform()->position())
                                                : contact.points.front().point);
  colliders2D.emplace_back(contact.own);
}

void Balloon::RemoveCollision2D(const Contact2D& contact) { Forget(contact.own); }

void Balloon::Forget(const Collider2D* collider) {
  // The two lists run in parallel, so both lose the same index. One hit is enough, as
  // AddCollision2D leaves no duplicates.
  for (size_t i = 0; i < colliders2D.size(); ++i) {
    if (colliders2D[i].get() == collider) {
      colliders2D.erase(colliders2D.begin() + static_cast<std::ptrdiff_t>(i));
      collisions2D.erase(collisions2D.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void Balloon::ClearContacts() {
  colliders2D.clear();
  collisions2D.clear();
}

// A contact reported again replaces its entry, so beginning and staying can share one path.
void Balloon::OnContactBegin(const Contact2D& contact) { OnContactStay(contact); }

void Balloon::OnContactStay(const Contact2D& contact) {
  if (contact.otherLayer() != LayersInt::BALLOON) return;
  const Ref<Balloon> other = contact.other->GetInParents<Balloon>(Inactive::Include);
  if (!other || other.get() == this) return;
  myballoon = other;
  // Each balloon enters itself in the other's list; its own list is filled by those that touch it.
  other->AddCollision2D(contact);
  // Being new spreads by touch: an old balloon touched by one that is not old stops being old.
  if (!oldBall && other->oldBall) other->oldBall = false;
}

void Balloon::OnContactEnd(const Contact2D& contact) {
  if (contact.otherLayer() != LayersInt::BALLOON) return;
  const Ref<Balloon> other = contact.other->GetInParents<Balloon>(Inactive::Include);
  if (!other || other.get() == this) return;
  myballoon1 = other;
  other->RemoveCollision2D(contact);
}

// What it does by itself, each frame.

void Balloon::EachFrame() {
  // Merging comes before the test for a started game, so it also works earlier. A pause prevents
  // new merges, but one under way is carried through.
  if (Flags::MERGE_COLOR() && !isInflating && !balloonIsScaling && !balloonIsFlattening &&
      (!ControllerPaused() || isMerging)) {
    MergeStep();
  }
  if (!GameHasStarted()) {
    _isLastBalloon = false;
    return;
  }
  // Tested after MergeStep, so a merge begun or completed in this very frame already keeps the
  // balloon from locks and rope.
  if (isMerging || isInflating || balloonIsScaling || balloonIsFlattening) return;
  // Drifting away for good, it would hold up the end of the level, which waits for every balloon.
  if (EscapedSideways(position())) return Explode();
  if (PressAgainstLock()) return;
  // hasTouchedTheRope lets the value be delivered once per life.
  if (IsTouchTheRopeMode() && !ControllerPaused() && !hasTouchedTheRope && _currentRope && TouchesChain()) {
    Deliver(_currentRope);
  }
}

bool Balloon::PressAgainstLock() {
  // Each hit returns at once, because wearing down can end in LeavePlay, which empties the list
  // walked here.
  for (size_t i = 0; i < colliders2D.size(); ++i) {
    const Ref<Collider2D> listed = colliders2D[i];
    if (!Exists(listed) || listed->object()->layer() != LayersInt::ROPE_BAR) continue;
    if (const Ref<RopeBar> bar = listed->GetInParents<RopeBar>(Inactive::Include);
        bar && bar->active && bar->ropeType == ROPE_TYPE::BAR) {
      // A bar is worn down one step per call: after each step the balloon is released, and a later
      // frame must find the contact again.
      StartWearingDown(bar, true);
      return true;
    }
    if (const Ref<RopeEndChest> chest = listed->GetInParents<RopeEndChest>(Inactive::Include);
        chest && chest->active && chest->ropeType == ROPE_TYPE::BAR) {
      // A chest goes on from step to step by itself while it has value left, without asking for
      // the contact again.
      StartWearingDown(chest, false);
      return true;
    }
    if (const Ref<RopeTube> tube = listed->GetInParents<RopeTube>(Inactive::Include);
        tube && tube->active && tube->ropeType == ROPE_TYPE::TUBE) {
      // Set before the flattening starts, so that EachFrame leaves the balloon alone until it is
      // back in the pool.
      balloonIsFlattening = true;
      FlattenBalloon(tube);
      tube->endingStarted = true;
      return true;
    }
  }
  return false;
}

void Balloon::StartWearingDown(RopeBase* rope, bool wait) {
  balloonIsScaling = true;
  if (IsTouchTheRopeMode()) ShowFinalLook(1.0f);
  // The first step takes no more than the balloon has: value 3 against a speed of 5 takes 3 and
  // uses the balloon up.
  ScaleDownOnRopeCollision(rope, std::min(balloonValue, rope->decreaseSpeed), wait);
}

bool Balloon::TouchesChain() const {
  for (const Ref<Collider2D>& listed : colliders2D) {
    if (!Exists(listed)) continue;
    const int layer = listed->object()->layer();
    if (layer == LayersInt::ROPE) return true;
    // Touching a delivered balloon counts as touching the rope, so the delivery passes through a
    // heap from neighbour to neighbour.
    if (layer == LayersInt::BALLOON) {
      const Ref<Balloon> other = listed->GetInParents<Balloon>(Inactive::Include);
      if (other && other->hasTouchedTheRope) return true;
    }
  }
  return false;
}

void Balloon::Deliver(RopeBase* rope) {
  // Once this is set, EachFrame does not deliver the balloon again.
  hasTouchedTheRope = true;
  if (rope) rope->UpdateValue(balloonValue);
  ShowFinalLook(1.0f);
}

void Balloon::ShowFinalLook(float labelAlpha) {
  if (_finalMat && !renderers.empty() && renderers[0]) renderers[0]->setSharedMaterial(_finalMat);
  if (text) text->setAlpha(labelAlpha);
}

// Wearing a lock down, and the tube.

void Balloon::ScaleDownOnRopeCollision(RopeBase* rope, int decreaseValue, bool wait) {
  if (balloonValue <= 0) return;
  // The animation's callback keeps this reference and tests it, as the lock may be gone by the
  // time the step ends.
  const Ref<RopeBase> lock = rope;
  if (!lock || !lock->active || lock->value <= 0) {
    // A lock that has run out is broken here by the balloon that still presses on it, and the
    // balloon is free again.
    if (lock && lock->active) lock->BreakRope();
    balloonIsScaling = false;
    if (IsTouchTheRopeMode()) ShowFinalLook(0.25f);
    return;
  }
  // Balloon and lock are charged the same amount in one step.
  balloonValue -= decreaseValue;
  lock->UpdateValue(decreaseValue);
  UpdateVolume(balloonValue);
  if (Flags::MERGE_COLOR()) mergedBalloonValue = std::max(mergedBalloonValue - static_cast<float>(decreaseValue), 1.0f);
  // The scale animation of an earlier step must not pull against the one started below.
  StopAnimations();
  if (rigidbody2D) {
    Vector2 velocity = rigidbody2D->velocity();
    // A fifth of the way to an upward speed of at least 5: from 0 to 1, while 8 stays 8.
    velocity.y = Lerp(velocity.y, std::max(velocity.y, 5.0f), 0.2f);
    rigidbody2D->setVelocity(velocity);
  }
  if (balloonValue <= 0) {
    // Asked while the balloon is still with the manager, since LeavePlay removes it. The question
    // arises only when its rope still wants value.
    if (_isLastBalloon && _currentRope && _currentRope->value >= 1 && BalloonManager::instance) {
      BalloonManager::instance->CheckGameOverOnLastBalloon();
    }
    LeavePlay();
    return;
  }
  // Worked out after the value has dropped, so the balloon shrinks along the line that SaveRadius
  // set.
  const float r = RadiusForValue();
  FitDepth(r, startRadius);
  AnimateScale(transform(), r, 0.05f)
      .Ease(Ease::Linear)
      .OnUpdate(this,
                [this] {
                  if (rigidbody2D) rigidbody2D->AddForce({0.0f, 5.0f});
                })
      .OnComplete(this, [this, lock, decreaseValue, wait] {
        if (wait) {
          balloonIsScaling = false;
        } else if (lock && lock->value >= 1) {
          ScaleDownOnRopeCollision(lock, decreaseValue, false);
        }
      });
}

void Balloon::FlattenBalloon(RopeTube* rope) {
  const Ref<RopeTube> tube = rope;
  if (!tube || !tube->active) return;
  StopAnimations();
  // From here the animation alone moves the balloon; a kinematic body is not pushed about by
  // forces.
  if (rigidbody2D) {
    rigidbody2D->setVelocity(kZero2);
    rigidbody2D->setKinematic(true);
  }
  // The times follow the size, so a large balloon takes longer: radius 2 gives h = 1, an outline
  // fading over 2 seconds and a flattening of 1.5.
  const float h = radius() * 0.5f;
  if (!renderers.empty() && renderers[0]) {
    const std::shared_ptr<Material> shared = renderers[0]->sharedMaterial();
    if (shared && shared->HasProperty("_Outline")) {
      AnimateMaterialFloat(renderers[0]->material(), "_Outline", 0.0f, 2.0f * h);
    }
  }
  if (balloonSpawner) balloonSpawner->SpawnBalloons(this, tube);
  const float d = 2.0f * h * 0.75f;
  if (child) {
    AnimateScale(child, Vector3(0.5f, 1.0f, 0.5f), d).Ease(Ease::Linear);
    AnimateLocalPosition(child, Vector3(0.0f, 0.0f, 0.5f), d).Ease(Ease::Linear);
  }
  AnimatePosition(transform(), Vector3(position().x, tube->transform()->position().y + h, 0.5f), d)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] {
        // The balls are dealt with before LeavePlay, because OnDespawned resets the spawner.
        if (balloonSpawner && !balloonSpawner->balls.empty()) balloonSpawner->ParentAllBalls();
        LeavePlay();
      });
}

// Leaving play.

void Balloon::DOScaleBalloon(float delay, Callback<> OnStart, Callback<> OnCompleted) {
  // One coin for each full ten: 37 pays 3, and 9 pays none.
  const int amount = balloonValue / 10;
  if (amount > 0) {
    PayCoinsFrom(position(), amount, 1.0f, OnStart);
  } else {
    // With nothing to pay there is no payout to pass the callback to, so it is called here.
    OnStart();
  }
  StopAnimations();
  AnimateScale(transform(), 0.1f, 0.25f).Delay(delay).Ease(Ease::Linear).OnComplete(this, [this, OnCompleted] {
    // The caller hears first, while the balloon still has its place, value and colour.
    OnCompleted();
    Explode();
  });
}

void Balloon::Explode(Enemy* enemy, PathObject* po) {
  isInflating = false;
  // An enemy's pop leaves a splat, which makes its own sound.
  Burst(!enemy && !po);
  if (BalloonManager::instance) {
    if (enemy) BalloonManager::instance->OnEnemyCollision(enemy, po);
    if (po) BalloonManager::instance->OnEnemyCollision(enemy, po);
  }
  // Comes last, since the burst needs the position and colour that the balloon has in play.
  LeavePlay();
}

Color Balloon::ShownColor() const {
  if (renderers.empty() || !renderers[0]) return WithAlpha(color, 1.0f);
  const Renderer* renderer = renderers[0];
  // The most specific colour wins: the renderer's own block, then its material, then the field.
  // The alpha is set to 1 because UpdateBallColor stores half-transparent colours.
  if (renderer->propertyBlock.HasProperty("_Color")) return WithAlpha(renderer->propertyBlock.GetColor("_Color"), 1.0f);
  const std::shared_ptr<Material> shared = renderer->sharedMaterial();
  return WithAlpha(shared ? shared->color() : color, 1.0f);
}

void Balloon::Burst(bool withSound) {
  // Played before the pool is looked for, so the pop is heard even where no particles can be
  // spawned.
  if (withSound) SoundManager::PlayFX("POP_BALLOON", position());
  if (!LHPoolManager::instance) return;
  // The burst is drawn for a balloon of radius 1, and a balloon's scale is its diameter.
  if (const Ref<LHParticleSystem> pop = LHPoolManager::instance->SpawnHitParticle(position(), ShownColor())) {
    pop->transform()->setLocalScale(kOne * std::max(radius(), 0.5f) * 0.5f);
  }
}

void Balloon::LeavePlay() {
  // Taken off the manager's list before the pool gets it, so the list does not keep a balloon that
  // is out of play.
  if (BalloonManager::instance) BalloonManager::instance->RemoveBalloon(this);
  ClearContacts();
  ReturnToPool();
}

void Balloon::ScaleDown(float percent) {
  // A balloon under the finger or in a tube has no size of its own to shrink yet.
  if (balloonValue < 2 || isInflating || balloonIsFlattening) return;
  // Both ends shrink alike, so each value keeps its place between them: at half size, a range of
  // 0.5 to 2.5 becomes 0.25 to 1.25.
  startRadius *= percent;
  endRadius *= percent;
  StopAnimations();
  const float r = RadiusForValue();
  FitDepth(r, startRadius);
  // Set after the old animations are stopped and cleared by the new one, so EachFrame starts
  // nothing else meanwhile.
  balloonIsScaling = true;
  AnimateScale(transform(), r, 0.05f).Ease(Ease::Linear).OnComplete(this, [this] { balloonIsScaling = false; });
}

void Balloon::StopAnimations() {
  // The child and the body are animated as separate targets, so each has to be stopped itself.
  if (child) KillAnimations(child);
  KillAnimations(transform());
  KillAnimations(this);
}

// The pool.

void Balloon::OnSpawned() {
  PooledBehaviour::OnSpawned();
  UpdateVolume(0);
  _currentRope = nullptr;
  hasTouchedTheRope = false;
  StopAnimations();
  if (child) {
    child->object()->SetActive(true);
    child->setLocalScale(kOne);
    child->setLocalPosition(kZero);
  }
  balloonIsScaling = false;
  balloonIsFlattening = false;
  if (rigidbody2D) {
    // FlattenBalloon leaves the body kinematic; a new life needs it to move by physics again.
    rigidbody2D->setType(BodyType::Dynamic);
    rigidbody2D->setVelocity(kZero2);
    rigidbody2D->setAngularVelocity(0.0f);
  }
  if (text) {
    text->object()->SetActive(true);
    text->sortingOrder = 110;
    text->setAlpha(1.0f);
  }
  if (circleCollider2D) {
    circleCollider2D->object()->setLayer(LayersInt::BALLOON);
    circleCollider2D->setTrigger(false);
  }
  // No palette index is -1, so the first colour of a new life counts as a change in
  // UpdateBallColor.
  _lastColorID = -1;
  colorID = -1;
  isMerging = false;
  mergingBalloon = nullptr;
  mergedBalloonValue = 0.0f;
  ClearContacts();
  oldBall = false;
}

void Balloon::OnDespawned() {
  PooledBehaviour::OnDespawned();
  // Taken away in the middle of a merge that it led, it lets its partner go on alone.
  if (isMerging && mergingBalloon && mergingBalloon->object()->activeInHierarchy()) {
    mergingBalloon->isMerging = false;
    if (mergingBalloon->circleCollider2D) mergingBalloon->circleCollider2D->setTrigger(false);
  }
  transform()->setLocalRotation(Quaternion(1, 0, 0, 0));
  if (rigidbody2D) {
    // OnSpawned touches neither gravity nor mass, so the next life starts weightless and with mass
    // 1 until something sets them.
    rigidbody2D->setGravityScale(0.0f);
    rigidbody2D->setMass(1.0f);
    rigidbody2D->setVelocity(kZero2);
    rigidbody2D->setAngularVelocity(0.0f);
  }
  StopAnimations();
  if (child) {
    child->setLocalScale(kOne);
    child->object()->SetActive(true);
    child->setLocalPosition(kZero);
  }
  if (squash) squash->setLocalScale(kOne);
  isInflating = false;
  ClearContacts();
  _currentRope = nullptr;
  hasTouchedTheRope = false;
  balloonIsScaling = false;
  balloonIsFlattening = false;
  if (balloonSpawner) balloonSpawner->Reset();
  if (circleCollider2D) {
    circleCollider2D->object()->setLayer(LayersInt::BALLOON);
    circleCollider2D->setTrigger(false);
  }
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  // Replaces whatever the last life put on, such as the final look or a material from
  // UpdateMaterial.
  if (globals && !globals->balloonMaterials.empty()) {
    for (const Ref<Renderer>& renderer : renderers) {
      if (renderer) renderer->setSharedMaterial(globals->balloonMaterials[0]);
    }
  }
  // A colour set for one balloon's life must not tint the next one that the pool hands out.
  if (!renderers.empty() && renderers[0]) renderers[0]->propertyBlock = _authoredBlock;
  _lastColorID = -1;
  colorID = -1;
  isMerging = false;
  mergingBalloon = nullptr;
  oldBall = false;
  mergedBalloonValue = 0.0f;
}

// Its look.

void Balloon::UpdateMaterial(std::shared_ptr<Material> newMat) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer) renderer->setSharedMaterial(newMat);
  }
  // Without getColorFromMaterial the field keeps its own colour, which may then differ from the
  // material's.
  if (getColorFromMaterial && newMat) color = newMat->color();
}

void Balloon::UpdateMesh(std::shared_ptr<Mesh> newMesh) {
  if (renderers.empty()) return;
  if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderers[0].get())) meshRenderer->setSharedMesh(newMesh);
}

void Balloon::DeselectMaterial() {
  if (text) text->setAlpha(0.25f);
  if (renderers.empty() || !renderers[0]) return;
  Renderer* renderer = renderers[0];
  if (Flags::GRADIENT_COLORS()) {
    const Ref<GlobalVariables> globals = GlobalVariables::instance();
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    if (globals && shared) {
      // Without a matching name the balloon keeps its present material.
      if (auto plain = MatchByName(globals->propertyBlockMaterial, shared->name())) renderer->setSharedMaterial(plain);
    }
  } else {
    renderer->material()->SetColor("_OutlineColor", Color{0.7f, 0.68f, 0.69f, 1.0f});
  }
}

int Balloon::PaletteIndex(float scale) const {
  const std::vector<Color>* palette = MergePalette();
  if (!palette) return -1;
  const int count = static_cast<int>(palette->size());
  // One colour for each colorStep above a scale of 0.5. With a step of 1 and four colours, 2.7
  // gives index 2, while 9 is clamped to 4 and then held at the last index, 3.
  const float t = Clamp((scale - 0.5f) / colorStep, 0.0f, static_cast<float>(count));
  return std::min(static_cast<int>(t), count - 1);
}

void Balloon::UpdateBallColor(float scale) {
  const std::vector<Color>* palette = MergePalette();
  if (!palette) return;
  const int count = static_cast<int>(palette->size());
  const float t = Clamp((scale - 0.5f) / colorStep, 0.0f, static_cast<float>(count));
  const int c = std::min(static_cast<int>(t), count - 1);
  newColor = (*palette)[c];
  colorID = c;
  // The tap is felt once per change of colour, not on each call while the balloon grows.
  if (Flags::MERGE_COLOR() && colorID != _lastColorID) {
    _lastColorID = colorID;
    HapticHelper::LightImpact();
  }
  // How far the scale has moved through its colour, from 0 to 1. In the middle the colour is
  // plain; within fadeValue of either end it blends with the neighbour, reaching half and half at
  // the border, so it does not jump there. With a fadeValue of 0.1, 0.05 shows three quarters of
  // this colour and 0.95 a quarter of the next.
  const float f = t - static_cast<float>(c);
  Color shown = (*palette)[c];
  if (f > fadeValue && f < 1.0f - fadeValue) {
    shown = (*palette)[c];
  } else if (f < fadeValue) {
    // The first colour has none before it and blends with itself, as the last one does at the
    // upper end.
    startColor = (*palette)[std::max(c - 1, 0)];
    endColor = (*palette)[c];
    shown = Lerp(startColor, endColor, (f + fadeValue) / (2.0f * fadeValue));
  } else {
    startColor = (*palette)[c];
    endColor = (*palette)[std::min(c + 1, count - 1)];
    shown = Lerp(startColor, endColor, (f - (1.0f - fadeValue)) / (2.0f * fadeValue));
  }
  newColor = WithAlpha(shown, 0.5f);
  if (!renderers.empty() && renderers[0]) renderers[0]->propertyBlock.SetColor("_Color", newColor);
  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  // This material is shared, so whatever else is drawn with it takes the colour as well.
  if (globals && globals->transparentBalloonMat) globals->transparentBalloonMat->setColor(newColor);
}

Color Balloon::GetFinalBallColor(float scale) {
  const std::vector<Color>* palette = MergePalette();
  if (!palette) return WithAlpha(color, 1.0f);
  // Not a mere query: it sets the colorID by which FindMergePartner compares balloons. The colour
  // is plain, without the blending of UpdateBallColor.
  colorID = PaletteIndex(scale);
  newColor = WithAlpha((*palette)[colorID], 1.0f);
  return newColor;
}

void Balloon::UpdateColorMaterial() { UpdateBallColor(radius()); }

// Merging two of one colour.

void Balloon::MergeStep() {
  if (!isMerging) {
    // The pulling starts with the next call; this one only pairs the two.
    if (Balloon* partner = FindMergePartner()) StartMerge(partner);
    return;
  }
  // The balloon that was found waits for the one that found it.
  if (!mergingBalloon) return;
  // A partner taken away meanwhile, by an enemy or a pop, leaves nothing to merge with.
  if (!mergingBalloon->object()->activeInHierarchy()) {
    isMerging = false;
    mergingBalloon = nullptr;
    return;
  }
  const Vector3 offset = mergingBalloon->position() - position();
  // Compared with 1 below, where the square and the distance itself meet the same limit, so no
  // root is needed.
  const float squaredDistance = glm::dot(offset, offset);
  mydistance = squaredDistance;
  if (squaredDistance >= 1.0f) {
    PullTogether(squaredDistance);
  } else {
    CompleteMerge();
  }
}

Balloon* Balloon::FindMergePartner() {
  const std::vector<Color>* palette = MergePalette();
  const int count = palette ? static_cast<int>(palette->size()) : 0;
  if (colorID >= count || colliders2D.empty()) return nullptr;
  for (const Ref<Collider2D>& listed : colliders2D) {
    if (!Exists(listed) || listed->object()->layer() != LayersInt::BALLOON) continue;
    const double distance = glm::distance(position(), listed->transform()->position());
    // Half of each scale, with 0.1 of slack: scales of 2 and 1 reach 1.5, so the two merge from
    // any distance below 1.6.
    const double reach = 0.5 * static_cast<double>(listed->transform()->localScale().x) + 0.5 * radius();
    if (!(reach > distance - 0.1)) continue;
    const Ref<Balloon> partner = listed->GetInParents<Balloon>(Inactive::Include);
    myotherBalloon = partner;
    // A partner must be idle as well as of the same colour, since a merge would cut into whatever
    // else it is doing.
    if (!partner || partner.get() == this || partner->isInflating || partner->balloonIsScaling ||
        partner->balloonIsFlattening || partner->isMerging || partner->colorID != colorID) {
      continue;
    }
    return partner;
  }
  return nullptr;
}

void Balloon::StartMerge(Balloon* partner) {
  isMerging = true;
  // Only the finder gets a partner and so leads; the other is merely marked as busy.
  mergingBalloon = partner;
  partner->isMerging = true;
  if (rigidbody2D) rigidbody2D->setVelocity(kZero2);
  if (partner->rigidbody2D) partner->rigidbody2D->setVelocity(kZero2);
  // As a trigger the partner no longer pushes the leader away, so the two can overlap.
  // CompleteMerge or OnDespawned makes it solid again.
  if (partner->circleCollider2D) partner->circleCollider2D->setTrigger(true);
  // When just one has touched the rope, the other's value is delivered now: the merged balloon
  // counts as delivered, so EachFrame would not do it later. If neither has, the sum is delivered
  // after the merge.
  if (Flags::BALLOON_NEED_TO_TOUCH_THE_ROPE() && hasTouchedTheRope != partner->hasTouchedTheRope) {
    Balloon* late = hasTouchedTheRope ? partner : this;
    late->hasTouchedTheRope = true;
    if (_currentRope) _currentRope->UpdateValue(late->balloonValue);
    late->ShowFinalLook(1.0f);
  }
}

void Balloon::PullTogether(float squaredDistance) {
  // Kept above zero because the velocity below divides by it, and a frame may take no time.
  const float dt = std::max(Time::delta(), 1e-4f);
  const Vector3 own = position();
  const Vector3 other = mergingBalloon->position();
  mycenter = (Vector2(own) + Vector2(other)) * 0.5f;
  myvelocity = (mycenter - Vector2(own)) / dt * squaredDistance;
  myotherVelocity = Vector3(mycenter - Vector2(other), 0.0f);
  // The partner is placed directly, the leader only pushed. At 0.02 seconds a frame, it covers a
  // fifth of its way to the middle: from 4 with the leader at 0, it moves to 3.6.
  mergingBalloon->setPosition(other + myotherVelocity * dt * 10.0f);
  if (rigidbody2D) rigidbody2D->AddForce(myvelocity);
}

void Balloon::CompleteMerge() {
  const Ref<Balloon> partner = mergingBalloon;
  // Holds off new merges, locks and the rope until the growing animation ends.
  balloonIsScaling = true;
  isMerging = false;
  if (const std::vector<Color>* palette = MergePalette()) {
    // The last colour can merge too, but stays the last: of four, 1 becomes 2 and 3 stays 3.
    colorID = std::min(colorID + 1, static_cast<int>(palette->size()) - 1);
    if (!renderers.empty() && renderers[0]) renderers[0]->propertyBlock.SetColor("_Color", (*palette)[colorID]);
  }
  // Summed before the sound, whose pitch rises with it: a total of 40 plays at 0.7.
  mergedBalloonValue += partner->mergedBalloonValue;
  HapticHelper::MediumImpact();
  if (SoundManager::isActivate)
    SoundManager::PlayFXPitch("SOUND_MERGE", position(), 0.5f + mergedBalloonValue * 0.005f);
  // The average of both, a fifth larger, up to 6.5: 2 and 3 make 3, while two of 6 would make 7.2
  // and stop at the limit.
  mynewScale = std::min((radius() + partner->radius()) * 0.5f * 1.2f, 6.5f);
  AnimateScale(transform(), mynewScale, 1.0f).Ease(Ease::OutElastic).OnComplete(this, [this] {
    balloonIsScaling = false;
  });
  if (rigidbody2D) rigidbody2D->setVelocity(kZero2);
  myvc1.z = std::min(mynewScale, 1.0f) * (std::max(startRadius, 0.5f) / mynewScale * 2.0f);
  if (child) child->setLocalScale(myvc1);
  // The sum must be in place before _endValue copies it below. Together with the new endRadius,
  // this makes RadiusForValue return the merged size for the full value.
  UpdateVolume(balloonValue + partner->balloonValue);
  startRadius = std::max(startRadius, partner->startRadius);
  endRadius = mynewScale;
  _endValue = balloonValue;
  if (BalloonManager::instance) BalloonManager::instance->RemoveBalloon(partner);
  // The mark of the last balloon passes to the survivor, and the check runs once the partner is
  // off the manager's list.
  if (partner->_isLastBalloon) {
    _isLastBalloon = true;
    if (BalloonManager::instance) BalloonManager::instance->CheckGameOverOnLastBalloon();
  }
  partner->ReturnToPool();
  // The old entries may name the partner's collider; contacts that go on are entered again by
  // OnContactStay.
  ClearContacts();
  partner->ClearContacts();
  if (partner->circleCollider2D) partner->circleCollider2D->setTrigger(false);
  mergingBalloon = nullptr;
}

}  // namespace zeppit
