/*
 * Pooled spawns all go through Take, which finds or warms the template's pool and returns an
 * instance for the spawn method to size, turn and tint. At start the manager publishes itself in
 * `instance`, then warms its templates over several frames in the order TemplateGroups gives, and
 * DespawnAll walks the same list. Splats also enter a queue that limits how many stay on the wall.
 * The event handler finds a manager once, on creation, and passes DespawnAll on to it.
 */
#include "gameplay/balloons/lh_pool_manager.h"

#include "framework/sound/sound_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/splat.h"
#include "platform/math/random.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(ILHPoolManager);
REGISTER_TYPE(LHPoolManager);
REGISTER_TYPE(LHPoolManagerEventHandler);

namespace {

/// Places the manager where spawns expect it: the world's origin, unturned and unscaled.
void PlaceAtOrigin(Transform* t) {
  t->SetPositionAndRotation(kZero, Quaternion(1, 0, 0, 0));
  t->setLocalScale(kOne);
}

/// A template that nothing asked for before it is spawned is warmed on the spot, so that a spawn never fails.
template <class T>
Ref<T> Take(PooledBehaviour* original, Transform* poolParent, Vector3 position) {
  // A template left unset gives null, not an error, so the spawn methods check the result before
  // they touch it.
  if (!original) return nullptr;
  // Reached when a spawn comes during the start-up wait, or before the template's group has had
  // its frame.
  if (!original->poolInstanceForPrefab) original->InitPool(poolParent);
  return original->GetPooledInstance<T>(position);
}

}  // namespace

void ILHPoolManager::Describe(Type<ILHPoolManager>& type) { type.Operation("DespawnAll", &ILHPoolManager::DespawnAll); }

void ILHPoolManager::WhenCreated() {
  KeepAlive(this);
  PlaceAtOrigin(transform());
}

void LHPoolManager::Describe(Type<LHPoolManager>& type) {
  type.Base<ILHPoolManager>()
      .Field("particleCollectCoin", &LHPoolManager::particleCollectCoin)
      .Field("balloon", &LHPoolManager::balloon)
      .Field("balloonPachinko", &LHPoolManager::balloonPachinko)
      .Field("splats", &LHPoolManager::splats)
      .Field("paintSplash", &LHPoolManager::paintSplash)
      .Field("freezeFX", &LHPoolManager::freezeFX)
      .Field("ShrinkFX", &LHPoolManager::ShrinkFX)
      .Field("hitParticle", &LHPoolManager::hitParticle)
      .Field("confettiPrefab", &LHPoolManager::confettiPrefab)
      .Field("coin3D_GFX", &LHPoolManager::coin3D_GFX);
  type.Operation("FadeAllSplats", &LHPoolManager::FadeAllSplats)
      .Operation("ResetSplatList", &LHPoolManager::ResetSplatList)
      .Operation("OnSceneLoaded", &LHPoolManager::OnSceneLoaded);
}

// Unset templates stay in the list as null entries, so whoever walks it must check each one.
// Confetti is absent because it has no pool.
std::vector<std::vector<Ref<PooledBehaviour>>> LHPoolManager::TemplateGroups() const {
  // The splat templates are copied into references to the base type and form one group, so they
  // are all warmed in the same frame.
  std::vector<Ref<PooledBehaviour>> splatGroup(splats.begin(), splats.end());
  return {{particleCollectCoin}, {coin3D_GFX}, {balloon},  {balloonPachinko}, splatGroup,
          {paintSplash},         {freezeFX},   {ShrinkFX}, {hitParticle}};
}

Routine LHPoolManager::BeforeFirstFrame() {
  ILHPoolManager::WhenCreated();
  // Published before the wait below, so other code can spawn while the pools are still cold; Take
  // covers that gap.
  instance = this;
  co_await Seconds(0.05f);
  // A copy taken once, so a template field that changes during the waits does not disturb the
  // loop. Nine groups make eight frame waits.
  const auto groups = TemplateGroups();
  for (size_t i = 0; i < groups.size(); ++i) {
    for (const Ref<PooledBehaviour>& original : groups[i]) {
      if (original) original->InitPool(transform());
    }
    // Each group gets a frame of its own, so that the start does not stall; nothing waits after the last.
    if (i + 1 < groups.size()) co_await NextFrame();
  }
}

Ref<Balloon> LHPoolManager::SpawnBalloon(Transform* /*parent*/, Vector3 position, Vector3 scale) {
  const Ref<Balloon> spawned = Take<Balloon>(balloon, transform(), position);
  if (!spawned) return nullptr;
  // Scale, turn, gravity and the child's size are set on every spawn, so nothing that an earlier
  // use changed in them carries over to this balloon.
  spawned->transform()->setLocalScale(scale);
  spawned->transform()->setLocalRotation(Quaternion(1, 0, 0, 0));
  spawned->setPosition(position);
  if (spawned->rigidbody2D) spawned->rigidbody2D->setGravityScale(0.0f);
  if (spawned->child) spawned->child->setLocalScale(kOne);
  return spawned;
}

Ref<Balloon> LHPoolManager::SpawnBalloonPachinko(Transform* /*parent*/, Vector3 position, Vector3 scale) {
  // Same steps as SpawnBalloon, but from the other template and so from another pool. A change to
  // one reset list usually belongs in both.
  const Ref<Balloon> spawned = Take<Balloon>(balloonPachinko, transform(), position);
  if (!spawned) return nullptr;
  spawned->transform()->setLocalScale(scale);
  spawned->transform()->setLocalRotation(Quaternion(1, 0, 0, 0));
  spawned->setPosition(position);
  if (spawned->rigidbody2D) spawned->rigidbody2D->setGravityScale(0.0f);
  if (spawned->child) spawned->child->setLocalScale(kOne);
  return spawned;
}

Ref<Splat> LHPoolManager::SpawnSplat(Transform* /*parent*/, Vector3 position, Vector3 scale, Color color) {
  // Played before the template check, so the pop is heard even when there is no splat to show.
  SoundManager::PlayFX("POP_BALLOON", position);
  if (splats.empty()) return nullptr;
  // Splats of one place and second look alike: the draw below is seeded by both.
  Random::Shared().Seed(static_cast<int>(Time::sinceSceneLoad()) + static_cast<int>(position.x * position.y));
  // At 12.7 seconds and position (2, 3) the seed is 12 + 6 = 18. Another splat there before second
  // 13 draws the same template, and the same turn below, because both draws follow the seeding.
  const Ref<Splat> original = splats[Random::Shared().Range(0, static_cast<int>(splats.size()))];
  const Ref<Splat> spawned = Take<Splat>(original, transform(), position);
  if (!spawned) return nullptr;
  spawned->UpdateColor(color);
  // The caller gives the size of what burst and the mark takes a fifth of it: a scale of 1 becomes
  // 0.2.
  spawned->transform()->setLocalScale(scale * 0.2f);
  spawned->transform()->setLocalRotation(Euler(Vector3(0, 0, static_cast<float>(Random::Shared().Range(0, 360)))));
  spawned->setPosition(position);
  _currentSplats.push_back(spawned);
  // The 41st splat pushes out the first. It leaves the queue at once but takes seconds to fade, so
  // more than 40 can be visible for a while.
  while (_currentSplats.size() > _maxSplats) {
    const Ref<Splat> oldest = _currentSplats.front();
    _currentSplats.pop_front();
    if (oldest) oldest->DOFadeAndDespawn();
  }
  return spawned;
}

Ref<LHParticleSystem> LHPoolManager::SpawnParticleSparkCoinCollected(Vector3 position) {
  return Take<LHParticleSystem>(particleCollectCoin, transform(), position);
}

namespace {

Ref<LHParticleSystem> Tinted(Ref<LHParticleSystem> effect, Color color) {
  // Lets null through, so the callers can wrap Take directly without a check of their own.
  if (!effect) return nullptr;
  for (const Ref<ParticleSystem>& system : effect->particleSystems) {
    if (system) system->startColor = color;
  }
  return effect;
}

}  // namespace

Ref<LHParticleSystem> LHPoolManager::SpawnSplash(Vector3 position, Color color) {
  return Tinted(Take<LHParticleSystem>(paintSplash, transform(), position), color);
}

Ref<LHParticleSystem> LHPoolManager::SpawnHitParticle(Vector3 position, Color color) {
  return Tinted(Take<LHParticleSystem>(hitParticle, transform(), position), color);
}

namespace {

/// An effect that sits on what it affects, keeping the size it was given in the world.
Ref<PooledBehaviour> AttachedTo(Ref<PooledBehaviour> effect, Transform* source, float scale) {
  if (!effect) return nullptr;
  // The scale must be set before the parent changes. Keep::World then holds that size whatever the
  // scale of `source`; set afterwards, it would be multiplied by it.
  effect->transform()->setLocalScale(kOne * scale);
  effect->transform()->SetParent(source, Keep::World);
  return effect;
}

}  // namespace

Ref<PooledBehaviour> LHPoolManager::SpawnFreeze(Transform* source) {
  // `source` must not be null, since its position is read before the template is checked.
  return AttachedTo(Take<PooledBehaviour>(freezeFX, transform(), source->position()), source, 1.0f);
}

Ref<PooledBehaviour> LHPoolManager::SpawnShrink(Transform* source) {
  return AttachedTo(Take<PooledBehaviour>(ShrinkFX, transform(), source->position()), source, 20.0f);
}

Ref<PooledBehaviour> LHPoolManager::SpawnCoin3D(Vector3 position, Quaternion rotation) {
  const Ref<PooledBehaviour> coin = Take<PooledBehaviour>(coin3D_GFX, transform(), position);
  if (coin) coin->transform()->setRotation(rotation);
  return coin;
}

Ref<Transform> LHPoolManager::GetConfettis(Transform* parent, Vector3 position, Quaternion rotation) {
  if (!confettiPrefab) return nullptr;
  // Neither DespawnAll nor any queue here knows this object, so its lifetime is up to the caller.
  const Ref<SceneObject> confetti = Instantiate(confettiPrefab, position, rotation, parent);
  confetti->transform()->setLocalScale(kOne * 0.75f);
  return confetti->transform();
}

void LHPoolManager::FadeAllSplats() {
  for (const Ref<Splat>& splat : _currentSplats) {
    if (splat) splat->DOFadeAndDespawn();
  }
  // Fading splats no longer count towards the limit. ResetSplatList also empties the queue, but
  // starts no fade.
  _currentSplats.clear();
}

void LHPoolManager::DespawnAll() {
  // Each pool in the order in which they are warmed; one that is not warmed yet has nothing out.
  for (const auto& group : TemplateGroups()) {
    for (const Ref<PooledBehaviour>& original : group) {
      if (original) original->DespawnAll();
    }
  }
  ILHPoolManager::DespawnAll();
}

// Restores place and turn only; the scale stays as it is.
void LHPoolManager::OnSceneLoaded() { transform()->SetPositionAndRotation(kZero, Quaternion(1, 0, 0, 0)); }

void LHPoolManagerEventHandler::Describe(Type<LHPoolManagerEventHandler>& type) {
  type.Operation("DespawnAll", &LHPoolManagerEventHandler::DespawnAll);
}

void LHPoolManagerEventHandler::DespawnAll() {
  if (poolManager) poolManager->DespawnAll();
}

void LHPoolManagerEventHandler::WhenCreated() {
  // Inactive managers are found too. The search runs only here, and if it finds none DespawnAll
  // does nothing.
  poolManager = FindComponent<ILHPoolManager>(Inactive::Include);
  KeepAlive(this);
}

}  // namespace zeppit
