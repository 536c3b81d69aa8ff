/*
 * Simulates particles and draws them as quads that face the viewer, either in the scene or on a
 * canvas. Enabled systems join a roster that AdvanceAll walks: Step moves the living particles,
 * EmitOver adds the newly due ones, and EndIfOver applies the ending once the whole family is
 * done. Restart arms the flags for burst, warm-up and ending, and later steps use them up.
 * Particles live either in world space or in the object's own space, so births, movement, bounds
 * and drawing must all agree on `worldSpace`. Submit and DrawOnCanvas differ only in their setup
 * and share Paint.
 */
#include "platform/render/effects/particle_system.h"

#include <algorithm>

#include "platform/render/batch.h"
#include "platform/render/effects/internal/paint.h"
#include "platform/render/sprite.h"
#include "platform/scene/loop.h"
#include "platform/scene/roster.h"

namespace platform {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
constexpr Color kBackShade{0.95f, 0.9f, 0.92f};
// Seconds simulated by each warm-up step: smaller steps are smoother but cost more in the first
// frame of a prewarmed loop.
constexpr float kWarmUpStep = 1.0f / 20;

Roster<ParticleSystem> systems;
/// Every run of every system differs from the others, and every launch of the game is the same.
int64_t nextSeed = 1;

float Draw(Random& random, Spread spread) { return random.Range(spread.low, spread.high); }

/// Reads factors given at even steps of a life; 1 when there are none.
float FactorAt(const std::vector<float>& factors, float life) {
  if (factors.empty()) return 1;
  // Factors {0, 1, 0} at life 0.75 give place 1.5, so index 1 and a blend halfway from 1 to 0,
  // which is 0.5. At life 1 the index is already the last, and the min below keeps its neighbour
  // in range.
  const float place = Clamp01(life) * static_cast<float>(factors.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void Codec<Spread>::Read(Spread& spread, const Node& node, Reader& reader) {
  Vector2 ends;
  Codec<Vector2>::Read(ends, node, reader);
  spread = {ends.x, ends.y};
}

REGISTER_TYPE(ParticleSystem);
REGISTER_LOOP_STEP(Phase::Effects, ParticleSystem::AdvanceAll);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>().WakesFirst();
  type.Field("playOnEnable", &Self::playOnEnable).Field("loop", &Self::loop).Field("prewarm", &Self::prewarm);
  type.Field("startDelay", &Self::startDelay).Field("duration", &Self::duration);
  type.Field("burst", &Self::burst).Field("rate", &Self::rate).Field("maxParticles", &Self::maxParticles);
  type.Field("playbackSpeed", &Self::playbackSpeed).Field("unscaled", &Self::unscaled).Field("ending", &Self::ending);

  type.Field("shape", &Self::shape).Field("radius", &Self::radius).Field("arc", &Self::arc).Field("box", &Self::box);
  type.Field("even", &Self::even).Field("lifetime", &Self::lifetime).Field("speed", &Self::speed);
  type.Field("size", &Self::size).Field("angle", &Self::angle).Field("spin", &Self::spin);
  type.Field("startColor", &Self::startColor).Field("colors", &Self::colors).Field("tinted", &Self::tinted);
  type.Field("sprites", &Self::sprites);

  type.Field("worldSpace", &Self::worldSpace).Field("gravityModifier", &Self::gravityModifier);
  type.Field("drag", &Self::drag).Field("tumble", &Self::tumble).Field("flutter", &Self::flutter);
  type.Field("sizeOverLife", &Self::sizeOverLife).Field("alphaOverLife", &Self::alphaOverLife);
  type.Field("colorOverLife", &Self::colorOverLife);

  type.Field("alignToFlight", &Self::alignToFlight).Field("trail", &Self::trail);
  type.Field("trailMaterial", &Self::trailMaterial).Field("additive", &Self::additive).Field("onTop", &Self::onTop);

  type.Operation("Play", &Self::PlayAll).Operation("Stop", &Self::StopAll).Operation("Emit", &Self::Emit);
}

void ParticleSystem::AdvanceAll() {
  systems.Walk("a particle system", [](ParticleSystem& system) {
    if (!system.byHand_) system.Step(system.unscaled ? Time::unscaledDelta() : Time::delta());
    // This runs for systems advanced by hand too, so their ending still takes effect.
    system.EndIfOver();
  });
}

void ParticleSystem::WhenEnabled() {
  Renderer::WhenEnabled();
  systems.Join(this);
  byHand_ = false;
  if (playOnEnable) Restart();
}

void ParticleSystem::WhenDisabled() {
  Renderer::WhenDisabled();
  systems.Leave(this);
  // Dropping `endingDue_` keeps a run that was cut short from ending the object after it is
  // enabled again.
  emitting_ = endingDue_ = false;
  particles_.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(Children children) const {
  std::vector<Ref<ParticleSystem>> family;
  if (children == Children::Include) {
    family = GetAllInChildren<ParticleSystem>();
  } else {
    family.emplace_back(const_cast<ParticleSystem*>(this));
  }
  // Inactive and disabled systems drop out, so calls such as Play and Advance do not touch them.
  std::erase_if(family, [](const auto& system) { return !system->activeAndEnabled(); });
  return family;
}

void ParticleSystem::Play(Children children) {
  for (ParticleSystem* system : Family(children)) {
    system->byHand_ = false;
    // Particles left from an earlier run are not cleared, so they live on beside the new ones.
    if (!system->emitting_) system->Restart();
  }
}

void ParticleSystem::Stop(Children children) {
  // `endingDue_` stays set, so the ending still comes when the last particles die.
  for (ParticleSystem* system : Family(children)) system->emitting_ = false;
}

void ParticleSystem::Clear(Children children) {
  for (ParticleSystem* system : Family(children)) system->particles_.clear();
}

void ParticleSystem::Advance(float seconds, Children children) {
  for (ParticleSystem* system : Family(children)) {
    system->byHand_ = true;
    system->Step(seconds);
  }
}

bool ParticleSystem::IsAlive(Children children) const {
  // A system waiting out its `startDelay` counts as alive, because Restart sets `emitting_` at
  // once.
  return std::ranges::any_of(Family(children),
                             [](const auto& system) { return system->emitting_ || !system->particles_.empty(); });
}

void ParticleSystem::Restart() {
  // The counter moves on with each restart, so the order in which systems start decides which seed
  // each one gets.
  random_.Seed(nextSeed++);
  time_ = owed_ = 0;
  emitting_ = burstDue_ = endingDue_ = true;
  warmUpDue_ = prewarm && loop;
}

void ParticleSystem::Step(float seconds) {
  // The flag is cleared before the loop, so the warm-up runs once per restart. It covers the delay
  // plus the longest lifetime, enough for the first particles to have lived out their time. It
  // ignores `playbackSpeed` and runs even when `seconds` is 0.
  if (std::exchange(warmUpDue_, false)) {
    for (float left = startDelay + lifetime.high; left > 0; left -= kWarmUpStep) {
      Move(kWarmUpStep);
      EmitOver(kWarmUpStep);
    }
  }
  seconds *= playbackSpeed;
  if (seconds <= 0) return;
  // Moving comes before emitting, so newborn particles are first drawn at their birthplace with
  // age 0.
  if (!particles_.empty()) Move(seconds);
  if (emitting_) EmitOver(seconds);
}

void ParticleSystem::Move(float seconds) {
  Vector3 pull = kGravity * gravityModifier;
  Vector3 sideways = kRight * flutter;
  // Gravity and flutter are directions in the world, so particles kept in the object's space need
  // them turned into it. Otherwise a rotated object would make them fall sideways.
  if (!worldSpace) {
    pull = transform()->InverseTransformDirection(pull);
    sideways = transform()->InverseTransformDirection(sideways);
  }
  // The exponential makes drag independent of the frame rate: a drag of 2 keeps 0.37 of the speed
  // over half a second, in one step or in two.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    const Vector3 before = particle.velocity;
    particle.velocity = before * kept + pull * (particle.unit * seconds);
    // Using the mean of the old and new velocity makes a fall without drag exact at any step size:
    // one second from rest at full gravity gives 4.905 units.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    if (flutter == 0) continue;
    // The drift goes straight into the position, so drag does not damp it and the heading ignores
    // it. One swing takes 1 / 0.7, about 1.43 seconds, and `phase` keeps the particles out of
    // step.
    particle.position +=
        sideways * (std::sin((particle.age * 0.7f + particle.phase) * 2 * kPi) * particle.unit * seconds);
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
  // Time inside the delay yields nothing: with a delay of 0.5, a step from 0.4 to 0.6 counts only
  // from 0 to 0.1.
  const float from = std::max(time_ - startDelay, 0.0f);
  time_ += seconds;
  const float to = time_ - startDelay;
  if (to < 0) return;

  owed_ += rate * ((loop ? to : std::min(to, duration)) - from);
  // The fraction is carried to the next step. At a rate of 10 and 60 steps a second each step owes
  // about 0.17, so roughly every sixth one emits a particle.
  const int steady = TruncateToInt(owed_);
  owed_ -= static_cast<float>(steady);
  Emit(steady);
  if (loop && duration > 0 && to >= duration) {
    // The overshoot is kept: a `duration` of 2 reached at 2.1 goes on from 0.1. Adding
    // `startDelay` back makes the delay count only once, not in every loop. A step that spans
    // several loops still gives a single burst.
    time_ = startDelay + Repeat(to, duration);
    burstDue_ = true;
  }
  // This follows the wrap, so a new loop's burst comes in the step that begins it. During the
  // delay the early return above leaves the flag set.
  if (std::exchange(burstDue_, false)) Emit(burst);
  // With no rate there is nothing to wait for after the burst, so emission stops at once, whatever
  // the duration.
  if (!loop && (rate <= 0 || to >= duration)) emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // With 480 alive and a `maxParticles` of 500, a burst of 50 adds 20. If the limit was lowered
  // below the living count, this is negative and the loop does nothing.
  count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
  for (int i = 0; i < count; ++i) {
    const bool spaced = even && count > 1;
    // Each particle stays in the middle half of its slot: of 4, the first lands between 0.0625 and
    // 0.1875, so neighbours are at least half a slot apart. The capped count sets the slots, so a
    // shortened burst still fills the arc.
    const float place = spaced ? (static_cast<float>(i) + random_.Range(0.25f, 0.75f)) / count : random_.Value();
    particles_.push_back(NewParticle(place));
  }
}

// Place 0.5 points straight up, and an `arc` of 90 spreads 45 degrees to either side. A sphere
// ignores the place.
ParticleSystem::Particle ParticleSystem::NewParticle(float placeInArc) {
  Vector3 direction =
      shape == Shape::Sphere ? random_.OnUnitSphere() : ToVector3(RotatedBy(kUp2, (placeInArc - 0.5f) * arc));
  Vector3 position = direction * radius;
  if (shape == Shape::Box) {
    for (int axis = 0; axis < 3; ++axis) position[axis] = box[axis] * random_.Range(-0.5f, 0.5f);
  } else if (shape != Shape::Ring) {
    // The square root spreads a disc's particles evenly by area: a quarter of them fall within
    // half the radius, which holds a quarter of the area.
    position *= std::sqrt(random_.Value());
  }

  // In world space the object's scale is baked into position, speed and size at birth, so later
  // scaling leaves living particles alone. In the object's space ToWorld applies the scale when
  // drawing, so the unit stays 1.
  float unit = 1;
  if (worldSpace) {
    unit = UnitOf(*transform());
    position = transform()->TransformPoint(position);
    direction = transform()->TransformDirection(direction);
  }
  // The initialisers run in the order written, so adding or moving a random draw changes every
  // later value for the same seed. The floor on `lifetime` keeps the division by it in ColorOf and
  // WidthOf defined.
  return {.position = position,
          .velocity = direction * (Draw(random_, speed) * unit),
          .color = (tinted ? startColor : kWhite) * (colors.empty() ? kWhite : random_.Pick(colors)),
          .size = Draw(random_, size) * unit,
          .angle = Draw(random_, angle),
          .spin = Draw(random_, spin),
          .age = 0,
          .lifetime = std::max(Draw(random_, lifetime), 1e-3f),
          .unit = unit,
          .phase = random_.Value(),
          .sprite = random_.Range(0, static_cast<int>(sprites.size()))};
}

void ParticleSystem::EndIfOver() {
  // Only Restart sets `endingDue_`, so a system that was never played does not end its object.
  // IsAlive comes last because it gathers the whole family, which must be finished too.
  if (ending == Ending::Stay || !endingDue_ || emitting_ || !particles_.empty() || IsAlive()) return;
  endingDue_ = false;
  if (ending == Ending::Destroy) {
    Destroy(object());
  } else {
    object()->SetActive(false);
  }
}

Matrix4 ParticleSystem::ToWorld() const { return worldSpace ? Matrix4(1.0f) : transform()->localToWorld(); }

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  return particle.color * colorOverLife.Evaluate(life) * WithAlpha(kWhite, FactorAt(alphaOverLife, life));
}

float ParticleSystem::WidthOf(const Particle& particle) const {
  return particle.size * FactorAt(sizeOverLife, particle.age / particle.lifetime);
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {transform()->position(), kZero};
  // Starting from a particle instead of an empty box keeps the space's origin out of the bounds
  // when the particles are far from it.
  Bounds around{particles_.front().position, kZero};
  for (const Particle& particle : particles_) {
    // Wide enough for a tall sprite at any angle.
    around.Encapsulate(Bounds{particle.position, Vector3(4 * WidthOf(particle))});
  }
  return around.Transformed(ToWorld());
}

void ParticleSystem::Submit(DrawList& list) const {
  if (particles_.empty() || transform()->asRect()) return;
  const Vector3 origin = transform()->position();
  // The axes bypass ToWorld, so they need the object's scale here, unless the particles got it at
  // birth. The callback below runs later and holds `this`, so the system must live until then.
  const float unit = worldSpace ? 1 : UnitOf(*transform());
  list.Add(OrderAt(list, origin), [this, origin, right = list.right() * unit, up = list.up() * unit](Batch& batch) {
    // About its own origin, where the batch measures how sharp the sprites must be.
    batch.setTransform(Compose(origin, kIdentity, kOne));
    if (onTop) batch.setDepthTest(false);
    // The batch already shifts by the origin, so the same shift is taken off the particles first.
    Paint(batch, Compose(-origin, kIdentity, kOne) * ToWorld(), right, up, kWhite);
  });
}

void ParticleSystem::DrawOnCanvas(const CanvasPainter& painter) const {
  // World-space sizes include the object's scale, so dividing by it brings them back to canvas
  // units: at a unit of 2, a size of 2 draws 1 wide. A unit of 0 must return before that division.
  const float unit = worldSpace ? UnitOf(*transform()) : 1;
  if (particles_.empty() || unit == 0 || !transform()->asRect()) return;
  const Matrix4 toLocal = worldSpace ? transform()->worldToLocal() : Matrix4(1.0f);
  Paint(painter.batch, toLocal, kRight / unit, kUp / unit, painter.tint);
}

// There must be at least one particle, since the search for the largest has no result on an empty
// list; both callers return early for that.
void ParticleSystem::Paint(Batch& batch, const Matrix4& toBatch, Vector3 right, Vector3 up, Color tint) const {
  const auto headingOf = [&](const Particle& particle) {
    const Vector3 flight = TransformVector(toBatch, particle.velocity);
    // Flight along `up` gives 0 and along `right` gives -90 degrees, the turn that brings a
    // sprite's top to point that way.
    return std::atan2(-Dot(flight, right), Dot(flight, up));
  };
  const Color bodyTint = tint * TintOf(sharedMaterial());
  batch.setBlend(additive ? Batch::Blend::Additive : Batch::Blend::Alpha);

  if (trail > 0) {
    const Color trailTint = trailMaterial ? tint * trailMaterial->color() : bodyTint;
    for (const Particle& particle : particles_) {
      const float heading = headingOf(particle);
      const Vector3 across = (right * std::cos(heading) + up * std::sin(heading)) * (WidthOf(particle) / 3);
      const Vector3 head = TransformPoint(toBatch, particle.position);
      // Limiting the streak by age keeps a young one from reaching back past its birthplace: at
      // speed 4 and a `trail` of 0.2 it is 0.8 long, but only 0.4 at age 0.1.
      const Vector3 tail = head - TransformVector(toBatch, particle.velocity) * std::min(trail, particle.age);
      const Color color = ColorOf(particle) * trailTint;
      const BatchVertex tip{tail, kZero2, WithAlpha(color, 0)};
      // Both far corners share the transparent tip, so the quad becomes a triangle that fades out.
      // All streaks are drawn before any sprite, so they lie beneath.
      batch.Quad(nullptr, {{head - across, kZero2, color}, {head + across, kZero2, color}, tip, tip});
    }
  }

  // One raster of each sprite serves a whole life, and sprite by sprite keeps the draw calls few.
  const float largest = std::ranges::max(particles_, {}, &Particle::size).size * Length(right) *
                        (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
  // Without sprites the loop still runs once, for index 0, and draws plain squares.
  for (int index = 0; index < std::max(static_cast<int>(sprites.size()), 1); ++index) {
    const Sprite* sprite = sprites.empty() ? nullptr : sprites[index].get();
    const float tallness = sprite ? sprite->size().y / sprite->size().x : 1;
    const auto texture = sprite ? batch.TextureFor(*sprite, {largest, largest * tallness}) : nullptr;
    for (const Particle& particle : particles_) {
      if (particle.sprite != index) continue;
      const float turn = particle.angle * kDegreesToRadians + (alignToFlight ? headingOf(particle) : 0);
      // A `tumble` of 1 turns the particle over once a second, and a negative value shows its
      // back, shaded below. `phase` is doubled to cover the full cycle of two flips.
      const float flip = tumble == 0 ? 1 : std::cos((particle.age * tumble + particle.phase * 2) * kPi);
      const float half = WidthOf(particle) / 2;
      const Vector3 x = (right * std::cos(turn) + up * std::sin(turn)) * half;
      // The height never shrinks below a quarter, so a particle seen edge-on does not vanish.
      const Vector3 y =
          (up * std::cos(turn) - right * std::sin(turn)) * (half * tallness * Lerp(0.25f, 1, std::abs(flip)));
      const Vector3 at = TransformPoint(toBatch, particle.position);
      const Color color = ColorOf(particle) * bodyTint * (flip < 0 ? kBackShade : kWhite);
      batch.Quad(texture, {{at - x - y, {0, 0}, color},
                           {at + x - y, {1, 0}, color},
                           {at + x + y, {1, 1}, color},
                           {at - x + y, {0, 1}, color}});
    }
  }
  // The canvas painter's batch comes from outside, so additive blending must not carry over into
  // what is drawn next.
  batch.setBlend(Batch::Blend::Alpha);
}

}  // namespace platform
