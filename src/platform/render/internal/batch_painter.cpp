/*
 * Uploads a batch's vertices and indices once, then draws its calls in order with the flat shader.
 * Models among the calls are first rendered into pictures, which their calls then use as textures.
 * The constructor does both; PaintUpTo can follow several times with growing ends, so that other
 * drawing can come between stretches. Buffers, vertex layout and model pictures are shared through
 * one Stream.
 */
#include "platform/render/internal/batch_painter.h"

#include "platform/render/internal/font.h"
#include "platform/render/internal/pass.h"
#include "platform/render/mesh.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

using gl::Program;

/// What all batches share on the card.
struct Stream {
  Stream() {
    using Vertex = Batch::Vertex;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The vertex array remembers this binding, so binding the layout brings the indices along. It
    // does not remember the array buffer's, which is why an upload binds that again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::Attribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
  }

  gl::Name layout{gl::Name::Kind::VertexArray};
  gl::Name vertices{gl::Name::Kind::Buffer};
  gl::Name indices{gl::Name::Kind::Buffer};
  std::vector<std::unique_ptr<gl::Target>> modelPictures;
};

Stream& TheStream() {
  static auto& stream = *new std::unique_ptr<Stream>;
  // Names die with their context, so a dead layout means that everything is made anew, model
  // pictures included.
  if (!stream || !stream->layout.alive()) stream = std::make_unique<Stream>();
  return *stream;
}

/// Looks straight at the model, from so far that it fits however it is turned.
void DrawModel(const Batch::Model& model, gl::Target& target) {
  const Vector3 center = model.mesh->bounds().center;
  // Above zero, so that a mesh of a single point still gets a projection with some volume.
  float radius = 1e-6f;
  for (const Vector3& vertex : model.mesh->vertices()) radius = std::max(radius, Distance(vertex, center));
  constexpr float kRoomForOutline = 10;
  const float referencePixel = ReferencePixel(Screen::size());
  // For 200 pixels and a reference pixel of 1, half is 1.1 times the radius, which leaves about 9
  // pixels free on each side.
  const float half = radius * (1 + 2 * kRoomForOutline * referencePixel / model.pixels);
  const View view(Matrix4(1.0f), glm::orthoLH_NO(-half, half, -half, half, -half, half), Vector2(model.pixels),
                  referencePixel);
  std::vector<DrawList::Item> items;
  for (int submesh = 0; submesh < model.mesh->submeshCount(); ++submesh) {
    // Submeshes beyond the list share its last material: with three submeshes and two materials,
    // the third takes the second.
    const Material* material = model.materials[std::min<size_t>(submesh, model.materials.size() - 1)].get();
    if (!material) continue;
    items.push_back(
        {{.queue = material->renderQueue},
         {model.mesh.get(), submesh, material, nullptr, glm::translate(glm::mat4_cast(model.rotation), -center)}});
  }
  target.BeginScene(Quality::settings().antiAliasing);
  ClearTarget(kClear);
  DrawScene(items, view);
  target.ResolveScene();
}

void DrawModels(const Batch& batch) {
  if (std::ranges::none_of(batch.calls(), [](const Batch::Call& call) { return call.model != nullptr; })) return;
  // Drawing a model binds another target, so the caller's is noted here and bound again at the
  // end, with its viewport.
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  std::vector<std::unique_ptr<gl::Target>>& pictures = TheStream().modelPictures;
  size_t used = 0;
  for (const Batch::Call& call : batch.calls()) {
    if (!call.model) continue;
    if (used == pictures.size()) pictures.emplace_back();
    // The nth model call gets the nth picture, an order that Paint counts on. Later batches reuse
    // pictures of the right size.
    std::unique_ptr<gl::Target>& picture = pictures[used++];
    const int side = call.model->pixels;
    if (!picture || !picture->Fits(side, side)) picture = std::make_unique<gl::Target>(side, side);
    DrawModel(*call.model, *picture);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  glViewport(0, 0, RoundToInt(batch.viewport().x), RoundToInt(batch.viewport().y));
}

}  // namespace

BatchPainter::BatchPainter(const Batch& batch) : batch_(batch) {
  if (batch.calls().empty()) return;
  // Comes before the bindings below, since drawing models changes them.
  DrawModels(batch);
  glBindVertexArray(TheStream().layout);
  glBindBuffer(GL_ARRAY_BUFFER, TheStream().vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices()).size_bytes(), batch.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices()).size_bytes(), batch.indices().data(),
               GL_STREAM_DRAW);
}

void BatchPainter::PaintUpTo(size_t end) {
  if (nextCall_ >= end) return;
  glBindVertexArray(TheStream().layout);
  // Set again for each stretch, as drawing in between may have changed it. Calls may test depth
  // but do not write it.
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  for (; nextCall_ < end; ++nextCall_) Paint(batch_.calls()[nextCall_]);
  // A scissor box left on would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

void BatchPainter::Paint(const Batch::Call& call) {
  if (call.model) TheStream().modelPictures[nextModel_++]->picture().Bind();
  if (call.texture) call.texture->Bind();
  const Program& program = Program::Use("flat", call.glyphs                  ? Program::kGlyphs
                                                : call.texture || call.model ? Program::kTexture
                                                                             : 0);
  program.Set("uToClip", batch_.viewProjection());
  // The glyph field changes by 1 over two reaches, measured in ems; this turns a step in uv into a
  // step in the field.
  if (call.glyphs) program.Set("uFieldPerUv", call.texture->width() / (2 * Font::kReach * Font::kAtlasPixelsPerEm));
  gl::Switch(GL_DEPTH_TEST, call.depthTest);
  gl::Switch(GL_SCISSOR_TEST, call.clip.has_value());
  if (const auto& box = call.clip) glScissor(box->left, box->bottom, box->right - box->left, box->top - box->bottom);
  gl::DrawTriangles(call.firstIndex, call.indexCount);
}

}  // namespace platform
