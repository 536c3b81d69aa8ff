/*
 * Places pooled balls at points inside a Bezier outline and holds them there as kinematic
 * children, until each is handed back to physics. SpawnBalloons stores the balloon and tube that
 * the later calls read, and builds the shared ball material before placing the first ball. From
 * then on OnUpdate frees balls one by one by height, while ParentAllBalls frees the rest at once.
 * Reset only forgets the balls and both references, so balls that should go free must be released
 * before it.
 */
#include "gameplay/balloons/balloon_spawner.h"

#include "framework/base/layers.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/lh_pool_manager.h"
#include "gameplay/locks/rope_tube.h"
#include "geometry/curves/bezier_curve.h"

namespace zeppit {

REGISTER_TYPE(BalloonSpawner);
REGISTER_TYPE(Shape);

namespace {

/// How far above the tube a ball must rise before it is let go.
constexpr float kClearance = 0.25f;

}  // namespace

void BalloonSpawner::Describe(Type<BalloonSpawner>& type) {
  type.Base<BezierPointSpawner>().Field("ballMaterial", &BalloonSpawner::ballMaterial);
  type.Operation("OnUpdate", &BalloonSpawner::OnUpdate)
      .Operation("ParentAllBalls", &BalloonSpawner::ParentAllBalls)
      .Operation("Reset", &BalloonSpawner::Reset);
}

void BalloonSpawner::SpawnBalloons(Balloon* balloon, RopeTube* rope) {
  _ropeTube = rope;
  _balloon = balloon;
  if (!balloon) return;
  if (balloon->text) balloon->text->sortingOrder = 0;
  const Color color = MakeBallMaterial();

  // Spacing is in the outline's local units and shrinks as the balloon grows: a radius of 0.5
  // gives 0.5, a radius of 2 gives 0.125.
  radiusBetweenPoints = 0.25f / balloon->radius();
  std::vector<Vector3> points = GetPositionsInsidePolygon(bezierPath, radiusBetweenPoints, transform());
  // An outline too small for any point still offers one place, at its local origin.
  if (points.empty()) points.push_back(kZero);
  pointList = points;
  // Up to a value of 10 the balls match the value, as far as there are points: 7 with 12 points
  // gives 7, 7 with 4 gives 4, and 0 or less gives none. Above 10, every point gets a ball.
  const size_t count =
      balloon->balloonValue <= 10 ? static_cast<size_t>(std::max(balloon->balloonValue, 0)) : points.size();
  for (size_t i = 0; i < std::min(count, points.size()); ++i) Hold(points[i], color);
}

// Needs `_balloon` set. The shader and queue are changed on an instance, not on the balloon's
// shared material. The returned colour prefers the renderer's property block under the gradient
// flag, and Hold writes it to each ball.
Color BalloonSpawner::MakeBallMaterial() {
  Renderer* renderer = _balloon->renderers.empty() ? nullptr : _balloon->renderers[0].get();
  const std::shared_ptr<Material> shared = renderer ? renderer->sharedMaterial() : nullptr;
  ballMaterial = shared ? shared->Instantiate() : std::make_shared<Material>();
  Color color = ballMaterial->color();
  if (Flags::GRADIENT_COLORS()) {
    if (renderer && renderer->propertyBlock.HasProperty("_Color")) color = renderer->propertyBlock.GetColor("_Color");
    const Ref<GlobalVariables> globals = GlobalVariables::instance();
    if (globals && globals->propertyBlockMaterial.size() > 2 && globals->propertyBlockMaterial[2]) {
      ballMaterial->shader = globals->propertyBlockMaterial[2]->shader;
    }
  }
  // Balls of later balloons are drawn over those of earlier ones.
  int index = -1;
  if (BalloonManager::instance) {
    const std::vector<Ref<Balloon>>& inPlay = BalloonManager::instance->GetBalloons(false);
    for (size_t i = 0; i < inPlay.size(); ++i) {
      if (inPlay[i].get() == _balloon.get()) index = static_cast<int>(i);
    }
  }
  // The first balloon in play gets 3013 and the third 3015; one that is not in the list gets 3012.
  ballMaterial->renderQueue = 3013 + index;
  return color;
}

void BalloonSpawner::Hold(Vector3 point, Color color) {
  if (!LHPoolManager::instance) return;
  const Ref<Balloon> ball =
      LHPoolManager::instance->SpawnBalloonPachinko(transform(), transform()->TransformPoint(point), kOne * 0.5f);
  if (!ball) return;
  ball->UpdateMaterial(ballMaterial);
  if (ball->text) ball->text->object()->SetActive(false);
  if (ball->rigidbody2D) {
    // A kinematic body with no velocity of its own follows its parent instead of falling or
    // drifting.
    ball->rigidbody2D->setKinematic(true);
    ball->rigidbody2D->setVelocity(kZero2);
  }
  ball->transform()->SetParent(transform(), Keep::World);
  if (ball->child) ball->child->object()->SetActive(false);
  if (ball->circleCollider2D) ball->circleCollider2D->object()->setLayer(LayersInt::BALL);
  if (Flags::GRADIENT_COLORS() && !ball->renderers.empty() && ball->renderers[0]) {
    ball->renderers[0]->propertyBlock.SetColor("_Color", color);
  }
  balls.push_back(ball);
}

void BalloonSpawner::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted || !_balloon || !_ropeTube) return;
  // With the tube at y = 2, a ball goes free above 2.25; at exactly 2.25 it is still held.
  const float release = _ropeTube->transform()->position().y + kClearance;
  for (size_t i = 0; i < balls.size();) {
    const Ref<Balloon> ball = balls[i];
    if (ball && ball->position().y > release) {
      LetGo(ball);
      SoundManager::PlayFX("BALLOON_POP_2", ball->position(), 0.05f);
      // The next ball moves into slot `i`, so the index advances only when nothing is erased.
      balls.erase(balls.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void BalloonSpawner::ParentAllBalls() {
  for (const Ref<Balloon>& ball : balls) {
    if (ball) LetGo(ball);
  }
  balls.clear();
}

void BalloonSpawner::LetGo(Balloon* ball) const {
  // Moving the ball up beside the balloon, at the same world position, stops it from following the
  // balloon's movement.
  ball->transform()->SetParent(_balloon ? _balloon->transform()->parent().get() : nullptr, Keep::World);
  if (ball->child) ball->child->object()->SetActive(true);
  if (ball->rigidbody2D) {
    // Ends the kinematic hold; the label hidden in Hold stays hidden.
    ball->rigidbody2D->setType(BodyType::Dynamic);
    ball->rigidbody2D->setGravityScale(0.5f);
  }
}

void BalloonSpawner::Reset() {
  balls.clear();
  _ropeTube = nullptr;
  _balloon = nullptr;
}

void Shape::Describe(Type<Shape>& type) { type.Base<LHBehaviour>().Field("tutoOrder", &Shape::tutoOrder); }

}  // namespace zeppit
