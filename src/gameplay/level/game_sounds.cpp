/*
 * Keeps one GameSounds across scenes and plays the clips held by its named sources, handing each
 * clip to the balloonDoneSFX source.
 */
#include "gameplay/level/game_sounds.h"

#include "platform/audio/audio.h"

namespace zeppit {

REGISTER_TYPE(GameSounds);

void GameSounds::Describe(Type<GameSounds>& type) {
  type.Field("balloonDoneSFX", &GameSounds::balloonDoneSFX)
      .Field("balloonInflateSFX", &GameSounds::balloonInflateSFX)
      .Field("birdsSFX", &GameSounds::birdsSFX)
      .Field("gameOverSFX", &GameSounds::gameOverSFX)
      .Field("gameOver2SFX", &GameSounds::gameOver2SFX)
      .Field("popBalloonSFX", &GameSounds::popBalloonSFX)
      .Field("strechingBalloonSFX", &GameSounds::strechingBalloonSFX)
      .Field("victorySFX", &GameSounds::victorySFX)
      .Field("victory2SFX", &GameSounds::victory2SFX);
}

void GameSounds::WhenCreated() {
  if (instance && instance != this) {
    // A later copy removes its whole object and leaves the first in charge.
    Destroy(object());
    return;
  }
  instance = this;
  KeepAlive(this);
}

void GameSounds::Play(Ref<AudioSource> GameSounds::* source) {
  // Every clip goes out through the one source, at its volume and place.
  if (!instance || !instance->balloonDoneSFX) return;
  // `source` is a pointer to member, so one method serves each of the named sounds. A missing
  // source or clip is silently skipped.
  const Ref<AudioSource>& named = (*instance).*source;
  if (named && named->clip) instance->balloonDoneSFX->PlayOneShot(named->clip, 1.0f);
}

}  // namespace zeppit
