#pragma once

#include <vector>

#include "framework/events/channels.h"

namespace platform {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace platform

namespace zeppit {

/// One star of the stars panel.
class StarElement : public Component {
 public:
  static void Describe(Type<StarElement>& type);

  void Setup();
  void Init();
  void Show(float delay);
  /// In halves. Once it has been filled up, a star ignores values until the next `Init`.
  void SetValue(int count);
  void ForceFullYellowValue(float v);
  void AnimFullYellow();
  void AnimOutFullYellow();

  Ref<Image> emptyWhite;
  Ref<Image> fullYellow;

 private:
  void ShowUnplayed();

  bool isCompleted = false;
};

/// Three stars that fill by halves; or, when the menu settings have them full at the start, that empty by halves.
/// Amounts are stars, rounded up to a half.
class StarsPanel : public Component {
 public:
  static void Describe(Type<StarsPanel>& type);

  void OnGameManagerStarted();
  void SHOW_STAR_PANEL_EVENT() { SetShown(true); }
  void HIDE_STAR_PANEL_EVENT() { SetShown(false); }
  void DO_FORCE_STAR_VALUE_EVENT(float forcedValue);
  void DO_ADD_STARS_EVENT(float valueToAdd);
  void AddStars(float stars);
  void RemoveStars(float stars);
  void Add1HalfStar();
  void Remove1HalfStar();
  /// Pops the stars in one after the other, for the level's end.
  void Show();
  void Hide();

  /// Left to right.
  std::vector<Ref<StarElement>> starElements;

 private:
  void WhenCreated() override;
  void SetShown(bool shown);
  void ResetCount();

  Ref<Canvas> _canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<LHGameEvent> starsFullEvent;
  Ref<LHGameEvent> starsEmptyEvent;
  int count = 0;  // halves
};

}  // namespace zeppit
