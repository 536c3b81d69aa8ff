#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// A drawing kept as a record, its points flattened to x0, y0, x1, y1, …
struct DrawingBinaryPref {
  static void Describe(Type<DrawingBinaryPref>& type);

  std::vector<float> pointList;
  std::vector<float> eyeList;
  std::vector<float> legList;
  std::vector<float> mouthList;
  std::vector<float> hatList;
  bool loop = false;
  std::string drawingName = "drawing";
  int extrusionType = 0;
};

/// A hand-drawn shape with its eyes, legs, mouth and hat, saved in the preferences under its name or kept in a record.
class DrawingPref : public Component {
 public:
  static void Describe(Type<DrawingPref>& type);

  /// An empty name keeps the current one.
  void SaveDrawing(const std::string& name, const std::vector<Vector2>& points2D, bool isLoop,
                   const std::vector<Vector2>& eyes2D, const std::vector<Vector2>& legs2D,
                   const std::vector<Vector2>& mouths2D, const std::vector<Vector2>& hats2D, int extrusion);
  /// Loads the drawing, when the preferences hold one, and gives its outline.
  const std::vector<Vector2>& GetDrawing();
  void EraseDrawingPref();
  /// The outline, joined up when `loop` is set, in `gizmoColor`, for this frame.
  void DrawGizmos() const;

  static std::vector<float> ConvertV2ArrayToFloatArray(const std::vector<Vector2>& points);
  /// A last odd float is left out.
  static std::vector<Vector2> ConvertFloatArrayToV2Array(const std::vector<float>& floats);

  std::vector<Vector2> pointList;
  std::vector<Vector2> eyeList;
  std::vector<Vector2> legList;
  std::vector<Vector2> mouthList;
  std::vector<Vector2> hatList;
  bool loop = false;
  Color gizmoColor{0, 0, 0, 0};
  std::string drawingName = "drawing";
  int extrusionType = 0;
  bool _useRaveloBinaryPrefs = false;
  std::optional<DrawingBinaryPref> _drawingBinaryPref;

 private:
  void LateInFrame() override;
  std::string Key(std::string_view suffix) const { return drawingName + std::string(suffix); }
};

/// How the curve tools draw their markers.
class SOGizmosPrefs : public Asset {
 public:
  static void Describe(Type<SOGizmosPrefs>& type);

  bool fixedGizmosSize = true;
  float gizmosSize = 1.0f;
  int updateGizmosEveryNFrames = 10;
  int currentFrame = 0;
  Color curveColor{0, 1, 1, 1};
  Color normalColor{1, 0.92156863f, 0.015686275f, 1};
  bool showLines = true;
  bool showNormals = false;
  bool showNodes = true;
};

/// Marks an object whose normals the curve tools show.
class DrawNormals : public Component {
 public:
  static void Describe(Type<DrawNormals>&) {}
};

}  // namespace zeppit
