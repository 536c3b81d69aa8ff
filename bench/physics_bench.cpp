// What the components cost on top of Box2D, for a settled pile of circles whose every contact is listened to.
// The two piles step in turn, so that a busy machine slows both alike. `ratio` should stay under 1.2.
#include <time.h>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/physics/physics_2d.h"

namespace platform {
namespace {

constexpr int kCircles = 500;
constexpr int kSettlingSteps = 900;
constexpr float kStep = 1.0f / 60.0f;
constexpr std::array<Rect, 3> kWalls{{{-11, -1, 22, 1}, {-11, 0, 1, 60}, {10, 0, 1, 60}}};

Vector2 StartOf(int circle) {
  // Rows of 18, every other one shifted by a little under half a place.
  const int row = circle / 18, column = circle % 18;
  return {column * 1.05f - 9.2f + (row % 2) * 0.4f, 0.6f + row * 1.05f};
}

struct StayCounter : Component, ContactListener2D {
  void OnContactStay(const Contact2D& contact) override { points += contact.points.size(); }
  static inline size_t points = 0;
};

void BuildScene() {
  for (const Rect& wall : kWalls) {
    const Ref<SceneObject> object = SceneObject::Create("Wall");
    object->setLayer(LayerByName("Wall"));
    object->transform()->setPosition(ToVector3(wall.center()));
    object->AddComponent<BoxCollider2D>()->setSize(wall.size());
  }
  const Ref<SceneObject> pile = SceneObject::Create("Pile");
  for (int i = 0; i < kCircles; ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Circle", pile->transform());
    object->setLayer(LayerByName("Balloon"));
    object->AddComponent<Body2D>()->setPosition(StartOf(i));
    object->AddComponent<CircleCollider2D>();
    object->AddComponent<StayCounter>();
  }
}

/// The same pile with the same settings; as in the game, nothing sleeps.
void BuildBare(b2World& world) {
  world.SetAllowSleeping(false);
  const auto add = [&](b2BodyType type, Vector2 position, const b2Shape& shape) {
    b2BodyDef body;
    body.type = type;
    body.position = {position.x, position.y};
    body.angularDamping = 0.05f;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 4.0f / kPi;
    fixture.friction = PhysicsMaterial().friction;
    world.CreateBody(&body)->CreateFixture(&fixture);
  };
  for (const Rect& wall : kWalls) {
    b2PolygonShape box;
    box.SetAsBox(wall.width / 2, wall.height / 2);
    add(b2_staticBody, wall.center(), box);
  }
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  for (int i = 0; i < kCircles; ++i) add(b2_dynamicBody, StartOf(i), circle);
}

/// The time this thread spent on the work, so that a busy machine that takes the core away slows neither pile.
double Microseconds(const auto& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
  };
  const double start = now();
  work();
  return now() - start;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void SettledPile(benchmark::State& state) {
  Content::Open({ZEPPIT_SOURCE_DIR "/content"});
  BuildScene();
  b2World bare({0.0f, Physics2D::gravity().y});
  BuildBare(bare);
  const auto stepBare = [&] { bare.Step(kStep, Physics2D::kVelocityIterations, Physics2D::kPositionIterations); };
  const auto stepScene = [] { Physics2D::Step(kStep); };
  for (int i = 0; i < kSettlingSteps; ++i) {
    stepBare();
    stepScene();
  }

  StayCounter::points = 0;
  std::vector<double> bareTimes, sceneTimes;
  for (auto _ : state) {
    bareTimes.push_back(Microseconds(stepBare));
    sceneTimes.push_back(Microseconds(stepScene));
  }
  state.counters["bare_us"] = Median(bareTimes);
  state.counters["scene_us"] = Median(sceneTimes);
  state.counters["ratio"] = Median(sceneTimes) / Median(bareTimes);
  state.counters["reports"] = benchmark::Counter(StayCounter::points, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SettledPile)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
