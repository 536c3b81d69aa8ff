/*
 * Moves race markers along a straight line between two reference points. The first enabling
 * measures the line and puts the racers at its start; each update during play then reads the
 * shared progress values, caps them at 1 and places the markers. This class resets and caps those
 * values but does not advance them, so the racers move only as other code raises the numbers.
 */
#include "ui/progression/ui_race_progression_manager.h"

namespace zeppit {

REGISTER_TYPE(UIRaceProgression);
REGISTER_TYPE(UIRaceProgressionManager);

void UIRaceProgressionManager::Describe(Type<UIRaceProgressionManager>& type) {
  type.Base<LHBehaviour>();
  type.Field("totalOpponentRacerCount", &UIRaceProgressionManager::totalOpponentRacerCount)
      .Field("_progressionPlayer", &UIRaceProgressionManager::_progressionPlayer)
      .Field("_progressionChallengers", &UIRaceProgressionManager::_progressionChallengers)
      .Field("_progressionPourcentPlayer", &UIRaceProgressionManager::_progressionPourcentPlayer)
      .Field("_progressionPourcentChallengers", &UIRaceProgressionManager::_progressionPourcentChallengers)
      .Field("refPos0", &UIRaceProgressionManager::refPos0)
      .Field("refPos1", &UIRaceProgressionManager::refPos1);
  type.Operation("OnGameManagerStarted", &UIRaceProgressionManager::OnGameManagerStarted)
      .Operation("OnUpdate", &UIRaceProgressionManager::OnUpdate);
}

void UIRaceProgressionManager::WhenEnabled() {
  // Later enablings change nothing, so a race keeps its positions when the object is hidden and
  // shown again.
  if (!isFirstEnabled) return;
  isFirstEnabled = false;
  if (refPos0 && refPos1) {
    // Only x is measured; markers take y and z from the start point. With the ends at x = -200 and
    // 300 the distance is 500, and a progress of 0.4 puts a marker at x = 0.
    distance = {refPos1->localPosition().x - refPos0->localPosition().x, 0, 0};
    pos0 = refPos0->localPosition();
  }
  OnGameManagerStarted();
}

void UIRaceProgressionManager::OnGameManagerStarted() {
  // A missing or negative count becomes 0, which keeps the cast to `size_t` below from turning it
  // into a huge size.
  const int opponents = totalOpponentRacerCount ? std::max(totalOpponentRacerCount->value, 0) : 0;
  if (_progressionPourcentChallengers) _progressionPourcentChallengers->value.assign(static_cast<size_t>(opponents), 0);
  if (_progressionPourcentPlayer) _progressionPourcentPlayer->value = 0;
  for (size_t i = 0; i < _progressionChallengers.size(); ++i) {
    const Ref<UIRaceProgression>& marker = _progressionChallengers[i];
    if (!marker) continue;
    // With five markers and three opponents, markers 3 and 4 are switched off.
    const bool racing = static_cast<int>(i) < opponents;
    marker->object()->SetActive(racing);
    if (racing) marker->setLocalPosition(pos0);
  }
  if (_progressionPlayer) _progressionPlayer->setLocalPosition(pos0);
}

void UIRaceProgressionManager::Place(UIRaceProgression* marker, float progress) const {
  if (marker) marker->setLocalPosition(pos0 + distance * progress);
}

void UIRaceProgressionManager::OnUpdate(bool gameHasStarted) {
  if (!gameHasStarted) return;
  if (_progressionPourcentChallengers) {
    std::vector<float>& progress = _progressionPourcentChallengers->value;
    const int opponents = totalOpponentRacerCount ? totalOpponentRacerCount->value : 0;
    for (size_t i = 0; i < progress.size() && static_cast<int>(i) < opponents; ++i) {
      // The cap is written back to the shared list, even for an opponent without a marker, so
      // other readers also see 1 at the finish.
      progress[i] = std::min(progress[i], 1.0f);
      if (i < _progressionChallengers.size()) Place(_progressionChallengers[i], progress[i]);
    }
  }
  if (_progressionPourcentPlayer) {
    _progressionPourcentPlayer->value = std::min(_progressionPourcentPlayer->value, 1.0f);
    Place(_progressionPlayer, _progressionPourcentPlayer->value);
  }
}

}  // namespace zeppit
