/*
 * Plays the climb over rows that LeaderboardLayoutUI has already filled. LaunchAnimationAsync
 * gives a first-placed player a plain wait; otherwise it lifts the player's row out of the list,
 * waits for a pause to end and runs AnimationAsync. That swells the row, scrolls the opponents
 * while the score counts up, makes room at the new rank, shrinks the row and raises rankUpdated.
 * Ranks, scores and the number of steps come from the rank logic, which must be initialized before
 * the start.
 */
#include "meta/leaderboard/leaderboard_animation.h"

#include <cmath>

#include "meta/leaderboard/leaderboard_layout.h"

namespace zeppit {

REGISTER_TYPE(LeaderboardAnimationData);

void LeaderboardAnimationData::Describe(Type<LeaderboardAnimationData>& type) {
  type.Field("playerUpScaleDuration", &LeaderboardAnimationData::playerUpScaleDuration)
      .Field("playerUpScaleFactor", &LeaderboardAnimationData::playerUpScaleFactor)
      .Field("playerDownScaleDuration", &LeaderboardAnimationData::playerDownScaleDuration)
      .Field("duration", &LeaderboardAnimationData::duration)
      .Field("waitingTime", &LeaderboardAnimationData::waitingTime);
}

// Both pointers are borrowed and must outlive this object. The player's row is fetched at once, so
// layoutUI must have created its rows by then.
LeaderboardLayoutAnimation::LeaderboardLayoutAnimation(LeaderboardLayoutUI* layoutUI,
                                                       const LeaderboardAnimationData* data, float margin)
    : _layoutUI(layoutUI), _leaderboardAnimationData(data), _margin(margin), _playerSlot(layoutUI->PlayerSlot()) {}

Routine LeaderboardLayoutAnimation::LaunchAnimationAsync(Cancellation cancelToken, LeaderboardLayout* layout) {
  // The row still carries the rank from before the climb, since RefreshPlayerRank changes it only
  // near the end. On this path rankUpdated is not raised.
  if (_playerSlot->Rank() <= LeaderboardConst::firstRank) {
    co_await FirstPlaceAnimationAsync(cancelToken);
    co_return;
  }
  _layoutUI->MovePlayerSlotInLayoutTransform();
  // The Ref is tested at each poll, so a layout that goes away during the pause ends the wait
  // instead of being read. The pause is looked at only here: one that comes later does not hold
  // the climb.
  if (const Ref<LeaderboardLayout> waiting = layout) {
    co_await Until([waiting] { return !waiting || !waiting->Paused(); }).Unless(cancelToken);
  }
  co_await AnimationAsync(cancelToken);
}

Routine LeaderboardLayoutAnimation::FirstPlaceAnimationAsync(Cancellation cancelToken) {
  co_await Milliseconds(_firstPlaceDuration).Unless(cancelToken);
}

Routine LeaderboardLayoutAnimation::AnimationAsync(Cancellation cancelToken) {
  const LeaderboardAnimationData& data = *_leaderboardAnimationData;
  co_await ScalePlayerSlotAsync(kOne * data.playerUpScaleFactor, data.playerUpScaleDuration, cancelToken);
  co_await ProcessSlotsAndScoreIncreaseAsync(cancelToken);
  co_await Milliseconds(_delayBetweenAnimPhase).Unless(cancelToken);
  // The scroll leaves an opponent on the player's own line. This pushes the overtaken rows one
  // line down and one rank back before the player's row shrinks into the gap.
  _layoutUI->MoveLastSlots();
  co_await NextFrame().Unless(cancelToken);
  _layoutUI->SwitchLastSlotIndex();
  co_await ScalePlayerSlotAsync(kOne, data.playerDownScaleDuration, cancelToken);
  co_await Milliseconds(_delayBetweenAnimPhase).Unless(cancelToken);
  // Raised before the row is redrawn, so a subscriber is called while the row still shows the old
  // rank.
  rankUpdated.Raise();
  _layoutUI->RefreshPlayerRank();
  co_await Milliseconds(data.WaitingTimeInMilliSeconds()).Unless(cancelToken);
}

// Early ranks pass quickly and later ones slowly, and the whole scroll keeps to `duration`: when frames come too slowly
// for the plan, the rows jump a line at a time until the schedule is caught up.
Routine LeaderboardLayoutAnimation::ProcessSlotsAndScoreIncreaseAsync(Cancellation cancelToken) {
  const LeaderboardRankLogic& logic = *_layoutUI->RankLogic();
  const float budget = _leaderboardAnimationData->duration;
  const int steps = logic.RankStep;
  const float gained = static_cast<float>(logic.NewScore - logic.PreviousScore);
  float elapsed = 0, scheduled = 0;
  for (int i = 0; i < steps; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(steps);
    // The count eases out: x * (2 - x) rises fast, then flattens. From 2000 to 2700, half of the
    // steps give 0.5 * 1.5 = 0.75 and so a score of 2525.
    _playerSlot->UpdateScore(static_cast<int>(std::nearbyint(logic.PreviousScore + gained * x * (2 - x))));
    // Shares out the time still left. With 10 steps in 4 s the first takes 4 / 10^1.3, about 0.2
    // s; the last divides by 1 and takes all that remains. The divisor is never 0, because i stays
    // below steps.
    const float step = (budget - elapsed) / std::pow(static_cast<float>(steps - i), _rankStepPower);
    scheduled += step;
    // With 100 steps in 4 s the first is planned at about 0.010 s, but a frame at 60 per second
    // lasts 0.017 s. After two animated lines about 0.033 s have passed against a schedule of
    // 0.030 s, so the third line jumps. A jump waits for nothing: elapsed stands still while
    // scheduled grows.
    if (elapsed <= scheduled) {
      std::vector<Routine> moves;
      for (const Ref<LeaderboardPlayerSlot>& row : _layoutUI->Slots()) {
        const Vector2 lower = row->AnchoredPosition() - Vector2(0, row->Height() + _margin);
        moves.push_back(MoveAnchoredPositionAsync(row, lower, step, cancelToken));
      }
      const float started = Time::unscaled();
      co_await WhenAll(std::move(moves));
      // Measured, not taken from step, because a move lasts whole frames and so overruns its plan.
      elapsed += Time::unscaled() - started;
    } else {
      for (const Ref<LeaderboardPlayerSlot>& row : _layoutUI->Slots()) row->MoveSlotDown(_margin);
    }
    // Runs after a jump as well as a move, so that the line freed at the top gets its next
    // opponent.
    _layoutUI->SwitchLastSlotIndex();
    if (cancelToken.cancelled()) co_return;
  }
  // In the loop x stays below 1, so the exact final score is written here. With no steps this is
  // the only update.
  _playerSlot->UpdateScore(logic.NewScore);
}

Routine LeaderboardLayoutAnimation::MoveAnchoredPositionAsync(Ref<LeaderboardPlayerSlot> slot,
                                                              Vector2 finalAnchoredPosition, float duration,
                                                              Cancellation cancelToken) {
  const Vector2 start = slot->AnchoredPosition();
  for (float t = 0; t < duration; t += Time::delta()) {
    slot->setAnchoredPosition(Lerp(start, finalAnchoredPosition, Clamp01(t / duration)));
    co_await NextFrame().Unless(cancelToken);
  }
  // Lands exactly on the line, so that rounding does not build up over many steps. A duration of 0
  // skips the loop and its division.
  slot->setAnchoredPosition(finalAnchoredPosition);
}

Routine LeaderboardLayoutAnimation::ScalePlayerSlotAsync(Vector3 finalScale, float duration, Cancellation cancelToken) {
  Transform* row = _playerSlot->transform();
  // Starts from the present scale, so the same routine swells the row from 1 to 1.1 and later
  // brings it back.
  const Vector3 start = row->localScale();
  for (float t = 0; t < duration; t += Time::delta()) {
    row->setLocalScale(Lerp(start, finalScale, Clamp01(t / duration)));
    co_await NextFrame().Unless(cancelToken);
  }
  row->setLocalScale(finalScale);
}

void LeaderboardLayoutAnimation::ShowPlayerSlot() { _playerSlot->transform()->SetAsLastSibling(); }

}  // namespace zeppit
