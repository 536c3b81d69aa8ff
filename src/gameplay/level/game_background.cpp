/*
 * Chooses once, before a section's first frame, which back wall is drawn; only the renderers are
 * switched, so the objects stay active.
 */
#include "gameplay/level/game_background.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "gameplay/sections/wall.h"
#include "platform/render/renderer.h"

namespace zeppit {
namespace {

// Content may leave a renderer unset.
void Show(const Ref<Renderer>& renderer, bool shown) {
  if (renderer) renderer->setEnabled(shown);
}

}  // namespace

REGISTER_TYPE(GameBackground);

void GameBackground::Describe(Type<GameBackground>& type) {
  type.Field("leftWall", &GameBackground::leftWall)
      .Field("rightWall", &GameBackground::rightWall)
      .Field("downWall", &GameBackground::downWall)
      .Field("topWall", &GameBackground::topWall)
      .Field("bg", &GameBackground::bg)
      .Field("bg1", &GameBackground::bg1)
      .Field("bg_background", &GameBackground::bg_background)
      .Field("bg1_background", &GameBackground::bg1_background);
}

Routine GameBackground::BeforeFirstFrame() {
  // Survival mode keeps the plain wall even when the backgrounds flag is on.
  const bool plain = !Flags::BACKGROUNDS() || GlobalVariables::instance()->survivalModeActivation;
  Show(bg, plain);
  Show(bg1, plain);
  Show(bg_background, !plain);
  // Hidden in both cases: the decorated wall uses `bg_background` alone.
  Show(bg1_background, false);
  co_return;
}

}  // namespace zeppit
