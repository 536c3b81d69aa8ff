#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
}  // namespace platform

namespace zeppit {

/// One star of the rating.
class StarUI : public LHBehaviour {
 public:
  static void Describe(Type<StarUI>& type);

  void UpdateText(int nbSteps);
  void HideText();
  void ShowText();
  void HideParticle();
  void ShowParticle();
  void BumpAnimation();
  /// Gives the star or takes it away.
  void UpdateStar(bool activate, bool animate, bool hideText);

  Ref<Image> star;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> text;
  Ref<ParticleSystem> particle;
  /// It is held.
  bool active = false;

 private:
  void Gain(bool animate);
  void Lose(bool animate);
};

/// The rating of the flag STARS: once the steps have run out, every further one costs a star.
class StarsUI : public LHBehaviour {
 public:
  static void Describe(Type<StarsUI>& type);

  void Init(int nbSteps);
  void RemoveStep();
  void UpdateStars(bool animate);
  /// A win spreads the stars that are left, and bursts them.
  void OnLevelCompleted(int level, bool success, int score);
  void ShowStarsUI(float fadeDuration);
  /// At once, whatever the duration.
  void HideStarsUI(float fadeDuration);

  /// The first so many of `starList` are held.
  int nbActiveStars = 0;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<StarUI>> starList;
  /// It may go below 0.
  int steps = 10;
};

}  // namespace zeppit
