/*
 * Lets the player fire one booster, paying with a saved charge or by watching a rewarded video.
 * The charges and the in-use flag live in the shared Config, and the button follows them: a
 * changed count redraws the badges through Refresh, and a tutorial marked as shown flies the icon
 * in. A press goes through OnClick to Fire, directly or by way of OnRVDone once the video is done.
 * Visibility is set on enabling and then checked again about once a second.
 */
#include "gameplay/hud/booster_button.h"

#include <string>

#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/hud/booster_config.h"
#include "gameplay/level/game_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/render/screen.h"
#include "regional/ads/ad.h"
#include "regional/statistics/du_dori_va.h"

namespace zeppit {
namespace {

/// After a section's lock breaks, the buttons hold still while the camera climbs.
constexpr float kQuietAfterTransition = 3.0f;

struct BoosterAd {
  const char* id;
  const char* video;
  int item;
};

// The ids must equal the ID of the booster's config exactly. A booster missing from this table
// gets no video and can be fired from charges alone.
constexpr BoosterAd kBoosterAds[] = {
    {"STEEL", "mission_mfzs", 1}, {"SHRINK", "dj_mfzs", 2}, {"FREEZE", "item_mfzs", 3}};

const BoosterAd* AdOf(const GenericBoosterConfig* config) {
  if (!config) return nullptr;
  for (const BoosterAd& ad : kBoosterAds) {
    if (config->ID == ad.id) return &ad;
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(BoosterButton);

void BoosterButton::Describe(Type<BoosterButton>& type) {
  type.Field("Config", &BoosterButton::Config)
      .Field("Root", &BoosterButton::Root)
      .Field("Icon", &BoosterButton::Icon)
      .Field("Text", &BoosterButton::Text)
      .Field("RVDock", &BoosterButton::RVDock)
      .Field("NonRVDock", &BoosterButton::NonRVDock)
      .Field("DelayBeforeActivation", &BoosterButton::DelayBeforeActivation)
      .Field("BoosterActivatedFX", &BoosterButton::BoosterActivatedFX);
  type.Operation("OnClick", &BoosterButton::OnClick)
      .Operation("Refresh", &BoosterButton::Refresh)
      .Operation("OnTransitionStepStart", &BoosterButton::OnTransitionStepStart);
}

std::string BoosterButton::AdsName() const {
  const BoosterAd* ad = AdOf(Config);
  return ad ? ad->video : "";
}

int BoosterButton::AdsTpe() const {
  const BoosterAd* ad = AdOf(Config);
  return ad ? ad->item : -1;
}

// The name is tested first, so an unknown booster doesn't ask for a video with an empty name.
bool BoosterButton::CanBePaid() const { return !AdsName().empty() && AD::IsVideoReady(AdsName(), true); }

void BoosterButton::WhenCreated() {
  if (!Config) return;
  Config->OnCountChanged.Subscribe(this, &BoosterButton::Refresh);
  Config->OnTutorialShown.Subscribe(this, &BoosterButton::ShowTuto);
}

Routine BoosterButton::BeforeFirstFrame() {
  if (Config && Icon) Icon->setSprite(Config->Icon);
  Refresh();
  co_return;
}

void BoosterButton::WhenEnabled() {
  _disableTimer = DelayBeforeActivation;
  // Decided once per enabling: a booster that becomes available later isn't brought up by the
  // periodic check until the button is enabled again.
  startVisble = Config && Config->Available();
  SetShown(Root, startVisble && (Config->Count() > 0 || CanBePaid()));
}

void BoosterButton::WhenDisabled() {
  SetShown(Root, false);
  // The flown copy shrinks to nothing but still exists after its animation, so it is removed here
  // or when the next copy replaces it.
  if (_animObj) Destroy(_animObj);
}

void BoosterButton::Refresh() {
  if (!Config) return;
  // The video badge needs both no charges and a ready video. With neither, the charges badge shows
  // 0.
  const bool video = Config->Count() <= 0 && CanBePaid();
  SetShown(RVDock, video);
  SetShown(NonRVDock, !video);
  if (Text) Text->setText(std::to_string(Config->Count()));
}

void BoosterButton::showOrHide() {
  if (!Config) return;
  SetShown(Root, Config->Count() > 0 || CanBePaid());
}

// Needs a Config; both callers check for one first.
void BoosterButton::Fire() {
  Config->Use();
  DuDoriVa::SelfItem("level", CurrentLevel::Get(), {"item_use", std::to_string(AdsTpe())});
}

void BoosterButton::OnClick() {
  // The bar stays up while a won level's coins land; a charge spent then would be spent on nothing.
  if (!Config || Config->InUse || GameManager::LevelInPlayIsWon()) return;
  if (Config->Count() <= 0) {
    AD::OpenVideo(AdsName(), Callback<>{this, [this] { OnRVDone(true); }});
  } else {
    Fire();
  }
  showOrHide();
}

// Runs with no charges left, so Use spends nothing and just starts the effect.
void BoosterButton::OnRVDone(bool success) {
  if (!success || !Config) return;
  // With no charges the button goes at once; a later periodic check brings it back if another
  // video is ready.
  SetShown(Root, Config->Count() > 0);
  Fire();
  Log::Error("Config.Count = {}", Config->Count());
}

void BoosterButton::OnTransitionStepStart() { _disableTimer = kQuietAfterTransition; }

void BoosterButton::EachFrame() {
  _disableTimer -= Time::delta();
  time0 += Time::delta();
  // Checks run about once a second, since each may ask whether a video is ready. After a first
  // enabling with a delay of 1.5, the check at one second changes nothing and the one at two
  // seconds may show or hide the button. The glow can therefore lag behind the booster by up to a
  // second.
  if (time0 < 1.0f) return;
  time0 = 0;
  if (_disableTimer < 0 && startVisble) showOrHide();
  if (Config) SetShown(BoosterActivatedFX, Config->InUse);
}

void BoosterButton::ShowTuto() { CallAfter(this, 0.1f, &BoosterButton::FlyIconIn).Unscaled(); }

void BoosterButton::FlyIconIn() {
  if (!Icon) return;
  const Ref<Image> copy = Instantiate<Image>(Icon, transform());
  if (!copy) return;
  // A copy from an earlier flight is removed, so at most one exists.
  if (_animObj) Destroy(_animObj);
  _animObj = copy->object();
  Transform* flying = copy->transform();
  if (const Ref<RectTransform> rect = copy->rectTransform()) {
    // With pivot and anchors all centred, the anchored position {0, 0} used below is the middle of
    // the button.
    rect->setPivot({0.5f, 0.5f});
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta({250, 250});
    const Ref<Canvas> canvas = GetInParents<Canvas>(Inactive::Include);
    const Vector2 middle{Screen::width() / 2.0f, Screen::height() / 2.0f};
    // Without a canvas to convert it, the screen point is used directly as a position.
    flying->setPosition(canvas ? canvas->ScreenToWorld(middle) : Vector3(middle, 0));
    flying->setLocalScale(Vector3(0));
    // The icon grows for 0.2 seconds, punches for 0.5 and flies for 0.5, landing at 1.2. The
    // shrink is inserted at 1.1, so it overlaps the landing and ends at 1.4, the delay of the
    // sound below.
    Sequence(flying)
        .Append(AnimateScale(flying, 1.0f, 0.2f))
        .Append(PunchScale(flying, Vector3(0.2f), 0.5f, 10, 1))
        .Append(AnimateAnchoredPosition(rect, {0, 0}, 0.5f).Ease(Ease::InQuad))
        .Insert(1.1f, AnimateScale(flying, 0.0f, 0.3f));
  }
  CallAfter(this, 1.4f, [] { SoundManager::PlayFX("SOUND_TWO_NOTES_UI_KEY"); }).Unscaled();
}

}  // namespace zeppit
