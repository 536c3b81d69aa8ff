/*
 * Runs the full-screen fades on simulated time and reads their effect from the cover colour held
 * by Graphics. The Fades fixture loads the shared flags, spawns one manager and counts completions
 * through a single callback, so a test starts a fade, advances the clock and compares the cover's
 * alpha and the count. TransitionHelper is also driven directly, and a second fixture plays a
 * debug scene through scripted clicks and waits.
 */
#include "framework/game/fade_manager.h"

#include "framework/flags/ab_test_handler_so.h"
#include "platform/input/touch.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Fades : RuntimeTest {
  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  Ref<FadeManager> fades = Spawn("template: framework/FadeManager")->GetComponent<FadeManager>();
  int completed = 0;
  Callback<> count{nullptr, [this] { ++completed; }};
};

TEST_F(Fades, CoverTheScreenAfterTheirDelayWhateverTheTimeScale) {
  // At scale 0 scaled time stands still, so the fade has to advance on unscaled time.
  Time::setScale(0);
  fades->DOFadeIn(kBlack, 1, 1, count);
  EXPECT_FALSE(Touch::enabled());
  RunSeconds(0.9);
  EXPECT_EQ(Graphics::cover().a, 0);
  RunSeconds(0.6);
  // 1.5 s have passed: 1 s of delay and half of the 1 s fade, hence an alpha near 0.5.
  EXPECT_NEAR(Graphics::cover().a, 0.5f, 0.03f);
  RunSeconds(2);
  EXPECT_EQ(Graphics::cover(), kBlack);
  EXPECT_EQ(completed, 1);

  fades->DOFadeOut(kBlack, 1, 0, count);
  // Touches come back as the fade out begins, not when it ends.
  EXPECT_TRUE(Touch::enabled());
  RunSeconds(1.1);
  EXPECT_EQ(Graphics::cover().a, 0);
  EXPECT_EQ(completed, 2);
}

TEST_F(Fades, GoOutFromWhereTheyAreAndDropTheInterruptedCompletion) {
  fades->DOFadeIn(kBlack, 1, 0, count);
  RunSeconds(0.5);
  fades->DOFadeOut(kBlack, 1);
  RunSeconds(0.5);
  // The fade in was cut at about 0.5; half of the 1 s fade out from there leaves 0.25.
  EXPECT_NEAR(Graphics::cover().a, 0.25f, 0.03f);
  RunSeconds(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(Fades, SwitchedOffCallBackAtOnceButStillFlash) {
  flags->activateFadeTransition = false;
  fades->DOFadeIn(kBlack, 1, 1, count);
  fades->DOFadeOut(kBlack, 1, 1, count);
  // Both completions ran inside the calls, before a frame passed and in spite of the 1 s delays.
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(fades->isFading);

  fades->DOFlash(WithAlpha(kRed, 0.8f), 1, count, Ease::InQuad);
  RunSeconds(0.5);
  // InQuad at half time has covered 0.25 of the way, so 0.8 * (1 - 0.25) = 0.6.
  EXPECT_NEAR(Graphics::cover().a, 0.6f, 0.03f);
  EXPECT_EQ(Graphics::cover().r, 1);
  RunSeconds(0.6);
  EXPECT_EQ(completed, 3);
}

TEST_F(Fades, LoadASceneByNameBehindTheCover) {
  Content::AddFile("scenes/9_sample/Root.yaml", "name: Root");
  fades->LoadScene("sample", 0.5f);
  RunSeconds(0.45);
  EXPECT_EQ(Scenes::active(), -1);
  RunSeconds(0.15);
  EXPECT_EQ(Scenes::active(), 9);
  // The 0.5 s fade in ended 0.1 s ago, so the cover is still near 0.8 on its way out.
  EXPECT_GT(Graphics::cover().a, 0.7f);
  RunSeconds(0.6);
  EXPECT_EQ(Graphics::cover().a, 0);
}

TEST_F(Fades, ATransitionRunsFromZeroToExactlyOne) {
  std::vector<float> shares;
  const auto note = [&](float share) { shares.push_back(share); };
  StartTask(nullptr, TransitionHelper::Transition(0, note, count));
  // A duration of 0 reports a single 1, with no 0 before it.
  EXPECT_THAT(shares, testing::ElementsAre(1));

  shares.clear();
  // 0.11 s is no whole number of frames at 60 a second, so the last share has to be held to 1.
  StartTask(nullptr, TransitionHelper::Transition(0.11f, note, count));
  RunSeconds(0.2);
  EXPECT_EQ(shares.front(), 0);
  EXPECT_EQ(shares.back(), 1);
  EXPECT_TRUE(std::ranges::is_sorted(shares));
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

class FadeDebugList : public Playtest {
 protected:
  FadeDebugList() : Playtest("fade_debug") {}
  bool Shows(const std::string& text) {
    const nlohmann::json texts = Field("texts");
    return std::ranges::find(texts, nlohmann::json(text)) != texts.end();
  }
};

TEST_F(FadeDebugList, ItNamesTheSceneAndFadesToTheListedOneHidingWhileItFades) {
  Do("until phase waiting 30\nuntil button LoadLevel 5");
  EXPECT_TRUE(Shows("Current Scene : game"));
  Do("click LoadLevel\nwait 0.5");
  EXPECT_FALSE(Shows("Load Level"));
  EXPECT_GT(Graphics::cover().a, 0.3f);
  Do("until scene 96 5\nuntil button LoadLevel 5");
  EXPECT_TRUE(Shows("Current Scene : SampleScene"));
  EXPECT_TRUE(Shows("SAMPLE SCENE"));
  EXPECT_EQ(Graphics::cover().a, 0);
}

}  // namespace
}  // namespace zeppit
