/*
 * Saves and loads a drawing, and traces its outline in the scene while gizmos are shown.
 * `_useRaveloBinaryPrefs` chooses the store: a record inside the component, or preferences with
 * one key for each value. Those keys are made from the current `drawingName`, so saving, loading
 * and erasing meet only under the same name. Loading refills the component's own lists, which the
 * rest of the code reads directly.
 */
#include "geometry/capture/drawing_pref.h"

#include "framework/values/preference_arrays.h"
#include "geometry/curves/gizmos.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

// `SaveDrawing` and `GetDrawing` pair these with their lists by index, so all three orders must
// agree. A changed suffix would no longer find drawings already saved.
constexpr const char* kArrays[] = {"_points", "_eyes", "_legs", "_mouths", "_hats"};

}  // namespace

REGISTER_TYPE(DrawingPref);
REGISTER_TYPE(SOGizmosPrefs);
REGISTER_TYPE(DrawNormals);

void DrawingBinaryPref::Describe(Type<DrawingBinaryPref>& type) {
  type.Field("pointList", &DrawingBinaryPref::pointList)
      .Field("eyeList", &DrawingBinaryPref::eyeList)
      .Field("legList", &DrawingBinaryPref::legList)
      .Field("mouthList", &DrawingBinaryPref::mouthList)
      .Field("hatList", &DrawingBinaryPref::hatList)
      .Field("loop", &DrawingBinaryPref::loop)
      .Field("drawingName", &DrawingBinaryPref::drawingName)
      .Field("extrusionType", &DrawingBinaryPref::extrusionType);
}

void DrawingPref::Describe(Type<DrawingPref>& type) {
  type.Field("pointList", &DrawingPref::pointList)
      .Field("eyeList", &DrawingPref::eyeList)
      .Field("legList", &DrawingPref::legList)
      .Field("mouthList", &DrawingPref::mouthList)
      .Field("hatList", &DrawingPref::hatList)
      .Field("loop", &DrawingPref::loop)
      .Field("gizmoColor", &DrawingPref::gizmoColor)
      .Field("drawingName", &DrawingPref::drawingName)
      .Field("extrusionType", &DrawingPref::extrusionType)
      .Field("_useRaveloBinaryPrefs", &DrawingPref::_useRaveloBinaryPrefs)
      .Field("_drawingBinaryPref", &DrawingPref::_drawingBinaryPref);
  type.Operation("EraseDrawingPref", &DrawingPref::EraseDrawingPref);
}

void DrawingPref::DrawGizmos() const {
  std::vector<Vector3> outline;
  // The points are local to the object, so the outline follows it as it moves, turns or scales.
  for (const Vector2& point : pointList) outline.push_back(transform()->TransformPoint(ToVector3(point)));
  Gizmos::DrawPolyline(outline, gizmoColor, loop);
}

// The outline lasts one frame, so it is drawn anew in each.
void DrawingPref::LateInFrame() {
  if (Gizmos::shown()) DrawGizmos();
}

void SOGizmosPrefs::Describe(Type<SOGizmosPrefs>& type) {
  type.Field("fixedGizmosSize", &SOGizmosPrefs::fixedGizmosSize)
      .Field("gizmosSize", &SOGizmosPrefs::gizmosSize)
      .Field("updateGizmosEveryNFrames", &SOGizmosPrefs::updateGizmosEveryNFrames)
      .Field("currentFrame", &SOGizmosPrefs::currentFrame)
      .Field("curveColor", &SOGizmosPrefs::curveColor)
      .Field("normalColor", &SOGizmosPrefs::normalColor)
      .Field("showLines", &SOGizmosPrefs::showLines)
      .Field("showNormals", &SOGizmosPrefs::showNormals)
      .Field("showNodes", &SOGizmosPrefs::showNodes);
}

std::vector<float> DrawingPref::ConvertV2ArrayToFloatArray(const std::vector<Vector2>& points) {
  std::vector<float> floats;
  // Points (1, 2) and (3, 4) become 1, 2, 3, 4.
  for (const Vector2& point : points) floats.insert(floats.end(), {point.x, point.y});
  return floats;
}

std::vector<Vector2> DrawingPref::ConvertFloatArrayToV2Array(const std::vector<float>& floats) {
  std::vector<Vector2> points;
  // Comparing `i + 1` with the size also covers an empty list, where `size() - 1` would wrap round
  // to a huge number. Five floats give two points.
  for (size_t i = 0; i + 1 < floats.size(); i += 2) points.emplace_back(floats[i], floats[i + 1]);
  return points;
}

void DrawingPref::SaveDrawing(const std::string& name, const std::vector<Vector2>& points2D, bool isLoop,
                              const std::vector<Vector2>& eyes2D, const std::vector<Vector2>& legs2D,
                              const std::vector<Vector2>& mouths2D, const std::vector<Vector2>& hats2D, int extrusion) {
  // The name has to be set before any key is made: "cat" saves its outline under "cat_points".
  if (!name.empty()) drawingName = name;
  // Of the five lists only the outline is copied into the component here. The eyes, legs, mouths
  // and hats go to the store, and reach the component's lists when `GetDrawing` reads them from
  // the preferences.
  pointList = points2D;
  loop = isLoop;
  extrusionType = extrusion;
  const std::vector<Vector2>* arrays[] = {&points2D, &eyes2D, &legs2D, &mouths2D, &hats2D};
  if (!_useRaveloBinaryPrefs) {
    for (size_t i = 0; i < std::size(kArrays); ++i) PreferenceArrays::SetVector2Array(Key(kArrays[i]), *arrays[i]);
    PreferenceArrays::SetBool(Key("_loop"), loop);
    Preferences::SetInt(Key("_extrusion"), extrusionType);
    // One call after all the values are set covers the whole drawing.
    Preferences::Save();
    return;
  }
  // Each list is kept as given; one left out is simply empty.
  _drawingBinaryPref = DrawingBinaryPref{ConvertV2ArrayToFloatArray(points2D),
                                         ConvertV2ArrayToFloatArray(eyes2D),
                                         ConvertV2ArrayToFloatArray(legs2D),
                                         ConvertV2ArrayToFloatArray(mouths2D),
                                         ConvertV2ArrayToFloatArray(hats2D),
                                         loop,
                                         drawingName,
                                         extrusionType};
}

// The outline's key stands for the whole drawing: without it nothing is read, and the lists stay
// as they are. When it is there, every call reads the preferences again and replaces unsaved
// changes in the lists. The result refers to `pointList` itself, so a later save, load or erase
// changes what the caller sees.
const std::vector<Vector2>& DrawingPref::GetDrawing() {
  if (_useRaveloBinaryPrefs || !Preferences::HasKey(Key("_points"))) return pointList;
  std::vector<Vector2>* lists[] = {&pointList, &eyeList, &legList, &mouthList, &hatList};
  for (size_t i = 0; i < std::size(kArrays); ++i) *lists[i] = PreferenceArrays::GetVector2Array(Key(kArrays[i]));
  loop = PreferenceArrays::GetBool(Key("_loop"));
  extrusionType = Preferences::GetInt(Key("_extrusion"));
  return pointList;
}

// Only the keys under the current name go; a drawing saved under another name stays. The lists are
// emptied in either mode, while `loop`, `extrusionType` and `drawingName` keep their values.
void DrawingPref::EraseDrawingPref() {
  if (!_useRaveloBinaryPrefs) {
    for (const char* suffix : kArrays) {
      if (Preferences::HasKey(Key(suffix))) Preferences::DeleteKey(Key(suffix));
    }
    for (const char* suffix : {"_loop", "_extrusion"}) {
      if (Preferences::HasKey(Key(suffix))) Preferences::DeleteKey(Key(suffix));
    }
  }
  for (std::vector<Vector2>* list : {&pointList, &eyeList, &legList, &mouthList, &hatList}) list->clear();
}

}  // namespace zeppit
