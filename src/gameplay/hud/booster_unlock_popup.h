#pragma once

#include <vector>

#include "framework/events/channels.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace zeppit {

class GenericBoosterConfig;

/// Presents a booster before the first level that offers it.
class BoosterUnlockPopup : public Component {
 public:
  static void Describe(Type<BoosterUnlockPopup>& type);

  /// Presents this level's booster, and counts those of earlier levels as seen.
  void TryToShow();
  void ShowUnlock(GenericBoosterConfig* config);
  /// Starts the level too.
  void OnCollectClicked();

 private:
  void WhenCreated() override { Root->SetActive(false); }

  Ref<SceneObject> Root;
  Ref<Image> Icon;
  Ref<Label> Desc;
  std::vector<Ref<GenericBoosterConfig>> Configs;
  Ref<LHGameEvent_OnClickedStartButton> StartButtonClick;
  Ref<SceneObject> FX;
  Ref<GenericBoosterConfig> _current;
};

}  // namespace zeppit
