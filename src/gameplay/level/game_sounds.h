#pragma once

#include "platform/runtime.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zeppit {

/// Plays a few of the game's clips directly, all through one source and whatever the sound switch says. The first one
/// made outlives its scene; without one, nothing plays.
class GameSounds : public Component {
 public:
  static void Describe(Type<GameSounds>& type);

  static void PlayBalloonDoneSFX() { Play(&GameSounds::balloonDoneSFX); }
  static void PlayBalloonInflateSFX() { Play(&GameSounds::balloonInflateSFX); }
  static void PlayBirdsSFX() { Play(&GameSounds::birdsSFX); }
  static void PlayGameOverSFX() { Play(&GameSounds::gameOverSFX); }
  static void PlayGameOver2SFX() { Play(&GameSounds::gameOver2SFX); }
  static void PlayPopBalloonSFX() { Play(&GameSounds::popBalloonSFX); }
  static void PlayStrechingBalloonSFX() { Play(&GameSounds::strechingBalloonSFX); }
  static void PlayVictorySFX() { Play(&GameSounds::victorySFX); }
  static void PlayVictory2SFX() { Play(&GameSounds::victory2SFX); }

  static inline Ref<GameSounds> instance;

 private:
  void WhenCreated() override;
  static void Play(Ref<AudioSource> GameSounds::* source);

  Ref<AudioSource> balloonDoneSFX;
  Ref<AudioSource> balloonInflateSFX;
  Ref<AudioSource> birdsSFX;
  Ref<AudioSource> gameOverSFX;
  Ref<AudioSource> gameOver2SFX;
  Ref<AudioSource> popBalloonSFX;
  Ref<AudioSource> strechingBalloonSFX;
  Ref<AudioSource> victorySFX;
  Ref<AudioSource> victory2SFX;
};

}  // namespace zeppit
