/*
 * Drops one body per layer onto the catcher's volume and checks which ones it deactivates and
 * which fall on through.
 */
#include "gameplay/sections/destroyer.h"
#include "framework/base/layers.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct FallCatcher : RuntimeTest {
  FallCatcher() : RuntimeTest("fallout") {}
};

TEST_F(FallCatcher, TakesAwayOnlyThePiecesOfPlayThatFallIntoIt) {
  Spawn("template: FallCatcher");
  struct Piece {
    int layer;
    bool taken;
  };
  // The order matters: index 5, the wall piece, is looked up again at the end as one that must
  // have passed through.
  const std::vector<Piece> pieces{{LayersInt::ENEMY, true},    {LayersInt::BALLOON, true},     {LayersInt::ROPE, true},
                                  {LayersInt::BUTTON, true},   {LayersInt::BOX, true},         {LayersInt::WALL, false},
                                  {LayersInt::Default, false}, {LayersInt::COLLECTIBLE, false}};
  std::vector<Ref<SceneObject>> falling;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The x positions run from -4 to 3, one unit apart, so the pieces fall side by side. The
    // doubled braces come out as single ones in the YAML.
    falling.push_back(Spawn(fmt::format("{{layer: {}, position: [{}, 0, 0], components: [Body3D, SphereCollider]}}",
                                        pieces[i].layer, static_cast<float>(i) - 4)));
  }
  RunSeconds(2);
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(falling[i]->activeSelf(), !pieces[i].taken) << "layer " << pieces[i].layer;
  }
  // What stays in the game has fallen through, not come to rest on the volume.
  EXPECT_LT(falling[5]->transform()->position().y, -8);
}

}  // namespace
}  // namespace zeppit
