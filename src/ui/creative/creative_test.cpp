/*
 * Repaints a level's sky and fog and moves a tracking marker. Colour reads and writes both go
 * through Sky, which picks the object to work on, and then prefer its canvas gradient to its mesh
 * material. The two tracking switches share one marker object, so each checks the other before
 * hiding it, and LateInFrame places the marker from both flags.
 */
#include "ui/creative/creative_test.h"

#include "gameplay/level/game_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "ui/menu/canvas_background.h"

namespace zeppit {
namespace {

// Off every screen, where a parked marker shows nothing.
constexpr Vector3 kParked{-10000, -10000, 0};

Ref<MeshRenderer> Backdrop(SceneObject* sky) { return sky ? sky->GetComponent<MeshRenderer>() : Ref<MeshRenderer>(); }
Ref<CanvasBackground> Gradient(SceneObject* sky) {
  return sky ? sky->GetComponent<CanvasBackground>() : Ref<CanvasBackground>();
}

}  // namespace

REGISTER_TYPE(CreativeTest);

void CreativeTest::Describe(Type<CreativeTest>& type) {
  type.Field("cam", &CreativeTest::cam)
      .Field("playerTrackingPoint", &CreativeTest::playerTrackingPoint)
      .Field("player", &CreativeTest::player)
      .Field("playerRenderers", &CreativeTest::playerRenderers)
      .Field("background", &CreativeTest::background);
  type.Operation("HideFog", &CreativeTest::HideFog)
      .Operation("ShowThumbTracking", &CreativeTest::ShowThumbTracking)
      .Operation("ShowPlayerTracking", &CreativeTest::ShowPlayerTracking);
}

Routine CreativeTest::BeforeFirstFrame() {
  INIT();
  co_return;
}

// Runs once, before the first frame or from an earlier call that needs it, whichever comes first.
// A camera already set is kept, and only an empty one is filled with the main camera.
void CreativeTest::INIT() {
  if (isInit) return;
  isInit = true;
  if (!cam) cam = Camera::main();
}

// Looked up at each call, with the game manager's sky before the background field; the result is
// null when neither is set.
SceneObject* CreativeTest::Sky() const {
  const Ref<GameManager> game = GameManager::instance;
  if (game && game->_canvasBackground) return game->_canvasBackground.get();
  return background.get();
}

Color CreativeTest::GetTopGradientColor() {
  INIT();
  SceneObject* sky = Sky();
  if (const Ref<CanvasBackground> gradient = Gradient(sky); gradient && gradient->gradientEffect) {
    return gradient->gradientEffect->top;
  }
  // ChangeGradientColors writes the same material names, so a colour read here can later be put
  // back.
  if (const Ref<MeshRenderer> backdrop = Backdrop(sky)) return backdrop->material()->GetColor("_TopColor");
  return kBlack;
}

Color CreativeTest::GetBottomGradientColor() {
  INIT();
  SceneObject* sky = Sky();
  if (const Ref<CanvasBackground> gradient = Gradient(sky); gradient && gradient->gradientEffect) {
    return gradient->gradientEffect->bottom;
  }
  if (const Ref<MeshRenderer> backdrop = Backdrop(sky)) return backdrop->material()->GetColor("_Color");
  return kBlack;
}

void CreativeTest::HideFog(bool hide) {
  const Ref<GameManager> game = GameManager::instance;
  if (!game) return;
  if (game->fogGradientEffect) game->fogGradientEffect->object()->SetActive(!hide);
  if (game->fogImage) game->fogImage->object()->SetActive(!hide);
}

void CreativeTest::ChangeGradientColors(std::optional<Color> top, std::optional<Color> bottom, std::optional<Color> fog,
                                        bool hideFog) {
  SceneObject* sky = Sky();
  if (const Ref<CanvasBackground> gradient = Gradient(sky); gradient && gradient->gradientEffect) {
    if (top) gradient->gradientEffect->top = *top;
    if (bottom) gradient->gradientEffect->bottom = *bottom;
    // Switched off and on, the backdrop draws itself again in its new colours.
    sky->SetActive(false);
    sky->SetActive(true);
  } else if (const Ref<MeshRenderer> backdrop = Backdrop(sky)) {
    if (top) backdrop->material()->SetColor("_TopColor", *top);
    if (bottom) backdrop->material()->SetColor("_Color", *bottom);
  }
  const Ref<GameManager> game = GameManager::instance;
  // Without a fog colour the fog is left as it is.
  if (!fog || !game) return;
  if (game->fogImage) game->fogImage->setColor(*fog);
  if (const Ref<VerticalGradient> fogGradient = game->fogGradientEffect) {
    // The top keeps the fog's hue with no opacity: a fog of (1, 0, 0, 1) runs from (1, 0, 0, 0) at
    // the top to (1, 0, 0, 1) at the bottom.
    fogGradient->top = Color{fog->r, fog->g, fog->b, 0};
    fogGradient->bottom = *fog;
    fogGradient->object()->SetActive(false);
    if (!hideFog) fogGradient->object()->SetActive(true);
  }
}

void CreativeTest::ShowThumbTracking(bool show) {
  INIT();
  showThumbTracking = show;
  // Turning thumb tracking off leaves the marker active while player tracking still uses it.
  if ((show || !updatePlayerTracking) && playerTrackingPoint) playerTrackingPoint->object()->SetActive(show);
}

void CreativeTest::ShowPlayerTracking(bool show) {
  INIT();
  if (!player) return;
  updatePlayerTracking = show;
  if (show) {
    if (playerTrackingPoint) playerTrackingPoint->object()->SetActive(true);
    return;
  }
  if (playerTrackingPoint && !showThumbTracking) playerTrackingPoint->object()->SetActive(false);
  // Ending the tracking switches every listed renderer on, whatever its state was.
  for (const Ref<Renderer>& renderer : playerRenderers) {
    if (renderer) renderer->setEnabled(true);
  }
}

void CreativeTest::LateInFrame() {
  if (!playerTrackingPoint) return;
  // Parking comes first, so that player tracking, when it is on, overrides it below. With thumb
  // tracking alone and a player set, neither branch moves the marker and it stays where it was
  // put.
  if (!showThumbTracking || !player) playerTrackingPoint->setPosition(kParked);
  if (updatePlayerTracking && player && cam) {
    playerTrackingPoint->setPosition(cam->WorldToScreenPoint(player->position()));
  }
}

}  // namespace zeppit
