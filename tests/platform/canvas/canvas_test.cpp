/*
 * Checks where a canvas lays out its children, which of them a point hits, and what is drawn
 * there. The screen is half the reference size, so one canvas unit is half a pixel and the middle
 * is at (270, 480). Hits turns a raycast into names, front to back, so one comparison covers both
 * which objects are hit and their order. The last test reads pixels from a screenshot to hold
 * drawing to the same shapes.
 */
#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"
#include "platform/render/graphics.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public CanvasFixture {
 protected:
  static std::vector<std::string> Hits(Vector2 point = kMiddle) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& hit : CanvasInput::Raycast(point)) names.push_back(hit->name());
    return names;
  }
};

TEST_F(CanvasTest, KeepsTheReferenceRectangleOnEveryScreen) {
  const auto canvas = SpawnCanvas("- {name: Corner, rect: {anchor: top-right, pos: [-100, -100]}}");
  EXPECT_THAT(canvas->rectTransform()->size(), IsAt(1080, 1920));
  // Positions are in pixels from the bottom left corner: 100 units are 50 pixels, so the corner
  // object sits at 540 - 50 and 960 - 50.
  EXPECT_THAT(Named<Transform>("Corner")->position(), IsAt(490, 910));

  Screen::Resize(540, 1260);
  RunFrames();
  EXPECT_THAT(canvas->rectTransform()->size(), IsAt(1080, 2520));
  // The width would allow a scale of 0.67 and the height 0.5. The smaller one wins, so the whole
  // reference rectangle stays on screen and the spare width becomes extra units.
  Screen::Resize(720, 960);
  RunFrames();
  EXPECT_THAT(canvas->rectTransform()->size(), IsAt(1440, 1920));
  EXPECT_THAT(Named<Transform>("Corner")->position(), IsAt(670, 910));

  // Match 0 scales by width, 720 / 1080, which makes the height 960 / 0.667 = 1440 units. Match 1
  // scales by height and gives 1440 units of width.
  const std::pair<const char*, Vector2> kScalers[] = {{"{mode: Pixels}", {720, 960}},
                                                      {"{mode: Match, match: 0}", {1080, 1440}},
                                                      {"{mode: Match, match: 1}", {1440, 1920}}};
  for (const auto& [scaler, size] : kScalers) {
    const auto scaled = Spawn(fmt::format("{{rect: {{}}, components: [Canvas, {{CanvasScaler: {}}}]}}", scaler));
    RunFrames();
    EXPECT_THAT(scaled->rectTransform()->size(), IsAt(size.x, size.y)) << scaler;
  }
}

TEST_F(CanvasTest, HitsRunFromWhatIsDrawnLastToWhatIsDrawnFirst) {
  SpawnCanvas("- {name: High, components: [Image]}", "{sortingOrder: 5}");
  SpawnCanvas(R"(
- {name: Lifted, components: [{Canvas: {overrideSorting: true, sortingOrder: 9}}, Image]}
- {name: Parent, components: [Image], children: [{name: Child, components: [Image]}]}
- {name: Inner, components: [{Canvas: {sortingOrder: 99}}, Image]}
- {name: Deaf, components: [{Image: {takesTouches: false}}]}
- {name: Words, components: [{Text: {text: Hello}}]}
- {name: Asleep, active: false, components: [Image]}
- {name: Gone, scale: 0, components: [Image]})");
  SpawnCanvas("- {name: Later, scale: [1, 1, 0], components: [Image]}");
  // Lifted leaves its canvas through overrideSorting and wins with 9 over High's 5. Inner has 99
  // but no override, so it keeps its place among its siblings. Later shares the default order with
  // the canvas before it and lies above it because it was spawned afterwards. Its z scale of 0
  // does no harm, whereas Gone has no area left.
  EXPECT_THAT(Hits(), ElementsAre("Lifted", "High", "Later", "Inner", "Child", "Parent"));

  // Switching off the root canvas also silences Lifted, although that one is sorted by itself.
  Named<Canvas>("Inner")->root()->setEnabled(false);
  Named<Image>("High")->GetInParents<Canvas>()->takesTouches = false;
  EXPECT_THAT(Hits(), ElementsAre("Later"));
}

TEST_F(CanvasTest, GroupsAndMasksDecideWhatIsTouchedAndSeen) {
  SpawnCanvas(R"(
- name: Group
  components: [{CanvasGroup: {alpha: 0, blocksTouches: false}}]
  children:
    - {name: Passes, components: [{Text: {text: A, takesTouches: true}}]}
    - {name: Own, components: [{CanvasGroup: {ignoreParents: true}}, {Text: {text: B, takesTouches: true}}]}
- rect: {pos: [0, 400]}
  components: [Mask]
  children:
    - {name: Wide, rect: {size: [600, 100]}, components: [Image]}
    - {name: Outside, rect: {pos: [0, 200]}, components: [{Text: {text: C}}]})");
  EXPECT_THAT(Hits(), ElementsAre("Own"));
  EXPECT_THAT(Hits({270, 680}), ElementsAre("Wide"));
  // This point is 200 units right of the centre. Wide reaches 300 units to each side, so only the
  // mask keeps the touch out.
  EXPECT_THAT(Hits({370, 680}), IsEmpty());
  EXPECT_FALSE(Named<Text>("Passes")->isVisible());
  EXPECT_TRUE(Named<Text>("Own")->isVisible());
  EXPECT_FALSE(Named<Text>("Outside")->isVisible());

  // Passes is hit while its group's alpha is still 0, so being invisible does not stop touches;
  // blocksTouches alone decides it.
  Named<CanvasGroup>("Group")->setBlocksTouches(true);
  EXPECT_THAT(Hits(), ElementsAre("Own", "Passes"));
}

TEST_F(CanvasTest, ACameraCanvasCoversTheSameScreenBehindTheOverlay) {
  const auto camera = Spawn("{position: [3, 4, -10], rotation: [10, 20, 0], components: [{Camera: {main: true}}]}");
  SpawnCanvas("- {name: Over, rect: {pos: [200, 400]}, components: [Image]}");
  const auto canvas = SpawnCanvas("- {name: Under, rect: {pos: [200, 400]}, components: [Image]}",
                                  "{mode: Camera, planeDistance: 20, sortingOrder: 7}")
                          ->GetComponent<Canvas>();
  // The camera moves after the canvas was placed, so the canvas has to follow it within a frame.
  // The offset of (200, 400) units must then appear 100 and 200 pixels from the middle, and 10
  // pixels beside it are 20 units.
  camera->transform()->setPosition({30, 0, 5});
  RunFrames();
  const auto under = Named<RectTransform>("Under");
  EXPECT_THAT(ScreenRect(*under).center(), IsAt(370, 680));
  EXPECT_THAT(*ScreenToLocal(*under, {380, 680}), IsAt(20, 0));
  EXPECT_LT(Distance(canvas->ScreenToWorld({370, 680}), under->position()), 0.01f);
  // The order of 7 does not lift a camera canvas above an overlay. It counts at the end of the
  // test, once both canvases are overlays.
  EXPECT_THAT(Hits({370, 680}), ElementsAre("Over", "Under"));

  canvas->setMode(Canvas::Mode::World);
  camera->transform()->RotateLocal({0, 180, 0});
  // A canvas in the world stays where it is when the camera turns, so Under is now behind it.
  // Dividing by its negative depth would mirror it to a height of 960 - 680 = 280, and a touch
  // there must find nothing.
  EXPECT_THAT(Hits({370, 280}), IsEmpty());
  canvas->setMode(Canvas::Mode::Overlay);
  EXPECT_THAT(Hits({370, 680}), ElementsAre("Under", "Over"));
}

TEST_F(CanvasTest, DrawsFillsMasksAndGroupsWhereTouchesFindThem) {
  SpawnCanvas(R"(
- {rect: {anchor: fill}, components: [Image]}
- {rect: {pos: [0, 600], size: [400, 100]}, components: [{Image: {color: "#FF0000", fillAmount: 0.25}}]}
- {rect: {size: [400, 400]}, components: [{Image: {color: "#00FF00", fill: Radial, fillAmount: 0.3}}]}
- rect: {pos: [0, -600]}
  components: [Mask, {CanvasGroup: {alpha: 0.5}}]
  children: [{rect: {size: [600, 100]}, components: [{Image: {color: "#0000FF"}}]}]
- {rect: {pos: [-300, 300], size: [100, 400]}, components: [{Image: {color: "#0000FF", fill: Vertical, fillAmount: 0.25}}]}
- {rect: {pos: [300, 300], size: [200, 200]}, components: [{ArcShape: {color: "#FF0000", length: 0.25, thickness: 40}}]}
- rect: {pos: [300, -300], size: [200, 200]}
  components: [{RectangleShape: {radius: 100}}, {VerticalGradient: {top: "#00FF00", bottom: "#FF0000"}}])");
  const Bitmap shot = Graphics::Screenshot();
  // Points lie on both sides of each edge. The red bar spans x 170 to 370 and is filled to 220, so
  // 190 is red and 250 white. The radial fill covers 108 degrees clockwise from the top, which
  // takes in (350, 470) but not (300, 400). Half-transparent blue over white gives (0.5, 0.5, 1),
  // and (462, 372) lies in the corner cut off by the radius.
  const std::tuple<int, int, Color> expected[] = {
      {190, 780, kRed},   {250, 780, kWhite},          {350, 560, kGreen}, {350, 470, kGreen},
      {300, 400, kWhite}, {270, 180, {0.5f, 0.5f, 1}}, {240, 560, kWhite}, {330, 180, kWhite},
      {120, 545, kBlue},  {120, 700, kWhite},          {448, 658, kRed},   {392, 658, kWhite},
      {420, 630, kWhite}, {420, 330, {0.5f, 0.5f, 0}}, {462, 372, kWhite}};
  for (const auto& [x, y, color] : expected) {
    const Color off = shot.At(x, y) - color;
    EXPECT_LT(Length(Vector3{off.r, off.g, off.b}), 0.02f) << x << ", " << y << " is " << ToHtmlRgb(shot.At(x, y));
  }
}

}  // namespace
}  // namespace platform
