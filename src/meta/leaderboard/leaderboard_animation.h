#pragma once

#include "platform/runtime.h"

namespace zeppit {

class LeaderboardLayout;
class LeaderboardLayoutUI;
class LeaderboardPlayerSlot;

/// The timing of a climb, in seconds.
class LeaderboardAnimationData : public Asset {
 public:
  static void Describe(Type<LeaderboardAnimationData>& type);

  int WaitingTimeInMilliSeconds() const { return static_cast<int>(waitingTime * 1000); }

  float playerUpScaleDuration = 0.2f;
  float playerUpScaleFactor = 1.1f;
  float playerDownScaleDuration = 0.4f;
  float duration = 4;        ///< The whole scrolling, however many ranks it passes.
  float waitingTime = 2.5f;  ///< The finished climb stays this long.
};

/// The player's row swells, the opponents scroll down past it rank by rank while the score counts up, and the row
/// settles on its new rank. Every wait of it ends at once when its show is cancelled.
class LeaderboardLayoutAnimation {
 public:
  LeaderboardLayoutAnimation(LeaderboardLayoutUI* layoutUI, const LeaderboardAnimationData* data, float margin);

  Routine LaunchAnimationAsync(Cancellation cancelToken, LeaderboardLayout* layout);
  Routine FirstPlaceAnimationAsync(Cancellation cancelToken);
  Routine AnimationAsync(Cancellation cancelToken);
  Routine ProcessSlotsAndScoreIncreaseAsync(Cancellation cancelToken);
  Routine MoveAnchoredPositionAsync(Ref<LeaderboardPlayerSlot> slot, Vector2 finalAnchoredPosition, float duration,
                                    Cancellation cancelToken);
  Routine ScalePlayerSlotAsync(Vector3 finalScale, float duration, Cancellation cancelToken);
  /// The static view: the rows as they were filled, the player's drawn over the rest.
  void ShowPlayerSlot();

  Signal<> rankUpdated;

  static constexpr int _firstPlaceDuration = 1500;    // ms
  static constexpr int _delayBetweenAnimPhase = 300;  // ms
  static constexpr float _rankStepPower = 1.3f;

 private:
  LeaderboardLayoutUI* _layoutUI;
  const LeaderboardAnimationData* _leaderboardAnimationData;
  float _margin;
  Ref<LeaderboardPlayerSlot> _playerSlot;
};

}  // namespace zeppit
