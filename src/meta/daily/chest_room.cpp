/*
 * Counts keys found in levels and spends them on a popup of chests. `ChestRoomKeysManager` stores
 * the count and opens `ChestRoomAdapter`, which holds the shuffled rewards, the buttons and the
 * closing callback. A click runs from `Chest` through `ChestRoomView` to `KeyArea`, which gives up
 * a key; the chest then animates, and `ChestOpened` has the view fetch its reward and the adapter
 * pay it. After each payment the view decides whether to wait, offer a video for more keys, or
 * close. The room's own keys are separate from the stored count.
 */
#include "meta/daily/chest_room.h"

#include <algorithm>

#include "framework/facades/ravelo_frumo.h"
#include "framework/utilities/lh_random.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

constexpr float kStagger = 0.1f;       // seconds between the chests' first giggles
constexpr float kFadeIn = 0.5f;        // seconds
constexpr float kNoThanksDelay = 3;    // seconds before the way out shows beside the video
constexpr float kCloseDelay = 1;       // seconds after the last reveal
constexpr float kBigGemDelay = 0.1f;   // seconds after a collect
constexpr float kRevealDelay = 0.25f;  // seconds
constexpr float kKeyCounterShown = 3;  // seconds
constexpr int kFirstLevelWithKeys = 3;

}  // namespace

REGISTER_TYPE(RewardInfo);
REGISTER_TYPE(ChestRoomKeysManager);
REGISTER_TYPE(ChestRoomAdapter);
REGISTER_TYPE(ChestArea);
REGISTER_TYPE(KeyArea);
REGISTER_TYPE(BestRewardArea);
REGISTER_TYPE(ChestRoomView);
REGISTER_TYPE(ChestVisual);
REGISTER_TYPE(ChestHidder);
REGISTER_TYPE(Chest);
REGISTER_TYPE(ChestAnimationTrigger);
REGISTER_TYPE(KeyVisual);
REGISTER_TYPE(KeyCanvas);
REGISTER_TYPE(KeyCollectable);

void RewardInfo::Describe(Type<RewardInfo>& type) {
  type.Field("sprite", &RewardInfo::sprite).Field("amount", &RewardInfo::amount);
}

// The keys manager.

void ChestRoomKeysManager::Describe(Type<ChestRoomKeysManager>& type) {
  type.Field("_chestRoomPanel", &ChestRoomKeysManager::_chestRoomPanel)
      .Field("_keyPrefab", &ChestRoomKeysManager::_keyPrefab)
      .Field("keysNeededToOpen", &ChestRoomKeysManager::keysNeededToOpen);
  type.Operation("ComputeKeyCollected", &ChestRoomKeysManager::ComputeKeyCollected)
      .Operation("TryOpenChestRoom",
                 static_cast<void (ChestRoomKeysManager::*)()>(&ChestRoomKeysManager::TryOpenChestRoom));
}

Ref<ChestRoomKeysManager> ChestRoomKeysManager::Instance() {
  if (!instance) instance = FindComponent<ChestRoomKeysManager>();
  return instance;
}

// The count and the level of the last key live in `Preferences`, not in the component, so they do
// not depend on this object's life. Both read as 0 before the first key.
int ChestRoomKeysManager::KeysCount() { return Preferences::GetInt(TotalCollectedKey, 0); }
void ChestRoomKeysManager::setKeysCount(int count) { Preferences::SetInt(TotalCollectedKey, count); }
int ChestRoomKeysManager::LastCollectedKey() { return Preferences::GetInt(LasCollectedKeyLevel, 0); }
void ChestRoomKeysManager::setLastCollectedKey(int level) { Preferences::SetInt(LasCollectedKeyLevel, level); }

void ChestRoomKeysManager::WhenCreated() {
  // A duplicate leaves here, before it can make a second panel.
  if (instance && instance.get() != this) return Destroy(object());
  instance = this;
  if (_chestRoomPanel) Instantiate(_chestRoomPanel);
}

void ChestRoomKeysManager::WhenDestroyed() {
  // A duplicate being destroyed must not clear the reference to the manager in use.
  if (instance.get() == this) instance = nullptr;
}

// Two conditions: the first level with keys is reached, and enough levels have passed since the
// last key. With a key taken at level 5 and a wait of 2, the next may come from level 7.
bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) const {
  if (currentLevel < kFirstLevelWithKeys) return false;
  return currentLevel >= LastCollectedKey() + LevelsToWait();
}

// Both values are stored before the signal, because `KeyCanvas` reads the keys while handling it.
void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
  setLastCollectedKey(currentLevel);
  setKeysCount(KeysCount() + 1);
  onKeyCollected.Raise();
}

// The callback runs on either path: at once when the room cannot open, otherwise when the room
// hides. A caller can therefore put its next step there without asking which happened.
void ChestRoomKeysManager::TryOpenChestRoom(Callback<> onClose) {
  const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance();
  // Without a room the keys are kept for one that can open.
  if (!HasEnoughKey() || !room) return onClose();
  // Sets the count to zero instead of taking off the number needed, so extra keys are not carried
  // over.
  setKeysCount(0);
  room->Show(Callback<>(this, [onClose] { onClose(); }));
}

// The popup.

void ChestRoomAdapter::Describe(Type<ChestRoomAdapter>& type) {
  type.Field("canvasGroup", &ChestRoomAdapter::canvasGroup)
      .Field("chestRoomView", &ChestRoomAdapter::chestRoomView)
      .Field("rvButton", &ChestRoomAdapter::rvButton)
      .Field("noThanksButton", &ChestRoomAdapter::noThanksButton)
      .Field("defaultRewards", &ChestRoomAdapter::defaultRewards)
      .Field("defaultBestReward", &ChestRoomAdapter::defaultBestReward)
      .Field("bigGemSound", &ChestRoomAdapter::bigGemSound);
  type.Operation("OnNoThanksClicked", &ChestRoomAdapter::OnNoThanksClicked)
      .Operation("OnRVClicked", &ChestRoomAdapter::OnRVClicked)
      .Operation("Hide", &ChestRoomAdapter::Hide);
}

Ref<ChestRoomAdapter> ChestRoomAdapter::Instance() {
  // Inactive objects are searched too, since a closed room may be switched off.
  if (!instance) instance = FindComponent<ChestRoomAdapter>(Inactive::Include);
  return instance;
}

void ChestRoomAdapter::WhenCreated() {
  if (instance && instance.get() != this) return Destroy(object());
  instance = this;
  KeepAlive(this);
  // The room starts closed and stays so until `Show`.
  HideCanvasGroup();
}

void ChestRoomAdapter::WhenDestroyed() {
  // Stops a wait that would otherwise go on to touch the buttons.
  CancelCurrentStep();
  if (instance.get() == this) instance = nullptr;
}

void ChestRoomAdapter::HideCanvasGroup() {
  if (!canvasGroup) return;
  // Leaves the alpha at 0, which is where the next fade starts.
  canvasGroup->setAlpha(0);
  canvasGroup->setInteractable(false);
  canvasGroup->object()->SetActive(false);
}

// The best reward joins the default ones before the shuffle, so it may lie behind any chest and
// there is one reward more than the defaults. `_bestReward` keeps a copy for the picture in the
// view.
void ChestRoomAdapter::InitRewards() {
  _bestReward = defaultBestReward;
  _rewardsLeft = defaultRewards;
  _rewardsLeft.push_back(_bestReward);
  LHRandom::Shuffle(_rewardsLeft);
}

// The rewards are dealt first, since `OnOpen` asks for the best one. Both buttons stay hidden
// until the keys run out.
void ChestRoomAdapter::Show(Callback<> onClose) {
  _callback = std::move(onClose);
  InitRewards();
  object()->SetActive(true);
  if (canvasGroup) {
    canvasGroup->object()->SetActive(true);
    canvasGroup->setInteractable(true);
    canvasGroup->setBlocksTouches(true);
    StartTask(this, FadeIn(1, kFadeIn));
  }
  SetShown(rvButton, false);
  SetShown(noThanksButton, false);
  if (chestRoomView) chestRoomView->OnOpen();
}

Routine ChestRoomAdapter::FadeIn(float endValue, float duration) {
  _cancellationTokenSource = Cancellation();
  // Later steps put a new handle in the member, so the fade keeps the one that it started with.
  const Cancellation mine = _cancellationTokenSource;
  const Ref<CanvasGroup> group = canvasGroup;
  const float base = group->alpha();
  float elapsed = 0;
  while (elapsed < duration) {
    // Goes from the present alpha towards the end value: from 0 to 1 over 0.5 seconds, the alpha
    // is 0.25 after 0.125 seconds.
    group->setAlpha(base + (endValue - base) * (elapsed / duration));
    co_await NextFrame();
    elapsed += Time::unscaledDelta();
    // The group may be destroyed or the step cancelled during the wait, so both are tested before
    // the next write.
    if (!group || mine.cancelled()) co_return;
  }
  // The loop stops short of the end value, so it is set exactly here.
  group->setAlpha(endValue);
}

void ChestRoomAdapter::ShowButtons() { StartTask(this, ButtonsInTime()); }

// Shows the video button at once and the way out after the delay. A cancelled wait does not reach
// the last line.
Routine ChestRoomAdapter::ButtonsInTime() {
  SetShown(rvButton, true);
  SetShown(noThanksButton, false);
  _cancellationTokenSource = Cancellation();
  co_await RealSeconds(kNoThanksDelay).Unless(_cancellationTokenSource);
  SetShown(noThanksButton, true);
}

void ChestRoomAdapter::HideButtons() {
  // Cancelled before hiding, or the wait in `ButtonsInTime` would bring the way out back over a
  // refilled room.
  CancelCurrentStep();
  SetShown(rvButton, false);
  SetShown(noThanksButton, false);
}

void ChestRoomAdapter::Hide() {
  CancelCurrentStep();
  HideCanvasGroup();
  // The callback is moved out and cleared before it is called, so it runs once, and one that opens
  // the room again can store its own.
  const Callback<> done = std::move(_callback);
  _callback = {};
  if (done) done();
}

void ChestRoomAdapter::OnNoThanksClicked() { Hide(); }

void ChestRoomAdapter::OnRVClicked() {
  RaveloFrumo::ShowRewardedVideo(Callback<bool>(this, &ChestRoomAdapter::OnComplete), "ChestRoom");
}

void ChestRoomAdapter::OnComplete(bool success) {
  // A video that was not completed leaves the buttons as they are, so the player can try again or
  // leave.
  if (!success) return;
  HideButtons();
  if (chestRoomView) chestRoomView->FillUpKeys();
}

// Points into the list, so it holds until `Collect` erases the front; `OpenChest` copies the
// reward straight away.
const RewardInfo* ChestRoomAdapter::NextReward() const {
  return _rewardsLeft.empty() ? nullptr : &_rewardsLeft.front();
}

void ChestRoomAdapter::CollectReward() { StartTask(this, Collect()); }

Routine ChestRoomAdapter::Collect() {
  // A grid with more chests than rewards has nothing left to deal to the last ones, which still count as opened.
  if (!_rewardsLeft.empty()) {
    // Pays the same front entry that `NextReward` showed to the chest, then removes it so that the
    // next chest gets another.
    AddCurrency(_rewardsLeft.front().amount);
    _rewardsLeft.erase(_rewardsLeft.begin());
  }
  // The sound's wait takes its handle first: the video offer that the next step may start must hold the newest one,
  // or a watched video could not stop the way out from showing three seconds later.
  _cancellationTokenSource = Cancellation();
  const Cancellation mine = _cancellationTokenSource;
  if (chestRoomView) chestRoomView->OnChestOpened();
  // Waits on its own copy, as the member may by now belong to the video offer.
  co_await RealSeconds(kBigGemDelay).Unless(mine);
  PlaySound(bigGemSound);
}

// The view and its areas.

void ChestRoomView::Describe(Type<ChestRoomView>& type) {
  type.Field("chestArea", &ChestRoomView::chestArea)
      .Field("keyArea", &ChestRoomView::keyArea)
      .Field("bestRewardArea", &ChestRoomView::bestRewardArea)
      .Field("keysMax", &ChestRoomView::keysMax)
      .Field("chestsMax", &ChestRoomView::chestsMax);
}

// Also used when the room opens again: the closing flag is cleared, the chests are reset and the
// keys are switched on.
void ChestRoomView::OnOpen() {
  _lastChestHasOpened = false;
  if (chestArea) chestArea->FillGrid(chestsMax, this);
  if (bestRewardArea) {
    const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance();
    bestRewardArea->SetUp(room ? room->BestReward().sprite : nullptr, kWhite);
  }
  FillUpKeys();
}

// Called on opening and again after a completed video.
void ChestRoomView::FillUpKeys() {
  if (keyArea) keyArea->SetKeys(keysMax);
}

void ChestRoomView::UseAKey(Chest* chest) {
  // The key is spent first, and the chest opens only if one was really taken.
  if (keyArea && keyArea->UseAKey()) chest->OpenChest();
}

void ChestRoomView::OpenChest(Chest* chest) {
  currentChest = chest;
  const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance();
  // Must come before `PlayCollect`, which removes this reward from the list. The chest keeps a
  // copy to show.
  if (const RewardInfo* next = room ? room->NextReward() : nullptr) chest->_content = *next;
  PlayCollect();
}

void ChestRoomView::PlayCollect() {
  if (const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance()) room->CollectReward();
}

// Runs after each payment. With chests and keys left it does nothing; with chests but no keys it
// offers the video; with no chests left it starts closing. With nine chests and three keys, the
// first offer comes after the third chest.
void ChestRoomView::OnChestOpened() {
  if (chestArea && chestArea->IsChestAvailable()) {
    if (keyArea && keyArea->IsAKeyAvailable()) return;
    if (const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance()) room->ShowButtons();
    return;
  }
  // Several chests may be clicked before the first one finishes its animation, and each then finds
  // none left. The flag lets one of them start the closing.
  if (_lastChestHasOpened) return;
  _lastChestHasOpened = true;
  StartTask(this, CloseWhenAllOpen());
}

Routine ChestRoomView::CloseWhenAllOpen() {
  _cancellationTokenSource = Cancellation();
  co_await RealSeconds(kCloseDelay).Unless(_cancellationTokenSource);
  // The chests are cleaned before `Hide`, which runs the caller's callback.
  if (chestArea) chestArea->Clean();
  if (const Ref<ChestRoomAdapter> room = ChestRoomAdapter::Instance()) room->Hide();
}

// The chest opened last, or null before the first.
Transform* ChestRoomView::Root() const { return currentChest ? currentChest->transform() : nullptr; }

void ChestRoomView::WhenDestroyed() {
  // Cancelled first, so the closing wait does not go on with the areas that are released below.
  _cancellationTokenSource.Cancel();
  if (chestArea) chestArea->Clean();
  chestArea = nullptr;
  if (keyArea) keyArea->Dispose();
  keyArea = nullptr;
  if (bestRewardArea) bestRewardArea->image = nullptr;
  bestRewardArea = nullptr;
}

void ChestArea::Describe(Type<ChestArea>& type) {
  type.Field("chest", &ChestArea::chest).Field("chestGrid", &ChestArea::chestGrid);
}

// Chests are reused between openings: the first time nine are wanted nine are made, the next time
// none, and all nine are set up again. If fewer are wanted than are held, `missing` is negative
// and the held ones all stay in use.
void ChestArea::FillGrid(int numberOfChests, ChestRoomView* view) {
  const int missing = numberOfChests - static_cast<int>(chests.size());
  for (int i = 0; i < missing && chest; ++i) {
    chests.push_back(Instantiate(chest.get(), chestGrid ? chestGrid.get() : transform()));
  }
  float delay = 0;
  for (const Ref<Chest>& each : chests) {
    each->SetUp(delay, view);
    // The delays run 0, 0.1, 0.2 and so on, so the chests do not giggle in unison.
    delay += kStagger;
  }
}

// `isOpen` is set at the click, so a chest still playing its animation already counts as opened.
bool ChestArea::IsChestAvailable() const {
  return std::any_of(chests.begin(), chests.end(), [](const Ref<Chest>& each) { return each && !each->isOpen; });
}

void ChestArea::Clean() {
  for (const Ref<Chest>& each : chests) {
    if (each) each->Clean();
  }
}

void KeyArea::Describe(Type<KeyArea>& type) { type.Field("keyPrefab", &KeyArea::keyPrefab); }

// Switches on spent keys before making new ones. Asked for three with an empty list, it makes
// three. Asked again when those are spent, it switches them on, `wanted` reaches 0 and none is
// made.
void KeyArea::SetKeys(int numberOfKey) {
  int wanted = numberOfKey;
  for (const Ref<KeyVisual>& key : keys) {
    if (wanted < 1) return;
    if (key->CanBeEnable()) --wanted;
  }
  const int missing = wanted - static_cast<int>(keys.size());
  for (int i = 0; i < missing && keyPrefab; ++i) {
    keys.push_back(Instantiate(keyPrefab.get(), transform()));
    // A new key is switched on explicitly; the result does not matter here, as a key that is
    // already on is just as good.
    keys.back()->CanBeEnable();
  }
}

// Spends at most one key, the first that is still on; false means that none was left.
bool KeyArea::UseAKey() {
  for (const Ref<KeyVisual>& key : keys) {
    if (key->CanBeDisable()) return true;
  }
  return false;
}

bool KeyArea::IsAKeyAvailable() const {
  return std::any_of(keys.begin(), keys.end(), [](const Ref<KeyVisual>& key) { return key && key->isKeyEnable; });
}

void KeyArea::Dispose() {
  for (const Ref<KeyVisual>& key : keys) {
    if (key) key->Dispose();
  }
  keys.clear();
  keyPrefab = nullptr;
}

void BestRewardArea::Describe(Type<BestRewardArea>& type) { type.Field("image", &BestRewardArea::image); }

void BestRewardArea::SetUp(const std::shared_ptr<Sprite>& sprite, Color color) {
  if (!image) return;
  image->setSprite(sprite);
  image->setColor(color);
}

// One chest.

void ChestVisual::Describe(Type<ChestVisual>& type) {
  type.Field("animator", &ChestVisual::animator).Field("timeBetweenLoop", &ChestVisual::timeBetweenLoop);
}

void ChestVisual::SetUp(float delay) {
  if (animator) {
    // Triggers left over from an earlier opening would otherwise fire after the chest has appeared
    // again.
    animator->ResetTrigger("Giggle");
    animator->ResetTrigger("Open");
    animator->SetTrigger("Show");
  }
  // Without this a chest that is set up again would run two idle loops at once.
  StopAllRoutines();
  StartRoutine(IdleLoop(delay));
}

// The delay comes on top of the first interval: with 0.2 and an interval of 2 seconds, the first
// giggle is at 2.2 seconds.
Routine ChestVisual::IdleLoop(float delay) {
  isAlive = true;
  co_await RealSeconds(delay);
  while (isAlive) {
    co_await RealSeconds(timeBetweenLoop);
    // Tested again after the wait, because the chest may have been opened during it and must not
    // giggle then.
    if (!animator || !isAlive) co_return;
    animator->SetTrigger("Giggle");
  }
}

void ChestVisual::Open() {
  isAlive = false;
  if (animator) animator->SetTrigger("Open");
}

void ChestHidder::Describe(Type<ChestHidder>& type) {
  type.Field("animator", &ChestHidder::animator).Field("text", &ChestHidder::text).Field("image", &ChestHidder::image);
  type.Operation("OnOpened", &ChestHidder::OnOpened);
}

void ChestHidder::Set(const RewardInfo& reward) {
  if (image) {
    image->setSprite(reward.sprite);
    image->setColor(kWhite);
  }
  if (text) text->setText(std::to_string(reward.amount));
}

void ChestHidder::Open() {
  if (animator) animator->SetTrigger("Open");
}

void ChestHidder::OnOpened() { StartRoutine(WaitAfterOpening()); }

Routine ChestHidder::WaitAfterOpening() { co_await RealSeconds(kRevealDelay); }

void Chest::Describe(Type<Chest>& type) {
  type.Field("chestVisual", &Chest::chestVisual)
      .Field("chestHidderBig", &Chest::chestHidderBig)
      .Field("chestHidderText", &Chest::chestHidderText);
  type.Operation("OnClick", &Chest::OnClick).Operation("ChestOpened", &Chest::ChestOpened);
}

void Chest::SetUp(float delay, ChestRoomView* view) {
  if (!_chestRoomView) _chestRoomView = view;
  if (!_button) _button = GetComponent<Button>();
  if (_button) {
    // Chests are set up at each opening of the room, so old handlers are cleared first; otherwise
    // one click would call `OnClick` several times. This removes handlers added by others too.
    _button->onClick.Clear();
    _button->onClick.Subscribe(this, &Chest::OnClick);
  }
  // The reveal from the previous opening is still a child of this chest and would show over it.
  if (_chestHidder) Destroy(_chestHidder->object());
  _chestHidder = nullptr;
  if (chestVisual) chestVisual->SetUp(delay);
  isOpen = false;
}

void Chest::OnClick() {
  // Keys are tested before the chest is marked, so a click without a key leaves it closed and
  // ready for later.
  if (isOpen || !_chestRoomView || !_chestRoomView->keyArea || !_chestRoomView->keyArea->IsAKeyAvailable()) return;
  // Marked before the key is spent and long before the animation ends, so a second click cannot
  // cost another key.
  isOpen = true;
  _chestRoomView->UseAKey(this);
}

void Chest::OpenChest() {
  if (_button) _button->onClick.Unsubscribe(this, &Chest::OnClick);
  if (chestVisual) chestVisual->Open();
}

// Called when the opening has played, not at the click. The view fills `_content` first, and then
// it is shown.
void Chest::ChestOpened() {
  if (_chestRoomView) _chestRoomView->OpenChest(this);
  ShowContent(_content);
}

void Chest::ShowContent(const RewardInfo& reward) {
  // An amount below 2 has no number worth showing: 1 uses `chestHidderBig`, while 50 uses
  // `chestHidderText`.
  const Ref<ChestHidder>& reveal = reward.amount < 2 ? chestHidderBig : chestHidderText;
  if (!reveal) return;
  _chestHidder = Instantiate(reveal.get(), transform());
  _chestHidder->Set(reward);
  _chestHidder->Open();
}

void Chest::Clean() {
  if (chestVisual) chestVisual->Clean();
}

void ChestAnimationTrigger::Describe(Type<ChestAnimationTrigger>& type) {
  type.Field("chest", &ChestAnimationTrigger::chest);
  type.Operation("ChestOpened", &ChestAnimationTrigger::ChestOpened);
}

void ChestAnimationTrigger::ChestOpened() {
  if (chest) chest->ChestOpened();
}

// Keys.

void KeyVisual::Describe(Type<KeyVisual>& type) {
  type.Field("image", &KeyVisual::image)
      .Field("keyEnable", &KeyVisual::keyEnable)
      .Field("keyDisable", &KeyVisual::keyDisable)
      .Field("disableColor", &KeyVisual::disableColor)
      .Field("fadeLight", &KeyVisual::fadeLight);
}

void KeyVisual::Enable() {
  // Looked up on first use, since `SetKeys` may switch a key on right after making it.
  if (!image) image = GetComponent<Image>();
  if (image) {
    image->setSprite(keyEnable);
    image->setColor(kWhite);
  }
  // The state is kept apart from the picture, so a key without an image still counts.
  isKeyEnable = true;
  if (fadeLight) fadeLight->setEnabled(true);
}

void KeyVisual::Disable() {
  if (!image) image = GetComponent<Image>();
  if (image) {
    image->setSprite(keyDisable);
    image->setColor(disableColor);
  }
  isKeyEnable = false;
  if (fadeLight) fadeLight->setEnabled(false);
}

// Not a mere test: it switches the key on and returns whether that changed anything. `SetKeys`
// counts on false for keys that were already on.
bool KeyVisual::CanBeEnable() {
  if (isKeyEnable) return false;
  Enable();
  return true;
}

// The counterpart that spends the key; true is what allows a chest to open.
bool KeyVisual::CanBeDisable() {
  if (!isKeyEnable) return false;
  Disable();
  return true;
}

void KeyVisual::Dispose() {
  image = nullptr;
  keyEnable = nullptr;
  keyDisable = nullptr;
  fadeLight = nullptr;
}

void KeyCanvas::Describe(Type<KeyCanvas>& type) {
  type.Field("disabledKeys", &KeyCanvas::disabledKeys)
      .Field("enableKeys", &KeyCanvas::enableKeys)
      .Field("root", &KeyCanvas::root);
  type.Operation("OnKeyCollected", &KeyCanvas::OnKeyCollected);
}

void KeyCanvas::WhenCreated() {
  SetShown(root, false);
  if (const Ref<ChestRoomKeysManager> keys = ChestRoomKeysManager::Instance()) {
    // Subscribed just once, here, so a manager must already be found at this moment for the
    // counter to follow the keys.
    keys->onKeyCollected.Subscribe(this, &KeyCanvas::OnKeyCollected);
  }
}

void KeyCanvas::WhenDestroyed() {
  if (const Ref<ChestRoomKeysManager> keys = ChestRoomKeysManager::Instance()) keys->onKeyCollected.Unsubscribe(this);
  // Ends the wait that would otherwise hide the root after this component is gone.
  _cancellationTokenSource.Cancel();
}

void KeyCanvas::OnKeyCollected() {
  const int collected = ChestRoomKeysManager::CurrentKeys();
  for (size_t i = 0; i < disabledKeys.size(); ++i) {
    // With two keys collected and three slots, slots 0 and 1 show the enabled picture and slot 2
    // the disabled one.
    const bool has = static_cast<int>(i) < collected;
    SetShown(disabledKeys[i], !has);
    // The two lists may differ in length, so the second is checked on its own.
    if (i < enableKeys.size()) SetShown(enableKeys[i], has);
  }
  StartTask(this, DelayedHideRoot(kKeyCounterShown));
}

Routine KeyCanvas::DelayedHideRoot(float delay) {
  SetShown(root, true);
  _cancellationTokenSource = Cancellation();
  co_await RealSeconds(delay).Unless(_cancellationTokenSource);
  SetShown(root, false);
}

void KeyCollectable::Describe(Type<KeyCollectable>& type) {
  type.Field("keyCollider", &KeyCollectable::keyCollider)
      .Field("particleGetKey", &KeyCollectable::particleGetKey)
      .Field("particleGlow", &KeyCollectable::particleGlow)
      .Field("anim", &KeyCollectable::anim)
      .Field("collectSound", &KeyCollectable::collectSound);
  type.Operation("DoCollect", &KeyCollectable::DoCollect);
}

Routine KeyCollectable::BeforeFirstFrame() {
  SetShown(particleGlow, true);
  co_return;
}

// Hides the collecting effect, so it does not show at once if the key is enabled again.
void KeyCollectable::WhenDisabled() { SetShown(particleGetKey, false); }

void KeyCollectable::OnTriggerBegin(Collider2D*) {
  if (!_collected) DoCollect();
}

void KeyCollectable::DoCollect() {
  // Tested here as well as in the trigger, because content can call this operation directly.
  if (_collected) return;
  ChestRoomAdapter::DoVibrateMedium();
  SetShown(particleGlow, false);
  SetShown(particleGetKey, true);
  if (keyCollider) keyCollider->setEnabled(false);
  if (const Ref<ChestRoomKeysManager> keys = ChestRoomKeysManager::Instance()) {
    // Stores the level and the new count, then signals the counter on the screen. Without a
    // manager the key still plays its effects but is not counted.
    keys->ComputeKeyCollected(ChestRoomAdapter::GetCurrentLevel());
  }
  if (anim) anim->SetTrigger("Collect");
  ChestRoomAdapter::PlaySound(collectSound);
  _collected = true;
}

}  // namespace zeppit
