#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// With the flag FREEZE_RV: offers, once a level, to freeze the section's enemies for good in exchange for a video.
class FreezeButtonHandler : public Component {
 public:
  static void Describe(Type<FreezeButtonHandler>& type);

  void Show();
  void Hide() { Root->SetActive(false); }
  void OnButtonClicked();
  void OnRVDone(bool success);
  void OnGameStarted(bool started) { Hide(); }
  void OnClickedStartButton() { _used = false; }

 private:
  void WhenCreated() override { Hide(); }

  Ref<SceneObject> Root;
  bool _used = false;
};

}  // namespace zeppit
