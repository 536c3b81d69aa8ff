/*
 * Checks which sound effects start, and with what volume and pitch. The fixture listens to
 * Audio::started and turns each start into a line of text, which the tests compare after calling
 * the static methods of SoundManager or clicking a button. The manager has to be spawned first,
 * and the switch it obeys is kept in the preferences.
 */
#include "framework/sound/sound_manager.h"

#include "framework/flags/ab_test_handler_so.h"
#include "framework/startup/ab_test_handler.h"
#include "platform/audio/audio.h"
#include "platform/canvas/button.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public RuntimeTest {
 protected:
  Sound() : RuntimeTest("framework_kit") {
    Audio::started().Subscribe(nullptr, [this](Ref<AudioSource> source, Ref<AudioClip> clip) {
      played.push_back(fmt::format("{} {} {}", clip->name(), source->volume(), source->pitch()));
    });
  }
  // The keys are pasted into the scene text, so they may be the path of a resource or an object
  // written in place. The second of running lets the manager start before a test plays anything.
  // Loop has no clip here, so the log holds effects alone.
  Ref<SceneObject> StartManager(const std::string& keys = "sound/Keys") {
    const Ref<SceneObject> manager =
        Spawn("{components: [{SoundManager: {backroundSoundLoop: ./Loop, _soundManagerDicoSoundSO: " + keys +
              "}}], children: [{name: Loop, components: [AudioSource]}]}");
    RunSeconds(1);
    return manager;
  }

  std::vector<std::string> played;
};

TEST_F(Sound, EveryShippedKeyPlaysAClipOfItsOwn) {
  StartManager();
  for (const auto& [key, path] : SoundManager::instance->dicSound()) SoundManager::PlayFX(key);
  // The set folds equal lines, so two keys with the same clip, volume and pitch would leave fewer
  // than 22.
  EXPECT_EQ(std::set(played.begin(), played.end()).size(), 22u);
}

TEST_F(Sound, VolumeAndPitchStayWithTheirKey) {
  StartManager();
  SoundManager::PlayFX(SoundFX::SOUND_TAC, kUp, 0.3f);
  SoundManager::PlayFXPitch(SoundFX::SOUND_TAC, kUp, 1.5f);
  // Neither value is given here, so both come from the earlier calls: 0.3 from the first and 1.5
  // from the second.
  SoundManager::PlayFX(SoundFX::SOUND_TAC);
  EXPECT_THAT(played, ElementsAre("sound_tac 0.3 1", "sound_tac 0.3 1.5", "sound_tac 0.3 1.5"));
}

TEST_F(Sound, AMissingTemplateSilencesOnlyItsOwnKey) {
  StartManager("{SoundManagerDicoSoundSO: {dicSound: {LOST: sound/nothing, MUTE: '', KEPT: sound/Effect}}}");
  // KEPT comes last to show that the failures before it do not stop later effects.
  for (const char* key : {"LOST", "MUTE", "UNKNOWN", "KEPT"}) SoundManager::PlayFX(key);
  EXPECT_THAT(played, ElementsAre("sound_click 0.75 1"));
  EXPECT_TRUE(Logged("sound/nothing"));
}

TEST_F(Sound, NothingPlaysDuringAnAdOrWhileSwitchedOff) {
  StartManager();
  const Ref<SceneObject> button = Spawn("template: kit/SoundToggle");
  SoundManager::isShowingAds = true;
  SoundManager::PlayFX(SoundFX::SOUND_COIN);
  // Lowered before the click, so that the silence after it is due to the switch and not to the ad.
  SoundManager::isShowingAds = false;
  button->GetComponent<Button>()->Click();
  EXPECT_THAT(played, IsEmpty());
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Preferences::GetInt("ButtonSound", -1), 0);
  EXPECT_FALSE(FindObject("Loop") || FindObject("On"));

  button->GetComponent<Button>()->Click();
  EXPECT_THAT(played, ElementsAre(testing::StartsWith("sound_click")));
  EXPECT_TRUE(FindObject("Loop") && FindObject("On") && !FindObject("Off"));
}

TEST_F(Sound, ACrossedOutButtonShowsTheChoiceOnceTheFlagsAreThere) {
  StartManager();
  const Ref<SceneObject> early = Spawn("template: kit/SoundCross");
  RunFrames();
  EXPECT_FALSE(early->activeSelf());
  // Static, so it outlives the scene and is put back at the end of the test. It must be set before
  // the second button is spawned.
  ABTestHandlerInterface::isInit = true;
  const Ref<SceneObject> button = Spawn("template: kit/SoundCross");
  RunFrames();
  EXPECT_TRUE(button->activeSelf() && !FindObject("Cross"));
  SoundManager::OnClicked();
  button->GetComponent<Button>()->Click();
  EXPECT_TRUE(FindObject("Cross"));
  ABTestHandlerInterface::isInit = false;
}

TEST_F(Sound, TheFlagDecidesOnlyTheFirstLaunch) {
  const Ref<GlobalBool> offByDefault = LoadResource<ABTestHandlerSO>("settings/Flags")->SOUND_OFF_DEFAULT_;
  offByDefault->Set(true);
  // The first manager stores the flag's choice. Destroying it and starting another plays the part
  // of a second launch, where the stored choice wins over the changed flag.
  DestroyNow(StartManager());
  offByDefault->Set(false);
  StartManager();
  EXPECT_FALSE(SoundManager::isActivate);
}

TEST_F(Sound, AClipNameBecomesAKey) {
  // A leading digit gets an underscore, spaces go and the next word starts with a capital, and the
  // dash and the dot become underscores.
  EXPECT_EQ(SoundManagerDicoSoundSO::ConvertToValidIdentifier("3 small  pops-2.ogg"), "_3SmallPops_2_ogg");
}

}  // namespace
}  // namespace zeppit
