#include "platform/render/internal/pass.h"

#include "platform/render/internal/batch_painter.h"
#include "platform/render/quality.h"

// The stencil holds 0 wherever a shadow may still fall: on walls and on the background. Solid things and shadows mark
// their pixels, so that shadows neither cover the one nor darken the other twice.
namespace platform {
namespace {

constexpr int kShadowless = 1;

/// An item on its way to the screen.
struct Step {
  const DrawList::Item* item;  // none for the shadows
  std::optional<MeshPainter> mesh;
  size_t callsBefore = 0;  // of the pass's batch
};

void Mark(int value) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, value, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

std::vector<Step> StepsOf(std::span<const DrawList::Item> items, const View& view) {
  std::vector<Step> steps;
  steps.reserve(items.size());
  for (const DrawList::Item& item : items) {
    if (!std::isfinite(item.order.distance)) continue;
    steps.push_back({&item});
    if (item.solid.mesh) steps.back().mesh.emplace(item.solid, view);
  }
  return steps;
}

/// Steps lie in one array, so among equals their addresses keep the order in which they were added.
void SortBackToFront(std::vector<Step*>& steps) {
  std::ranges::sort(steps, {}, [](const Step* step) {
    const DrawOrder& order = step->item->order;
    return std::tuple(order.sortingOrder,
                      order.queue > Material::kLastSolidQueue ? order.queue : Material::kTransparentQueue,
                      -order.distance, step);
  });
}

void Record(Step& step, Batch& batch) {
  step.callsBefore = batch.calls().size();
  if (step.mesh || !step.item) return batch.Split();
  batch.setTransform(Matrix4(1.0f));
  batch.setBlend(Batch::Blend::Alpha);
  batch.setDepthTest(true);
  Guarded("drawing", [&] { step.item->paint(batch); });
}

/// Nearest first and walls last, so that no pixel is shaded only to be covered.
void DrawSolids(std::vector<Step*>& solids) {
  std::ranges::sort(solids, {}, [](const Step* step) {
    return std::tuple(step->item->order.queue, step->item->order.distance, step);
  });
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  for (bool walls : {false, true}) {
    Mark(walls ? 0 : kShadowless);
    for (const Step* step : solids) {
      if (step->mesh->isWall() == walls) step->mesh->PaintSurface();
    }
  }
  Mark(kShadowless);
  std::vector<Silhouette> outlines;
  for (const Step* step : solids) {
    if (std::optional<Silhouette> outline = step->mesh->Outline()) outlines.push_back(*outline);
  }
  PaintSilhouettes(outlines);
}

void DrawShadows(const std::vector<Step>& steps, float farthest) {
  const Light* light = Light::current();
  if (!Quality::settings().shadows || (light && !light->shadows)) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  std::vector<Silhouette> shadows;
  for (const Step& step : steps) {
    if (step.mesh && step.mesh->castsShadow() && step.item->order.distance <= farthest) {
      shadows.push_back(step.mesh->Shadow(light ? light->shadow : Light::Shadow{}));
    }
  }
  PaintSilhouettes(shadows);
}

/// The surface marks its own pixels with `mark`, so that the outline behind it does not show through.
void DrawSeeThrough(const MeshPainter& mesh, int mark) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  Mark(mark);
  mesh.PaintSurface();
  glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
  mesh.PaintOutline();
}

}  // namespace

void ClearTarget(std::optional<Color> color) {
  glDepthMask(GL_TRUE);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DrawScene(std::span<const DrawList::Item> items, const View& view) {
  std::vector<Step> steps = StepsOf(items, view);
  Step shadows{};
  std::vector<Step*> solids, blended;
  for (Step& step : steps) (step.mesh && !step.mesh->seeThrough() ? solids : blended).push_back(&step);
  SortBackToFront(blended);
  blended.insert(std::ranges::find_if(blended, [](const Step* step) { return step->item->order.sortingOrder >= 0; }),
                 &shadows);

  Batch batch(view.toClip, view.pixels);
  for (Step* step : blended) Record(*step, batch);
  BatchPainter flat(batch);
  DrawSolids(solids);
  int meshesBlended = 0;
  for (const Step* step : blended) {
    if (step != &shadows && !step->mesh) continue;
    flat.PaintUpTo(step->callsBefore);
    if (step == &shadows) {
      DrawShadows(steps, Quality::settings().shadowDistance * view.zoom);
    } else {
      DrawSeeThrough(*step->mesh, kShadowless + 1 + meshesBlended++ % 250);
    }
  }
  flat.PaintRest();
}

void DrawWithoutDepth(std::span<const DrawList::Item> items, const View& view) {
  std::vector<Step> steps = StepsOf(items, view);
  std::vector<Step*> ordered;
  for (Step& step : steps) ordered.push_back(&step);
  SortBackToFront(ordered);
  Batch batch(view.toClip, view.pixels);
  for (Step* step : ordered) Record(*step, batch);
  BatchPainter flat(batch);
  for (const Step* step : ordered) {
    if (!step->mesh) continue;
    flat.PaintUpTo(step->callsBefore);
    step->mesh->PaintOutline();
    step->mesh->PaintSurface();
  }
  flat.PaintRest();
}

}  // namespace platform
