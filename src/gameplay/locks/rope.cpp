/*
 * Adds sound and events to the numbered lock of `RopeBase`. The start and the end of a count-down
 * are passed on to two event channels, each of which may be left unset. Breaking schedules a chord
 * and then runs the base break.
 */
#include "gameplay/locks/rope.h"

#include "framework/sound/sound_fx.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/lh_random.h"
#include "platform/animation/tween.h"

namespace zeppit {

REGISTER_TYPE(Rope);

void Rope::Describe(Type<Rope>& type) {
  type.Base<RopeBase>();
  type.Field("_OnLockDecrementStart", &Rope::OnLockDecrementStart_)
      .Field("_OnLockDecrementEnd", &Rope::OnLockDecrementEnd_);
}

Routine Rope::BeforeFirstFrame() {
  // The base start waits a frame and sets the value before this lock is made active.
  co_await RopeBase::BeforeFirstFrame();
  active = true;
}

void Rope::BreakRope() {
  // The chord lands a beat after the snap.
  CallAfter(this, LHRandom::RandomRange(0.05f, 0.07f), [] {
    SoundManager::PlayFX(SoundFX::PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo);
  }).Unscaled();
  RopeBase::BreakRope();
}

void Rope::OnLockDecrementStart() {
  if (OnLockDecrementStart_) OnLockDecrementStart_->Raise();
}

void Rope::OnLockDecrementEnd() {
  if (OnLockDecrementEnd_) OnLockDecrementEnd_->Raise();
}

}  // namespace zeppit
