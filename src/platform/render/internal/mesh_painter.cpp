#include "platform/render/internal/mesh_painter.h"

#include "platform/render/graphics.h"
#include "platform/render/internal/gl.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/quality.h"

namespace platform {
namespace {

using gl::Program;

// How far the lit and the shaded side go towards "_HColor" and "_SColor".
constexpr float kHighlightStrength = 0.42f;
constexpr float kShadeStrength = 0.45f;

void Cull(GLenum face, bool mirrored) {
  gl::Switch(GL_CULL_FACE, face != GL_NONE);
  if (face != GL_NONE) glCullFace(face);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void BindSlot(const Program& program, const TextureSlot& slot, GLenum unit, const char* placement) {
  if (!slot.texture) return;
  glActiveTexture(unit);
  slot.texture->Bind();
  glActiveTexture(GL_TEXTURE0);
  program.Set(placement, Vector4(slot.scale, slot.offset));
}

/// A flat band of outer radius 1: all that shows of a ball's outline.
Mesh MakeRim(float detail) {
  constexpr float kInnerRadius = 0.95f;
  constexpr int kRimSteps = 56;
  const std::vector<Vector2> circle = MeshShapes::CircleOutline(1, MeshShapes::StepsAt(kRimSteps, detail));
  const int count = 2 * static_cast<int>(circle.size());
  std::vector<Vector3> vertices, normals;
  std::vector<int> triangles;
  for (int i = 0; i < count; ++i) {
    // The inner edge grows inwards, so that it stays under the ball.
    normals.push_back(ToVector3(circle[i / 2]) * (i % 2 ? -1.0f : 1.0f));
    vertices.push_back(ToVector3(circle[i / 2]) * (i % 2 ? kInnerRadius : 1));
    triangles.insert(triangles.end(), {i, (i + 1) % count, (i + 2) % count});
  }
  Mesh rim(std::move(vertices), std::move(triangles));
  rim.setNormals(std::move(normals));
  // No rounds: the band is thin and cheap, and its outer edge moving by half a pixel would change its width by a
  // pixel where the ball's own facets do not move with it, so it keeps the form the quality level gives it.
  rim.setCoarserForms(MakeRim);
  return rim;
}

/// Takes normals to view space; mirroring does not turn them inside out.
glm::mat3 NormalMatrix(const Matrix4& toView) {
  glm::mat3 axes(toView);
  axes /= std::max({Length(axes[0]), Length(axes[1]), Length(axes[2]), 1e-12f});
  // Unlike an inverse, these products also exist for something squashed flat.
  return glm::mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) *
         Sign(glm::determinant(axes));
}

}  // namespace

float ReferencePixel(Vector2 screen) { return std::min(screen.x / 1080, screen.y / 1920); }

View::View(const Camera& camera)
    : View(camera.viewMatrix(), camera.projectionMatrix(), camera.pixelSize(), ReferencePixel(camera.pixelSize())) {
  zoom = std::abs(camera.transform()->worldScale().z);
}

View::View(const Matrix4& toView, const Matrix4& projection, Vector2 pixels, float referencePixel)
    : toView(toView),
      projection(projection),
      toClip(projection * toView),
      pixels(pixels),
      referencePixel(referencePixel) {}

MeshPainter::MeshPainter(const DrawList::Solid& solid, const View& view)
    : solid_(solid), view_(view), toView_(view.toView * solid.toWorld) {
  const glm::mat3 axes(toView_);
  mirrored_ = glm::determinant(axes) < 0;
  const Bounds& local = solid.mesh->bounds();
  const Vector3 reach = local.extents() * Vector3(Length(axes[0]), Length(axes[1]), Length(axes[2]));
  const Vector4 center = view.projection * toView_ * Vector4(local.center, 1);
  const float w = std::max(center.w, 1e-4f), pixelsPerUnit = view.projection[1][1] * view.pixels.y / 2 / w;
  radiusInPixels_ = std::max({reach.x, reach.y, reach.z}) * pixelsPerUnit;
  pixelsPerUnit_ = std::max({Length(axes[0]), Length(axes[1]), Length(axes[2])}) * pixelsPerUnit;
  depthPerPixel_ = (view.projection[2][2] - view.projection[2][3] * center.z / w) / w / pixelsPerUnit;
}

bool MeshPainter::seeThrough() const {
  return solid_.material->renderQueue > Material::kLastSolidQueue || Get<Color>("_Color").a < 1;
}

/// The place among the stripes, in periods, as a function of a local position.
Vector4 MeshPainter::StripePlane() const {
  const float period = 2 * std::max(Get<float>("_StripeWidth"), 1e-5f);
  const Vector2 across = RotatedBy(kUp2, Get<float>("_StripeAngle")) / period;
  if (Get<float>("_StripesInWorld") > 0) return Vector4(across, 0, 0) * solid_.toWorld;
  const float stretch = Length(Vector3(toView_[1])) / std::max(Length(Vector3(toView_[0])), 1e-12f);
  return {across.x, across.y * stretch, 0, 0};
}

void MeshPainter::PaintSurface() const {
  const Shader shader = solid_.material->shader;
  const Mesh& form = Form(*solid_.mesh);
  const TextureSlot main = Slot("_MainTex"), detail = Slot("_DetailAlbedoMap");
  const Graphics::Fog& fog = Graphics::fog();
  const bool lit = shader == Shader::Toon || shader == Shader::Standard;
  const Program& program =
      Program::Use("mesh", (main.texture ? Program::kTexture : 0) | (detail.texture ? Program::kDetail : 0) |
                               (form.colors().empty() ? 0 : Program::kColors) | (fog.enabled ? Program::kFog : 0) |
                               (lit ? Program::kLit : 0) | (shader == Shader::Backdrop ? Program::kBackdrop : 0));
  const auto color = Get<Color>("_Color");
  program.Set("uToClip", view_.projection * toView_);
  program.Set("uColor", color);
  BindSlot(program, main, GL_TEXTURE0, "uMainPlacement");
  BindSlot(program, detail, GL_TEXTURE1, "uDetailPlacement");
  if (lit) {
    program.Set("uNormalToView", NormalMatrix(toView_));
    program.Set("uHighlight", WithAlpha(Get<Color>("_HColor") * kHighlightStrength, Get<float>("_Gloss")));
    program.Set("uShade", Lerp(kWhite, Get<Color>("_SColor"), kShadeStrength));
  }
  if (shader == Shader::Backdrop) {
    const auto top = Get<Color>("_TopColor");
    program.Set("uTopColor", top == kClear ? color : top);
    program.Set("uStripeColor", Get<Color>("_StripeColor"));
    program.Set("uStripePlane", StripePlane());
  }
  if (fog.enabled) {
    program.Set("uFogColor", fog.color);
    program.Set("uFogPlane",
                (glm::transpose(toView_)[2] - Vector4(0, 0, 0, fog.start)) / std::max(fog.end - fog.start, 1e-4f));
  }
  Cull(solid_.material->doubleSided ? GL_NONE : GL_BACK, mirrored_);
  gl::Switch(GL_BLEND, seeThrough());
  form.buffers().Draw(solid_.submesh);
}

/// The one place where the size on screen and the quality choose how finely a mesh is drawn.
const Mesh& MeshPainter::Form(const Mesh& mesh, float share) const {
  return mesh.FormFor(radiusInPixels_, Quality::settings().meshDetail * share, pixelsPerUnit_);
}

TextureSlot MeshPainter::Slot(std::string_view property) const {
  TextureSlot slot = Get<TextureSlot>(property);
  if (!slot.texture) slot.texture = solid_.material->GetTexture(property);
  return slot;
}

/// The line thins on something tiny, which would otherwise shrink to a blot of ink.
float MeshPainter::OutlinePixels() const {
  return Clamp(Get<float>("_Outline") * view_.referencePixel, 0.0f, radiusInPixels_ * 0.25f);
}

std::optional<Silhouette> MeshPainter::Outline() const {
  const auto special = Get<Color>("_outlineColor");
  const Color color = special == kClear ? Get<Color>("_OutlineColor") : special;
  if (OutlinePixels() < 0.05f || color.a <= 0) return {};
  static const Mesh& kRim = *new Mesh(MakeRim(1));
  const std::optional<Matrix4> rim = BallRimToView();
  const Mesh& form = rim ? kRim.FormFor(radiusInPixels_, Quality::settings().meshDetail) : Form(*solid_.mesh);
  return MakeSilhouette(form, rim.value_or(toView_), rim ? GL_NONE : GL_FRONT, color, OutlinePixels(), kZero2);
}

void MeshPainter::PaintOutline() const {
  if (const std::optional<Silhouette> outline = Outline()) PaintSilhouettes({&*outline, 1});
}

/// Places the unit circle where the eye's rays graze a ball. None for any other shape, a squashed ball or one very
/// near.
std::optional<Matrix4> MeshPainter::BallRimToView() const {
  const float radius = solid_.mesh->ballRadius();
  const Vector3 scales{Length(Vector3(toView_[0])), Length(Vector3(toView_[1])), Length(Vector3(toView_[2]))};
  const bool round = std::min({scales.x, scales.y, scales.z}) > 0.5f * std::max({scales.x, scales.y, scales.z});
  if (radius <= 0 || !round || solid_.mesh->submeshCount() > 1) return {};
  const bool perspective = view_.projection[2][3] != 0;
  const Vector3 eye(Inverse(toView_) * (perspective ? Vector4(0, 0, 0, 1) : Vector4(0, 0, -1, 0)));
  const float nearness = perspective ? radius / Length(eye) : 0;
  if (!(nearness < 0.5f)) return {};
  const Vector3 towards = glm::normalize(eye);
  return toView_ * Compose(towards * radius * nearness, LookRotation(towards),
                           Vector3(radius * std::sqrt(1 - nearness * nearness)));
}

Silhouette MeshPainter::Shadow(const Light::Shadow& shadow) const {
  // A small thing keeps its shadow close, or the two would part.
  const Vector2 shift = ClampLength(shadow.offset * view_.referencePixel, radiusInPixels_ * 0.4f);
  const Color color = WithAlpha(shadow.color, shadow.color.a * Clamp01(Get<Color>("_Color").a));
  // A shadow is flat, with no shading to show its facets, so it may take a coarser form sooner.
  return MakeSilhouette(Form(*solid_.mesh, 0.5f), toView_, solid_.material->doubleSided ? GL_NONE : GL_BACK, color,
                        OutlinePixels() / 2, shift);
}

Silhouette MeshPainter::MakeSilhouette(const Mesh& form, const Matrix4& toView, GLenum cull, Color color, float grow,
                                       Vector2 shift) const {
  const Vector2 clipPerPixel = 2.0f / view_.pixels;
  const Vector4 growAndShift(grow * clipPerPixel, shift * clipPerPixel);
  glm::mat3 turn(toView);
  for (int axis = 0; axis < 3; ++axis) turn[axis] = Normalized(turn[axis]);
  const glm::mat3 normalToView = NormalMatrix(toView);
  Silhouette silhouette{&form, solid_.submesh, cull, mirrored_, {view_.projection * toView, {}, {}, color}};
  for (int axis = 0; axis < 3; ++axis) {
    silhouette.copy.normalToView[axis] = Vector4(normalToView[axis], growAndShift[axis]);
    silhouette.copy.turnToView[axis] = Vector4(turn[axis], 0);
  }
  silhouette.copy.turnToView[0].w = growAndShift.w;
  silhouette.copy.turnToView[1].w = 2 * grow * depthPerPixel_;
  return silhouette;
}

void PaintSilhouettes(std::span<const Silhouette> silhouettes) {
  if (silhouettes.empty()) return;
  static auto& copies = *new std::vector<Silhouette::Copy>;
  copies.clear();
  for (const Silhouette& silhouette : silhouettes) copies.push_back(silhouette.copy);
  static auto& buffer = *new std::unique_ptr<gl::Name>;
  if (!buffer || !buffer->alive()) buffer = std::make_unique<gl::Name>(gl::Name::Kind::Buffer);
  glBindBuffer(GL_ARRAY_BUFFER, *buffer);
  glBufferData(GL_ARRAY_BUFFER, std::span(copies).size_bytes(), copies.data(), GL_STREAM_DRAW);
  Program::Use("silhouette");
  const auto alike = [](const Silhouette& a, const Silhouette& b) {
    return a.form == b.form && a.submesh == b.submesh && a.cull == b.cull && a.mirrored == b.mirrored &&
           (a.copy.color.a < 1) == (b.copy.color.a < 1);
  };
  for (size_t first = 0, end = 0; first < silhouettes.size(); first = end) {
    const Silhouette& run = silhouettes[first];
    for (end = first + 1; end < silhouettes.size() && alike(run, silhouettes[end]);) ++end;
    Cull(run.cull, run.mirrored);
    gl::Switch(GL_BLEND, run.copy.color.a < 1);
    run.form->buffers().DrawCopies(run.submesh, *buffer, first * sizeof(Silhouette::Copy), sizeof(Silhouette::Copy),
                                   end - first);
  }
}

}  // namespace platform
