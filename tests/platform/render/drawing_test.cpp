/*
 * Renders small scenes spawned from YAML text and compares single pixels, draw statistics,
 * projected points and screen rectangles with values worked out by hand. Tests usually spawn the
 * flat camera, add meshes through the fixture's helper, take a screenshot and probe it at offsets
 * from its centre. A screenshot draws the scene anew, so a field changed between two of them shows
 * in the second without a frame being run. Screen, Quality and Graphics hold settings behind
 * static calls, so a value set in one step still applies to the steps after it.
 */
#include "platform/render/batch.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/label.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Expected where a material names no outline colour of its own, and along the rim of the plate
// sprite. Its strongest channel is 0x5A / 255 = 0.35, so it counts as dark against the 0.4 limit
// of the outline test.
const Color kInk = ColorFromBytes(0x27, 0x28, 0x5A);

// Compares channel by channel, alpha included, and lets each stray by just under 0.04, about 10
// steps of 255. That absorbs rounding such as an alpha of 0x80, which is 0.502 and not 0.5.
MATCHER_P(Looks, wanted, "") {
  const Color off = arg - wanted;
  *result_listener << "which is #" << ToHtmlRgba(arg) << " and not #" << ToHtmlRgba(wanted);
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.04f;
}

class DrawingTest : public RuntimeTest {
 protected:
  DrawingTest() : RuntimeTest("drawing") {}

  /// One world unit is one pixel, with the origin in the middle of the 540×960 screen.
  Ref<Camera> FlatCamera() {
    // The orthographic size is half the height of the view, so 2 * 480 units fill 960 pixels. The
    // camera stands at z = -140 and looks towards larger z, so of two things the one with the
    // smaller z is nearer.
    return Spawn(R"(
position: [0, 0, -140]
components: [{Camera: {main: true, orthographic: true, orthographicSize: 480, backgroundColor: white}}])")
        ->GetComponent<Camera>();
  }
  // The first text holds fields of the object, the second those of its MeshRenderer. Doubled
  // braces are how fmt writes a single one: "scale: 100" and "mesh: cube" give {scale: 100,
  // components: [{MeshRenderer: {mesh: cube}}]}.
  Ref<MeshRenderer> Show(const std::string& placement, const std::string& fields) {
    return Spawn(fmt::format("{{{}, components: [{{MeshRenderer: {{{}}}}}]}}", placement, fields))
        ->GetComponent<MeshRenderer>();
  }
  // Offsets count from the centre of the given picture, with y upwards: (62, 0) in a picture of
  // 540×960 reads pixel (332, 480).
  static Color At(const Bitmap& picture, int x, int y) {
    return picture.At(picture.width / 2 + x, picture.height / 2 + y);
  }
};

// Set ZEPPIT_PICTURES to a folder to look at the result.
TEST_F(DrawingTest, TheGalleryDrawsAtEveryWindowShapeAndQuality) {
  Spawn("template: Gallery");
  // The first entry fixes the tuple type for the bare braces after it. The order matters too,
  // because the check of the screen's width below relies on 1280×720 being the last size set.
  for (const auto& [width, height, quality] :
       {std::tuple(540, 960, 2), {1080, 1920, 2}, {360, 840, 0}, {1280, 720, 1}}) {
    Screen::Resize(width, height);
    Quality::setLevel(quality);
    const Bitmap picture = Graphics::WindowScreenshot();
    if (const char* folder = std::getenv("ZEPPIT_PICTURES"))
      picture.SavePng(fmt::format("{}/gallery_{}.png", folder, width));
    // A screen point counts from the left of the screen's column, while the window picture also
    // holds what lies beside that column. Hence the column's left edge is added before the pixel
    // is read.
    const Vector3 onBalloon = Camera::main()->WorldToScreenPoint({-2.5f, 3.9f, -1.3f});
    const Color seen = picture.At(Screen::columnLeft() + onBalloon.x, onBalloon.y);
    EXPECT_GT(seen.r - seen.g, 0.4f) << width;
    // The corner of a wide window lies outside the column, and it must be painted opaque as well.
    EXPECT_EQ(picture.At(0, 0).a, 1) << width;
  }
  // In the window of 1280×720 the screen is just 540 pixels wide, so it doesn't stretch with the
  // window.
  EXPECT_EQ(Screen::width(), 540);
  for (const Label* label : Label::All()) EXPECT_EQ(label->layout().missingGlyphs(), 0) << label->text();
  // The smallest possible window must still give a picture.
  Screen::Resize(1, 1);
  EXPECT_EQ(Graphics::Screenshot().width, 1);
}

TEST_F(DrawingTest, TheOutlineIsEvenUnderAnyScale) {
  FlatCamera();
  for (const char* mesh : {"cube", "sphere"}) {
    // Unequal factors would stretch a line that was scaled along with its mesh, and the negative
    // one mirrors the mesh, which turns its triangles inside out.
    for (const char* scale : {"[400, 100, 50]", "[-100, 400, 50]", "[200, 160, 150]"}) {
      const auto shown =
          Show(fmt::format("scale: {}", scale),
               fmt::format("mesh: {}, castShadows: false, material: {{Material: {{_Outline: 10}}}}", mesh));
      const Bitmap picture = Graphics::Screenshot();
      int across = 0, up = 0;
      // Walks right and up from the middle of the mesh and counts dark pixels. The longest half
      // side is 400 / 2 = 200, so 260 steps get past the outline on its far side; mesh and
      // background are both too light to be counted.
      for (int i = 0; i < 260; ++i) {
        across += Grayscale(At(picture, i, 0)) < 0.4f;
        up += Grayscale(At(picture, 0, i)) < 0.4f;
      }
      EXPECT_EQ(across, 5) << mesh << scale;
      EXPECT_EQ(up, 5) << mesh << scale;
      // Must go before the next shape is shown, or both would be in the same picture and their
      // outlines would mix.
      DestroyNow(shown->object());
    }
  }
}

TEST_F(DrawingTest, ShadowsFallOnceOnTheWallAndCanBeSwitchedOff) {
  FlatCamera();
  const auto light =
      Spawn("components: [{Light: {shadow: {color: '#00000080', offset: [40, 0]}}}]")->GetComponent<Light>();
  const auto wall = Show("position: [0, 0, 60], scale: 900", "mesh: quad, material: {Material: {shader: backdrop}}");
  // Two cubes in the same place cast the same shadow. Laid on twice, half black would leave the
  // white wall at 0.25; the expected grey shows that it darkens once.
  const auto first = Show("scale: 100", "mesh: cube"), second = Show("scale: 100", "mesh: cube");
  // The cube ends at x = 50, so 62 is wall seen past its edge, inside the shadow that is pushed to
  // the right.
  const auto shaded = [] { return At(Graphics::Screenshot(), 62, 0); };
  EXPECT_THAT(shaded(), Looks(kGray));
  EXPECT_THAT(At(Graphics::Screenshot(), 0, 0), Looks(kWhite));
  // Leaves the first cube as the one caster, otherwise switching it off in the loop would change
  // nothing.
  second->castShadows = false;
  // Each of the four switches must be enough by itself to remove the shadow, so each is set back
  // before the next is tried.
  for (bool* on : {&light->shadows, &first->castShadows, &wall->receiveShadows, &Quality::settings().shadows}) {
    *on = false;
    EXPECT_THAT(shaded(), Looks(kWhite));
    *on = true;
  }
}

TEST_F(DrawingTest, LikeBallsShareADrawButEachKeepsItsOwnPlaceColourAndShadow) {
  FlatCamera();
  Spawn("components: [{Light: {shadow: {color: '#00000080', offset: [40, 0]}}}]");
  Show("position: [0, 0, 60], scale: 900", "mesh: quad, material: {Material: {shader: backdrop}}");
  struct Ball {
    float x, radius;
    Color outline;
  };
  const Ball balls[] = {{-200, 40, kRed}, {-70, 40, kGreen}, {70, 45, kBlue}};
  std::vector<Ref<MeshRenderer>> shown;
  for (const Ball& ball : balls) {
    // The sphere mesh has a diameter of 1, so the scale is twice the radius wanted in pixels.
    shown.push_back(Show(fmt::format("position: [{}, 0], scale: {}", ball.x, 2 * ball.radius),
                         fmt::format("mesh: sphere, material: {{Material: {{_Outline: 10, _outlineColor: '#{}'}}}}",
                                     ToHtmlRgba(ball.outline))));
  }
  Show("position: [210, 0], scale: 60", "mesh: cube");
  const Bitmap picture = Graphics::Screenshot();
  // The statistics describe the latest drawing, so they are read before another screenshot is
  // taken.
  const int calls = Graphics::statistics().drawCalls;
  for (const Ball& ball : balls) {
    const int x = RoundToInt(ball.x), r = RoundToInt(ball.radius);
    // The line covers r to r + 5, so r + 2 is near its middle: 42 for the balls of radius 40. If
    // balls sharing a call also shared their values, a neighbour's colour or size would show here.
    EXPECT_THAT(At(picture, x, r + 2), Looks(ball.outline)) << x;  // the line is 5 pixels wide
    EXPECT_THAT(At(picture, x, -r - 2), Looks(ball.outline)) << x;
    EXPECT_THAT(At(picture, x + r + 10, 0), Looks(kGray)) << x;  // shifted by 16 to 20 pixels
    EXPECT_THAT(At(picture, x - r - 10, 0), Looks(kWhite)) << x;
  }
  // The cube reaches 30 above its middle, so 32 is in its outline, which has the default colour.
  EXPECT_THAT(At(picture, 210, 32), Looks(kInk));
  EXPECT_THAT(At(picture, 210 + 40, 0), Looks(kGray));
  // The outlines of the balls take one call, and so do their shadows: a ball less is a surface less.
  DestroyNow(shown[1]->object());
  Graphics::Screenshot();
  // Had outlines and shadows been drawn ball by ball, removing one ball would save three calls
  // instead of one.
  EXPECT_EQ(Graphics::statistics().drawCalls, calls - 1);
}

TEST_F(DrawingTest, SeeThroughThingsBlendInOrderUnderTheOverlayAndTheCover) {
  FlatCamera();
  const std::string unlit =
      "mesh: quad, castShadows: false, material: {Material: {shader: unlit, renderQueue: 3000}}, color: ";
  // Both quads are in the same queue, so distance decides: the one at z = 5 is drawn first and the
  // red one at z = 0 covers it.
  const auto near = Show("scale: 100", unlit + "'#FF0000'");
  const auto far = Show("scale: 100, position: [0, 0, 5]", unlit + "'#0000FF'");
  const auto middle = [] { return At(Graphics::Screenshot(), 0, 0); };
  EXPECT_THAT(middle(), Looks(kRed));
  // The later queue beats distance. The blue quad shows although it is farther away, so the red
  // one drawn before it must not block it by depth.
  far->material()->renderQueue = 3001;
  EXPECT_THAT(middle(), Looks(kBlue));
  // The sorting order in turn beats the queue: red is drawn last again, although blue has the
  // higher queue. At half strength it gives 0.5 red + 0.5 blue.
  near->sortingOrder = 1;
  near->propertyBlock.SetColor("_Color", WithAlpha(kRed, 0.5f));
  EXPECT_THAT(middle(), Looks(Color(0.5f, 0, 0.5f)));
  const auto sprite = Spawn("components: [{SpriteRenderer: {size: [100, 100], sortingOrder: 2, color: '#00FF0080'}}]")
                          ->GetComponent<SpriteRenderer>();
  sprite->sprite = std::make_shared<Sprite>(Texture::white());
  // Green at 0.5 over (0.5, 0, 0.5) halves what is there and adds 0.5 green: (0.25, 0.5, 0.25).
  EXPECT_THAT(middle(), Looks(Color(0.25f, 0.5f, 0.25f)));
  // Now the sprite is drawn before both quads, and the opaque blue one hides it, so the earlier
  // mixture returns.
  sprite->sortingOrder = -1;
  EXPECT_THAT(middle(), Looks(Color(0.5f, 0, 0.5f)));
  Graphics::AddOverlayPainter([](Batch& batch) { batch.Quad(nullptr, {0, 0, 540, 960}, kGreen); });
  EXPECT_THAT(middle(), Looks(kGreen));
  // Lifts this renderer above what the overlay painters draw; the cover set next goes over that
  // too.
  far->overCanvases = true;
  EXPECT_THAT(middle(), Looks(kBlue));
  Graphics::setCover(kInk);
  EXPECT_THAT(middle(), Looks(kInk));
}

TEST_F(DrawingTest, ATextureIsPlacedByItsMaterialOrByTheRendererAlone) {
  FlatCamera();
  Bitmap halves(2, 1);
  halves.Set(0, 0, kRed);
  halves.Set(1, 0, kBlue);
  // The quad is 200 pixels wide, so each of the two texels takes 100 and their centres are at -50
  // and 50.
  const auto shown = Show("scale: 200", "mesh: quad, castShadows: false, material: {Material: {shader: unlit}}");
  shown->material()->setMainTexture(std::make_shared<Texture>(halves, Texture::Wrap::Repeat, false));
  // Texel centres, which filtering leaves alone.
  const auto seen = [](std::initializer_list<int> columns) {
    const Bitmap picture = Graphics::Screenshot();
    std::vector<Color> colors;
    for (int x : columns) colors.push_back(At(picture, x, 0));
    return colors;
  };
  EXPECT_THAT(seen({-50, 50}), ElementsAre(Looks(kRed), Looks(kBlue)));
  // At 50 the texture coordinate is 0.75 + 0.5 = 1.25, which comes round to 0.25, the red texel.
  // This needs the Repeat wrap.
  shown->material()->setMainTextureOffset({0.5f, 0});
  EXPECT_THAT(seen({-50, 50}), ElementsAre(Looks(kBlue), Looks(kRed)));
  // The renderer's own placement keeps the material's texture.
  shown->propertyBlock.SetTextureScale("_MainTex", {2, 1});
  // The renderer's placement replaces the material's as a whole, offset included. At -75 the
  // coordinate is 0.125 * 2 = 0.25, which is red; had the offset of 0.5 been kept, it would be
  // 0.75 and blue.
  EXPECT_THAT(seen({-75, -25, 25, 75}), ElementsAre(Looks(kRed), Looks(kBlue), Looks(kRed), Looks(kBlue)));
}

TEST_F(DrawingTest, FogAndDebugLinesReachThePicture) {
  FlatCamera();
  Show("scale: 100", "mesh: quad, material: {Material: {shader: unlit}}");
  // Fog grows from distance 40 to 240. The quad is 140 from the camera, so (140 - 40) / 200 = 0.5
  // of its white turns black. The debug line is at the same depth but keeps its full red.
  Graphics::fog() = {true, kBlack, 40, 240};
  Graphics::DebugLine({-50, 200, 0}, {50, 200, 0}, kRed);
  EXPECT_THAT(At(Graphics::Screenshot(), 0, 0), Looks(kGray));
  EXPECT_THAT(At(Graphics::Screenshot(), 0, 200), Looks(kRed));
  // A debug line outlasts repeated screenshots and goes away once a frame has run.
  RunFrames();
  EXPECT_THAT(At(Graphics::Screenshot(), 0, 200), Looks(kWhite));
}

TEST_F(DrawingTest, ACameraDrawsItsLayersIntoATextureThatSurvivesEncoding) {
  const Ref<Camera> camera = FlatCamera();
  camera->targetTexture = LoadAsset<RenderTexture>("gallery/Miniature");
  camera->backgroundColor = kClear;
  // A mask has one bit per layer, so this camera draws layer 4 and leaves out the quad on layer 5.
  camera->cullingMask = 1 << 4;
  const std::string red = "mesh: quad, castShadows: false, material: {Material: {shader: unlit, _Color: '#FF0000'}}";
  Show("layer: 4, position: [0, 240], scale: 300", red);
  Show("layer: 5, position: [0, -240], scale: 300", red);
  camera->Render();
  const Bitmap drawn = camera->targetTexture->ReadPixels();
  // These offsets count pixels of the texture, which has its own size, and not world units.
  EXPECT_THAT(At(drawn, 0, 50), Looks(kRed));
  EXPECT_THAT(At(drawn, 0, -50), Looks(kClear));
  // PNG must return the same bytes, transparent ones included. JPEG loses detail, so its picture
  // is compared with the tolerance, and at an opaque spot because it stores no alpha.
  EXPECT_EQ(Bitmap::Decode(drawn.EncodePng())->bytes, drawn.bytes);
  EXPECT_THAT(At(Bitmap::Decode(drawn.EncodeJpeg()).value(), 0, 50), Looks(kRed));
  EXPECT_FALSE(Bitmap::Decode("no picture"));
}

TEST_F(DrawingTest, TheOverlaySlicesClipsAndShowsMeshes) {
  FlatCamera();
  Graphics::AddOverlayPainter([](Batch& batch) {
    // Puts the origin in the middle of the screen and halves all lengths, so the plate's left edge
    // at -400 lands 200 pixels left of the centre.
    batch.setTransform(Compose({270, 480, 0}, kIdentity, Vector3(0.5f)));
    batch.PushClip({-500, -900, 800, 1800});
    batch.DrawSliced(*Sprite::Load("art/plate"), {-400, 200, 800, 200}, kWhite);
    batch.PopClip();
    auto red = std::make_shared<Material>();
    red->setColor(kRed);
    batch.DrawMesh(MeshShapes::Shared(MeshShapes::Primitive::Cube), {&red, 1}, {-200, -200, 400, 400}, kIdentity);
  });
  const Bitmap picture = Graphics::Screenshot();
  EXPECT_THAT(At(picture, -198, 150), Looks(kInk));
  EXPECT_THAT(At(picture, -194, 150), Looks(ColorFromBytes(0x3D, 0xD6, 0x8C)));
  EXPECT_THAT(At(picture, 0, 108), Looks(ColorFromBytes(0x1B, 0xA5, 0x6B)));  // the lip is at the bottom
  // The plate would reach 200 pixels to the right, but the clip ends at (-500 + 800) / 2 = 150.
  EXPECT_THAT(At(picture, 155, 150), Looks(kWhite));
  EXPECT_THAT(At(picture, 0, 0), Looks(kRed));
  // The rectangle of the mesh reaches 100 pixels from the centre each way, yet the cube is fitted
  // smaller than that, so its corner stays blank.
  EXPECT_THAT(At(picture, -90, -90), Looks(kWhite));
}

TEST_F(DrawingTest, ARigZoomsOnlyByMovingTheCameraWhichKeepsItsWidth) {
  const auto rig = Spawn(
      "children: [{position: [0, 0, -20], components: [{Camera: {main: true, fieldOfView: 30, keepWidth: 10, "
      "keepWidthAt: 20}}]}]");
  const Ref<Camera> camera = Camera::main();
  // Scaling the rig moves the camera from z = -20 to z = -200 but must not scale its view. At
  // distance 20 * zoom it sees a width of 10 * zoom, so the point at 5 * zoom stays on the right
  // edge, x = 540.
  for (float zoom : {1.0f, 10.0f}) {
    rig->transform()->setLocalScale(Vector3(zoom));
    const Vector3 edge = camera->WorldToScreenPoint({5 * zoom, 0, 0});
    EXPECT_LT(Distance(edge, Vector3(540, 480, 20 * zoom)), 0.01f);
    const Ray ray = camera->ScreenPointToRay(Vector2(edge));
    // Follows the ray to the plane z = 0, which must bring back the point that was projected.
    EXPECT_NEAR(ray.PointAt(-ray.origin.z / ray.direction.z).x, 5 * zoom, 0.01f);
    // At zoom 1 this box spans 4.7 to 5.7 and overlaps the edge of the view at 5; the next one
    // starts at 5.5 and is outside.
    EXPECT_TRUE(camera->Sees({{5.2f * zoom, 0, 0}, Vector3(zoom)}));
    EXPECT_FALSE(camera->Sees({{6 * zoom, 0, 0}, Vector3(zoom)}));
  }
  // After the last zoom the camera is at z = -200, so this box is behind it.
  EXPECT_FALSE(camera->Sees({{0, 0, -300}, kOne}));
}

TEST_F(DrawingTest, CamerasStackByDepthEachWithItsLayersUnderASwitchableVignette) {
  const Ref<Camera> below = FlatCamera();
  // The masks complement each other: this camera leaves out layer 4, and the other has 16 = 1 << 4
  // and draws nothing else.
  below->cullingMask = ~(1 << 4);
  const Ref<Camera> above = Spawn(R"(
position: [0, 0, -140]
components: [{Camera: {orthographic: true, orthographicSize: 480, depth: 1, cullingMask: 16}}, PostEffect])")
                                ->GetComponent<Camera>();
  // Clearing depth alone keeps the colours of the camera below, so its blue quad and white
  // background stay in the picture.
  above->clear = Camera::Clear::Depth;
  const std::string unlit = "mesh: quad, castShadows: false, material: {Material: {shader: unlit}}, color: ";
  Show("layer: 4, position: [-100, 0], scale: 100", unlit + "'#FF0000'");
  Show("position: [100, 0], scale: 100", unlit + "'#0000FF'");
  EXPECT_EQ(Camera::main(), below);
  // Cameras are listed by rising depth, the order in which they draw, so the one at depth 1 comes
  // last.
  EXPECT_EQ(Camera::All().back(), above.get());

  Bitmap picture = Graphics::Screenshot();
  EXPECT_THAT(At(picture, -100, 0), Looks(kRed));
  EXPECT_THAT(At(picture, 100, 0), Looks(kBlue));
  EXPECT_LT(Grayscale(picture.At(0, 0)), 0.9f);
  EXPECT_THAT(At(picture, 0, 300), Looks(kWhite));
  above->GetComponent<PostEffect>()->setEnabled(false);
  EXPECT_THAT(Graphics::Screenshot().At(0, 0), Looks(kWhite));

  // A camera that clears to a colour hides those under it.
  above->clear = Camera::Clear::Color;
  picture = Graphics::Screenshot();
  EXPECT_THAT(At(picture, -100, 0), Looks(kRed));
  EXPECT_THAT(At(picture, 100, 0), Looks(above->backgroundColor));
}

TEST_F(DrawingTest, TheSafeAreaLeavesOutTheUnsafeMargins) {
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 540, 960));
  Screen::setUnsafeMargins(80, 40);
  // 40 is cut off at the bottom and 80 at the top: 960 - 120 = 840.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 540, 840));
  Screen::Resize(1280, 720);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, Screen::width(), 600));
  Screen::Resize(300, 100);
  // The margins take 120 of 100 pixels, and the height stops at 0 instead of becoming -20.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, Screen::width(), 0));
  Screen::setUnsafeMargins(0, 0);
}

// The balloon's sphere of 40 steps has coarser forms of 32, 24, 18 and 14. A circle of r pixels drawn with n sides
// strays from the true round by r (1 - cos(pi / n)): 14 sides keep within half a pixel up to r = 19.9, 18 up to 32.9,
// 24 up to 58.4 and 32 up to 103.8. At the best quality the steps of 14 and 24 are the finest allowed up to 15 and 46.
TEST_F(DrawingTest, ABalloonIsDrawnAtTheCoarsestFormThatStaysRoundAndNoFinerThanTheQualityAllows) {
  FlatCamera();
  const auto triangles = [](int sides) {
    // Three corner indices make a triangle, and their number depends on the sides, not on the
    // radius.
    return static_cast<int>(MeshShapes::Sphere(0.5f, sides).triangles().size()) / 3;
  };
  struct Case {
    int quality;
    float radius;
    int sides;
  };
  // Radii lie close to both sides of the limits. At 21 pixels 14 sides stray by 21 * 0.025 = 0.53,
  // more than half a pixel, so 18 are needed.
  const Case kCases[] = {{2, 10, 14},
                         {2, 19, 14},
                         {2, 21, 18},
                         {2, 32, 18},
                         {2, 34, 24},
                         {2, 55, 24},
                         {2, 60, 32},
                         {2, 100, 32},
                         {2, 110, 40},
                         {2, 250, 40},
                         // The lowest quality allows no more than 14 sides up to a radius of 30 pixels and 24 up to 92.
                         {0, 25, 14},
                         {0, 31, 18},
                         {0, 90, 24},
                         {0, 100, 32},
                         {0, 250, 40}};
  for (const auto& [quality, radius, sides] : kCases) {
    Quality::setLevel(quality);
    // Without outline and shadow the surface alone adds to the triangle count.
    const auto shown = Show(fmt::format("scale: {}", 2 * radius),
                            "mesh: {Mesh: {sphere: {segments: 40}}}, castShadows: false, "
                            "material: {Material: {_Outline: 0}}");
    Graphics::Screenshot();
    EXPECT_EQ(Graphics::statistics().triangles, triangles(sides)) << radius << " at quality " << quality;
    // A ball left behind would add its triangles to the next count.
    DestroyNow(shown->object());
  }
  Quality::setLevel(2);
}

TEST_F(DrawingTest, ARendererCopiesASharedMaterialOnce) {
  const auto first = Show("name: A", "material: gallery/Plain"), second = Show("name: B", "material: gallery/Plain");
  // The first call of material() swaps the shared material for a copy that belongs to this
  // renderer, and later calls return that same copy. The second renderer still has the loaded one,
  // read here through sharedMaterial() so that no copy is made.
  first->material()->setColor(kRed);
  EXPECT_EQ(first->material(), first->sharedMaterial());
  EXPECT_EQ(first->material()->color(), kRed);
  EXPECT_EQ(first->material()->name(), "Plain (Instance)");
  EXPECT_EQ(second->sharedMaterial()->color(), kWhite);
  EXPECT_TRUE(second->sharedMaterial()->HasProperty("_Outline"));
  EXPECT_FALSE(Material(Shader::Unlit).HasProperty("_Outline"));
}

}  // namespace
}  // namespace platform
