/*
 * Checks the mixer by rendering sound into memory and measuring it, so no speaker is needed. Peak
 * gives loudness and StrongestHertz gives pitch. LoopbackAudio opens an output that moves on only
 * when a test calls Render, while SilentAudio has none and follows the game clock. The tests share
 * one source, and those that play it repeatedly call Silence between measurements where leftovers
 * would disturb the next one.
 */
#include "platform/audio/audio.h"

#include "support/runtime_test.h"

namespace platform {
namespace {

// The projection picks the sample farthest from zero but returns the sample itself, which may be
// negative, hence the outer abs. The samples must not be empty.
float Peak(const std::vector<float>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The frequency with the most energy, to within one per cent.
float StrongestHertz(const std::vector<float>& samples) {
  // Each candidate turns the samples round a circle at its own rate and adds them up; only a
  // matching tone adds up to a long vector. Pairs compare by length first. For pure silence the
  // lengths tie at 0, so the last frequency tried is returned.
  std::pair<float, float> strongest{0.0f, 0.0f};
  for (float hertz = 100.0f; hertz < 12000.0f; hertz *= 1.01f) {
    Vector2 sum = kZero2;
    for (size_t i = 0; i < samples.size(); ++i)
      sum += RotatedBy({samples[i], 0}, 360.0f * hertz * i / Audio::kSampleRate);
    strongest = std::max(strongest, {Length(sum), hertz});
  }
  return strongest.second;
}

class SilentAudio : public RuntimeTest {
 protected:
  /// Its first note is an E of 659 Hz, and the second comes after 0.12 s.
  Ref<AudioSource> source =
      Spawn("components: [{AudioSource: {clip: sounds/sound_two_notes_ui_key}}]")->GetComponent<AudioSource>();
};

// The base class spawns the source before the output opens, and the output closes before the
// source is released.
class LoopbackAudio : public SilentAudio {
 protected:
  LoopbackAudio() { EXPECT_TRUE(Audio::OpenLoopback()); }
  ~LoopbackAudio() override { Audio::Close(); }

  void Silence() {
    // The 0.2 s rendered and thrown away keep the end of the old sound out of the next
    // measurement.
    source->Stop();
    Audio::Render(0.2);
  }
};

TEST_F(LoopbackAudio, PitchShiftsTheSoundAndIsClampedInTheMixer) {
  for (const auto [asked, heard] : {std::pair{1.0f, 1.0f}, {1.5f, 1.5f}, {60.0f, 8.0f}, {0.0f, 0.25f}}) {
    source->setPitch(asked);
    source->PlayOneShot(source->clip);
    // A faster sound reaches its second note sooner, so the stretch is divided by the pitch to
    // stay within the first 0.11 s of the clip. Dividing the result by the pitch leads back to 659
    // Hz. The source keeps the value asked for; only what is heard is limited to 0.25 to 8.
    EXPECT_NEAR(StrongestHertz(Audio::Render(0.11 / heard)) / heard, 659.0f, 8.0f) << asked;
    EXPECT_EQ(source->pitch(), asked);
    Silence();
  }
}

TEST_F(LoopbackAudio, OneShotsOverlapAtTheLastingVolume) {
  source->PlayOneShot(source->clip);
  const float full = Peak(Audio::Render(0.1));
  Silence();
  source->setVolume(0.3f);
  source->PlayOneShot(source->clip);
  EXPECT_NEAR(Peak(Audio::Render(0.1)) / full, 0.3f, 0.02f);

  source->PlayOneShot(LoadAsset<AudioClip>("sounds/sound_tac"));
  Audio::Render(0.1);
  EXPECT_NEAR(StrongestHertz(Audio::Render(0.1)), 880.0f, 10.0f);
}

TEST_F(LoopbackAudio, AFloodOfOneShotsNeitherClipsNorCutsTheMusic) {
  const auto music = Spawn("components: [{AudioSource: {clip: sounds/music, loop: true, playOnEnable: true}}]");
  for (int frame = 0; frame < 200; ++frame) {
    // One more shot for each sixtieth of a second, 200 in all, so many overlap at full volume
    // while the peak must stay at about 1.
    source->PlayOneShot(source->clip);
    ASSERT_LT(Peak(Audio::Render(1.0 / 60.0)), 1.001f);
  }
  source->setVolume(0.0f);
  for (const std::string& file : Content::List("sounds")) {
    // Assets are loaded without their extension, so the last four characters are cut off; the
    // files need extensions of three letters. At volume 0 they only add to the load.
    source->PlayOneShot(LoadAsset<AudioClip>(file.substr(0, file.size() - 4)));
  }
  Silence();
  EXPECT_GT(Peak(Audio::Render(0.5)), 0.02f);
  music->SetActive(false);
  Audio::Render(0.2);
  EXPECT_LT(Peak(Audio::Render(0.1)), 1e-3f);
}

TEST_F(LoopbackAudio, APauseHoldsOldAndNewSoundsAndALoopGoesRound) {
  source->setLoop(true);
  // The first pass pauses a sound that is playing, the second starts one during a pause. The first
  // note lasts 0.12 s, so hearing 659 Hz afterwards shows that the 0.4 s of pause did not move the
  // clip on.
  for (const bool startsPaused : {false, true}) {
    Audio::setPaused(startsPaused);
    source->Play();
    Audio::Render(0.01);
    Audio::setPaused(true);
    Audio::Render(0.3);
    EXPECT_LT(Peak(Audio::Render(0.1)), 1e-3f);
    Audio::setPaused(false);
    EXPECT_NEAR(StrongestHertz(Audio::Render(0.09)), 659.0f, 8.0f);
  }
  Audio::Render(source->clip->length());
  EXPECT_GT(Peak(Audio::Render(0.1)), 0.05f);
}

TEST_F(SilentAudio, PlayingFollowsTheClockWithoutAnOutput) {
  source->setPitch(2.0f);
  source->Play();
  Audio::setPaused(true);
  RunSeconds(2);
  Audio::setPaused(false);
  // At pitch 2 the clip lasts half its length, so it still plays at 0.45 and is over at 0.55. The
  // two seconds spent paused must not count.
  RunSeconds(source->clip->length() * 0.45);
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(source->clip->length() * 0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(LoopbackAudio, EverySoundOfTheGameIsHeardAndLeavesHeadroom) {
  const std::vector<std::string> files = Content::List("sounds");
  // An empty list would let the loop pass without testing a sound.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    source->clip = LoadAsset<AudioClip>(file.substr(0, file.size() - 4));
    source->Play();
    // The limits correspond to peaks between 0.1 and about 0.71. A silent file gives minus
    // infinity and fails.
    const float decibels = 20.0f * std::log10(Peak(Audio::Render(source->clip->length())));
    EXPECT_TRUE(decibels > -20.0f && decibels < -3.0f) << file << " peaks at " << decibels;
  }
}

}  // namespace
}  // namespace platform
