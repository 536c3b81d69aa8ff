/*
 * Spawns small canvases from YAML, lets the layout groups place the children, and compares the
 * sizes and local positions with exact numbers. The helpers look objects up by name, so whatever
 * is checked needs a name in the YAML. A change made after the first pass shows once frames have
 * run, while Layout::Rebuild lays out at once.
 */
#include "platform/canvas/layout.h"

#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/text.h"

namespace platform {
namespace {

class LayoutTest : public CanvasFixture {
 protected:
  static Vector2 PlaceOf(std::string_view name) { return Named<Transform>(name)->localPosition(); }
  static Vector2 SizeOf(std::string_view name) { return Named<RectTransform>(name)->size(); }
};

TEST_F(LayoutTest, AReversedColumnGrowsWithItsActiveChildren) {
  SpawnCanvas(R"(
- name: Strip
  rect: {size: [300, 0], pivot: [0.5, 0]}
  components:
    - VerticalLayout: {reversed: true, spacing: 10, padding: [0, 20, 0, 5], alignment: Left}
    - SizeToContent: {height: true}
  children:
    - {name: A}
    - {name: B, rect: {size: [200, 50]}}
    - {name: Free, rect: {pos: [7, 0]}, components: [{LayoutElement: {ignoreLayout: true}}]})");
  Layout::Rebuild(Named<Transform>("Strip"));
  // A has the default 100 by 100, so the height is 20 + 100 + 10 + 50 + 5 = 185. Reversed puts A
  // lowest: its centre is 20 + 50 = 70 above the pivot on the bottom edge. Free adds nothing.
  EXPECT_THAT(SizeOf("Strip"), IsAt(300, 185));
  EXPECT_THAT(PlaceOf("A"), IsAt(-100, 70));
  EXPECT_THAT(PlaceOf("B"), IsAt(-50, 155));
  EXPECT_EQ(PlaceOf("Free").x, 7);

  FindObject("A")->SetActive(false);
  RunFrames();
  EXPECT_THAT(SizeOf("Strip"), IsAt(300, 75));
  EXPECT_THAT(PlaceOf("B"), IsAt(-50, 45));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndRunsOnlyAfterAChange) {
  SpawnCanvas(R"(
- rect: {size: [1000, 100]}
  components: [{HorizontalLayout: {controlWidth: true}}]
  children:
    - {name: Fixed, components: [{LayoutElement: {preferredWidth: 200}}]}
    - {name: One, components: [{LayoutElement: {preferredWidth: 0, flexible: [1, 0]}}]}
    - {name: Three, components: [{LayoutElement: {preferredWidth: 0, flexible: [3, 0]}}]})");
  RunFrames();
  // The 800 left beside Fixed is split 1:3, into 200 and 600.
  EXPECT_THAT(SizeOf("Three"), IsAt(600, 100));
  EXPECT_THAT(PlaceOf("One"), IsAt(-200, 0));

  Named<Transform>("One")->setLocalPosition({0, 33, 0});
  RunFrames(3);
  // No layout input changed, so the moved child stays put; the new preferred width then leaves 400
  // to share.
  EXPECT_THAT(PlaceOf("One"), IsAt(0, 33));
  Named<LayoutElement>("Fixed")->setPreferredWidth(600);
  RunFrames();
  EXPECT_THAT(PlaceOf("One"), IsAt(150, 0));
}

TEST_F(LayoutTest, AGridWrapsAndOverlaps) {
  SpawnCanvas(R"(
- name: Grid
  rect: {size: [220, 400]}
  components: [{GridLayout: {spacing: [20, 20], alignment: TopLeft}}]
  children: [{name: A}, {name: B}, {name: C}])");
  RunFrames();
  // Two cells and a gap fill 100 + 20 + 100 = 220, so C wraps.
  EXPECT_THAT(PlaceOf("B"), IsAt(60, 150));
  EXPECT_THAT(PlaceOf("C"), IsAt(-60, 30));
  Named<GridLayout>("Grid")->setColumns(1);
  Named<GridLayout>("Grid")->setSpacing({0, -90});
  RunFrames();
  // Rows now step by 100 - 90 = 10, putting C at 150 - 20.
  EXPECT_THAT(PlaceOf("C"), IsAt(-60, 130));
}

TEST_F(LayoutTest, ChangedTextResizesEveryGroupRoundItInOneFrame) {
  SpawnCanvas(R"(
- name: Bubble
  rect: {size: [400, 0]}
  components: [{VerticalLayout: {controlWidth: true, controlHeight: true, padding: 10}}, {SizeToContent: {height: true}}]
  children:
    - components: [{VerticalLayout: {controlWidth: true, controlHeight: true}}]
      children: [{name: Words, components: [{Text: {text: Hi, wrap: true}}]}])");
  RunFrames();
  const float oneLine = SizeOf("Words").y;
  Named<Text>("Words")->setText("Hold a finger to inflate a balloon, and let go to send it up");
  RunFrames();
  EXPECT_NEAR(SizeOf("Words").x, 380, 0.01f);
  EXPECT_GT(SizeOf("Words").y, 2 * oneLine);
  EXPECT_NEAR(SizeOf("Bubble").y, SizeOf("Words").y + 20, 0.01f);
}

}  // namespace
}  // namespace platform
