#include "platform/render/internal/mesh_painter.h"

#include "platform/render/graphics.h"
#include "platform/render/internal/gl.h"
#include "platform/render/mesh.h"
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

/// The matrix for normals. Unlike an inverse it also exists for something squashed flat.
glm::mat3 Cofactors(const glm::mat3& m) { return {Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])}; }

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
  const float largest = std::max({Length(axes[0]), Length(axes[1]), Length(axes[2]), 1e-12f});
  mirrored_ = glm::determinant(axes / largest) < 0;
  normalToView_ = Cofactors(axes / largest) * (mirrored_ ? -1.0f : 1.0f);
  const Bounds& local = solid.mesh->bounds();
  const Vector3 reach = local.extents() * Vector3(Length(axes[0]), Length(axes[1]), Length(axes[2]));
  const Vector4 center = view.projection * toView_ * Vector4(local.center, 1);
  const float w = std::max(center.w, 1e-4f), pixelsPerUnit = view.projection[1][1] * view.pixels.y / 2 / w;
  radiusInPixels_ = std::max({reach.x, reach.y, reach.z}) * pixelsPerUnit;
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
  const Mesh& form = solid_.mesh->FormFor(radiusInPixels_ * Quality::settings().meshDetail);
  const auto main = Get<TextureSlot>("_MainTex"), detail = Get<TextureSlot>("_DetailAlbedoMap");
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
    program.Set("uNormalToView", normalToView_);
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

/// The line thins on something tiny, which would otherwise shrink to a blot of ink.
float MeshPainter::OutlinePixels() const {
  return Clamp(Get<float>("_Outline") * view_.referencePixel, 0.0f, radiusInPixels_ * 0.25f);
}

void MeshPainter::PaintOutline() const {
  const auto special = Get<Color>("_outlineColor");
  const Color color = special == kClear ? Get<Color>("_OutlineColor") : special;
  if (OutlinePixels() < 0.05f || color.a <= 0) return;
  Cull(GL_FRONT, mirrored_);
  PaintSilhouette(solid_.mesh->FormFor(radiusInPixels_ * Quality::settings().meshDetail), color, OutlinePixels(),
                  kZero2);
}

void MeshPainter::PaintShadow(const Light::Shadow& shadow) const {
  // A small thing keeps its shadow close, or the two would part.
  const Vector2 shift = ClampLength(shadow.offset * view_.referencePixel, radiusInPixels_ * 0.4f);
  const Color color = WithAlpha(shadow.color, shadow.color.a * Clamp01(Get<Color>("_Color").a));
  Cull(solid_.material->doubleSided ? GL_NONE : GL_BACK, mirrored_);
  PaintSilhouette(solid_.mesh->FormFor(radiusInPixels_ * Quality::settings().meshDetail * 0.5f), color,
                  OutlinePixels() / 2, shift);
}

void MeshPainter::PaintSilhouette(const Mesh& form, Color color, float grow, Vector2 shift) const {
  const Program& program = Program::Use("silhouette");
  const Vector2 clipPerPixel = 2.0f / view_.pixels;
  program.Set("uToClip", view_.projection * toView_);
  program.Set("uNormalToView", normalToView_);
  glm::mat3 turn(toView_);
  for (int axis = 0; axis < 3; ++axis) turn[axis] = Normalized(turn[axis]);
  program.Set("uTurnToView", turn);
  program.Set("uGrowAndShift", Vector4(grow * clipPerPixel, shift * clipPerPixel));
  program.Set("uPushBack", 2 * grow * depthPerPixel_);
  program.Set("uColor", color);
  gl::Switch(GL_BLEND, color.a < 1);
  form.buffers().Draw(solid_.submesh);
}

}  // namespace platform
