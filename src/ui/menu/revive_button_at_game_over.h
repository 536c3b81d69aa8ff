#pragma once

#include "framework/base/lh_behaviour.h"
#include "framework/events/channels.h"

namespace zeppit {

/// Resumes a lost level for a rewarded video.
class ReviveButtonAtGameOver : public LHBehaviour {
 public:
  static void Describe(Type<ReviveButtonAtGameOver>& type);

  /// Shows it only while a video is ready.
  void Show();
  void Hide() { object()->SetActive(false); }
  /// The press on the game-over panel, and the one on the continue screen.
  void DoRevive();
  void DoRevive5Second();
  void OnRVDone(bool success);

  /// It is the continue screen's own button.
  bool isContinueScreenButton = false;

 private:
  void PlayVideo(const std::string& placement);

  Ref<LHGameEventBool> onClickedReviveButtonAtGameOver;
};

}  // namespace zeppit
