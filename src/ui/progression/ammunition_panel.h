#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace zeppit {

/// One icon of the ammunition row.
class MunitionItem : public Component {
 public:
  static void Describe(Type<MunitionItem>& type);

  Ref<Image> image;
};

/// Whether a game has the ammunition row, and what it is made of.
class PanelMunitionSettings : public Asset {
 public:
  static void Describe(Type<PanelMunitionSettings>& type);

  bool usePanelMunition = false;
  Ref<MunitionItem> itemTemplate;
  /// Icons made once, at the start; no level asks for more.
  int poolCount = 20;
};

/// A HUD row of ammunition icons: one goes at each shot, and the last one tells the game it has run out.
class PanelMunition : public LHBehaviour {
 public:
  static void Describe(Type<PanelMunition>& type);

  /// Shows the first `count` icons; no more than the pool holds.
  void Init(int count);
  bool canUseMunition() const { return !listMunitionCurrent.empty(); }
  void DOUseOneMunition();
  void Reset();
  void OnGameStarted(bool isStarted);
  void OnLevelCompleted(int level, bool success, int score);
  void OnMainSceneWillBeReloaded() { Reset(); }

  /// In the order they go: the first one first.
  std::vector<Ref<MunitionItem>> listMunitionCurrent;
  std::vector<Ref<MunitionItem>> listMunitionPooled;

  Ref<PanelMunitionSettings> settings;
  Ref<LHGameEvent> panelMunitionEmptyEvent;
  Ref<CanvasGroup> canvasGroup;

 private:
  void WhenCreated() override;

  bool resetDone = false;
};

}  // namespace zeppit
