/*
 * Checks mostly static helpers, whose memory outlasts a single call: the tips counter, the decks
 * kept by key, the random seed, the time of the last pulse and the chosen language. A test
 * therefore sets or waits out what it depends on before it looks. Fades, scale animations and
 * labels show their result after simulated time or frames have passed.
 */
#include "framework/utilities/haptic_helper.h"
#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/lh_random.h"
#include "framework/utilities/s_util.h"
#include "platform/canvas/canvas_group.h"
#include "platform/device/application.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class StaticUtilities : public RuntimeTest {
 protected:
  StaticUtilities() : RuntimeTest("framework_kit") {}
};

TEST_F(StaticUtilities, NumbersRoundAndWrapAsTheirCallersExpect) {
  // The whole part drops out and the hundredths are rounded with ties to even: 12.5 gives 12 and
  // 37.5 gives 38.
  EXPECT_EQ(SUtil::GetScoreToDisplay(1.125f), 12);
  EXPECT_EQ(SUtil::GetScoreToDisplay(1.375f), 38);
  // Number 1 stands on bit 16, so 1 to 3 fill bits 16 to 18; 17 would be bit 32 and wraps to bit
  // 0.
  EXPECT_EQ(SUtil::GetLayerMask(1, 3), 0b111 << 16);
  EXPECT_EQ(SUtil::GetLayerMask(17, 17), 1);
  EXPECT_EQ(SUtil::GetCamFactor(0) + SUtil::GetCamFactor(3) + SUtil::GetCamFactor(9), 5);
  // A difference as large as the tolerance counts as unequal, yet equal values pass with a
  // tolerance of 0.
  EXPECT_TRUE(SUtil::isEqual(1, 1, 0) && !SUtil::isEqual(1, 1.5f, 0.5f));
  const std::vector<int> list{10, 11, 12};
  // The index wraps around the list: 7 modulo 3 is 1.
  EXPECT_EQ(SUtil::Get(list, 7), 11);
  std::set<int> tenths;
  // The draws come in tenths and leave out the upper end: a continuous draw above 0.95 would round
  // to 10.
  for (int i = 0; i < 200; ++i) tenths.insert(RoundToInt(SUtil::GetRandom(0.5f, 1) * 10));
  EXPECT_THAT(tenths, testing::ElementsAre(5, 6, 7, 8, 9));
  SUtil::setTipsCount(9);
  EXPECT_EQ(SUtil::tips(), "Tips\nMore you eat... bigger you are.");
  EXPECT_EQ(SUtil::tipsCount(), 10);
}

TEST_F(StaticUtilities, AFadedGroupChangesItsActiveFlagOnlyAtTheEnd) {
  const Ref<CanvasGroup> group = Spawn("{active: false, components: [CanvasGroup]}")->GetComponent<CanvasGroup>();
  std::vector<bool> activeAtCallback;
  const Callback<> note(nullptr, [&] { activeAtCallback.push_back(group->object()->activeSelf()); });
  SUtil::EnableCGWithAnim(group, 1, note, 0.5f);
  RunSeconds(1.1);
  EXPECT_EQ(group->alpha(), 1);
  SUtil::DisableCGWithAnim(group, 1, note);
  RunSeconds(1.1);
  // Both callbacks run before the active flag flips, so they still see the old state: off on the
  // way in, on on the way out.
  EXPECT_THAT(activeAtCallback, testing::ElementsAre(false, true));
  EXPECT_FALSE(group->object()->activeSelf() || group->interactable() || group->blocksTouches());
}

TEST_F(StaticUtilities, ANewScaleAnimationReplacesTheRunningOne) {
  Transform* transform = SceneObject::Create("Star")->transform();
  SUtil::SetAndDoScale(transform, 2, 9, 5);
  SUtil::SetAndDoScaleY(transform, 0, 3, 0.5f, 0.5f);
  RunSeconds(0.4);
  // The animation towards 9 is gone, as x and z rest at 2, while y holds its start value of 0
  // through the half-second delay.
  EXPECT_EQ(transform->localScale(), Vector3(2, 0, 2));
  RunSeconds(1);
  EXPECT_EQ(transform->localScale(), Vector3(2, 3, 2));
}

TEST_F(StaticUtilities, ADeckDealsEveryNumberOnceAndThenRepeats) {
  std::vector<int> dealt;
  for (int i = 0; i < 101; ++i) {
    dealt.push_back(LHRandom::GetRandom100("FLAG"));
    LHRandom::GetRandom100("COINUI");
  }
  EXPECT_EQ(std::set(dealt.begin(), dealt.end()).size(), 101u);
  EXPECT_FALSE(std::ranges::is_sorted(dealt.begin(), dealt.end() - 1));
  // The draw after a full round gives the first number again, so the order is kept and not
  // shuffled anew.
  EXPECT_EQ(LHRandom::GetRandom100("FLAG"), dealt[0]);

  std::vector<int> again = dealt;
  for (std::vector<int>* list : {&dealt, &again}) {
    LHRandom::ChangeSeed(5);
    LHRandom::Shuffle(*list);
  }
  EXPECT_EQ(dealt, again);
}

TEST_F(StaticUtilities, PulsesAreThinnedOutAndPatternsAreNot) {
  using enum Haptics::Feedback;
  Time::Sleep(1);
  HapticHelper::HeavyImpact();
  HapticHelper::Success();
  Time::Sleep(0.1);
  EXPECT_TRUE(HapticHelper::canHapticLONG());
  HapticHelper::LightImpact();
  Time::Sleep(0.06);
  HapticHelper::Selection();
  HapticHelper::vibrationEnabled = false;
  Time::Sleep(1);
  HapticHelper::MediumImpact();
  HapticHelper::Failure();
  // LightImpact comes 0.1 s after the heavy pulse and is dropped, Selection at 0.16 s passes.
  // Success plays right behind a pulse because patterns are not held to that gap. The last two
  // calls fall to the switch, not to the time.
  EXPECT_THAT(Haptics::TakePlayed(), testing::ElementsAre(HeavyImpact, Success, Selection));
  EXPECT_TRUE(HapticHelper::canHaptic());
}

TEST_F(StaticUtilities, EnglishOnEitherSideWinsAndOtherwiseLabelsAreTranslated) {
  Localization::setLanguage(Language::French);
  LHLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
  // Choosing French is not enough while the system language has not been changed to it as well.
  EXPECT_EQ(LHLocalizationManager::Translate("No video"), "No video");

  Application::setSystemLanguage(Language::French);
  LHLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
  EXPECT_TRUE(LHLocalizationManager::isFrench && !LHLocalizationManager::isEnglishLangage);
  EXPECT_EQ(LHLocalizationManager::Translate("No such term"), "No such term");
  const auto label = Spawn("template: kit/LocalizedLabel");
  RunFrames();
  EXPECT_EQ(label->GetComponent<Label>()->text(), "PAS DE VIDÉO");
  const Ref<LHText> handle = label->GetComponent<LHText>();
  handle->SetText("Encore");
  EXPECT_EQ(label->GetComponent<Label>()->text(), "Encore");
  EXPECT_EQ(handle->text(), "Encore");
}

}  // namespace
}  // namespace zeppit
