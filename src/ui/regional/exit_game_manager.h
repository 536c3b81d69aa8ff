#pragma once

#include "platform/canvas/button.h"
#include "platform/runtime.h"

namespace zeppit {

/// Answers the back key, and keeps the flags by which the regional screens know what else is open.
class ExitGameManager : public Component {
 public:
  static void Describe(Type<ExitGameManager>& type);

  /// The play-again bonus comes up in the next frame.
  static void ShowAgainVideo() { againVideo = true; }

  /// The page that the home scene opens on; 0 for its usual one.
  static inline int noremalEnterMain = 0;
  // What is open now.
  static inline bool isShowExitGame = false;
  static inline bool settingPanelShow = false;
  static inline bool dailyrewardView = false;
  static inline bool offlineView = false;
  static inline bool pageIdx3 = false;
  /// The settings button may open its panel.
  static inline bool settingBtnClick = true;
  static inline bool againVideo = false;

  /// Logs what is open, and asks the cross-promotion box back if nothing is.
  static void RestoreHutuiIfNothingIsOpen();

 private:
  void EachFrame() override;
  void OnBackKey();

  Ref<SceneObject> _container;
  Ref<SceneObject> _againVideo;
};

/// Asks whether to quit.
class ExitGamePanel : public Component {
 public:
  static void Describe(Type<ExitGamePanel>& type);

  void OnSureBtnClick();
  void OnCancleBtnClick();

 private:
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;

  Ref<Button> sureBtn;
  Ref<Button> cancleBtn;
};

/// Pays the play-again bonus each time it is enabled.
class AgainVideoPanel : public Component {
 public:
  static void Describe(Type<AgainVideoPanel>& type);

  void OnSureBtnClick() { object()->SetActive(false); }

 private:
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;

  Ref<Button> sureBtn;
};

}  // namespace zeppit
