#pragma once

#include <functional>
#include <vector>

#include "platform/math/shapes.h"

namespace platform {

class Batch;
class Camera;
class Material;
class Mesh;
class PropertyBlock;

/// Where something see-through comes among the others: by sorting order, then by queue, then the farthest first.
/// Solid meshes come before all of them, and shadows between sorting orders -1 and 0.
struct DrawOrder {
  int sortingOrder = 0;
  int queue = 3000;
  float distance = 0;  ///< Along the camera's forward axis.
  /// After the overlay canvases, with nothing hiding it.
  bool overCanvases = false;
};

/// What one camera draws in one frame. What is added must live until the frame ends.
class DrawList {
 public:
  struct Solid {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    const PropertyBlock* block = nullptr;
    Matrix4 toWorld{1.0f};
    bool castsShadow = false;
    bool receivesShadow = true;
  };
  struct Item {
    DrawOrder order;
    Solid solid;
    std::function<void(Batch&)> paint;
  };

  explicit DrawList(const Camera& camera);

  const Camera& camera() const { return camera_; }
  /// The camera's axes in the world, for what turns to face it.
  Vector3 right() const { return right_; }
  Vector3 up() const { return up_; }
  Vector3 forward() const { return forward_; }
  Vector3 eye() const { return eye_; }
  float DistanceTo(Vector3 worldPoint) const { return glm::dot(worldPoint - eye_, forward_); }

  /// Geometry made anew each frame. `paint` gets a batch in world space with the identity transform, alpha blending
  /// and the depth test on.
  void Add(const DrawOrder& order, std::function<void(Batch&)> paint) {
    items_.push_back({order, {}, std::move(paint)});
  }
  void Add(const DrawOrder& order, const Solid& solid) { items_.push_back({order, solid, {}}); }

  std::vector<Item>& items() { return items_; }

 private:
  const Camera& camera_;
  Vector3 eye_, right_, up_, forward_;
  std::vector<Item> items_;
};

}  // namespace platform
