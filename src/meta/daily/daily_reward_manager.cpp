/*
 * Runs the daily gift panel: it builds or restores the day's grid of gifts, grants the gift of a
 * chosen chest and hands out further picks. Show loads the gifts through GiftInfo and opens the
 * view; CollectReward then pays, spends the pick, marks the chest open and, after a wait, tells
 * the view. OnComplete gives a pick back and shows the panel again, while Hide ends the visit by
 * running the stored callback. Preferences hold the free pick, the new-list flag and the last
 * collection date, and a JSON file holds the gifts. The lists myinfo and rewards follow the order
 * of defaultRewards, because a chest's index ties a saved gift to the reward it pays.
 */
#include "meta/daily/daily_reward_manager.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_random.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/booster_config.h"
#include "meta/daily/daily_reward_chests.h"
#include "meta/shop/item.h"
#include "meta/shop/shop.h"
#include "meta/upgrades/incremental_config.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/math/random.h"
#include "platform/render/sprite.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/rewards/reward_manager.h"

namespace zeppit {
namespace {

// Caps coin gifts and booster charges alike: an authored amount of 5 is shown, saved and paid as
// 3.
constexpr int kMostCoinsOrCharges = 3;
constexpr int kCoinPickPrice = 100;

/// Only digits with an optional minus, as FormatGifts writes them: unlike platform::ParseInt it takes no white space
/// and no plus, so a saved record in any other form makes the file unreadable.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: from_chars reports empty or overflowing input as an error, but stops
  // quietly at the "a" of "12a", which only the end pointer reveals.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// `text` cut at the first `separator`, or none when it has none.
std::optional<std::pair<std::string_view, std::string_view>> SplitOnce(std::string_view text, char separator) {
  // The pieces are views into the caller's text, which must outlive them. "3,Coin!0#1" cut at ','
  // gives "3" and "Coin!0#1"; later separators stay in the second piece.
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, at), text.substr(at + 1)};
}

/// Upgrades and boosters show art of their own in the grid, whatever their buttons show, and the save file names it.
const char* GiftArtName(REWARD_TYPE type) {
  // These strings are data: they go into the save file and the chest finds its picture by them, so
  // even an odd spelling such as "BoosteShrink_Icon" has to match on both sides. Null means that
  // the sprite's own name is used.
  switch (type) {
    case REWARD_TYPE::INCREMENTAL_MOVES:
      return "MoreMoveIcon";
    case REWARD_TYPE::INCREMENTAL_SPEED:
      return "InflateSpeedIcon";
    case REWARD_TYPE::INCREMENTAL_EARNINGS:
      return "clock";
    case REWARD_TYPE::BOOSTER_FREEZE:
      return "BoosterFreeze_Icon";
    case REWARD_TYPE::BOOSTER_STEEL:
      return "BoosterSteel_Icon";
    case REWARD_TYPE::BOOSTER_SHRINK:
      return "BoosteShrink_Icon";
    default:
      return nullptr;
  }
}

}  // namespace

REGISTER_TYPE(DailyRewardManager);

// Set when the manager is made; until then the earliest date, so that no reminder waits for it.
DateTime DailyRewardManager::notifTime;

void DailyRewardRewardInfo::Describe(Type<DailyRewardRewardInfo>& type) {
  type.Field("defaultSprite", &DailyRewardRewardInfo::defaultSprite)
      .Field("defaultAmount", &DailyRewardRewardInfo::defaultAmount)
      .Field("type", &DailyRewardRewardInfo::type)
      .Field("Weight", &DailyRewardRewardInfo::Weight);
}

void DailyRewardRewardInfo::Setup() {
  _sprite = defaultSprite;
  _amount = std::min(defaultAmount, kMostCoinsOrCharges);
  _canBeLoot = Weight > 0;
}

void DailyRewardRewardInfo::Setup(const std::vector<std::shared_ptr<Item>>& lockedShapes) {
  const bool offered = lockedShapes.size() > 2 && Flags::INCREMENTAL();
  _sprite = offered ? lockedShapes.front()->Icon() : defaultSprite;
  // A shape has no count, so its amount is 0; GiveReward unlocks it without looking at the amount.
  _amount = 0;
  _canBeLoot = offered && Weight > 0;
  if (offered) _currentSkin = lockedShapes.front();
}

void DailyRewardRewardInfo::Setup(IncrementalConfig* upgrade) {
  _currentIncremental = upgrade;
  _sprite = upgrade ? upgrade->Icon : defaultSprite;
  // One step: GiveReward calls Upgrade once and does not read this number.
  _amount = 1;
  // A level no upgrade reaches: upgrades are shown, never drawn.
  _canBeLoot = upgrade && Flags::INCREMENTAL() && Weight > 0 && upgrade->CurrentLevel() >= upgrade->MaxLevel();
}

void DailyRewardRewardInfo::Setup(GenericBoosterConfig* booster) {
  _currentBooster = booster;
  _sprite = booster ? booster->Icon : defaultSprite;
  _amount = std::min(defaultAmount, kMostCoinsOrCharges);
  _canBeLoot =
      booster && Flags::DAILY_REWARD() && CurrentLevel::Get() >= booster->LevelIndexRequiredToDisplay && Weight > 0;
}

// The reference that Setup filled decides what is paid, not `type`. SetupReward calls one Setup
// per reward, and each fills at most one reference, so coins are what remains when none is set.
// Booster charges are added to the present count: 2 held and 3 given make 5.
void DailyRewardRewardInfo::GiveReward() const {
  if (_currentIncremental) return _currentIncremental->Upgrade();
  if (_currentBooster) return _currentBooster->setCount(_currentBooster->Count() + _amount);
  if (_currentSkin) return Shop::UnlockItem(_currentSkin, true, true);
  DailyRewardManager::AddCurrency(_amount);
}

std::string DailyRewardRewardInfo::SpriteName() const {
  if (const char* art = GiftArtName(type)) return art;
  return _sprite ? _sprite->name() : std::string();
}

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
  type.Field("canvasGroup", &DailyRewardManager::canvasGroup)
      .Field("view", &DailyRewardManager::view)
      .Field("rvButton", &DailyRewardManager::rvButton)
      .Field("noThanksButton", &DailyRewardManager::noThanksButton)
      .Field("claimButton", &DailyRewardManager::claimButton)
      .Field("coinButton", &DailyRewardManager::coinButton)
      .Field("defaultRewards", &DailyRewardManager::defaultRewards)
      .Field("IncrementalMoves", &DailyRewardManager::IncrementalMoves)
      .Field("IncrementalSpeed", &DailyRewardManager::IncrementalSpeed)
      .Field("IncrementalEarnings", &DailyRewardManager::IncrementalEarnings)
      .Field("FreezeConfig", &DailyRewardManager::FreezeConfig)
      .Field("SteelConfig", &DailyRewardManager::SteelConfig)
      .Field("ShrinkConfig", &DailyRewardManager::ShrinkConfig);
  type.Operation("DoDailyCheck", &DailyRewardManager::DoDailyCheck)
      .Operation("Hide", &DailyRewardManager::Hide)
      .Operation("OnNoThanksClicked", &DailyRewardManager::OnNoThanksClicked)
      .Operation("OnClaimClicked", &DailyRewardManager::OnClaimClicked)
      .Operation("OnRVClicked", &DailyRewardManager::OnRVClicked)
      .Operation("OnCoinClicked", &DailyRewardManager::OnCoinClicked);
}

Ref<DailyRewardManager> DailyRewardManager::Instance() {
  // The search includes inactive objects, so the manager can be found before WhenCreated has
  // registered it.
  if (!instance) instance = FindComponent<DailyRewardManager>(Inactive::Include);
  return instance;
}

void DailyRewardManager::AddCurrency(int amount) {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) wallet->Add(amount);
}

bool DailyRewardManager::IsInAB() { return Flags::DAILY_REWARD(); }

void DailyRewardManager::DoVibrateMedium() { HapticHelper::MediumImpact(); }

void DailyRewardManager::WhenCreated() {
  // A second manager removes its own object and leaves before it can replace the shared instance
  // or be kept alive.
  if (instance && instance.get() != this) return Destroy(object());
  instance = this;
  KeepAlive(this);
  notifTime = DateTime::Today().AddDays(1);
  HideCanvasGroup();
}

void DailyRewardManager::WhenDestroyed() {
  CancelCurrentStep();
  // The check matters for a duplicate, whose destruction must not clear the reference to the
  // manager that stays.
  if (instance.get() == this) instance = nullptr;
}

int DailyRewardManager::GetCurrentLevel() const { return CurrentLevel::Get(); }

void DailyRewardManager::DoDailyCheck() {
  if (Flags::SAGA_MAP()) return;
  // With no pick waiting the whole object goes, not just the panel, so nothing may use this
  // manager after the call.
  if (!IsRewardAvailable()) return Destroy(object());
  const Ref<Canvas> menu = IMenuManager::instance ? IMenuManager::CANVAS() : Ref<Canvas>();
  const Ref<RewardManager> rewards = RewardManager::instance();
  const Ref<Canvas> coins = rewards ? rewards->GetComponent<Canvas>() : Ref<Canvas>();
  // The menu and coin canvases stay off until Hide runs the callback below, so a way of closing
  // the panel that bypasses Hide would leave them disabled.
  if (menu) menu->setEnabled(false);
  if (coins) coins->setEnabled(false);
  Show(Callback<>(this, [menu, coins] {
    if (menu) menu->setEnabled(true);
    if (coins) coins->setEnabled(true);
  }));
}

// Collect sets this flag to 0 when a gift is paid, and OnComplete sets it back to 1 for a further
// pick.
bool DailyRewardManager::IsRewardAvailable() { return Preferences::GetInt(kFreeKey) == 1; }

void DailyRewardManager::Show(Callback<> onClose) {
  // Must come first: it fills myinfo and rewards before the view opens on them.
  GiftInfo();
  _callback = std::move(onClose);
  _clicked = false;
  if (canvasGroup) {
    canvasGroup->object()->SetActive(true);
    canvasGroup->setInteractable(true);
    canvasGroup->setBlocksTouches(true);
    StartTask(this, FadeIn(1, 0.5f));
  }
  // Every showing starts without buttons; ShowButtons brings them back once no pick is left.
  GameTest::MySetActive(rvButton, false);
  GameTest::MySetActive(noThanksButton, false);
  GameTest::MySetActive(claimButton, false);
  GameTest::MySetActive(coinButton, false);
  if (view) view->OnOpen();
}

void DailyRewardManager::FirstShow(Callback<> onClose) {
  Show(std::move(onClose));
  if (IsRewardAvailable()) return;
  _clicked = true;
  ShowButtons();
}

void DailyRewardManager::ShowButtons() {
  // A pick paid for before a quit is still due once the chests opened earlier have shown their gifts again.
  if (IsRewardAvailable()) {
    _clicked = false;
    if (view) view->OnOpen_Complate();
    return;
  }
  _clicked = true;
  // Only while a chest is still closed: a video with nothing left to open would leave no way out.
  const bool closedLeft = std::any_of(myinfo.begin(), myinfo.end(), [](const myGiftInfo& gift) { return !gift.open; });
  // The closed-chest test stands first, so the ad service is not even asked when nothing is left
  // to open.
  GameTest::MySetActive(rvButton, closedLeft && AD::IsVideoReady(AD::AdNames::GiftMfzs, true));
  GameTest::MySetActive(noThanksButton, true);
  GameTest::MySetActive(claimButton, false);
  GameTest::MySetActive(coinButton, false);
  if (view) view->OnOpen_Opend();
}

void DailyRewardManager::HideButtons() {
  CancelCurrentStep();
  GameTest::MySetActive(rvButton, false);
  GameTest::MySetActive(noThanksButton, false);
}

void DailyRewardManager::Hide() {
  CancelCurrentStep();
  HideCanvasGroup();
  // The callback is moved out and the member emptied before the call. It therefore runs once, and
  // if it shows the panel again, the new callback stored by Show is not wiped out.
  const Callback<> done = std::move(_callback);
  _callback = {};
  if (done) done();
}

void DailyRewardManager::HideCanvasGroup() {
  if (!canvasGroup) return;
  canvasGroup->setAlpha(0);
  canvasGroup->setInteractable(false);
  canvasGroup->object()->SetActive(false);
}

void DailyRewardManager::OnNoThanksClicked() {
  SoundManager::PlayFX("SOUND_CLICK");
  Hide();
  FristEnter = false;
}

void DailyRewardManager::OnClaimClicked() {
  SoundManager::PlayFX("SOUND_CLICK");
  Hide();
}

void DailyRewardManager::OnRVClicked() {
  SoundManager::PlayFX("SOUND_CLICK");
  // The pick is given inside the callback handed to the ad, not at the click.
  AD::OpenVideo(AD::AdNames::GiftMfzs, Callback<>(this, [this] { OnComplete(true); }));
}

void DailyRewardManager::OnCoinClicked() {
  if (const Ref<CurrencyManager> wallet = CurrencyManager::Instance()) {
    // The price is taken before OnComplete runs, so that its single save holds both the lower
    // balance and the new pick: 250 coins become 150.
    wallet->setCurrentCoins(wallet->CurrentCoins() - kCoinPickPrice);
  }
  OnComplete(true);
}

void DailyRewardManager::OnComplete(bool success) {
  if (!success) return;
  // The pick that was paid for is the player's from now on, stored in the same save as its coins: a quit before the
  // chest is chosen leaves it to be chosen after the restart, as the day's own pick is.
  Preferences::SetInt(kFreeKey, 1);
  Preferences::Save();
  // Cancelling comes before Show, whose fade installs a token of its own.
  CancelCurrentStep();
  if (view && view->chestArea) view->chestArea->Clean();
  // Passes a copy of the stored callback, so the one given when the panel was first opened still
  // runs at the final Hide.
  Show(_callback);
  if (view) view->OnOpen_Complate();
}

bool DailyRewardManager::GetOpenStatusByIdx(int idx) const {
  if (const myGiftInfo* gift = GetInfoByIndex(idx)) return gift->open;
  // An unknown index is logged and reported as closed, so callers cannot take false as proof that
  // the chest exists; Collect checks the range separately.
  Log::Error("=============肯定出错了；{}", idx);
  return false;
}

bool DailyRewardManager::GetOpenStatus() const {
  return std::any_of(myinfo.begin(), myinfo.end(), [](const myGiftInfo& gift) { return gift.open; });
}

void DailyRewardManager::ChangeOpenStatus(int idx) {
  for (myGiftInfo& gift : myinfo) {
    if (gift.index != idx) continue;
    gift.open = true;
    break;
  }
  // The file is rewritten even when no gift has this index or the gift was open already.
  FormatData();
}

// The pointer leads into myinfo and is valid only until BuildGifts or DataFormat replaces the
// list, so it should not be stored.
const DailyRewardManager::myGiftInfo* DailyRewardManager::GetInfoByIndex(int idx) const {
  for (const myGiftInfo& gift : myinfo) {
    if (gift.index == idx) return &gift;
  }
  return nullptr;
}

void DailyRewardManager::CollectReward(int idx) { StartTask(this, Collect(idx)); }

Routine DailyRewardManager::Collect(int idx) {
  setLastCollectDate(DateTime::Now());
  // A chest already open pays nothing and spends no pick, though the steps after this block still
  // run. The range check protects rewards, which is indexed by position, whereas the open status
  // is looked up by the gift's own index.
  if (!GetOpenStatusByIdx(idx) && idx >= 0 && idx < static_cast<int>(rewards.size())) {
    rewards[idx]->GiveReward();
    Preferences::SetInt(kFreeKey, 0);
    // The gift and the day's free pick go to disk before the chests' file marks the chest open, so that a kill
    // leaves no chest open whose gift was never given.
    Preferences::Save();
  }
  ChangeOpenStatus(idx);
  co_await RealSeconds(1).Unless(_cancellation);
  if (view) view->OnChestOpened();
  // A new token covers the short wait before the sound, so a cancel aimed at the earlier wait does
  // not carry over to it.
  _cancellation = Cancellation();
  co_await RealSeconds(0.1f).Unless(_cancellation);
  SoundManager::PlayFX("SOUND_BIG_COLLECT");
}

// Moves the alpha in a straight line over `duration` seconds: from 0 to 1 in 0.5 seconds, it is at
// 0.5 after a quarter of a second. The canvas group must exist at the call, which Show checks.
Routine DailyRewardManager::FadeIn(float endValue, float duration) {
  _cancellation = Cancellation();
  // Keeps this fade's own token, because Collect or a later fade may put another into
  // _cancellation while this one is suspended.
  const Cancellation mine = _cancellation;
  const Ref<CanvasGroup> group = canvasGroup;
  // Starts from the alpha it finds, so a panel already at 1 stays at 1 when OnComplete shows it
  // again.
  const float base = group->alpha();
  float elapsed = 0;
  while (elapsed < duration) {
    group->setAlpha(base + (endValue - base) * (elapsed / duration));
    co_await NextFrame();
    elapsed += Time::delta();
    // The group is tested again after each suspension, since it may have been destroyed during the
    // frame.
    if (!group || mine.cancelled()) break;
  }
  // A cancelled fade does not stop halfway but jumps to endValue; a finished one lands exactly on
  // it, although the last frame may have overshot the duration.
  if (group) group->setAlpha(endValue);
}

// Reads the date as an OLE day count, whose fraction is the time of day, so .5 means noon. Missing
// text, trailing characters or a number outside the date range all lead to yesterday, which is
// also stored: this getter can write to the preferences.
DateTime DailyRewardManager::LastCollectDate() {
  const std::string stored = Preferences::GetString(LAST_DAILY_REWARD_DATE);
  double days = 0;
  if (!stored.empty()) {
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), days);
    if (error == std::errc{} && end == stored.data() + stored.size()) {
      if (const std::optional<DateTime> date = DateTime::FromOleDate(days)) return *date;
    }
  }
  const DateTime yesterday = DateTime::Now().AddDays(-1);
  setLastCollectDate(yesterday);
  return yesterday;
}

void DailyRewardManager::setLastCollectDate(DateTime date) {
  Preferences::SetString(LAST_DAILY_REWARD_DATE, fmt::format("{}", date.ToOleDate()));
}

TimeSpan DailyRewardManager::NextRewardTimeSpan() const {
  // Counts to the midnight after the last collection, not 24 hours on: a gift taken at 15:00
  // leaves 2 hours at 22:00 the same day. The result is zero or negative once that midnight has
  // passed, as it is for the fallback of yesterday.
  return LastCollectDate().date().AddDays(1) - DateTime::Now();
}

// The type of the argument selects the Setup overload. A new REWARD_TYPE without a case here is
// set up as coins, and without one in GiftArtName it is saved under its sprite's name.
void DailyRewardManager::SetupReward(DailyRewardRewardInfo& reward) {
  switch (reward.type) {
    case REWARD_TYPE::SKIN:
      return reward.Setup(Shop::GetLockedItems(Shop::kShapes));
    case REWARD_TYPE::INCREMENTAL_MOVES:
      return reward.Setup(IncrementalMoves.get());
    case REWARD_TYPE::INCREMENTAL_SPEED:
      return reward.Setup(IncrementalSpeed.get());
    case REWARD_TYPE::INCREMENTAL_EARNINGS:
      return reward.Setup(IncrementalEarnings.get());
    case REWARD_TYPE::BOOSTER_FREEZE:
      return reward.Setup(FreezeConfig.get());
    case REWARD_TYPE::BOOSTER_STEEL:
      return reward.Setup(SteelConfig.get());
    case REWARD_TYPE::BOOSTER_SHRINK:
      return reward.Setup(ShrinkConfig.get());
    default:
      return reward.Setup();
  }
}

void DailyRewardManager::GiftInfo() {
  // The flag is consumed here, so a new list is built once and later showings that day keep it.
  if (Preferences::GetInt(kNewListKey) == 1) {
    Log::Error("=========================今天是新的一天， 需要重新获取过数据==============每日奖励");
    Preferences::SetInt(kNewListKey, 0);
    return BuildGifts();
  }
  // Gifts already in memory win over the file; it is read only at the first showing of a run.
  if (!myinfo.empty()) return;
  rewards.clear();
  for (DailyRewardRewardInfo& reward : defaultRewards) {
    SetupReward(reward);
    // These pointers lead into defaultRewards, as do those in _rewardsInfo and _randomReward, so
    // that vector must not grow or be reordered while they are in use.
    rewards.push_back(&reward);
  }
  // A lost or damaged file on a day that is not new gives a fresh grid; the free pick stays as it was.
  if (!DataFormat() || myinfo.size() != defaultRewards.size()) BuildGifts();
}

void DailyRewardManager::BuildGifts() {
  myinfo.clear();
  rewards.clear();
  for (size_t i = 0; i < defaultRewards.size(); ++i) {
    DailyRewardRewardInfo& reward = defaultRewards[i];
    SetupReward(reward);
    // The index equals the position in defaultRewards, and Collect relies on this to pay the
    // reward that the chest shows.
    myinfo.push_back({static_cast<int>(i), reward.SpriteName(), reward.Amount(), false});
    rewards.push_back(&reward);
  }
  FormatData();
}

std::string DailyRewardManager::FormatGifts(const std::vector<myGiftInfo>& gifts) {
  std::string datas;
  for (size_t i = 0; i < gifts.size(); ++i) {
    if (i > 0) datas += '|';
    // Writes the position, not the gift's own index, so the list must be in index order. A sprite
    // name must contain neither '|' nor '!', which would end it early and make the file
    // unreadable; ',' and '#' do no harm, because they are looked for before and after the name.
    datas += fmt::format("{},{}!{}#{}", gifts[i].amout, gifts[i].spriteName, i, gifts[i].open ? 1 : 0);
  }
  return datas;
}

// Cuts records at '|' and fields at ',', '!' and '#' in turn. "3,Coin!0#1" becomes amount 3, name
// "Coin", index 0, open. One bad record rejects the whole text, and so does an empty text, since
// its only record has no comma.
std::optional<std::vector<DailyRewardManager::myGiftInfo>> DailyRewardManager::ParseGifts(const std::string& datas) {
  std::vector<myGiftInfo> gifts;
  std::string_view rest = datas;
  while (true) {
    const size_t bar = rest.find('|');
    const std::string_view record = rest.substr(0, bar);
    const auto amount = SplitOnce(record, ',');
    if (!amount) return std::nullopt;
    const auto name = SplitOnce(amount->second, '!');
    if (!name) return std::nullopt;
    const auto index = SplitOnce(name->second, '#');
    if (!index) return std::nullopt;
    const std::optional<int> amout = ParseInt(amount->first);
    const std::optional<int> position = ParseInt(index->first);
    if (!amout || !position) return std::nullopt;
    // Anything but "1" after '#' reads as closed. The name is copied into a string, so the result
    // does not depend on `datas`.
    gifts.push_back({*position, std::string(name->first), *amout, index->second == "1"});
    if (bar == std::string_view::npos) break;
    rest = rest.substr(bar + 1);
  }
  return gifts;
}

void DailyRewardManager::FormatData() const {
  const nlohmann::json save = {{"datas", FormatGifts(myinfo)}};
  SaveFile::Write(kSaveFile, save.dump());
}

bool DailyRewardManager::DataFormat() {
  const auto readable = [](const std::string& text) {
    // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
    // test instead of throwing.
    const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    return save.is_object() && save.contains("datas") && save["datas"].is_string() &&
           ParseGifts(save["datas"].get<std::string>()).has_value();
  };
  const std::optional<std::string> text = SaveFile::Read(kSaveFile, readable);
  if (!text) return false;
  // This parse and the dereference of ParseGifts below have no checks of their own; they rely on
  // `readable` having accepted the text.
  const std::string datas = nlohmann::json::parse(*text)["datas"].get<std::string>();
  Log::Error("=mydata{}", datas);
  myinfo = *ParseGifts(datas);
  return true;
}

// Draws one reward by weight for RealReward and leaves the others, shuffled, for NextReward. Each
// reward is set up afresh first, so eligibility follows the current level, flags and locked
// shapes.
void DailyRewardManager::InitRewards() {
  Log::Error("==奖励初始化");
  _rewardsInfo.clear();
  std::vector<DailyRewardRewardInfo*> lootable;
  float total = 0;
  for (DailyRewardRewardInfo& reward : defaultRewards) {
    SetupReward(reward);
    if (reward.CanBeLoot()) {
      lootable.push_back(&reward);
      total += reward.Weight;
    }
    _rewardsInfo.push_back(&reward);
  }
  // Reseeds the shared generator, which affects its other users too; a clock of 12.345 gives the
  // seed 12345.
  Random::Shared().Seed(static_cast<std::int64_t>(std::llround(Time::real() * 1000.0)));
  float r = Random::Shared().Range(0.0f, total);
  DailyRewardRewardInfo* pick = nullptr;
  for (DailyRewardRewardInfo* reward : lootable) {
    // Walks the weights, subtracting each one passed. With weights 1, 2, 3 and r = 2.5, the first
    // leaves 1.5, which falls within the second's 2, so the second is picked.
    if (r <= reward->Weight) {
      pick = reward;
      break;
    }
    r -= reward->Weight;
  }
  // Reached when nothing can be drawn or when rounding carries r past the last weight. The
  // previous pick is kept if there is one, then the first eligible reward is used; the result is
  // null when neither exists.
  if (!pick) pick = _randomReward ? _randomReward : (lootable.empty() ? nullptr : lootable.front());
  _randomReward = pick;
  // The drawn reward is taken out so that NextReward does not hand it out as well; a null pick
  // removes nothing.
  std::erase(_rewardsInfo, pick);
  LHRandom::Shuffle(_rewardsInfo);
}

// Each call uses up one entry; null means that the list is exhausted until InitRewards fills it
// again.
DailyRewardRewardInfo* DailyRewardManager::NextReward() {
  if (_rewardsInfo.empty()) return nullptr;
  DailyRewardRewardInfo* next = _rewardsInfo.front();
  _rewardsInfo.erase(_rewardsInfo.begin());
  return next;
}

}  // namespace zeppit
