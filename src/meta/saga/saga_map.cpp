/*
 * Draws a strip of numbered levels and plays a short opening on it. `Build` makes the nodes as
 * they stood before the last level was finished, and `Position` then animates them to the present
 * state, so the two must agree on which index holds which level. Taps and the play button both end
 * in `LoadLevel`, which leaves its choice in a static before the scene changes. Two small switches
 * hide objects according to the map's flag.
 */
#include "meta/saga/saga_map.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/current_level.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/lh_scene_manager.h"
#include "framework/utilities/haptic_helper.h"
#include "meta/shop/shop.h"
#include "meta/skins/skin_progression_popup.h"
#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "regional/ads/ad.h"

namespace zeppit {
REGISTER_TYPE(SagaMapElement);
REGISTER_TYPE(SagaMapManager);
REGISTER_TYPE(SagaMapContainer);
REGISTER_TYPE(SagaMapValidator);

void SagaMapElement::Describe(Type<SagaMapElement>& type) {
  type.Field("BossDock", &SagaMapElement::BossDock)
      .Field("BonusDock", &SagaMapElement::BonusDock)
      .Field("LockedDock", &SagaMapElement::LockedDock)
      .Field("CurrentDock", &SagaMapElement::CurrentDock)
      .Field("DoneDock", &SagaMapElement::DoneDock)
      .Field("UnlockFX", &SagaMapElement::UnlockFX)
      .Field("FillingProgress", &SagaMapElement::FillingProgress)
      .Field("Text", &SagaMapElement::Text)
      .Field("Button", &SagaMapElement::Button);
  type.Operation("OnClicked", &SagaMapElement::OnClicked);
}

void SagaMapElement::Setup(int levelIndex, bool isCurrent, bool isUnlocked, bool isBoss, bool isReward) {
  _level = levelIndex;
  if (Text) Text->setText(std::to_string(levelIndex));
  // The current node is passed as unlocked too, so being done needs both tests.
  const bool done = isUnlocked && !isCurrent;
  SetShown(BossDock, isBoss);
  SetShown(BonusDock, isReward);
  SetShown(LockedDock, !isUnlocked);
  SetShown(CurrentDock, isCurrent);
  SetShown(DoneDock, done);
  SetShown(UnlockFX, false);
  if (FillingProgress) FillingProgress->setFillAmount(done ? 1 : 0);
  if (Button) Button->setInteractable(isCurrent || isUnlocked);
}

void SagaMapElement::SetDone(Callback<> onComplete) {
  SetShown(CurrentDock, false);
  SetShown(DoneDock, true);
  if (FillingProgress) {
    AnimateFill(FillingProgress, 1, 0.75f).OnComplete(std::move(onComplete));
  } else {
    // Without a fill image there is nothing to wait for, but the callback must still run, or the
    // next level would stay locked.
    onComplete();
  }
}

void SagaMapElement::Unlock(bool playFX) {
  if (playFX) {
    SoundManager::PlayFX("PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo");
    SetShown(UnlockFX, true);
  } else {
    SoundManager::PlayFX("SOUND_TWO_NOTES_UI_KEY");
  }
  HapticHelper::LightImpact();
  SetShown(CurrentDock, true);
  SetShown(LockedDock, false);
  if (Button) Button->setInteractable(true);
}

void SagaMapElement::OnClicked() {
  if (const Ref<SagaMapManager> map = SagaMapManager::Instance()) map->LoadLevel(_level);
}

const std::string& SagaMapElement::label() const {
  // Gives the returned reference something that lives on when there is no text.
  static const std::string kNone;
  return Text ? Text->text() : kNone;
}

// The map

void SagaMapManager::Describe(Type<SagaMapManager>& type) {
  type.Field("Element", &SagaMapManager::Element)
      .Field("Root", &SagaMapManager::Root)
      .Field("StartButton", &SagaMapManager::StartButton)
      .Field("DebugLevel", &SagaMapManager::DebugLevel)
      .Field("SagaMapEvent", &SagaMapManager::SagaMapEvent)
      .Field("Scroll", &SagaMapManager::Scroll);
  type.Operation("LoadLevel", &SagaMapManager::LoadLevel)
      .Operation("LoadCurrentLevel", &SagaMapManager::LoadCurrentLevel);
}

Ref<SagaMapManager> SagaMapManager::Instance() {
  if (!_instance) _instance = FindComponent<SagaMapManager>(Inactive::Include);
  return _instance;
}

int SagaMapManager::ReadCurrentLevel() const { return CurrentLevel::GetOr(DebugLevel); }

void SagaMapManager::WhenCreated() {
  _instance = this;
  Build();
}

void SagaMapManager::Build() {
  _currentLevel = ReadCurrentLevel();
  prevCurrentLevel = std::max(_currentLevel - 1, 0);
  const int done = prevCurrentLevel;
  // Like the level, the skins to come are known only after the start-up; a map opened without it marks none.
  const std::vector<int> rewards = Shop::IsInit() ? SkinProgressionPopup::LevelsForNextRewards() : std::vector<int>{};
  _elements.clear();
  // Beyond level 21 the strip is a window of 40 nodes with the finished level at index 20: with 30
  // done, it runs from 10 to 49. Up to 21 it starts at 1, so the finished level sits at index
  // `done - 1`. `Position` relies on both.
  const int first = done > 21 ? done - 20 : 1, last = done > 21 ? done + 19 : done + 39;
  for (int level = first; level <= last; ++level) {
    const Ref<SagaMapElement> node = Instantiate(Element, Root);
    // The finished level goes in as current and the real current one as locked; `Position` turns
    // both over. Bosses are the multiples of 5.
    node->Setup(level, level == done, level <= done, level >= 5 && level % 5 == 0,
                std::ranges::find(rewards, level) != rewards.end());
    _elements.push_back(node);
  }
  Layout::Rebuild(Root);
  // Hidden until `Position` scales it up.
  StartButton->setLocalScale(kZero);
}

Routine SagaMapManager::BeforeFirstFrame() {
  co_await EndOfFrame();
  co_await Position();
}

// The strip comes to rest with the level just done in view, then rolls one level on as the next one opens.
Routine SagaMapManager::Position() {
  if (SagaMapEvent) SagaMapEvent->Raise(true);
  const int done = prevCurrentLevel;
  const float h = Element->rectTransform()->sizeDelta().y;
  constexpr int g = 18;
  float restY = 0;
  if (done > 21) {
    // The finished level has a fixed index in the window, so the rest position is fixed too: with
    // nodes 100 high it is 1800, and 1700 after the roll.
    restY = h * g;
    Log::Info("============》{};   {}", _elements[g]->label(), _elements[g + 1]->label());
  } else {
    const float H = Root->size().y;
    // Measured from the strip's own height, which grows with the level: 4 done, nodes 100 high and
    // a height of 4300 give 4300 - 600 = 3700.
    restY = H - h * static_cast<float>(done + 2);
    Log::Info("=Root.transform.localPosition.y{};   {}", H, h * static_cast<float>(done));
  }
  Root->setLocalPosition(WithY(Root->localPosition(), restY));
  const int current = ReadCurrentLevel();
  // The last level seen is static, so it carries over from one map to the next. The first map of a
  // run has none and unlocks quietly, as does a return from a replay; going from 7 to 8 gets the
  // sparkle.
  const bool isNewLevel = _lastLevel != -1 && _lastLevel < current;
  _lastLevel = current;
  if (_currentLevel < 2) {
    // Nothing is done yet, and the first level has no node to tap: the play button is the way in.
    StartButton->setLocalScale(kOne);
    co_return;
  }
  co_await RealSeconds(1);
  // The return above took the case of nothing done, so the index cannot fall below zero. Both
  // layouts hold nodes beyond the finished level, so `index + 1` exists.
  const size_t index = done > 21 ? g + 2 : static_cast<size_t>(done - 1);
  const Ref<SagaMapElement> next = _elements[index + 1];
  _elements[index]->SetDone({this, [next, isNewLevel] {
                               if (next) next->Unlock(isNewLevel);
                             }});
  // A strip the player has already taken is left where the player puts it.
  if (!Scroll || !Scroll->touched()) AnimateLocalPositionY(Root, restY - h, 0.75f).Delay(0.5f).Ease(Ease::OutQuad);
  AnimateScale(StartButton, 1, 0.5f).Ease(Ease::OutQuad);
}

void SagaMapManager::WhenDestroyed() {
  AD::CloseHutui();
  if (SagaMapEvent) SagaMapEvent->Raise(false);
}

void SagaMapManager::LoadLevel(int index) {
  // Set before the load, so that the game scene finds it. With 12 current, a tap on 7 leaves 7 and
  // a tap on 12 leaves -1.
  ForcedLevel = index == _currentLevel ? -1 : index;
  LHSceneManager::LoadScene(3);
}

void SagaMapManager::LoadCurrentLevel() {
  HapticHelper::LightImpact();
  // The level loads whatever the interstitial does: one that fails or is not ready must not leave the button dead.
  AD::OpenPlaqueByLevel("level_fail", _currentLevel, {}, {}, {}, {this, [this] { LoadLevel(_currentLevel); }});
}

// The switches

Routine SagaMapContainer::BeforeFirstFrame() {
  // Checked once, before the first frame, whereas the validator below checks at each enabling.
  if (!Flags::SAGA_MAP()) object()->SetActive(false);
  co_return;
}

void SagaMapValidator::Describe(Type<SagaMapValidator>& type) {
  type.Field("EnableDuringSagaMap", &SagaMapValidator::EnableDuringSagaMap);
}

void SagaMapValidator::WhenEnabled() {
  // An object switched on again while the flag differs from its wish goes straight off.
  if (Flags::SAGA_MAP() != EnableDuringSagaMap) object()->SetActive(false);
}

}  // namespace zeppit
