/*
 * Keeps track of the enabled renderers and turns meshes and sprites into entries of a `DrawList`.
 * `bounds` gives the box in the world, and `Submit` adds the entries with an order made by
 * `OrderAt`. The `shared` accessors hand out what is set, while `material`, `materials` and `mesh`
 * first put a private copy in its place, so that changes made through them stay with this
 * renderer.
 */
#include "platform/render/renderer.h"

#include "platform/render/batch.h"
#include "platform/render/internal/enabled_list.h"

namespace platform {

REGISTER_TYPE(MeshRenderer);
REGISTER_TYPE(SpriteRenderer);

void Renderer::Describe(Type<Renderer>& type) {
  type.WakesFirst().Field("materials", &Renderer::materials_);
  type.Shorthand<std::shared_ptr<Material>>("material", &Renderer::setSharedMaterial);
  type.Field("sortingOrder", &Renderer::sortingOrder).Field("overCanvases", &Renderer::overCanvases);
  type.Field("castShadows", &Renderer::castShadows).Field("receiveShadows", &Renderer::receiveShadows);
}

std::vector<Renderer*> Renderer::All() { return EnabledList<Renderer>::All(); }
void Renderer::WhenEnabled() { EnabledList<Renderer>::Add(this); }
void Renderer::WhenDisabled() { EnabledList<Renderer>::Remove(this); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

// A null `material` still leaves a slot behind, which a mesh then draws with its plain material.
void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_[0] = std::move(material);
}

// A slot counts as own while it still holds the copy remembered in `ownCopies_`. Once a setter
// puts another material there, the two pointers differ and the next call copies again. The result
// refers into `materials_`, so it must not be kept across a change of that list.
const std::shared_ptr<Material>& Renderer::Own(size_t slot) {
  materials_.resize(std::max(materials_.size(), slot + 1));
  ownCopies_.resize(materials_.size());
  std::shared_ptr<Material>& material = materials_[slot];
  if (!material || material != ownCopies_[slot]) {
    material = ownCopies_[slot] = material ? material->Instantiate() : std::make_shared<Material>();
  }
  return material;
}

std::shared_ptr<Material> Renderer::material() { return Own(0); }

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t slot = 0; slot < materials_.size(); ++slot) Own(slot);
  return materials_;
}

// Without a material the queue is the transparent one. That holds for sprites;
// `MeshRenderer::Submit` sets the queue anew for each submesh.
DrawOrder Renderer::OrderAt(const DrawList& list, Vector3 worldPoint) const {
  const std::shared_ptr<Material> first = sharedMaterial();
  return {sortingOrder, first ? first->renderQueue : Material::kTransparentQueue, list.DistanceTo(worldPoint),
          overCanvases};
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh_);
  type.Property(
      "color",
      [](const MeshRenderer& self) {
        return self.propertyBlock.HasProperty("_Color") ? std::optional(self.propertyBlock.GetColor("_Color"))
                                                        : std::nullopt;
      },
      [](MeshRenderer& self, std::optional<Color> color) {
        // No value leaves the block as it is, and does not clear a colour set earlier.
        if (color) self.propertyBlock.SetColor("_Color", *color);
      });
}

// `ownCopy_` is weak, so a copy that `setSharedMesh` has replaced is not kept alive by it.
const std::shared_ptr<Mesh>& MeshRenderer::mesh() {
  if (!mesh_ || mesh_ != ownCopy_.lock())
    ownCopy_ = mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
  return mesh_;
}

Bounds MeshRenderer::bounds() const {
  return (mesh_ ? mesh_->bounds() : Bounds{}).Transformed(transform()->localToWorld());
}

void MeshRenderer::Submit(DrawList& list) const {
  if (!mesh_ || mesh_->vertices().empty()) return;
  static const Material& kPlain = *new Material;
  // All submeshes share one distance, that of the centre of the whole mesh.
  DrawOrder order = OrderAt(list, transform()->TransformPoint(mesh_->bounds().center));
  for (int submesh = 0; submesh < mesh_->submeshCount(); ++submesh) {
    // Submeshes beyond the list of materials take its last.
    const Material* material = sharedMaterials().empty()
                                   ? nullptr
                                   : sharedMaterials()[std::min<size_t>(submesh, sharedMaterials().size() - 1)].get();
    if (!material) material = &kPlain;
    order.queue = material->renderQueue;
    // The mesh, material and block go in as plain pointers, which keep nothing alive.
    list.Add(order, {mesh_.get(), submesh, material, &propertyBlock, transform()->localToWorld(), castShadows,
                     receiveShadows});
  }
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>().Field("sprite", &SpriteRenderer::sprite).Field("color", &SpriteRenderer::color_);
  type.Field("size", &SpriteRenderer::size).Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
  type.Field("pivot", &SpriteRenderer::pivot)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  type.Field("additive", &SpriteRenderer::additive).Field("onTop", &SpriteRenderer::onTop);
}

Rect SpriteRenderer::LocalRect() const {
  // A sprite of 200 by 100 pixels at 100 pixels per unit is 2 by 1. With the pivot at its middle,
  // it spans -1 to 1 and -0.5 to 0.5.
  const Vector2 shown = size != kZero2 || !sprite ? size : sprite->size() / pixelsPerUnit;
  return Rect::FromMinMax(-pivot * shown, (1.0f - pivot) * shown);
}

Bounds SpriteRenderer::bounds() const {
  const Rect rect = LocalRect();
  // Flipping mirrors about the pivot, so the centre moves but the size stays. With the pivot at
  // the left edge, a span of 0 to 2 becomes -2 to 0.
  const Vector2 flip{flipX ? -1 : 1, flipY ? -1 : 1};
  return Bounds{ToVector3(rect.center() * flip), ToVector3(rect.size())}.Transformed(transform()->localToWorld());
}

void SpriteRenderer::Submit(DrawList& list) const {
  if (!sprite || color_.a <= 0) return;
  // The lambda reads the fields when it runs, so this renderer must still exist then.
  list.Add(OrderAt(list, transform()->position()), [this](Batch& batch) {
    batch.setTransform(glm::scale(transform()->localToWorld(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    batch.setBlend(additive ? Batch::Blend::Additive : Batch::Blend::Alpha);
    batch.setDepthTest(!onTop);
    const std::shared_ptr<Material> tint = sharedMaterial();
    batch.DrawSliced(*sprite, LocalRect(), tint ? color_ * tint->color() : color_, 1 / pixelsPerUnit);
  });
}

}  // namespace platform
