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
/// Its coefficient is only shown: the claim box pays by its own multiplier.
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
  /// Where each segment ends, in degrees from the left.
  std::vector<float> angles;

 private:
  void WhenCreated() override { BuildPie(); }
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;
  void AddSegment(size_t index, float start, float degrees);
  void AddLabel(size_t index, float middle);
  std::optional<int> CoefficientUnderArrow() const;
  void ShowOffer(int coins);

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
};

}  // namespace zeppit
