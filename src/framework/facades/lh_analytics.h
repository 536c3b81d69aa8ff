#pragma once

#include <string>

#include "framework/facades/ravelo_frumo.h"
#include "framework/values/persisted_values.h"

namespace zeppit {

/// Reports each game's start and end to the publisher, counts games and keeps the high score.
class LHAnalytics : public Component {
 public:
  static void Describe(Type<LHAnalytics>& type);

  /// Games started since the install.
  int gameCount() const;
  void setGameCount(int count);
  int gameStart() const;

  void OnGameStarted(int currentLevel);
  void OnGameFinished(int currentLevel, bool levelComplete, int score, const EventProperties& eventProperties = {});
  static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties = {},
                               const std::string& type = "custom");

  static inline Ref<LHAnalytics> instance;
  /// True from a game's start to its end.
  static inline bool HasGameStarted = false;
  /// After each game, with the game count and whether it was won.
  Signal<int, bool> OnGamePlayed;

 private:
  void WhenCreated() override {
    // A second facade destroys its own object, and must not take the instance with it.
    if (!instance) instance = this;
  }

  Ref<GlobalPlayerPrefsInt> GAME_COUNT;
  Ref<GlobalPlayerPrefsInt> GAME_START;
};

}  // namespace zeppit
