#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/canvas_drawable.h"
#include "platform/math/keyframes.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace platform {

/// A number drawn anew for each particle. Content writes `[low, high]`, or one number.
struct Spread {
  float low = 0;
  float high = 0;
};

template <>
struct Codec<Spread> {
  static void Read(Spread& spread, const Node& node, Reader& reader);
};

/// Whether a call also reaches the particle systems below.
enum class Children : bool { Skip, Include };

/// Emits and draws particles: sprites that face the viewer. Lengths, speeds and gravity are in its object's units, so
/// scaling the object scales the whole effect. It draws on a random generator of its own. Its material, if it has one,
/// tints the particles. On an object with a rectangle it is drawn by its canvas. docs/motion.md has the notation.
class ParticleSystem : public Renderer, public CanvasDrawable {
 public:
  /// Where particles are born, and which way they fly.
  enum class Shape {
    Disc,    ///< Within `radius` in the xy plane, flying outwards along +y give or take half of `arc`.
    Ring,    ///< The same from the rim; a negative speed draws them in.
    Box,     ///< Within `box`, flying as for a disc.
    Sphere,  ///< Within `radius`, flying outwards.
  };
  /// What becomes of the object once the system and those below it have ended.
  enum class Ending { Stay, Deactivate, Destroy };

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age;
    float lifetime;
    float unit;   // the length of one of the system's units where the particle lives
    float phase;  // of its tumble and flutter, 0 to 1
    int sprite;
  };

  static void Describe(Type<ParticleSystem>& type);
  /// The loop's step.
  static void AdvanceAll();

  /// Starts emitting from the beginning, unless it is emitting already; resumes one that was advanced by hand.
  void Play(Children children = Children::Include);
  /// Stops emitting; its particles live on.
  void Stop(Children children = Children::Include);
  /// Removes its particles.
  void Clear(Children children = Children::Include);
  /// Adds particles now.
  void Emit(int count);
  /// Moves it on by hand. From then on the loop leaves it alone, until it is played or enabled again.
  void Advance(float seconds, Children children = Children::Include);
  /// True while it has particles or will emit more.
  bool IsAlive(Children children = Children::Include) const;
  bool emitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;
  void DrawOnCanvas(const CanvasPainter& painter) const override;
  /// Sparks come and go: they hide nothing for long.
  bool PaintsAt(const Rect&, Vector2, float) const override { return false; }

  // Emission.
  bool playOnEnable = true;
  bool loop = false;
  /// Starts a loop as if it had long been running.
  bool prewarm = false;
  float startDelay = 0;
  /// Seconds of emission, or of one loop.
  float duration = 1;
  /// Particles at the start of each loop.
  int burst = 0;
  /// Particles a second.
  float rate = 0;
  int maxParticles = 500;
  float playbackSpeed = 1;
  bool unscaled = false;
  Ending ending = Ending::Stay;

  // Birth.
  Shape shape = Shape::Disc;
  float radius = 0;
  float arc = 360;  ///< Degrees.
  Vector3 box = kOne;
  /// Spaces a burst evenly over the arc, with a little jitter.
  bool even = false;
  Spread lifetime{1, 1};
  Spread speed{1, 1};
  Spread size{0.2f, 0.2f};  ///< The width; the height keeps the sprite's shape.
  Spread angle;             ///< Degrees.
  Spread spin;              ///< Degrees a second.
  Color startColor = kWhite;
  /// Each particle takes one of these, times `startColor`.
  std::vector<Color> colors;
  /// False keeps `startColor` off it: for the white flash in an effect whose systems the game recolours.
  bool tinted = true;
  /// Each particle takes one of these; none is a plain square.
  std::vector<std::shared_ptr<Sprite>> sprites;

  // Life.
  /// Particles stay behind when the object moves.
  bool worldSpace = false;
  /// Times 9.81 units a second squared, down the world.
  float gravityModifier = 0;
  /// The rate, per second, at which speed dies away.
  float drag = 0;
  /// Flips a second, as of a falling slip of paper.
  float tumble = 0;
  /// The top speed of a drift from side to side.
  float flutter = 0;
  /// Factors of the size at even steps from birth to death.
  std::vector<float> sizeOverLife;
  /// The same for alpha.
  std::vector<float> alphaOverLife;
  Gradient colorOverLife;

  // Drawing.
  /// Points the sprite's top along the flight.
  bool alignToFlight = false;
  /// Seconds of flight shown as a streak behind each particle.
  float trail = 0;
  /// Tints the streaks in place of the material.
  std::shared_ptr<Material> trailMaterial;
  bool additive = false;
  /// Solid things in front do not hide it.
  bool onTop = true;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  std::vector<Ref<ParticleSystem>> Family(Children children) const;
  // For content, which knows no default arguments.
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  void Restart();
  void Step(float seconds);
  void Move(float seconds);
  void EmitOver(float seconds);
  Particle NewParticle(float placeInArc);
  void EndIfOver();
  Matrix4 ToWorld() const;
  /// `toBatch` places the particles; `right` and `up` span a particle of size 1.
  void Paint(Batch& batch, const Matrix4& toBatch, Vector3 right, Vector3 up, Color tint) const;
  Color ColorOf(const Particle& particle) const;
  float WidthOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  Random random_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool warmUpDue_ = false;
  bool byHand_ = false;
  bool endingDue_ = false;
};

}  // namespace platform
