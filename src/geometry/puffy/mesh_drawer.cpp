/*
 * Turns clicks into a closed outline with holes, shows the shapes as lines, and hands them to
 * SmoothPolygonExtrusion to become a cushion. _CurrentState links the steps: a Start call opens a
 * shape, EachFrame adds points to it until a click near its first point closes it, and only then
 * can another shape or the mesh be started. LateInFrame rebuilds the lines from the stored points,
 * so no other method has to keep them up to date.
 */
#include "geometry/puffy/mesh_drawer.h"

#include "geometry/puffy/smooth_polygon_extrusion.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/effects/ribbons.h"

namespace zeppit {

REGISTER_TYPE(MeshDrawer);

void MeshDrawer::Describe(Type<MeshDrawer>& type) {
  type.Field("_MeshMaterial", &MeshDrawer::_MeshMaterial)
      .Field("_ContourMaterial", &MeshDrawer::_ContourMaterial)
      .Field("_HoleMaterial", &MeshDrawer::_HoleMaterial)
      .Field("_UVScale", &MeshDrawer::_UVScale)
      .Field("_ContourLockRadius", &MeshDrawer::_ContourLockRadius)
      .Field("_animationCurve", &MeshDrawer::_animationCurve);
  type.Operation("StartDrawContour", &MeshDrawer::StartDrawContour)
      .Operation("StartDrawHole", &MeshDrawer::StartDrawHole)
      .Operation("Clear", &MeshDrawer::Clear)
      .Operation("GenerateMesh", &MeshDrawer::GenerateMesh);
}

Routine MeshDrawer::BeforeFirstFrame() {
  _Contour.clear();
  _Holes.clear();
  co_return;
}

void MeshDrawer::StartDrawContour() {
  if (_CurrentState != MeshDrawerState::Nothing) return;
  Clear();
  _CurrentState = MeshDrawerState::DrawContour;
}

// Keeps the contour and the finished holes. Points gather in _CurrentHole and reach _Holes only on
// closing.
void MeshDrawer::StartDrawHole() {
  if (_CurrentState != MeshDrawerState::Nothing) return;
  _CurrentState = MeshDrawerState::DrawHole;
  _CurrentHole.clear();
}

// Leaves _CurrentState alone: called while the contour is being drawn, it drops the points so far
// and drawing goes on from an empty contour.
void MeshDrawer::Clear() {
  _Contour.clear();
  _Holes.clear();
}

void MeshDrawer::GenerateMesh() {
  if (_CurrentState != MeshDrawerState::Nothing) return;
  // These two receive the outlines as triangulated and are then dropped; the cushion itself stays
  // as a child of this object.
  std::vector<Vector2> contour;
  std::vector<std::vector<Vector2>> holes;
  SmoothPolygonExtrusion::GenerateMesh(_Contour, _Holes, contour, holes,
                                       {.parentForMesh = transform(),
                                        .simplifyPath = 0.01f,
                                        .subdividePath = 0.4f,
                                        .minimumAngle = 25.0f,
                                        .maximumArea = 0.4f,
                                        .inflate = -1.5f,
                                        .maxSDF = 3.0f,
                                        .material = _MeshMaterial,
                                        .useClipper = true,
                                        .uvScale = _UVScale,
                                        .animationCurve = _animationCurve ? &*_animationCurve : nullptr});
  Clear();
}

void MeshDrawer::EachFrame() {
  if (_CurrentState == MeshDrawerState::Nothing) return;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const Input::Finger& finger = Input::finger();
  // The drawing lies in the plane of this object, across the camera's view.
  const float depth = std::abs(transform()->position().z - camera->transform()->position().z);
  // Set before the press check, because LateInFrame draws the open end to this point even when
  // nothing is pressed.
  _CurrentMousePosition = camera->ScreenToWorldPoint(ToVector3(finger.position, depth));
  if (!finger.pressed) return;
  std::vector<Vector2>& drawn = _CurrentState == MeshDrawerState::DrawContour ? _Contour : _CurrentHole;
  const Vector2 at = ToVector2(_CurrentMousePosition);
  // With a radius of 0.3 and a first point at (0, 0), a click at (0.2, 0.1) is 0.22 away and
  // closes the shape without adding a point. Two points must exist first, or a second click near
  // the first would close a lone point.
  if (drawn.size() >= 2 && Distance(at, drawn.front()) < _ContourLockRadius) {
    if (_CurrentState == MeshDrawerState::DrawHole) {
      _Holes.push_back(std::move(_CurrentHole));
      // A moved-from vector has no promised content, so it is emptied outright.
      _CurrentHole.clear();
    }
    _CurrentState = MeshDrawerState::Nothing;
    return;
  }
  drawn.push_back(at);
}

Ref<LineRenderer> MeshDrawer::Line(size_t index, const std::shared_ptr<Material>& material) {
  while (lines_.size() <= index) {
    const Ref<SceneObject> made = SceneObject::Create(fmt::format("Line{}", lines_.size()), transform());
    const Ref<LineRenderer> line = made->AddComponent<LineRenderer>();
    line->worldSpace = true;
    lines_.push_back(line);
  }
  lines_[index]->setSharedMaterial(material);
  return lines_[index];
}

void MeshDrawer::LateInFrame() {
  // The contour first, then each hole, then the hole being drawn; a shape being drawn follows the mouse.
  std::vector<std::pair<const std::vector<Vector2>*, bool>> shapes{
      {&_Contour, _CurrentState == MeshDrawerState::DrawContour}};
  for (const auto& hole : _Holes) shapes.emplace_back(&hole, false);
  if (_CurrentState == MeshDrawerState::DrawHole) shapes.emplace_back(&_CurrentHole, true);
  size_t index = 0;
  for (const auto& [points, drawing] : shapes) {
    LineRenderer& line = *Line(index, index == 0 ? _ContourMaterial : _HoleMaterial);
    line.points.clear();
    for (const Vector2& point : *points) line.points.push_back(ToVector3(point, transform()->position().z));
    if (drawing && !points->empty()) line.points.push_back(_CurrentMousePosition);
    line.loop = !drawing;
    // One placed point and the mouse make two, so a line shows from the first click on.
    line.setEnabled(line.points.size() >= 2);
    ++index;
  }
  // Lines left over from a larger drawing are switched off and kept for reuse.
  for (; index < lines_.size(); ++index) lines_[index]->setEnabled(false);
}

}  // namespace zeppit
