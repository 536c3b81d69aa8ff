/*
 * Builds the rows, fills them around the player's rank and runs a show from start to saved rank.
 * SetUp creates the rank logic, the rows and the animation once; ShowAsync then initializes the
 * ranks, fills the rows, awaits the climb and saves. The opponents' rows are few and get reused:
 * during the scroll the bottom one returns at the top with a better rank. _isAnimating marks a
 * climb whose rank is still to be saved, and whichever ends it first, its finish, a hide, a newer
 * show or a shutdown, saves and clears the mark.
 */
#include "meta/leaderboard/leaderboard_layout.h"

#include "meta/leaderboard/leaderboard_animation.h"
#include "meta/leaderboard/nicknames.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text_field.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(LeaderboardData);
REGISTER_TYPE(LeaderboardPlayerSlot);
REGISTER_TYPE(LeaderboardLayout);

void LeaderboardData::Describe(Type<LeaderboardData>& type) {
  type.Field("slotPrefab", &LeaderboardData::slotPrefab)
      .Field("slotCount", &LeaderboardData::slotCount)
      .Field("playerSlotIndex", &LeaderboardData::playerSlotIndex)
      .Field("margin", &LeaderboardData::margin)
      .Field("pseudoPool", &LeaderboardData::pseudoPool)
      .Field("flagPool", &LeaderboardData::flagPool)
      .Field("showFlagIcons", &LeaderboardData::showFlagIcons);
}

// The row

void LeaderboardPlayerSlot::Describe(Type<LeaderboardPlayerSlot>& type) {
  type.Field("_rankTxt", &LeaderboardPlayerSlot::_rankTxt)
      .Field("_flagIcon", &LeaderboardPlayerSlot::_flagIcon)
      .Field("_playerName", &LeaderboardPlayerSlot::_playerName)
      .Field("_playerNameInputField", &LeaderboardPlayerSlot::_playerNameInputField)
      .Field("_score", &LeaderboardPlayerSlot::_score)
      .Field("_background", &LeaderboardPlayerSlot::_background)
      .Field("_rankBackground", &LeaderboardPlayerSlot::_rankBackground)
      .Field("_outline", &LeaderboardPlayerSlot::_outline)
      .Field("_medal", &LeaderboardPlayerSlot::_medal)
      .Field("_fxValidation", &LeaderboardPlayerSlot::_fxValidation);
  type.Operation("OnPlayerNameChanged", &LeaderboardPlayerSlot::OnPlayerNameChanged);
}

// Changes the rank and its label but not _slotInfo, which both forms of Refresh bring up to date
// themselves.
void LeaderboardPlayerSlot::setRank(int rank) {
  _rank = rank;
  if (_rankTxt) _rankTxt->setText("#" + std::to_string(rank));
}

Vector2 LeaderboardPlayerSlot::AnchoredPosition() const { return rectTransform()->anchoredPosition(); }
void LeaderboardPlayerSlot::setAnchoredPosition(Vector2 position) { rectTransform()->setAnchoredPosition(position); }
float LeaderboardPlayerSlot::Height() const { return rectTransform()->sizeDelta().y; }

void LeaderboardPlayerSlot::Initialize(const LeaderboardSlotInfo& slotInfo, bool showFlagIcon) {
  Refresh(slotInfo);
  if (_flagIcon) _flagIcon->object()->SetActive(showFlagIcon);
  // OnValidation switches these effects on at the end of a climb; refilling the row for the next
  // show switches them off again.
  for (const Ref<SceneObject>& effect : _fxValidation) {
    if (effect) effect->SetActive(false);
  }
}

// Rewrites the whole row. showScore doubles as the mark of the player's row: it swaps the plain
// name for the input field and turns on the score and the outline. Without a playerInfo, as on
// lines above rank 1 or before SetPlayerInfo, a default one is used.
void LeaderboardPlayerSlot::Refresh(const LeaderboardSlotInfo& slotInfo) {
  _slotInfo = slotInfo;
  setAnchoredPosition(slotInfo.anchoredPosition);
  setRank(slotInfo.rank);
  const LeaderboardPlayerInfo player = slotInfo.playerInfo ? *slotInfo.playerInfo : LeaderboardPlayerInfo();
  if (_flagIcon) _flagIcon->setSprite(player.playerFlag);
  if (_playerName) {
    _playerName->setText(player.playerName);
    _playerName->object()->SetActive(!slotInfo.showScore);
  }
  if (_playerNameInputField) {
    // Set without a notification, which could otherwise reach OnPlayerNameChanged and store this
    // text as the player's name.
    _playerNameInputField->SetTextWithoutNotify(std::string(kPlayerFieldText));
    _playerNameInputField->object()->SetActive(slotInfo.showScore);
  }
  if (_background) _background->setColor(slotInfo.backgroundColors.backgroundColor);
  if (_rankBackground) _rankBackground->setColor(slotInfo.backgroundColors.rankBackgroundColor);
  if (_score) {
    _score->setText(std::to_string(slotInfo.score));
    _score->object()->SetActive(slotInfo.showScore);
  }
  if (_outline) _outline->SetActive(slotInfo.showScore);
  SetMedal(slotInfo.medal);
}

// Changes rank, colours and medal only. Name, flag, score and position stay, so a row can be moved
// first and renumbered after.
void LeaderboardPlayerSlot::Refresh(int rank, const LeaderboardBackgroundColors& backgroundColors,
                                    std::shared_ptr<Sprite> medal) {
  setRank(rank);
  _slotInfo.rank = rank;
  _slotInfo.backgroundColors = backgroundColors;
  if (_background) _background->setColor(backgroundColors.backgroundColor);
  if (_rankBackground) _rankBackground->setColor(backgroundColors.rankBackgroundColor);
  SetMedal(std::move(medal));
}

// A null medal hides the image; the old sprite stays on it, unseen.
void LeaderboardPlayerSlot::SetMedal(std::shared_ptr<Sprite> medal) {
  _slotInfo.medal = medal;
  if (!_medal) return;
  _medal->object()->SetActive(medal != nullptr);
  if (medal) _medal->setSprite(std::move(medal));
}

// Touches the label alone: _slotInfo keeps the score that the row was filled with.
void LeaderboardPlayerSlot::UpdateScore(int score) {
  if (_score) _score->setText(std::to_string(score));
}

void LeaderboardPlayerSlot::OnValidation() {
  for (const Ref<SceneObject>& effect : _fxValidation) {
    if (effect) effect->SetActive(true);
  }
}

void LeaderboardPlayerSlot::OnPlayerNameChanged(const std::string& newName) {
  // The info object is shared with the layout, so the new name is still there at the next fill,
  // until SetPlayerInfo replaces the object.
  if (_slotInfo.playerInfo) _slotInfo.playerInfo->playerName = newName;
  if (_playerNameInputField) _playerNameInputField->SetTextWithoutNotify(newName);
  Preferences::SetString(LeaderboardConst::playerNameLeaderboardKey, newName);
}

void LeaderboardPlayerSlot::MoveSlotDown(float margin) {
  setAnchoredPosition(AnchoredPosition() - Vector2(0, Height() + margin));
}

// The rows

LeaderboardLayoutUI::LeaderboardLayoutUI(LeaderboardLayout* layout, LeaderboardRankLogic* rankLogic)
    : _leaderboard(layout),
      _rankLogic(rankLogic),
      _leaderboardData(layout->leaderboardData()),
      _slotParent(layout->SlotParent()),
      _slotPrefab(_leaderboardData->slotPrefab) {
  CreateSlots();
}

// The rows are scene objects and do not go away with this object. The tests pass over rows that
// are already destroyed.
LeaderboardLayoutUI::~LeaderboardLayoutUI() {
  for (const Ref<LeaderboardPlayerSlot>& slot : _slots) {
    if (slot) Destroy(slot->object());
  }
  _slots.clear();
  if (_playerSlot) Destroy(_playerSlot->object());
}

float LeaderboardLayoutUI::Margin() const { return _leaderboardData->margin; }

// The player's row is one of slotCount, hence the loop from 1: a count of 5 makes one player row
// and four opponents. The parent grows by the full count; rows 100 high with a margin of 10 add
// 550. The growth is added to the present size, so this must run only once.
void LeaderboardLayoutUI::CreateSlots() {
  _playerSlot = Instantiate(_slotPrefab, _slotParent);
  for (int i = 1; i < _leaderboardData->slotCount; ++i) _slots.push_back(Instantiate(_slotPrefab, _slotParent));
  const float rows = (_playerSlot->Height() + Margin()) * static_cast<float>(_leaderboardData->slotCount);
  _slotParent->setSizeDelta(_slotParent->sizeDelta() + Vector2(0, rows));
}

// The rank logic must be initialized first, since UpdateSlots reads the player's rank and previous
// score from it.
void LeaderboardLayoutUI::Fill(std::shared_ptr<LeaderboardPlayerInfo> playerInfo) {
  _playerInfo = std::move(playerInfo);
  UpdateSlots();
  FocusOnSlotIndex(0);
}

// Undoes what a climb did to the hierarchy: the player's row goes back from the layout into the
// list.
void LeaderboardLayoutUI::Clear() {
  FocusOnSlotIndex(0);
  ReturnPlayerSlotToOriginalTransform();
}

// The player's row always stands on its own line, `playerSlotIndex` from the top, with every rank above and below it
// in turn. Near the top of the board the lines above rank 1 stay empty.
void LeaderboardLayoutUI::UpdateSlots() {
  const int count = _leaderboardData->slotCount;
  // slotCount must be at least 1, as clamp needs an upper bound that is not below the lower one.
  const int playerRow = std::clamp(_leaderboardData->playerSlotIndex, 0, count - 1);
  const int playerRank = _rankLogic->PlayerRank;
  const float pitch = _playerSlot->Height() + Margin();
  size_t opponent = 0;
  for (int i = 0; i < count; ++i) {
    const Vector2 position(0, -pitch * static_cast<float>(i));
    if (i == playerRow) {
      InitPlayerSlot(position, playerRank);
    } else if (opponent < _slots.size()) {
      InitNonPlayerSlot(_slots[opponent++], position, playerRank + i - playerRow);
    }
  }
}

// Gives the row a random name and flag. A rank below 1 gets neither and the row is switched off,
// but it stays in _slots and holds its line. SetActive also brings back a row that was off before.
void LeaderboardLayoutUI::InitNonPlayerSlot(LeaderboardPlayerSlot* slot, Vector2 anchoredPosition, int rank) {
  LeaderboardSlotInfo info = CreateSlotInfo(rank, false);
  info.anchoredPosition = anchoredPosition;
  const bool exists = rank >= LeaderboardConst::firstRank;
  if (exists) {
    info.playerInfo =
        std::make_shared<LeaderboardPlayerInfo>(RandomizeFlag::GetRandomFlagSprite(_leaderboardData->flagPool),
                                                RandomizePseudo::GetRandomPseudo(_leaderboardData->pseudoPool, 1, -1));
  }
  slot->Initialize(info, _leaderboardData->showFlagIcons);
  slot->object()->SetActive(exists);
}

void LeaderboardLayoutUI::InitPlayerSlot(Vector2 anchoredPosition, int rank) {
  LeaderboardSlotInfo info = CreateSlotInfo(rank, true);
  // The old score, because the climb counts up from it.
  info.score = _rankLogic->PreviousScore;
  info.anchoredPosition = anchoredPosition;
  info.playerInfo = _playerInfo;
  _playerSlot->Initialize(info, _leaderboardData->showFlagIcons);
}

LeaderboardSlotInfo LeaderboardLayoutUI::CreateSlotInfo(int rank, bool isPlayer) const {
  LeaderboardSlotInfo info;
  info.backgroundColors = _rankLogic->GetBackgroundColorsByRank(rank, isPlayer);
  info.medal = _rankLogic->GetMedalByRank(rank);
  info.showScore = isPlayer;
  info.rank = rank;
  return info;
}

// Shifts the whole list by index rows; both callers pass 0, which puts its vertical offset back to
// zero.
void LeaderboardLayoutUI::FocusOnSlotIndex(int index) {
  const float height = _slots.empty() ? 0 : _slots.front()->Height();
  _slotParent->setAnchoredPosition({_slotParent->anchoredPosition().x, -(height + Margin()) * index});
}

// Makes the row a child of the layout itself, drawn over its siblings there. Clear puts it back
// into the list.
void LeaderboardLayoutUI::MovePlayerSlotInLayoutTransform() {
  _playerSlot->transform()->SetParent(_leaderboard->transform(), Keep::Local);
  _playerSlot->transform()->SetAsLastSibling();
}

void LeaderboardLayoutUI::ReturnPlayerSlotToOriginalTransform() {
  _playerSlot->transform()->SetParent(_slotParent, Keep::Local);
  _playerSlot->transform()->SetAsLastSibling();
}

void LeaderboardLayoutUI::RefreshPlayerRank() {
  _playerSlot->Refresh(_rankLogic->NewRank, _rankLogic->GetPlayerBackgroundsColors(), _rankLogic->GetPlayerMedal());
  _playerSlot->OnValidation();
}

void LeaderboardLayoutUI::MoveLastSlots() {
  std::vector<Ref<LeaderboardPlayerSlot>> overtaken;
  // Only those between the new rank and the old: the rows below the old rank keep theirs.
  for (const Ref<LeaderboardPlayerSlot>& slot : _slots) {
    // Going from rank 50 to 40, the rows ranked 40 to 49 become 41 to 50, because the player now
    // stands ahead of them. A row ranked 51 is left alone.
    if (slot->Rank() >= _rankLogic->NewRank && slot->Rank() < _rankLogic->PlayerRank) overtaken.push_back(slot);
  }
  for (const Ref<LeaderboardPlayerSlot>& slot : overtaken) {
    const int rank = slot->Rank() + 1;
    slot->MoveSlotDown(Margin());
    slot->Refresh(rank, _rankLogic->GetBackgroundColorsByRank(rank, false), _rankLogic->GetMedalByRank(rank));
  }
}

// Turns the bottom row into the next better opponent above the top one: with 48, 49, 51, 52 the
// row of 52 is refilled as 47 and _slots becomes 47, 48, 49, 51, still ordered from the top.
void LeaderboardLayoutUI::SwitchLastSlotIndex() {
  // With a single opponent row, that row is both: it comes back above itself, one rank better.
  if (_slots.empty()) return;
  // Copies, not references: pop_back and insert below would leave references into the vector
  // dangling.
  const Ref<LeaderboardPlayerSlot> first = _slots.front(), last = _slots.back();
  const int rank = first->Rank() - 1;
  // Nobody stands above rank 1. From there on the rows keep sliding down and none comes in at the
  // top.
  if (rank < LeaderboardConst::firstRank) return;
  // Worked out before the refill, since with a single row the refill overwrites the position it is
  // read from.
  const Vector2 above = first->AnchoredPosition() + Vector2(0, first->Height() + Margin());
  InitNonPlayerSlot(last, above, rank);
  _slots.pop_back();
  _slots.insert(_slots.begin(), last);
}

// The layout

void LeaderboardLayout::Describe(Type<LeaderboardLayout>& type) {
  type.Field("_slotParent", &LeaderboardLayout::_slotParent)
      .Field("_leaderboardData", &LeaderboardLayout::_leaderboardData)
      .Field("_leaderboardRankData", &LeaderboardLayout::_leaderboardRankData)
      .Field("_leaderboardAnimationData", &LeaderboardLayout::_leaderboardAnimationData);
  type.Operation("Hide", &LeaderboardLayout::Hide).Operation("Pause", &LeaderboardLayout::Pause);
}

LeaderboardLayout::LeaderboardLayout() = default;
LeaderboardLayout::~LeaderboardLayout() = default;

// Safe to repeat: only the first call builds. The order matters, since the rows read the rank
// logic and the animation takes the player's row from them.
void LeaderboardLayout::SetUp() {
  if (_setUpDone) return;
  _setUpDone = true;
  _rankLogic = std::make_unique<LeaderboardRankLogic>(_leaderboardRankData);
  _layoutUI = std::make_unique<LeaderboardLayoutUI>(this, _rankLogic.get());
  _layoutAnimation = std::make_unique<LeaderboardLayoutAnimation>(_layoutUI.get(), _leaderboardAnimationData,
                                                                  _leaderboardData->margin);
  _analytics = std::make_unique<LeaderboardAnalytics>(_rankLogic.get());
}

Signal<>& LeaderboardLayout::RankUpdated() {
  // The signal belongs to the animation, which does not exist before SetUp.
  SetUp();
  return _layoutAnimation->rankUpdated;
}

void LeaderboardLayout::SetPlayerInfo(const std::string& playerName, std::shared_ptr<Sprite> playerFlag) {
  // A new object, not an edit of the old one: rows already on screen keep their info until the
  // next fill.
  _playerInfo = std::make_shared<LeaderboardPlayerInfo>(std::move(playerFlag), playerName);
}

Routine LeaderboardLayout::ShowAsync(int previousScore, int newScore) {
  SetUp();
  // Saves the running show's rank while the rank logic still holds it; Initialize below overwrites
  // it.
  if (_isAnimating) EndClimb();
  _isAnimating = true;
  _rankLogic->Initialize(previousScore, newScore);
  _analytics->SendShowLeaderboardEvent();
  _layoutUI->Fill(_playerInfo);
  // Kept as a local next to the member: a newer show replaces _animationCancelSource, but this
  // copy goes on telling whether this very show was ended.
  const Cancellation cancel;
  _animationCancelSource = cancel;
  const RoutineHandle climb = _climb = StartTask(this, _layoutAnimation->LaunchAnimationAsync(cancel, this));
  co_await climb;
  // A hide or a newer show has already saved this show's rank, and the rank logic may now be another show's.
  if (cancel.cancelled()) co_return;
  SaveNewRank();
}

// The name is taken by value, since a reference could dangle once the routine is suspended.
Routine LeaderboardLayout::Show(int previousScore, int newScore, std::string playerName,
                                std::shared_ptr<Sprite> playerFlag) {
  SetPlayerInfo(playerName, std::move(playerFlag));
  co_await ShowAsync(previousScore, newScore);
}

// Equal old and new scores leave nothing to climb. No climb is started, no rank is saved and
// RankSaved is not raised.
void LeaderboardLayout::ShowNoAnim(int score) {
  SetUp();
  _rankLogic->Initialize(score, score);
  _layoutUI->Fill(_playerInfo);
  _layoutAnimation->ShowPlayerSlot();
}

void LeaderboardLayout::Hide() {
  SetUp();
  // After a finished climb the rank is already saved, so this hides without saving or raising
  // again.
  if (_isAnimating) EndClimb();
  _analytics->SendHideLeaderboardEvent();
  _layoutUI->Clear();
}

void LeaderboardLayout::EndClimb() {
  // Cancelled before the stop, so that ShowAsync, once past its wait, sees it and leaves without a
  // second save.
  _animationCancelSource.Cancel();
  _climb.Stop();
  SaveNewRank();
}

// Saves early but leaves _isAnimating set and raises nothing. When the climb ends, SaveNewRank
// runs as usual and RankSaved is raised then.
void LeaderboardLayout::SaveClimbedRank() {
  if (_isAnimating) _rankLogic->SaveNewRank();
}

void LeaderboardLayout::SaveNewRank() {
  _rankLogic->SaveNewRank();
  // Cleared before the signal, so that a subscriber that hides the layout or starts a show does
  // not end this climb a second time.
  _isAnimating = false;
  _rankSaved.Raise(_rankLogic->NewScore);
}

// Quitting in mid-climb keeps the rank and the score that the climb was heading for, while whoever stores the score
// is still there to hear of it.
void LeaderboardLayout::WhenQuitting() {
  // Clears _isAnimating, so a WhenDestroyed that follows finds nothing left to save.
  if (_isAnimating) EndClimb();
}

void LeaderboardLayout::WhenDestroyed() {
  // Leaving the level in mid-climb keeps the rank that the climb was heading for.
  if (_isAnimating) EndClimb();
}

}  // namespace zeppit
