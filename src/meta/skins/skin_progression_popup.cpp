/*
 * Shows a progress bar that moves one step per Show and, once full, offers a locked shape for a
 * video. Show picks the shape, FillOneStep saves and animates the step, and OnAnimationDone
 * chooses the buttons; the visit ends in Hide, which runs the stored callback. Progress and the
 * position in the list of locked shapes are kept in Preferences, so both carry over between
 * sessions.
 */
#include "meta/skins/skin_progression_popup.h"

#include <cmath>

#include "framework/events/channels.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "meta/shop/shop.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"

namespace zeppit {
namespace {

constexpr const char* kProgressKey = "RaveloSkinProgressionSave";
constexpr const char* kStepKey = "RaveloSkinProgressionStepSave";

int Progress() { return Preferences::GetInt(kProgressKey); }
void SetProgress(int progress) { Preferences::SetInt(kProgressKey, progress); }
int Step() { return std::max(0, Preferences::GetInt(kStepKey)); }
void SetStep(int step) { Preferences::SetInt(kStepKey, step); }

std::vector<ItemPtr> LockedShapes() { return Shop::GetAllLockedItems(Shop::kShapes); }

// The cast truncates, so 0.999 reads 99% and 100% appears only for a full bar.
std::string Percent(float share) { return std::to_string(static_cast<int>(share * 100.0f)) + "%"; }

}  // namespace

REGISTER_TYPE(SkinProgressionPopup);

void SkinProgressionPopup::Describe(Type<SkinProgressionPopup>& type) {
  type.Field("FillImage", &SkinProgressionPopup::FillImage)
      .Field("FillText", &SkinProgressionPopup::FillText)
      .Field("RVButton", &SkinProgressionPopup::RVButton)
      .Field("NoThanksButton", &SkinProgressionPopup::NoThanksButton)
      .Field("NormalButton", &SkinProgressionPopup::NormalButton)
      .Field("ScaleBounce", &SkinProgressionPopup::ScaleBounce)
      .Field("FX", &SkinProgressionPopup::FX)
      .Field("SkinProgressionOnOpen", &SkinProgressionPopup::SkinProgressionOnOpen)
      .Field("Icons", &SkinProgressionPopup::Icons);
  type.Operation("Hide", &SkinProgressionPopup::Hide)
      .Operation("OnRVClicked", &SkinProgressionPopup::OnRVClicked)
      .Operation("OnNoThanksClicked", &SkinProgressionPopup::OnNoThanksClicked)
      .Operation("Show", &SkinProgressionPopup::Open);
}

void SkinProgressionPopup::WhenCreated() {
  // It waits, hidden, for the wins of every level to come.
  KeepAlive(this);
  object()->SetActive(false);
}

// Depends on how many shapes are still locked, so unlocking one can lengthen the next bar: going
// from three locked to two raises it from 4 to 10.
int SkinProgressionPopup::StepsNeeded() { return LockedShapes().size() < 3 ? 10 : 4; }

float SkinProgressionPopup::ProgressPercent() {
  return static_cast<float>(Progress()) / static_cast<float>(StepsNeeded());
}

void SkinProgressionPopup::ChooseShape() {
  _toUnlock = nullptr;
  const std::vector<ItemPtr> locked = LockedShapes();
  if (locked.empty()) return;
  int step = Step();
  // Step() lifts a negative save to 0, so a difference from the raw value reveals one. That, or a
  // position past the end such as 3 of 3, starts the list again at 0.
  if (step >= static_cast<int>(locked.size()) || step != Preferences::GetInt(kStepKey)) SetStep(step = 0);
  _toUnlock = locked[static_cast<size_t>(step)];
  for (const Ref<Image>& icon : Icons) icon->setSprite(_toUnlock->Icon());
}

void SkinProgressionPopup::Show(Callback<> callback) {
  _callback = std::move(callback);
  ChooseShape();
  if (!_toUnlock) {
    // Moved out and cleared before the call, so a callback that opens the popup again does not
    // have its new callback wiped.
    const Callback<> done = std::move(_callback);
    _callback = {};
    return done();
  }
  // Declining the offer leaves the bar full, and the next showing starts it over here.
  if (Progress() >= StepsNeeded()) SetProgress(0);
  object()->SetActive(true);
  if (SkinProgressionOnOpen) SkinProgressionOnOpen->Raise();
  FillOneStep();
}

void SkinProgressionPopup::FillOneStep() {
  const int p = Progress();
  const float before = static_cast<float>(p) / static_cast<float>(StepsNeeded());
  // The image and the text use different scales. With 2 of 4 steps done the image goes from 0.35
  // to 0.65 while the text counts from 50% to 75%.
  if (FillImage) FillImage->setFillAmount((p == 0 ? 0.0f : 0.2f) + before * 0.5f * 0.6f);
  SetShown(RVButton, false);
  SetShown(NoThanksButton, false);
  SetShown(NormalButton, false);
  SetShown(FX, false);
  ShowPercent(before);
  // Saved before the animation, so the step counts even if the popup goes away midway. Only p and
  // the values computed from it describe the old state after this.
  SetProgress(p + 1);
  const int needed = StepsNeeded();
  const float after = static_cast<float>(p + 1) / static_cast<float>(needed);
  if (FillImage) {
    AnimateFill(FillImage, p + 1 >= needed ? 1.0f : 0.2f + after * 0.6f, 0.5f).Delay(0.5f).Unscaled();
  }
  AnimateValue(this, before, after, 0.5f, [this](float share) { ShowPercent(share); }).Delay(0.5f).Unscaled();
  if (ScaleBounce) ScaleBounce->setLocalScale(kOne);
  SoundManager::PlayFX("SOUND_PROGRESS");
  // Matches the tweens above, 0.5 seconds of delay plus 0.5 of movement. All of them are unscaled
  // and run while game time is stopped.
  CallAfter(this, 1.0f, &SkinProgressionPopup::OnAnimationDone).Unscaled();
}

void SkinProgressionPopup::ShowPercent(float share) {
  if (FillText) FillText->setText(Percent(share));
}

void SkinProgressionPopup::OnAnimationDone() {
  if (Progress() < StepsNeeded()) return SetShown(NormalButton, true);
  if (ScaleBounce) PunchScale(ScaleBounce, Vector3(0.2f), 0.5f, 10, 1).Unscaled();
  SetShown(RVButton, AD::IsVideoReady(AD::AdNames::SkinMfzs, true));
  // The handle is kept so that Hide and OnRVDone can cancel the late button; otherwise it could
  // appear after the offer is settled.
  _noThanksTween = CallAfter(this, 1.5f, [this] { SetShown(NoThanksButton, true); }).Unscaled();
}

void SkinProgressionPopup::Hide() {
  AD::OpenPlaqueByLevel(AD::AdNames::GameWin, CurrentLevel::Get());
  SoundManager::PlayFX("SOUND_CLICK");
  HapticHelper::LightImpact();
  _noThanksTween.Kill();
  object()->SetActive(false);
  const Callback<> done = std::move(_callback);
  _callback = {};
  // Called last, when the popup is already inactive and its callback cleared, so the receiver may
  // show it again.
  done();
}

void SkinProgressionPopup::OnRVClicked() {
  AD::OpenVideo(AD::AdNames::SkinMfzs, Callback<>(this, [this] { OnRVDone(true); }));
}

void SkinProgressionPopup::OnRVDone(bool success) {
  if (!success || !_toUnlock) return;
  _noThanksTween.Kill();
  SetShown(RVButton, false);
  SetShown(NoThanksButton, false);
  SetShown(FX, true);
  SoundManager::PlayFX("SOUND_SUCCESS");
  HapticHelper::MediumImpact();
  // The step is left alone, since the unlocked shape drops out of the locked list: at step 1 of A,
  // B, C, unlocking B leaves A, C and the same step now means C.
  Shop::UnlockItem(_toUnlock, true, true);
  SetProgress(0);
  if (!ScaleBounce) return Hide();
  // With a transform to bounce, hiding waits for the punch to end; without one it happens at once.
  PunchScale(ScaleBounce, Vector3(0.3f), 0.5f, 10, 1).Unscaled().OnComplete(this, &SkinProgressionPopup::Hide);
}

void SkinProgressionPopup::OnNoThanksClicked() {
  // May run past the end of the list; ChooseShape brings it back to 0 at the next showing.
  SetStep(Step() + 1);
  Hide();
}

std::vector<int> SkinProgressionPopup::LevelsForNextRewards() {
  int locked = static_cast<int>(LockedShapes().size());
  if (locked == 0) return {};
  // This writes to the save, though the method otherwise only calculates.
  if (Progress() >= StepsNeeded()) SetProgress(0);
  int level = CurrentLevel::Get() - Progress();
  std::vector<int> levels;
  // Counts from the level where the present bar began. At level 7 with progress 2 and four shapes
  // locked, it starts from 5 and gives 9, 13, 23, 33; the loop below then prepends 5, as the first
  // entry is above 8. The early return for no locked shapes keeps front() off an empty list.
  for (; locked > 0; --locked) levels.push_back(level += locked < 3 ? 10 : 4);
  while (levels.front() > 8) levels.insert(levels.begin(), levels.front() - 4);
  return levels;
}

}  // namespace zeppit
