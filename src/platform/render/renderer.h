#pragma once

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/runtime.h"

namespace platform {

/// Something that cameras draw while it is enabled. A subclass that has its own WhenEnabled or WhenDisabled calls
/// these too.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  /// The enabled renderers, in the order in which they were enabled.
  static std::vector<Renderer*> All();

  /// The box round it in the world. A camera skips a renderer whose box it cannot see.
  virtual Bounds bounds() const = 0;
  /// Adds what it shows. It is called only for frames that are really drawn, and must change nothing in the game.
  virtual void Submit(DrawList& list) const = 0;

  /// The first material, which others may be using too; empty if there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  /// One for each submesh.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  /// The first material, which is first replaced by a copy of this renderer's own unless it already is one.
  std::shared_ptr<Material> material();
  /// The same for all of them.
  const std::vector<std::shared_ptr<Material>>& materials();

  /// Values that override those of its materials.
  PropertyBlock propertyBlock;
  int sortingOrder = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  /// Drawn after the overlay canvases, still as its camera sees it.
  bool overCanvases = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
  /// Its sorting order, its first material's queue, and the distance of `worldPoint`.
  DrawOrder OrderAt(const DrawList& list, Vector3 worldPoint) const;

 private:
  const std::shared_ptr<Material>& Own(size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::shared_ptr<Material>> ownCopies_;
};

/// Shows a mesh.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  /// The mesh, which others may be using too.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  /// The mesh, which is first replaced by a copy of this renderer's own (or a new empty one) unless it already is one.
  const std::shared_ptr<Mesh>& mesh();

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::weak_ptr<Mesh> ownCopy_;
};

/// Shows a sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  Bounds bounds() const override;
  void Submit(DrawList& list) const override;
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  std::shared_ptr<Sprite> sprite;
  /// In local units; zero is the sprite's own size. A sprite with borders is sliced to it.
  Vector2 size = kZero2;
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  bool additive = false;
  /// Solid things in front do not hide it.
  bool onTop = false;

 private:
  Rect LocalRect() const;

  Color color_ = kWhite;
};

}  // namespace platform
