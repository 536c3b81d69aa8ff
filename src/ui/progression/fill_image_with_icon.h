#pragma once

#include <vector>

#include "ui/progression/ui_progression.h"

namespace platform {
class Image;
}

namespace zeppit {

class StarsPanel;

/// A star on the icon bar, which goes once the fill has passed it.
class StarFillIconParent : public Component {
 public:
  static void Describe(Type<StarFillIconParent>& type);

  /// With `weLoseStars` a star that has gone stays away until the next `Init`.
  void Init(float value, bool weLoseStars);
  void Check(float progression);
  /// Whether the star is still there.
  bool IsEnabled() const;

 private:
  void Drop();

  Ref<Image> star;
  float value = 0;
  bool weLoseStars = false;
  bool alreadyAnim = false;
  bool isInit = false;
  Vector3 starPosition = kZero;
  Color color = kWhite;
};

/// A bar of whole steps with an icon, a "3/10" label and three stars. Its completion wins the level.
class FillImageWithIcon : public UIProgression {
 public:
  static void Describe(Type<FillImageWithIcon>& type);

  void Init(int currentLevel, int steps) override;
  void Setup() override;
  void DOSetupForBonusLevel() override;
  using UIProgression::ForceProgression;
  using UIProgression::Increment;
  void Increment() override;
  void ForceProgression(int value) override;
  void DecrementProgression(int amount) override;
  void DecrementProgression(float amount) override { DecrementProgression(TruncateToInt(amount)); }
  void OnLevelCompleted(int level, bool success, int score) override;

  Ref<Image> fillImage;
  Ref<StarsPanel> starsPanel;
  std::vector<Ref<StarFillIconParent>> starParents;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void PlaceStars();
  void PulseIcon();
  void ShowCount();
  void ShowStep();
  void ShowStarsKept();

  std::vector<Ref<Image>> imagesOutline;
  std::vector<Ref<Image>> imageBack;
  Ref<Label> textProgression;
  Ref<Image> icon;
  Ref<Image> iconBonus;
  Ref<Transform> iconParent;
  std::vector<Ref<SceneObject>> iconToShowOrNot;
  Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;
  Vector3 scaleIcon = kOne;
};

}  // namespace zeppit
