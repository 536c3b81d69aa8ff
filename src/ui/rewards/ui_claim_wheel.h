#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class ArcShape;
class Label;
}  // namespace platform

namespace zeppit {

class UIButtonClaimWheel;

/// A half circle of coefficients under a swinging arrow. The arrow is at 180 degrees on the left and 0 on the right.
/// The claim box multiplies the coins by the coefficient under the arrow when its button is pressed.
class UIClaimWheel : public Component {
 public:
  static void Describe(Type<UIClaimWheel>& type);

  /// Makes the segments and their labels anew.
  void BuildPie();
  /// The index of the segment under the arrow at that angle.
  int GetBonusCoef(float angle) const;
  /// Stops the arrow and gives its coefficient; 1 on a wheel without any.
  int OnClick();
  void StopAllButtons(bool stopArrow);
  /// Moves the box's own decoration out of the wheel's way, and back.
  void MoveToWheenPosition();
  void MoveToDefaultValue();
  /// Logs where that decoration is.
  void AnchPios() const;

  Ref<UIButtonClaimWheel> buttonClaimXX;
  Ref<UIButtonClaimWheel> buttonClaimX1;
  std::vector<Ref<ArcShape>> arcs;
  std::vector<Ref<Label>> texts;
  /// The size of each segment, the sizes adding up to 1.
  std::vector<float> realRatios;
  /// Where each segment ends, in degrees from the left.
  std::vector<float> angles;

 private:
  void WhenCreated() override { BuildPie(); }
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void ClearPie();
  std::optional<int> CoefficientUnderArrow() const;
  void Swing();
  void ShowOffer(int coins);
  void MoveTo(Vector3 heights);

  Ref<Transform> pieParent;
  Ref<ArcShape> arcPrefab;
  Ref<Label> textPrefab;
  std::vector<Color> colors;
  /// The relative size of each segment.
  std::vector<float> ratios;
  std::vector<int> textCoefs;
  std::string prefix = "x";
  std::string suffix;
  /// The radius of the labels' circle, and the height of its centre.
  Vector2 textPos{125, -125};
  Ref<RectTransform> arrowTransform;
  Ref<RectTransform> bgToMove;
  Ref<RectTransform> txtNumberToMove;
  Ref<RectTransform> txtCollectedToMove;
  /// The heights of those three while the wheel is up, and while it is not.
  Vector3 wheelHeights{1294.3f, 1332, 1245};
  Vector3 defaultHeights{1030, 1068, 981.7999f};
  /// Degrees; 180 points left.
  float arrowAngle = 180;
};

}  // namespace zeppit
