#pragma once

#include <vector>

#include "framework/events/channels.h"

namespace platform {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace platform

namespace zeppit {

/// One numbered level on the map: done, current or locked, perhaps a boss or a skin's reward.
class SagaMapElement : public Component {
 public:
  static void Describe(Type<SagaMapElement>& type);

  void Setup(int levelIndex, bool isCurrent, bool isUnlocked, bool isBoss, bool isReward);
  /// Fills its stretch of the road, then calls back.
  void SetDone(Callback<> onComplete);
  /// With `playFX`, the rewarding sound and its sparkle; else a quiet one.
  void Unlock(bool playFX);
  /// Plays its level.
  void OnClicked();
  int level() const { return _level; }
  const std::string& label() const;

 private:
  Ref<SceneObject> BossDock;
  Ref<SceneObject> BonusDock;
  Ref<SceneObject> LockedDock;
  Ref<SceneObject> CurrentDock;
  Ref<SceneObject> DoneDock;
  Ref<SceneObject> UnlockFX;
  Ref<Image> FillingProgress;
  Ref<Text> Text;
  Ref<Button> Button;
  int _level = 0;
};

/// The strip of levels round the current one. Each time it is built, the level before the current one fills as done
/// and the current one unlocks.
class SagaMapManager : public Component {
 public:
  static void Describe(Type<SagaMapManager>& type);
  static Ref<SagaMapManager> Instance();

  /// Plays that level; one other than the current is a replay, which leaves the current level as it is.
  void LoadLevel(int index);
  /// The play button: the current level, after an interstitial.
  void LoadCurrentLevel();
  int currentLevel() const { return _currentLevel; }
  const std::vector<Ref<SagaMapElement>>& elements() const { return _elements; }

  /// The level that the game scene plays instead of the current one; −1 for the current one.
  static inline int ForcedLevel = -1;

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override;

  void Build();
  Routine Position();
  int ReadCurrentLevel() const;

  Ref<SagaMapElement> Element;
  Ref<RectTransform> Root;
  Ref<Transform> StartButton;
  int DebugLevel = 1;
  Ref<LHGameEventBool> SagaMapEvent;
  /// The view in which the player scrolls the strip; the map places `Root` and leaves the rest to it, and once the
  /// player has touched it, the opening roll too.
  Ref<ScrollView> Scroll;

  int _currentLevel = 0;
  int prevCurrentLevel = 0;
  std::vector<Ref<SagaMapElement>> _elements;

  static inline int _lastLevel = -1;
  static inline Ref<SagaMapManager> _instance;
};

/// Hides its object when the map is switched off.
class SagaMapContainer : public Component {
 private:
  Routine BeforeFirstFrame() override;
};

/// Hides its object unless the map's switch is as it asks: objects that live only with the map, or only without it.
class SagaMapValidator : public Component {
 public:
  static void Describe(Type<SagaMapValidator>& type);

 private:
  void WhenEnabled() override;

  bool EnableDuringSagaMap = true;
};

}  // namespace zeppit
