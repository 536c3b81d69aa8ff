#pragma once

#include <vector>

#include "framework/base/lh_behaviour.h"
#include "framework/values/global_values.h"

namespace zeppit {

/// Marks a racer on the track.
class UIRaceProgression : public LHBehaviour {};

/// Places the player and the opponents along a track, by shared values from 0 to 1.
class UIRaceProgressionManager : public LHBehaviour {
 public:
  static void Describe(Type<UIRaceProgressionManager>& type);

  /// Puts every racer back at the start. Opponents for whom there is no marker race unseen.
  void OnGameManagerStarted();
  void OnUpdate(bool gameHasStarted);

 private:
  void WhenEnabled() override;
  void Place(UIRaceProgression* marker, float progress) const;

  Ref<GlobalInt> totalOpponentRacerCount;
  Ref<UIRaceProgression> _progressionPlayer;
  std::vector<Ref<UIRaceProgression>> _progressionChallengers;
  Ref<GlobalFloat> _progressionPourcentPlayer;
  Ref<GlobalListFloat> _progressionPourcentChallengers;
  /// The two ends of the track, beside the markers in the tree.
  Ref<Transform> refPos0;
  Ref<Transform> refPos1;
  Vector3 pos0 = kZero;
  Vector3 distance = kZero;
  bool isFirstEnabled = true;
};

}  // namespace zeppit
