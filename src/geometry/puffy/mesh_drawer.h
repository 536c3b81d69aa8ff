#pragma once

#include <optional>
#include <vector>

#include "platform/math/keyframes.h"
#include "platform/render/material.h"
#include "platform/runtime.h"

namespace platform {
class LineRenderer;
}

namespace zeppit {

enum class MeshDrawerState { Nothing, DrawContour, DrawHole };

/// Lets an outline and its holes be drawn with the mouse, and puffs them into a cushion. A tool for trying shapes.
class MeshDrawer : public Component {
 public:
  static void Describe(Type<MeshDrawer>& type);

  void StartDrawContour();
  void StartDrawHole();
  void Clear();
  /// Puffs what was drawn, and starts afresh.
  void GenerateMesh();

  std::shared_ptr<Material> _MeshMaterial;
  std::shared_ptr<Material> _ContourMaterial;
  std::shared_ptr<Material> _HoleMaterial;
  float _UVScale = 0.0f;
  /// A click this close to a shape's first point closes it.
  float _ContourLockRadius = 0.3f;
  std::optional<Curve> _animationCurve;
  std::vector<Vector2> _Contour;
  std::vector<std::vector<Vector2>> _Holes;
  MeshDrawerState _CurrentState = MeshDrawerState::Nothing;
  std::vector<Vector2> _CurrentHole;
  Vector3 _CurrentMousePosition = kZero;

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void LateInFrame() override;
  Ref<LineRenderer> Line(size_t index, const std::shared_ptr<Material>& material);

  std::vector<Ref<LineRenderer>> lines_;
};

}  // namespace zeppit
