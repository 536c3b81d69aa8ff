#pragma once

#include "framework/events/channels.h"

namespace zeppit {

/// Skips a level that keeps being lost, for a rewarded video.
class SkipLevelRVButton : public Component {
 public:
  static void Describe(Type<SkipLevelRVButton>& type);

  /// It hides again at once unless a video is ready.
  void Show() { object()->SetActive(true); }
  void Hide() { object()->SetActive(false); }
  void DoSkip();
  void OnRVDone(bool success);

 private:
  void WhenEnabled() override;

  Ref<LHGameEvent> onClickedSkipLevelWithRVGameOverUI;
};

}  // namespace zeppit
