/*
 * Counts the videos watched for one store row and grants that row's boosters when the count is
 * reached. OnWatched saves the count, lets RewardStatus claim or relabel, and schedules a refresh
 * shared by all buttons through GameTest. In that refresh every button first hides and marks
 * itself, then returns once a video is ready. Each phase ends when all marks are set, so every
 * entry of NormalCount needs a running button.
 */
#include "meta/store/store_video_btn.h"

#include <algorithm>
#include <array>

#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/hud/booster_config.h"
#include "platform/canvas/button.h"
#include "platform/math/text.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

struct Bundle {
  int videos;
  int freeze, shrink, steel;
};

// Rows are numbered from 1, so row n sits at n - 1. Row 3 asks for three videos and gives six
// steel charges.
constexpr std::array<Bundle, StoreVideoBtn::kRows> kBundles = {{
    {1, 1, 1, 1},
    {2, 2, 2, 2},
    {3, 0, 0, 6},
    {3, 0, 6, 0},
    {3, 6, 0, 0},
    {5, 3, 3, 3},
}};

bool IsRow(int index) { return index >= 1 && index <= StoreVideoBtn::kRows; }

void Add(const Ref<GenericBoosterConfig>& booster, int charges) {
  if (booster && charges > 0) booster->setCount(booster->Count() + charges);
}

}  // namespace

REGISTER_TYPE(StoreVideoBtn);

void StoreVideoBtn::Describe(Type<StoreVideoBtn>& type) {
  type.Field("index", &StoreVideoBtn::index)
      .Field("imgVideo", &StoreVideoBtn::imgVideo)
      .Field("getBtn", &StoreVideoBtn::getBtn)
      .Field("Text", &StoreVideoBtn::Text)
      .Field("FreezeConfig", &StoreVideoBtn::FreezeConfig)
      .Field("ShrinkConfig", &StoreVideoBtn::ShrinkConfig)
      .Field("SteelConfig", &StoreVideoBtn::SteelConfig);
  type.Operation("OnClickBtn", &StoreVideoBtn::OnClickBtn).Operation("RewardStatus", &StoreVideoBtn::RewardStatus);
}

// An index outside the table gives 0 instead of reading past it.
int StoreVideoBtn::VideosNeeded(int index) { return IsRow(index) ? kBundles[index - 1].videos : 0; }

std::string StoreVideoBtn::ProgressLabel(int index, int watched) {
  // The publisher's own words are the terms, which the other languages say in theirs.
  if (index == 1) return LHLocalizationManager::Translate("领取");
  // Row 3 after one video fills the placeholders with 1 and 3. Row 1 needs a single video and so
  // shows no count.
  return FormatIndexed(LHLocalizationManager::Translate("{0}/{1}领取"), watched, VideosNeeded(index));
}

void StoreVideoBtn::WhenEnabled() {
  GameTest::MySetActive(imgVideo, GameTest::IsOppoVideoIconShow());
  RewardStatus(true);
}

// Stops a pending EndOfVideo, so closing the store within that frame starts no refresh.
void StoreVideoBtn::WhenDisabled() { _endOfVideo.Stop(); }

Routine StoreVideoBtn::BeforeFirstFrame() {
  if (getBtn) getBtn->onClick.Subscribe(this, &StoreVideoBtn::OnClickBtn);
  co_return;
}

// With init true it only updates the display; the claim happens on the call from OnWatched, which
// passes false.
void StoreVideoBtn::RewardStatus(bool init) {
  if (!IsRow(index)) return;
  const int watched = Preferences::GetInt(Key(index));
  if (watched < VideosNeeded(index)) {
    if (Text) Text->setText(ProgressLabel(index, watched));
    return;
  }
  if (!init && watched != kClaimed) {
    // The claim is recorded before the boosters are added, and the check above then keeps later
    // calls from granting them again.
    Preferences::SetInt(Key(index), kClaimed);
    GiveBundle();
  }
  if (Text) Text->setText(LHLocalizationManager::Translate(get));
  GameTest::MySetActive(imgVideo, false);
}

void StoreVideoBtn::GiveBundle() {
  const Bundle& bundle = kBundles[index - 1];
  Add(FreezeConfig, bundle.freeze);
  Add(ShrinkConfig, bundle.shrink);
  Add(SteelConfig, bundle.steel);
}

void StoreVideoBtn::OnClickBtn() {
  if (!IsRow(index) || Preferences::GetInt(Key(index)) == kClaimed) return;
  AD::OpenVideo(AD::AdNames::BoxMfzs, Callback<>(this, &StoreVideoBtn::OnWatched));
}

void StoreVideoBtn::OnWatched() {
  // Read again here: the count may have moved on while the video played.
  Preferences::SetInt(Key(index), Preferences::GetInt(Key(index)) + 1);
  RewardStatus(false);
  _endOfVideo.Stop();
  _endOfVideo = StartRoutine(EndOfVideo());
}

Routine StoreVideoBtn::EndOfVideo() {
  // Waiting for the end of the frame starts the refresh after this frame's updates, so the buttons
  // all meet it from the next one with cleared marks.
  co_await EndOfFrame();
  GameTest::StoreBtnNormal = true;
  ClearMarks();
}

bool StoreVideoBtn::AllMarked() {
  return std::all_of(GameTest::NormalCount.begin(), GameTest::NormalCount.end(), [](int mark) { return mark == 1; });
}

void StoreVideoBtn::ClearMarks() { GameTest::NormalCount.fill(0); }

void StoreVideoBtn::EachFrame() {
  if (!IsRow(index)) return;
  int& mark = GameTest::NormalCount[static_cast<size_t>(index - 1)];
  // Tested before the click phase, so another watched video sends the buttons back to hiding even
  // while some still wait for an ad.
  if (GameTest::StoreBtnNormal) {
    if (AllMarked()) {
      GameTest::StoreBtnNormal = false;
      GameTest::StoreBtnClick = true;
      // The marks are reused, so they must be emptied before the second phase or it would end at
      // once.
      ClearMarks();
      return;
    }
    if (getBtn) GameTest::MySetActive(getBtn->object(), false);
    mark = 1;
  } else if (GameTest::StoreBtnClick) {
    mytime += Time::delta();
    // Each button keeps its own timer and asks for a video about once a second instead of every
    // frame.
    if (mytime <= 1.0f) return;
    mytime = 0;
    if (AD::IsVideoReady(AD::AdNames::BoxMfzs, true)) {
      if (getBtn) GameTest::MySetActive(getBtn->object(), true);
      mark = 1;
    }
    if (AllMarked()) {
      Log::Error("条件满足了,可以不要再刷新了");
      GameTest::StoreBtnClick = false;
    }
  }
}

}  // namespace zeppit
