/*
 * Draws a whole frame: it gathers what each camera sees into a Shot, draws the shots into the
 * screen's target, and lays flat layers over them in pixels. DrawScreen fixes the order: scenes,
 * vignettes, debug lines, overlay painters, items that go over the canvases, and last the cover.
 * DrawWindowFrame adds the sides of a wider window. Painters, debug lines, targets and the cover
 * are kept between frames in one shared Stage.
 */
#include "platform/render/graphics.h"

#include "platform/render/internal/batch_painter.h"
#include "platform/render/internal/frame.h"
#include "platform/render/internal/frustum.h"
#include "platform/render/internal/pass.h"
#include "platform/render/label.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"

namespace platform {
namespace {

struct Line {
  Vector3 from, to;
  Color color;
  // In unscaled time; the line is dropped once the clock has passed it.
  float lastMoment;
};

/// Painters register while the program starts, so this is made on first use.
struct Stage {
  std::vector<std::function<void(DrawList&)>> cameraPainters;
  std::vector<std::function<void(Batch&)>> overlayPainters;
  std::vector<Line> debugLines;
  Color cover = kClear;
  std::unique_ptr<gl::Target> screen;
  std::unique_ptr<gl::Target> window;  // only for one wider than the screen
};

Stage& TheStage() {
  static Stage& stage = *new Stage;
  return stage;
}

// A target that does not fit is replaced, which ends references to the old one and loses its
// picture.
gl::Target& Sized(std::unique_ptr<gl::Target>& target, int width, int height) {
  if (!target || !target->Fits(width, height)) target = std::make_unique<gl::Target>(width, height);
  return *target;
}

/// What one camera found to draw.
struct Shot {
  // Renderers are tested by layer and then by bounds, labels by layer only, and camera painters
  // not at all. The items are split in two because those over the canvases must wait until the
  // overlays are painted.
  explicit Shot(const Camera& camera) : camera(&camera), view(camera) {
    DrawList list(camera);
    const Frustum frustum(view.toClip);
    for (const Renderer* renderer : Renderer::All()) {
      if (!camera.SeesLayer(renderer->object()->layer())) continue;
      Guarded("drawing", [&] {
        if (frustum.Meets(renderer->bounds())) renderer->Submit(list);
      });
    }
    for (const Label* label : Label::All()) {
      if (camera.SeesLayer(label->object()->layer())) Guarded("drawing", [&] { label->Submit(list); });
    }
    for (const auto& painter : TheStage().cameraPainters) Guarded("drawing", [&] { painter(list); });
    for (DrawList::Item& item : list.items())
      (item.order.overCanvases ? overCanvases : scene).push_back(std::move(item));
  }

  const Camera* camera;
  View view;
  std::vector<DrawList::Item> scene;
  std::vector<DrawList::Item> overCanvases;
};

/// Draws into the bound picture, in pixels.
void DrawFlat(Vector2 size, const std::function<void(Batch&)>& paint) {
  constexpr float kAnyDepth = 1e5f;
  // One unit is one pixel, with y up from the bottom left corner.
  Batch batch(glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kAnyDepth, kAnyDepth), size);
  paint(batch);
  BatchPainter(batch).PaintRest();
}

/// Four soft corners: the middle of the picture, which they leave alone, costs nothing.
void PaintPostEffect(const Camera& camera, Batch& batch) {
  const Ref<PostEffect> effect = camera.GetComponent<PostEffect>();
  if (!effect || !effect->enabled()) return;
  constexpr int kSteps = 6;
  constexpr float kReach = 0.42f;
  for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
    std::vector<BatchVertex> grid;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < kSteps * kSteps; ++i) {
      const Vector2 inwards = Vector2(i % kSteps, i / kSteps) / (kSteps - 1.0f);
      const float strength = Clamp01(1 - inwards.x - inwards.y);
      // The absolute value mirrors one grid into all four corners: for corner (1, 0), a point
      // inwards by (1, 0) lands at 0.58 of the width.
      grid.push_back({ToVector3(glm::abs(corner - inwards * kReach) * batch.viewport()), kZero2,
                      WithAlpha(effect->vignette, effect->vignette.a * strength * strength)});
      // On the last diagonal the far half of a cell has all three corners clear: it would cost pixels and add nothing.
      const uint32_t along = i % kSteps + i / kSteps;
      // Points in the last row or column have an along of at least 5, so no triangle leaves the
      // grid or wraps into the next row.
      if (along < kSteps - 1) indices.insert(indices.end(), {i, i + 1, i + kSteps});
      if (along < kSteps - 2) indices.insert(indices.end(), {i + 1, i + kSteps, i + kSteps + 1});
    }
    batch.Triangles(nullptr, grid, indices);
  }
}

void ForgetOldDebugLines() {
  std::erase_if(TheStage().debugLines, [](const Line& line) { return line.lastMoment < Time::unscaled(); });
}

void PaintDebugLines(Batch& batch) {
  ForgetOldDebugLines();
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  for (const Line& line : TheStage().debugLines) {
    const Vector3 from = camera->WorldToScreenPoint(line.from), to = camera->WorldToScreenPoint(line.to);
    // A line with either end level with or behind the camera is left out whole, as such an end has
    // no place on the screen.
    if (from.z <= 0 || to.z <= 0) continue;
    // One pixel to each side, so lines are two pixels wide at any distance.
    const Vector2 side = Perpendicular(Normalized(Vector2(to - from)));
    const auto corner = [&](Vector2 at) { return BatchVertex{ToVector3(at), kZero2, line.color}; };
    batch.Quad(nullptr, {corner(Vector2(from) - side), corner(Vector2(from) + side), corner(Vector2(to) + side),
                         corner(Vector2(to) - side)});
  }
}

void PaintOverlays(Batch& batch) {
  for (const auto& painter : TheStage().overlayPainters) {
    // A painter may leave its own transform behind; the next must not inherit it.
    batch.setTransform(Matrix4(1.0f));
    Guarded("drawing", [&] { painter(batch); });
  }
}

void PaintCover(Batch& batch) { batch.Quad(nullptr, Rect::FromMinMax(kZero2, batch.viewport()), TheStage().cover); }

gl::Target& DrawScreen() {
  Graphics::statistics() = {};
  std::vector<Shot> shots;
  for (const Camera* camera : Camera::All()) {
    if (camera->targetTexture) {
      // Drawn at once, while cameras for the screen only gather here, so their scenes can show
      // this frame's texture.
      DrawToTargetTexture(*camera);
    } else {
      shots.emplace_back(*camera);
    }
  }
  // A camera that clears to a colour hides all that came before it.
  const auto clears = [](const Shot& shot) { return shot.camera->clear == Camera::Clear::Color; };
  while (shots.size() > 1 && std::any_of(shots.begin() + 1, shots.end(), clears)) shots.erase(shots.begin());

  gl::Target& target = Sized(TheStage().screen, Screen::width(), Screen::height());
  // The first shot left gives the background even if it does not clear to a colour.
  const Color background = WithAlpha(shots.empty() ? Screen::sides().top : shots[0].camera->backgroundColor, 1);
  // With no scene items, or no cameras at all, the picture is cleared directly and the scene pass
  // and its resolve are skipped.
  if (std::ranges::all_of(shots, [](const Shot& shot) { return shot.scene.empty(); })) {
    target.BindPicture();
    ClearTarget(background);
  } else {
    target.BeginScene(Quality::settings().antiAliasing);
    for (const Shot& shot : shots) {
      const bool first = &shot == &shots.front();
      // The first shot goes on even when empty, since its clear lays down the background. Later
      // ones pass no colour, to keep what is already drawn.
      if (!first && shot.scene.empty()) continue;
      ClearTarget(first ? std::optional(background) : std::nullopt);
      DrawScene(shot.scene, shot.view);
    }
    target.ResolveScene();
  }

  DrawFlat(Screen::size(), [&](Batch& batch) {
    for (const Shot& shot : shots) PaintPostEffect(*shot.camera, batch);
    PaintDebugLines(batch);
    PaintOverlays(batch);
  });
  for (const Shot& shot : shots) DrawWithoutDepth(shot.overCanvases, shot.view);
  // A batch of its own, because the cover must also hide the items drawn just before.
  DrawFlat(Screen::size(), PaintCover);
  return target;
}

/// The backdrop beside the column, which stands out from it by a soft shade.
void PaintSides(Batch& batch) {
  const auto strip = [&](float from, float to, Color fromBottom, Color fromTop, Color toBottom, Color toTop) {
    const float top = batch.viewport().y;
    batch.Quad(nullptr, {{{from, 0, 0}, kZero2, fromBottom},
                         {{from, top, 0}, kZero2, fromTop},
                         {{to, top, 0}, kZero2, toTop},
                         {{to, 0, 0}, kZero2, toBottom}});
  };
  const auto [top, bottom] = Screen::sides();
  const Color shade = ColorFromBytes(0x27, 0x28, 0x5A, 90);
  const float left = Screen::columnLeft(), right = left + Screen::width(), spread = batch.viewport().y / 40;
  for (const auto [edge, outwards] : {std::pair(left, -1.0f), std::pair(right, 1.0f)}) {
    // The extra pixel covers a right margin one wider than the left, as when 201 spare pixels
    // split into 100 and 101.
    strip(edge, edge + outwards * (left + 1), bottom, top, bottom, top);
    strip(edge, edge + outwards * spread, shade, shade, kClear, kClear);
  }
  // The cover painted in DrawScreen reaches only the column, so the sides need it too.
  PaintCover(batch);
}

}  // namespace

// The camera must have a target texture. Debug lines, overlays and the cover are left out, and a
// camera that does not clear to a colour starts from a clear picture.
void DrawToTargetTexture(const Camera& camera) {
  const Shot shot(camera);
  gl::Target& target = camera.targetTexture->target();
  target.BeginScene(Quality::settings().antiAliasing);
  ClearTarget(camera.clear == Camera::Clear::Color ? camera.backgroundColor : kClear);
  DrawScene(shot.scene, shot.view);
  target.ResolveScene();
  DrawFlat(camera.pixelSize(), [&](Batch& batch) { PaintPostEffect(camera, batch); });
  DrawWithoutDepth(shot.overCanvases, shot.view);
}

// The result belongs to the Stage, and the next frame draws over it. When the column fills the
// window, the screen's own target is returned without a copy.
gl::Target& DrawWindowFrame() {
  gl::Target& screen = DrawScreen();
  if (Screen::windowWidth() == Screen::width()) return screen;
  gl::Target& window = Sized(TheStage().window, Screen::windowWidth(), Screen::windowHeight());
  window.BindPicture();
  DrawFlat(Vector2(window.width(), window.height()), PaintSides);
  // The window's picture is still bound from above and receives the column between its painted
  // sides.
  screen.CopyOut(Screen::columnLeft());
  return window;
}

namespace Graphics {

Bitmap Screenshot() { return DrawScreen().Read(); }
Bitmap WindowScreenshot() { return DrawWindowFrame().Read(); }

void AddCameraPainter(std::function<void(DrawList&)> painter) {
  TheStage().cameraPainters.push_back(std::move(painter));
}
void AddOverlayPainter(std::function<void(Batch&)> painter) {
  TheStage().overlayPainters.push_back(std::move(painter));
}

void setCover(Color color) { TheStage().cover = color; }
Color cover() { return TheStage().cover; }

Fog& fog() {
  static Fog& settings = *new Fog;
  return settings;
}

Statistics& statistics() {
  static Statistics& counts = *new Statistics;
  return counts;
}

void DebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
  // Old lines are dropped here as well, so that they do not pile up while no frame is drawn.
  ForgetOldDebugLines();
  TheStage().debugLines.push_back({from, to, color, Time::unscaled() + seconds});
}

void DrawMeshNow(const Mesh& mesh, const Material& material, const Matrix4& toWorld) {
  if (!Window::isOpen()) return;
  Sized(TheStage().screen, Screen::width(), Screen::height()).BindPicture();
  const Ref<Camera> camera = Camera::main();
  // With no main camera both matrices are the identity, so toWorld alone places the mesh in clip
  // space.
  const View view = camera ? View(*camera) : View(Matrix4(1.0f), Matrix4(1.0f), Screen::size(), 1);
  for (int submesh = 0; submesh < mesh.submeshCount(); ++submesh) {
    const DrawList::Solid solid{&mesh, submesh, &material, nullptr, toWorld};
    MeshPainter(solid, view).PaintSurface();
  }
}

}  // namespace Graphics
}  // namespace platform
