// The star rating: steps run out first, then each further step costs a star.
#include "gameplay/hud/stars_ui.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using StarsRating = RuntimeTest;

// One star is described under the anchor &star and repeated twice by *star, giving three alike. A
// lone dot refers to the object itself, and ./Picture to its child.
constexpr const char* kRow = R"(
rect: {}
components: [Canvas, {StarsUI: {canvasGroup: .}}, CanvasGroup]
children:
  - &star
    name: Star
    rect: {size: [80, 80]}
    components: [{StarUI: {star: ./Picture, canvasGroup: ., text: ./Count}}, CanvasGroup]
    children:
      - {name: Picture, rect: {}, components: [Image]}
      - {name: Count, rect: {}, components: [{Text: {text: ""}}]}
  - *star
  - *star
)";

TEST_F(StarsRating, TenStepsAreFreeAndEachFurtherStepCostsTheLastStar) {
  const Ref<StarsUI> row = Spawn(kRow)->GetComponent<StarsUI>();
  row->Init(10);
  ASSERT_EQ(row->starList.size(), 3);
  EXPECT_EQ(row->nbActiveStars, 3);
  // Pairs of total steps and stars still held. Ten steps use up the allowance, 11 to 13 cost a
  // star each, and 15 checks that the count stays at 0.
  const std::pair<int, int> heldAfter[] = {{10, 3}, {11, 2}, {12, 1}, {13, 0}, {15, 0}};
  int taken = 0;
  for (const auto& [steps, held] : heldAfter) {
    // The total carries over between pairs, so going from 10 to 11 removes just one more step.
    while (taken < steps) {
      row->RemoveStep();
      ++taken;
    }
    EXPECT_EQ(row->nbActiveStars, held) << steps;
    // Stars go from the end of the list: with 2 held, 0 and 1 are active and 2 is not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row->starList[i]->active, i < held) << steps << " " << i;
  }
  RunSeconds(1);
  EXPECT_FALSE(row->starList[0]->star->object()->activeSelf());
  // Unlike the stars, the step count is not held at zero: 10 - 15 = -5.
  EXPECT_EQ(row->steps, -5);
}

TEST_F(StarsRating, OnlyTheLastHeldStarShowsTheCountAndHidingIsImmediate) {
  const Ref<StarsUI> row = Spawn(kRow)->GetComponent<StarsUI>();
  row->Init(10);
  EXPECT_FALSE(row->starList[0]->text->object()->activeSelf());
  EXPECT_FALSE(row->starList[1]->text->object()->activeSelf());
  EXPECT_TRUE(row->starList[2]->text->object()->activeSelf());
  // The argument does not delay the result: alpha is 0 with no time run.
  row->HideStarsUI(5);
  EXPECT_EQ(row->canvasGroup->alpha(), 0);
  row->ShowStarsUI(0.25f);
  RunSeconds(0.5);
  EXPECT_EQ(row->canvasGroup->alpha(), 1);
}

}  // namespace
}  // namespace zeppit
