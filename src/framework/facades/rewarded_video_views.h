#pragma once

#include "platform/runtime.h"

namespace platform {
class Image;
}

namespace zeppit {

/// Tells the player that there is no video to watch.
class PopUpNoRvAvailable : public Component {
 public:
  static void Describe(Type<PopUpNoRvAvailable>& type);
  /// Both do nothing without a popup.
  static void SHOW();
  static void HIDE();
  void OnClickedOk() { HIDE(); }

  static inline Ref<PopUpNoRvAvailable> instance;
  bool firstShow = true;

 private:
  void WhenCreated() override;

  Ref<SceneObject> canvas;
};

/// Shows a spinner in place of a video button's icon until a video is available.
class RVLoadingIcon : public Component {
 public:
  static void Describe(Type<RVLoadingIcon>& type);
  void OnRewardedVideoLoadComplete(bool isLoaded);

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void ShowAvailable(bool available);
  void StopSpinning();

  Ref<SceneObject> iconToHideIfNoRv;
  Ref<Image> loadingIcon;
};

}  // namespace zeppit
