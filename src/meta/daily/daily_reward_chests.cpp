/*
 * Runs the daily gift panel, a grid of chests, and the button that brings it up. The view fills
 * the grid from what DailyRewardManager says is already open. An opening then has two stages:
 * OpenChest starts the animation and the slide, and the later ChestOpened operation has the view
 * collect the gift through the manager and spawns its picture. Chests revealed greyed take the
 * same path but skip the collecting. The manager is the state they share: open status by chest
 * index, the lock after a click, and whether the grid was filled before. A flag gate and two cheat
 * operations complete the set.
 */
#include "meta/daily/daily_reward_chests.h"

#include <array>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/lh_localization_manager.h"
#include "gameplay/hud/booster_config.h"
#include "gameplay/hud/top_border_handler.h"
#include "gameplay/level/game_manager.h"
#include "meta/home/navigation.h"
#include "platform/animation/animate.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/math/text.h"
#include "platform/render/label.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/regional/exit_game_manager.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

constexpr float kStagger = 0.1f;       // seconds between the chests' first giggles
constexpr float kRevealDelay = 0.25f;  // seconds
constexpr float kOpenedDepth = -500;   // local z of an open chest
constexpr float kSlideTime = 0.2f;     // seconds
constexpr float kGreyedShadow = 0.6f;  // alpha of the shade over chests that were only revealed

// The position of a name is also its index into the hidder's `sprites` and `names` fields, so the
// three lists must keep the same order: "FreezeIcon" is 5 here and uses sprites[5] and names[5].
// Matching is exact, spelling and case included, so an entry must equal the gift's spriteName
// letter for letter.
constexpr std::array<const char*, 15> kSpriteNames = {"Coin",
                                                      "SkinIconPlaceholder",
                                                      "MoreMoveIcon",
                                                      "InflateSpeedIcon",
                                                      "clock",
                                                      "FreezeIcon",
                                                      "BoosterSteel_Icon",
                                                      "BoosteShrink_Icon",
                                                      "StarsBalloonIcon",
                                                      "BoosterFreeze_Icon",
                                                      "CubesBalloonIcon",
                                                      "DonutsBalloonIcon",
                                                      "GemBalloonIcon",
                                                      "HeartsBalloonIcon",
                                                      "SphereBalloonIcon"};

Ref<Canvas> CanvasOf(const Component* holder) { return holder ? holder->GetComponent<Canvas>() : Ref<Canvas>(); }

}  // namespace

REGISTER_TYPE(DailyRewardView);
REGISTER_TYPE(DailyRewardChestArea);
REGISTER_TYPE(DailyRewardChestVisual);
REGISTER_TYPE(DailyRewardChestHidder);
REGISTER_TYPE(DailyRewardChest);
REGISTER_TYPE(DailyRewardChestAnimationTrigger);
REGISTER_TYPE(DailyrewardButton);
REGISTER_TYPE(DailyRewardValidator);
REGISTER_TYPE(DailyCheatsHandler);

void DailyRewardView::Describe(Type<DailyRewardView>& type) {
  type.Field("chestArea", &DailyRewardView::chestArea)
      .Field("chestsMax", &DailyRewardView::chestsMax)
      .Field("shadow", &DailyRewardView::shadow)
      .Field("pickText", &DailyRewardView::pickText)
      .Field("tomorrowText", &DailyRewardView::tomorrowText);
}

// Resets the shade first, because OpenAllChestsGreyed leaves it faded in. Without a manager the
// pick text is shown, and FillGrid makes no chests.
void DailyRewardView::OnOpen() {
  if (shadow) shadow->setAlpha(0);
  if (chestArea) chestArea->FillGrid(chestsMax, this);
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (manager && manager->GetOpenStatus()) return OnOpen_Opend();
  OnOpen_Complate();
}

void DailyRewardView::OnOpen_Opend() {
  GameTest::MySetActive(pickText, false);
  GameTest::MySetActive(tomorrowText, true);
}

void DailyRewardView::OnOpen_Complate() {
  GameTest::MySetActive(pickText, true);
  GameTest::MySetActive(tomorrowText, false);
}

// Runs at the reveal, not at the click. A greyed chest learns which gift it held but collects
// nothing. When the manager has no gift for the index, the chest keeps the content it had before.
void DailyRewardView::OpenChest(DailyRewardChest* chest, bool greyed, int index) {
  if (!greyed) PlayCollect(index);
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (!manager) return;
  if (const DailyRewardManager::myGiftInfo* gift = manager->GetInfoByIndex(index)) chest->SetUpRewardVisual(*gift);
}

void DailyRewardView::PlayCollect(int index) {
  DailyRewardManager::DoVibrateMedium();
  if (const Ref<DailyRewardManager> manager = DailyRewardManager::Instance()) manager->CollectReward(index);
  SoundManager::PlayFX("SOUND_CHEST_OPEN");
}

void DailyRewardView::OnChestOpened() {
  if (const Ref<DailyRewardManager> manager = DailyRewardManager::Instance()) manager->ShowButtons();
}

// Returns a reference, so the empty case needs a vector that outlives the call; the static one
// serves every view without an area.
const std::vector<Ref<DailyRewardChest>>& DailyRewardView::Chests() const {
  static const std::vector<Ref<DailyRewardChest>> none;
  return chestArea ? chestArea->chests : none;
}

// WhenDisabled undoes both steps, so the exit flag is true just while the view is enabled. Keep
// the two methods in step.
void DailyRewardView::WhenEnabled() {
  ExitGameManager::dailyrewardView = true;
  AD::CloseHutui();
}

void DailyRewardView::WhenDisabled() {
  ExitGameManager::dailyrewardView = false;
  AD::ShowHutui();
}

void DailyRewardView::WhenDestroyed() {
  if (chestArea) chestArea->Clean();
  chestArea = nullptr;
}

void DailyRewardChestArea::Describe(Type<DailyRewardChestArea>& type) {
  type.Field("chest", &DailyRewardChestArea::chest).Field("chestGrid", &DailyRewardChestArea::chestGrid);
}

// Makes the chests still lacking, then arms them. With 9 wanted and none there, 9 are made; at the
// next opening `missing` is 0 and the same ones are armed again. The position in `chests` is the
// index under which the manager knows the gift and its open status, so the vector must not be
// reordered.
void DailyRewardChestArea::FillGrid(int numberOfChests, DailyRewardView* view) {
  Log::Error("chests={}", chests.size());
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (!manager) return;
  const int missing = numberOfChests - static_cast<int>(chests.size());
  for (int idx = 0; idx < missing; ++idx) {
    if (manager->FristEnter && manager->GetOpenStatusByIdx(idx)) continue;
    chests.push_back(Instantiate(chest.get(), chestGrid ? chestGrid.get() : transform()));
  }
  // Grows only for chests that are armed: three in a row start at 0, 0.1 and 0.2 seconds, and a
  // skipped one leaves no gap in the rhythm.
  float delay = 0;
  for (size_t idx = 0; idx < chests.size(); ++idx) {
    const int index = static_cast<int>(idx);
    const bool open = manager->GetOpenStatusByIdx(index);
    // After the first fill, a chest already open is left as it stands; SetUp would play "Show" on
    // it and subscribe its button again.
    if (manager->FristEnter && open) continue;
    chests[idx]->SetUp(delay, view, index);
    delay += kStagger;
    // Must follow SetUp, which stores the view and index the reveal needs and subscribes the
    // button that OpenChest then unsubscribes.
    if (open) chests[idx]->OpenChest();
  }
  manager->FristEnter = true;
}

void DailyRewardChestArea::Clean() {
  for (const Ref<DailyRewardChest>& each : chests) {
    if (each) each->Clean();
  }
}

// An empty grid gives false, as any_of finds nothing.
bool DailyRewardChestArea::IsChestAvailable() const {
  return std::any_of(chests.begin(), chests.end(), [](const Ref<DailyRewardChest>& each) { return !each->isOpen; });
}

void DailyRewardChestVisual::Describe(Type<DailyRewardChestVisual>& type) {
  type.Field("animator", &DailyRewardChestVisual::animator)
      .Field("timeBetweenLoop", &DailyRewardChestVisual::timeBetweenLoop);
}

void DailyRewardChestVisual::SetUp(float delay) {
  object()->SetActive(true);
  if (animator) {
    // Clears triggers that may still be pending from an earlier opening, so that "Show" is the
    // only one set for the new start.
    animator->ResetTrigger("Giggle");
    animator->ResetTrigger("Open");
    animator->SetTrigger("Show");
  }
  // The chest is set up again when the panel reopens; without the stop, the earlier idle loop
  // could run beside the new one and double the giggles.
  StopAllRoutines();
  StartRoutine(IdleLoop(delay));
}

// The delay comes on top of the first interval: with a delay of 0.2 and timeBetweenLoop at 2, the
// giggles come at about 2.2, 4.2 and 6.2 seconds. Waits are in real seconds.
Routine DailyRewardChestVisual::IdleLoop(float delay) {
  isAlive = true;
  co_await RealSeconds(delay);
  while (isAlive) {
    co_await RealSeconds(timeBetweenLoop);
    // Checked again after the wait, since Open or Clean may have cleared isAlive meanwhile, and a
    // giggle must not follow "Open".
    if (!animator || !isAlive) co_return;
    animator->SetTrigger("Giggle");
  }
}

void DailyRewardChestVisual::Open() {
  isAlive = false;
  if (animator) animator->SetTrigger("Open");
}

void DailyRewardChestHidder::Describe(Type<DailyRewardChestHidder>& type) {
  type.Field("animator", &DailyRewardChestHidder::animator)
      .Field("text", &DailyRewardChestHidder::text)
      .Field("image", &DailyRewardChestHidder::image)
      .Field("shadow", &DailyRewardChestHidder::shadow)
      .Field("halo", &DailyRewardChestHidder::halo)
      .Field("sprites", &DailyRewardChestHidder::sprites)
      .Field("caption", &DailyRewardChestHidder::caption)
      .Field("names", &DailyRewardChestHidder::names)
      .Term();
  type.Operation("OnOpened", &DailyRewardChestHidder::OnOpened);
}

int DailyRewardChestHidder::SpriteIndex(const std::string& name) {
  for (size_t i = 0; i < kSpriteNames.size(); ++i) {
    if (name == kSpriteNames[i]) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Sprite> DailyRewardChestHidder::GetSpriteByName(const std::string& name) const {
  const int index = SpriteIndex(name);
  // Covers both an unknown name (-1) and a `sprites` list shorter than the name table: with 10
  // sprites, "GemBalloonIcon" at 12 ends here.
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    Log::Error("========没找到哇{}", name);
    return nullptr;
  }
  return sprites[static_cast<size_t>(index)];
}

// An unknown sprite name, or one beyond the end of `names`, gives an empty caption. The pattern is
// declared outside the try so that the catch can still return it unfilled.
std::string DailyRewardChestHidder::CaptionOf(const DailyRewardManager::myGiftInfo& gift) const {
  const int index = SpriteIndex(gift.spriteName);
  if (index < 0 || index >= static_cast<int>(names.size())) return {};
  std::string pattern = LHLocalizationManager::Translate(names[static_cast<size_t>(index)]);
  try {
    return FormatIndexed(pattern, gift.amout);
  } catch (const std::invalid_argument&) {
    // A translation with stray braces still names the gift.
    return pattern;
  }
}

void DailyRewardChestHidder::Set(const DailyRewardManager::myGiftInfo& gift, bool shadowed) {
  if (image) {
    // When no sprite is found, the image keeps the picture it already has instead of being
    // blanked.
    if (std::shared_ptr<Sprite> picture = GetSpriteByName(gift.spriteName)) image->setSprite(std::move(picture));
    image->setColor(kWhite);
  }
  if (text) text->setText(std::to_string(gift.amout));
  if (caption) caption->setText(CaptionOf(gift));
  // Shade and halo exclude each other: a gift that was only revealed gets the shade, a picked one
  // the halo.
  if (shadow) shadow->SetActive(shadowed);
  if (halo) halo->SetActive(!shadowed);
}

void DailyRewardChestHidder::Open() {
  if (animator) animator->SetTrigger("Open");
}

void DailyRewardChestHidder::OnOpened() { StartRoutine(WaitAfterOpening()); }

Routine DailyRewardChestHidder::WaitAfterOpening() { co_await RealSeconds(kRevealDelay); }

void DailyRewardChest::Describe(Type<DailyRewardChest>& type) {
  type.Field("chestVisual", &DailyRewardChest::chestVisual)
      .Field("chestHidderBig", &DailyRewardChest::chestHidderBig)
      .Field("chestHidderText", &DailyRewardChest::chestHidderText)
      .Field("starExplosionParent", &DailyRewardChest::starExplosionParent);
  type.Operation("OnClick", &DailyRewardChest::OnClick).Operation("ChestOpened", &DailyRewardChest::ChestOpened);
}

// Called at every opening of the panel for the chests being armed. It keeps the first view and
// button it found, but renews the index and the subscription.
void DailyRewardChest::SetUp(float delay, DailyRewardView* view, int idx) {
  if (!_view) _view = view;
  if (!_button) _button = GetComponent<Button>();
  if (_button) {
    // Clearing first keeps one subscription however often the chest is set up; otherwise a single
    // click would run OnClick several times. It also drops any other listener on this button.
    _button->onClick.Clear();
    _button->onClick.Subscribe(this, &DailyRewardChest::OnClick);
  }
  if (chestVisual) chestVisual->SetUp(delay);
  myindex = idx;
  // Reset at each opening, so isOpen says nothing about earlier picks; OnClick asks the manager's
  // open status for those.
  isOpen = false;
}

// A click is ignored without a manager, on a chest already picked, while another pick holds the
// lock, or when the manager has this index as open.
void DailyRewardChest::OnClick() {
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (!manager || isOpen || manager->Clicked() || manager->GetOpenStatusByIdx(myindex)) return;
  // The free pick is used up with the gift's grant, at the reveal: a quit while the chest opens keeps both.
  Log::Error("====礼物item点击事件");
  // Set before the opening starts, so that OpenAllChestsGreyed and RevealNotOpened pass over the
  // picked chest.
  isOpen = true;
  manager->setClicked(true);
  OpenChest();
}

// Starts the opening only; the gift is handled in ChestOpened. It clears _greyed, so a caller
// wanting a greyed reveal must set the flag afterwards. Unsubscribing the button keeps further
// clicks from reaching OnClick until the next SetUp.
void DailyRewardChest::OpenChest() {
  _greyed = false;
  if (_button) _button->onClick.Unsubscribe(this, &DailyRewardChest::OnClick);
  if (chestVisual) chestVisual->Open();
  AnimateLocalPositionZ(transform(), kOpenedDepth, kSlideTime);
}

// Second stage of the opening. The view must go first: it fills _content through
// SetUpRewardVisual, and ShowContent would otherwise show what the chest held before.
void DailyRewardChest::ChestOpened() {
  if (_view) _view->OpenChest(this, _greyed, myindex);
  ShowContent(_content, _greyed);
}

void DailyRewardChest::ShowContent(const DailyRewardManager::myGiftInfo& gift, bool greyed) {
  // Amounts below 2 use the big picture, the others the variant with text: 1 coin takes
  // chestHidderBig, 50 coins take chestHidderText.
  const Ref<DailyRewardChestHidder>& reveal = gift.amout < 2 ? chestHidderBig : chestHidderText;
  if (!reveal) return;
  // Removes the previous reveal, so that pictures don't pile up on a chest that opens again.
  if (_currentHidder) Destroy(_currentHidder.get());
  _chestHidder = Instantiate(reveal.get(), transform());
  _currentHidder = _chestHidder->object();
  if (starExplosionParent) starExplosionParent->SetActive(!greyed);
  // The content goes in before the animation starts, so the hidder doesn't open on the prefab's
  // own picture and text.
  _chestHidder->Set(gift, greyed);
  _chestHidder->Open();
}

void DailyRewardChest::RevealNotOpened() {
  if (isOpen) return;
  OpenChest();
  // Has to come after OpenChest, which sets the flag to false. ChestOpened reads it later to skip
  // the collecting and to shade the gift.
  _greyed = true;
}

// A chest the manager counts as open keeps its reveal and its star effect. For the others the
// references are emptied after the destroy, so the next ShowContent doesn't destroy the same
// object twice.
void DailyRewardChest::Clean() {
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (manager && manager->GetOpenStatusByIdx(myindex)) return;
  if (chestVisual) chestVisual->Clean();
  if (starExplosionParent) starExplosionParent->SetActive(false);
  if (_currentHidder) Destroy(_currentHidder.get());
  _currentHidder = nullptr;
  _chestHidder = nullptr;
}

void DailyRewardChestAnimationTrigger::Describe(Type<DailyRewardChestAnimationTrigger>& type) {
  type.Field("chest", &DailyRewardChestAnimationTrigger::chest);
  type.Operation("ChestOpened", &DailyRewardChestAnimationTrigger::ChestOpened);
}

void DailyRewardChestAnimationTrigger::ChestOpened() {
  if (chest) chest->ChestOpened();
}

// Opens a chest without the checks of OnClick, but takes the same lock, so clicks on the other
// chests are ignored from here on.
void DailyRewardManager::OpenChest(DailyRewardChest* chest) {
  _clicked = true;
  chest->OpenChest();
}

// Reveals what the other chests held: with 9 chests and one picked, 8 open greyed and collect
// nothing. Does nothing without a view.
void DailyRewardManager::OpenAllChestsGreyed() {
  if (!view) return;
  for (const Ref<DailyRewardChest>& chest : view->Chests()) {
    if (chest->isOpen) continue;
    chest->OpenChest();
    // Set after OpenChest, which clears it.
    chest->_greyed = true;
  }
  // The fade to 0.6 takes half a second and stays until the next OnOpen puts the alpha back to 0.
  if (view->shadow) AnimateAlpha(view->shadow.get(), kGreyedShadow, 0.5f);
}

void DailyrewardButton::Describe(Type<DailyrewardButton>& type) {
  type.Field("Notification", &DailyrewardButton::Notification)
      .Field("Button", &DailyrewardButton::Button_)
      .Field("Timer", &DailyrewardButton::Timer)
      .Field("LoadingDock", &DailyrewardButton::LoadingDock);
  type.Operation("OnButtonClicked", &DailyrewardButton::OnButtonClicked);
}

bool DailyrewardButton::FreeGet() { return Preferences::GetInt(DailyRewardManager::kFreeKey) == 1; }

void DailyrewardButton::WhenCreated() {
  if (Timer) Timer->setText("");
  if (LoadingDock) LoadingDock->SetActive(false);
  if (Button_) Button_->setInteractable(true);
}

Routine DailyrewardButton::BeforeFirstFrame() {
  // The mark shows while the stored free pick is 1. It is worked out again when the panel's
  // callback runs, since the pick may have been used by then.
  GameTest::MySetActive(Notification, FreeGet());
  co_return;
}

void DailyrewardButton::OnButtonClicked() {
  // Without a manager there is no panel to open. Over a won level the gifts wait for its coins to be stored with its
  // advance: a gift claimed meanwhile would be held with them, and a quit would drop it with the gift marked taken.
  const Ref<DailyRewardManager> manager = DailyRewardManager::Instance();
  if (!manager || GameManager::LevelInPlayIsWon()) return;
  // Each reference is looked up before anything is switched off and then captured by value, so the
  // callback turns on the same objects even if a singleton has changed meanwhile. Any of them may
  // be empty, hence the checks on both sides.
  const Ref<Canvas> menu = IMenuManager::instance ? IMenuManager::CANVAS() : Ref<Canvas>();
  const Ref<CanvasGroup> menuGroup = IMenuManager::instance ? IMenuManager::canvasGroup() : Ref<CanvasGroup>();
  const Ref<RewardManager> rewards = RewardManager::instance();
  const Ref<Canvas> coins = CanvasOf(rewards.get());
  const Ref<TopBorderHandler> topBar = TopBorderHandler::Instance();
  const Ref<Canvas> top = CanvasOf(topBar.get());
  const Ref<MultiTabCanvasScript> tabs = MultiTabCanvasScript::Instance();
  const Ref<Canvas> tabsCanvas = tabs ? tabs->canvas() : Ref<Canvas>();
  if (menu) menu->setEnabled(false);
  if (menuGroup) menuGroup->setInteractable(false);
  if (coins) coins->setEnabled(false);
  if (top) top->setEnabled(false);
  if (tabsCanvas) tabsCanvas->setEnabled(false);
  // The other canvases stay off until this callback runs, so every way out of the panel has to
  // call it. Anything newly switched off above must be switched on again here.
  manager->FirstShow(Callback<>(this, [this, menu, menuGroup, coins, top, tabsCanvas] {
    if (menu) menu->setEnabled(true);
    if (menuGroup) menuGroup->setInteractable(true);
    if (coins) coins->setEnabled(true);
    if (top) top->setEnabled(true);
    if (tabsCanvas) tabsCanvas->setEnabled(true);
    GameTest::MySetActive(Notification, FreeGet());
  }));
}

void DailyRewardValidator::Describe(Type<DailyRewardValidator>&) {}

void DailyRewardValidator::WhenCreated() {
  // With the flag off, the object carrying this component is deactivated at creation; with it on,
  // its state is left alone.
  if (!Flags::DAILY_REWARD()) object()->SetActive(false);
}

void DailyCheatsHandler::Describe(Type<DailyCheatsHandler>& type) {
  type.Field("Configs", &DailyCheatsHandler::Configs);
  type.Operation("OnResetDaily", &DailyCheatsHandler::OnResetDaily)
      .Operation("OnResetBoosters", &DailyCheatsHandler::OnResetBoosters);
}

// Moves the last collect date to one day before now: used on the 10th, it stores the 9th. It
// changes nothing else itself, neither the free pick nor the chests.
void DailyCheatsHandler::OnResetDaily() { DailyRewardManager::setLastCollectDate(DateTime::Now().AddDays(-1)); }

void DailyCheatsHandler::OnResetBoosters() {
  for (const Ref<GenericBoosterConfig>& config : Configs) {
    // Empty slots in the list are passed over.
    if (config) config->ClearSave();
  }
}

}  // namespace zeppit
