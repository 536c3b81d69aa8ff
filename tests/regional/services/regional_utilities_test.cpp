/*
 * Checks the small services around the game: forbidden words, the location lookup, the sound
 * player, the ad tools object and the device performance test. A test calls a service directly,
 * lets frames pass and reads back its public state or the log. The location test also needs real
 * time, as its answer comes from a local server. A second fixture loads two scenes in turn to see
 * which objects last.
 */
#include "regional/services/regional_utilities.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "regional/services/device_performance_detecter.h"
#include "regional/services/regional_settings.h"
#include "regional/services/regional_sound_manager.h"
#include "regional/startup/game_data.h"
#include "regional/startup/game_test.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class RegionalUtilities : public RuntimeTest {
 protected:
  // The overlay comes after the shipped content, and a file put there takes the place of the
  // shipped one at the same path.
  RegionalUtilities() { Content::Open({SourceFolder() / "content", overlay.path()}); }

  // Each frame is followed by a real millisecond, in which the server can answer. After 3000
  // frames it gives up silently, so callers check the condition again themselves.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 3000 && !done(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  TemporaryFolder overlay;
};

TEST_F(RegionalUtilities, TheWordListSkipsCommentsAndMatchesPiecesWithoutBlanks) {
  std::filesystem::create_directories(overlay.path() / "text");
  // The first line is a comment. The ideographic comma separates pieces, blanks go and letters
  // turn lower case: 'bad word' becomes 'badword', 'x y z' becomes 'xyz', and the empty pieces
  // after it are dropped.
  ASSERT_FALSE(ReplaceFile(overlay.path() / "text" / "ForbiddenWords.txt",
                           "-- 坏词、comment\n\nbad word\u3001Ogre\nx y z\u3001\u3001\n"));
  Content::Open({SourceFolder() / "content", overlay.path()});
  // Names are compared without blanks, the wide U+3000 included, and without regard to case. A
  // piece matches anywhere inside: 'ogress' holds 'ogre'.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false},      {"comment", false},  {"坏词", false}, {"a badword b", true}, {"BAD  WORD", true},
      {"ogress", true}, {"x\u3000yz", true}, {"Ogr e", true}, {"friend", false},
  };
  for (const auto& [word, forbidden] : cases) EXPECT_EQ(ForbiddenWords::isForbidden(word), forbidden) << word;
  EXPECT_EQ(ForbiddenWords::words, (std::set<std::string>{"badword", "ogre", "xyz"}));
  EXPECT_EQ(ForbiddenWords::CheckedName("Ogre King", "Player"), "Player");
  EXPECT_EQ(ForbiddenWords::CheckedName("Lily", "Player"), "Lily");
}

TEST_F(RegionalUtilities, TheShippedWordListStopsImpostors) {
  EXPECT_TRUE(ForbiddenWords::isForbidden("Game Admin"));
  EXPECT_TRUE(ForbiddenWords::isForbidden("官方小助手"));
  EXPECT_FALSE(ForbiddenWords::isForbidden("Balloon Ace"));
}

TEST_F(RegionalUtilities, TheLocationIsAskedWithItsKeyWhichNoLogShows) {
  // The handler runs on the server's thread, so the list of requests is touched only under this
  // lock.
  std::mutex lock;
  std::vector<std::string> asked;
  LoopbackServer server;
  server.Get("/location/ip", [&](const httplib::Request& request, httplib::Response& answer) {
    const std::scoped_lock hold(lock);
    asked.push_back(request.get_param_value("ak") + " " + request.get_param_value("coor"));
    // The first request gets a location, later ones a 503.
    if (asked.size() == 1) {
      answer.set_content(
          R"({"address": "CN|Zhejiang", "status": 0, "content": {"address": "Hangzhou",
             "address_detail": {"city": "Hangzhou", "city_code": 179, "province": "Zhejiang"},
             "point": {"x": "120.2", "y": "30.3"}}})",
          "application/json");
    } else {
      answer.status = 503;
    }
  });
  server.Start();

  // With no address or key set, this logs and sends nothing: the list at the end holds just the
  // two later requests.
  Location::GetLocationInfo();
  EXPECT_TRUE(Logged("not set up"));

  const std::string key = "0123456789abcdefABCDEF0123456789";
  RegionalSettings::Get().locationServiceAddress = server.Url("");
  RegionalSettings::Get().locationAccessKey = key;
  Location::GetLocationInfo();
  RunUntil([] { return Location::info.has_value(); });
  ASSERT_TRUE(Location::info);
  EXPECT_EQ(Location::info->content.address_detail.city_code, 179);
  EXPECT_EQ(Location::info->content.point.y, "30.3");

  Location::GetLocationInfo();
  // A failed lookup drops the location found before, which is what this waits for.
  RunUntil([] { return !Location::info.has_value(); });
  EXPECT_FALSE(Location::info);
  EXPECT_TRUE(Logged("GetLocationInfo response: "));
  EXPECT_FALSE(Logged(key));
  const std::scoped_lock hold(lock);
  EXPECT_EQ(asked, std::vector<std::string>(2, key + " bd09ll"));
}

TEST_F(RegionalUtilities, TheSoundPlayerKeepsOneListenerAndItsVolumesApart) {
  const Ref<KZ::SoundManager> sounds = KZ::SoundManager::inst();
  EXPECT_EQ(sounds->object()->name(), "KZ.SoundManager");
  Spawn("components: [AudioListener]");
  Spawn("components: [AudioListener]");
  RunFrames(2);
  EXPECT_EQ(FindComponents<AudioListener>().size(), 1u);

  sounds->PlayBgm("music");
  sounds->PlaySound("button_pressed");
  // Switching the music off silences the loop and leaves the effect at full volume; SetSound is
  // what silences the effect.
  sounds->SetMusic(false);
  EXPECT_EQ(sounds->Find("music")->source->volume(), 0.0f);
  EXPECT_TRUE(sounds->Find("music")->source->loop());
  EXPECT_EQ(sounds->Find("button_pressed")->source->volume(), 1.0f);
  sounds->SetSound(false);
  EXPECT_EQ(sounds->Find("button_pressed")->source->volume(), 0.0f);
  // An unknown name still gets an entry, but one without a clip.
  sounds->PlaySound("no_such_sound");
  EXPECT_EQ(sounds->Find("no_such_sound")->source->clip, nullptr);
}

TEST_F(RegionalUtilities, ALoopThatIsKeptCallingGoesOnAndStopsAFifthOfASecondAfter) {
  const Ref<KZ::SoundManager> sounds = KZ::SoundManager::inst();
  // A call in each frame keeps the loop alive. After the last one it still plays at 0.15 s and has
  // stopped by 0.25 s, either side of the fifth of a second.
  for (int frame = 0; frame < 60; ++frame) {
    sounds->PlaySoundLoopStop("balloon_inflate", 5);
    RunFrames();
  }
  const Ref<AudioSource> source = sounds->Find("balloon_inflate")->source;
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  RunSeconds(0.15);
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(RegionalUtilities, TheAdDebugObjectEndsInItsFirstFrameAndSwitchesTheToolsOff) {
  GameTest::useAdDebug = true;
  const Ref<AdDebug> debug = AdDebug::inst();
  EXPECT_TRUE(debug->isAdReady);
  RunFrames(2);
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(debug);
  EXPECT_FALSE(GameTest::useAdDebug);
}

TEST_F(RegionalUtilities, ThePerformanceTestRunsOncePerInstallation) {
  int detected = 0;
  DevicePerformanceDetecter::StartDetect({nullptr, [&detected] { ++detected; }});
  RunFrames(5);
  EXPECT_EQ(detected, 0);
  EXPECT_TRUE(FindObject("PerformanceTestSphere", Inactive::Include));
  RunFrames(15);
  EXPECT_EQ(detected, 1);
  EXPECT_FALSE(FindObject("PerformanceTestSphere", Inactive::Include));
  // The virtual clock stands still inside a frame, so every frame draws all its batches in no time.
  EXPECT_TRUE(GameData::GetBool("DevicePerformanceChecker.IsDetected"));
  // The fallback passed here is true, so false can only be a stored result.
  EXPECT_FALSE(GameData::GetBool("DevicePerformanceChecker.IsLowQuality", true));
  // The score divides the draws by the time taken; 110000 draws in 0 ms come out as infinity.
  EXPECT_EQ(DevicePerformanceDetecter::inst()->TestScore, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(Logged("Performance\u00a0test\u00a0begin----------------"));
  EXPECT_TRUE(
      Logged("Performance\u00a0test\u00a0draw\u00a0mesh\u00a0time(MS):\u00a00,\u00a0draw\u00a0times:\u00a0110000,"
             "\u00a0score:\u00a0inf"));

  // With a result stored, the callback runs inside the call, with no frame in between and no
  // second test.
  DevicePerformanceDetecter::StartDetect({nullptr, [&detected] { ++detected; }});
  EXPECT_EQ(detected, 2);
  EXPECT_TRUE(Logged("Performance IsDetected = True"));
  EXPECT_TRUE(Logged("Performance IsLowQuality = False"));
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

class RegionalScenes : public RuntimeTest {
 protected:
  RegionalScenes() : RuntimeTest("regional_services") {}
};

TEST_F(RegionalScenes, TheFirstSoundPlayerOfTheRunStaysAndTheAdToolsEnd) {
  GameTest::useAdDebug = true;
  Scenes::Load(80);
  RunFrames(3);
  EXPECT_FALSE(FindObject("AdTools"));
  EXPECT_FALSE(GameTest::useAdDebug);
  Scenes::Load(81);
  RunFrames(3);
  // One player is left after the second load, FirstSounds, and inst() returns it instead of making
  // another.
  const auto players = FindComponents<KZ::SoundManager>();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0]->object()->name(), "FirstSounds");
  EXPECT_EQ(KZ::SoundManager::inst(), players[0]);
  EXPECT_EQ(players[0]->musicVolume, 0.5f);
}

}  // namespace
}  // namespace zeppit
