#include "gameplay/sections/path.h"
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/sections/path_object.h"
#include "geometry/curves/bezier_curve.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Paths : public RuntimeTest {
 protected:
  Paths() : flags(LoadResource<Flags>("settings/Flags")) {
    Spawn(R"(
components:
  - FixedUpdateManager:
      {OnFixedUpdate: events/PlainFixedUpdate, OnFixedUpdateBool: events/FixedUpdate, gameIsStarted: values/GameHasStarted})");
  }

  /// A path along `curve` carrying saws at the given places, started as its section would start it.
  Ref<Path> Carrying(const std::string& curve, float speed, const std::vector<Vector2>& places) {
    std::string yaml = fmt::format(R"(
components:
  - BezierCurve: {}
  - Path: {{speed: {}, pathObjects: [{}]}}
  - LHGameEventListenerBool: {{event: events/FixedUpdate, response: [{{call: Path.DoFixedUpdate}}]}}
children:
)",
                                   curve, speed, places.size() == 1 ? "./S0" : "./S0, ./S1");
    for (size_t i = 0; i < places.size(); ++i) {
      yaml += fmt::format(
          "  - {{name: S{}, position: [{}, {}], components: [Body2D, {{CircleCollider2D: {{radius: 0.3}}}}, {{Saw: "
          "{{rigidbody: ., gfx: ./Blade}}}}], children: [{{name: Blade}}]}}\n",
          i, places[i].x, places[i].y);
    }
    const Ref<Path> path = Spawn(yaml)->GetComponent<Path>();
    for (const Ref<PathObject>& saw : path->pathObjects) {
      saw->StartObject(true);
      path->InitPath();
    }
    return path;
  }

  Ref<Flags> flags;
};

TEST_F(Paths, AnOpenPathTurnsBackAtItsEndAndTheSawSpinsTheOtherWay) {
  const Ref<Path> path = Carrying("{path: [[0, 0], [4, 0]]}", 1, {{0, 0.3f}});
  const Ref<Saw> saw = path->pathObjects[0]->GetComponent<Saw>();
  EXPECT_NEAR(saw->transform()->position().y, 0.0f, 1e-4f);
  EXPECT_EQ(saw->rigidbody->gravityScale(), 0.0f);
  EXPECT_LT(saw->rotationSpeed, 0.0f);
  RunSeconds(2);
  EXPECT_GT(saw->distanceOnCurve, 1.0f);
  EXPECT_GT(path->speed, 0.0f);
  RunSeconds(4);
  EXPECT_LT(path->speed, 0.0f);
  EXPECT_EQ(saw->gfx->localScale().x, -1.0f);
  EXPECT_GT(saw->rotationSpeed, 0.0f);
  const float far = saw->distanceOnCurve;
  RunSeconds(1.5);
  EXPECT_LT(saw->distanceOnCurve, far);
}

TEST_F(Paths, AClosedPathGoesRoundAndRound) {
  const Ref<Path> path = Carrying("{circle: 1.5}", 2, {{1.5f, 0}});
  const Ref<PathObject> saw = path->pathObjects[0];
  float travelled = 0;
  float last = saw->distanceOnCurve;
  for (int i = 0; i < 300; ++i) {
    RunFrames();
    const float step = saw->distanceOnCurve - last;
    travelled += step < -1 ? step + path->bezierCurve->totalCurveLength : step;
    last = saw->distanceOnCurve;
  }
  EXPECT_GT(path->speed, 0.0f);
  EXPECT_GT(travelled, path->bezierCurve->totalCurveLength);
}

TEST_F(Paths, AtSpeedZeroASawComesToRest) {
  const Ref<Path> path = Carrying("{path: [[0, 0], [4, 0]]}", 0, {{2, 0}});
  path->pathObjects[0]->rigidbody->setVelocity({3, 0});
  RunSeconds(0.5);
  EXPECT_LT(Length(path->pathObjects[0]->rigidbody->velocity()), 0.01f);
}

TEST_F(Paths, AFallenSawLeavesThePathAndTheRestGoOn) {
  for (const bool inverted : {false, true}) {
    flags->INVERSION_->value = inverted;
    const Ref<Path> path = Carrying("{path: [[0, 0], [4, 0]]}", 1, {{0, 0}, {2, 0}});
    const Ref<PathObject> fallen = path->pathObjects[0];
    const Ref<PathObject> going = path->pathObjects[1];
    fallen->OnLevelCompleted(1, false, 0);
    EXPECT_TRUE(fallen->active);
    fallen->OnLevelCompleted(1, true, 0);
    EXPECT_FALSE(fallen->active);
    EXPECT_EQ(fallen->rigidbody->gravityScale(), inverted ? 2.0f : -2.0f);
    RunFrames();
    ASSERT_EQ(path->pathObjects.size(), 1u);
    EXPECT_EQ(path->pathObjects[0], going);
    RunSeconds(5.1);
    EXPECT_FALSE(fallen);
    EXPECT_TRUE(going->active);
  }
}

}  // namespace
}  // namespace zeppit
