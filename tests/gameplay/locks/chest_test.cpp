/*
 * Plays a locked chest and its collectible star through damage, opening, saving and payment. The
 * fixture settles the flags, spawns the update channel, marks the game as started and counts coin
 * events. MakeChest then spawns a chest and runs two frames before handing it over. What a chest
 * has left passes to the next one through preferences, so tests destroy a chest and make another
 * to check what carries over.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/locks/rope_end_chest.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

constexpr const char* kSaved = "ZOOM_CHEST_VALUE";

/// The shipped chest, heard by the real per-frame channel while the level is being played.
struct Chests : RuntimeTest {
  Chests() {
    // Off by default, so a test turns on just the flag it is about.
    for (GlobalBool* flag : {flags->MERGE_COLOR_.get(), flags->END_PACHINKO_.get(), flags->EASYIF3LOSE_.get(),
                             flags->EASYIF4LOSE_.get(), flags->TRANSITIONS_ZOOM_.get()}) {
      flag->value = false;
    }
    flags->COLLECTIBLE_->value = true;
    Spawn(R"(
components:
  - UpdateManager: {OnUpdate: events/PlainUpdate, OnUpdateBool: events/Update, gameIsStarted: values/GameHasStarted})");
    started->value = true;
    const Ref<SceneObject> ear = Spawn("active: false");
    const auto listener = ear->AddComponent<LHGameEventListener>();
    listener->gameEvent = LoadResource<LHGameEvent>("events/CollectCoin");
    listener->response.Subscribe(ear, [this] { ++coins; });
    ear->SetActive(true);
  }
  Ref<RopeEndChest> MakeChest(int value) {
    // The amount of 4 is what the star pays out, which the opening test checks as four coin
    // events.
    chest = Spawn(fmt::format("template: locks/Chest\nwith: {{value: {}, amount: 4}}", value))
                ->GetComponent<RopeEndChest>();
    RunFrames(2);
    return chest;
  }
  // The share already taken, not what is left: 0 for an untouched chest, and (80 - 30) / 80 =
  // 0.625 when 30 of 80 remain.
  float Gauge() const { return chest->gaugeParent->localScale().y; }

  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  Ref<GlobalBool> started = LoadResource<GlobalBool>("values/GameHasStarted");
  Ref<RopeEndChest> chest;
  int coins = 0;
};

TEST_F(Chests, StartFullTheFirstTimeAndFromWhatTheLastWinLeftAfter) {
  MakeChest(80);
  EXPECT_EQ(chest->value, 80);
  EXPECT_EQ(Preferences::GetInt(kSaved), 80);
  EXPECT_EQ(Gauge(), 0);
  Destroy(chest->object());

  // Written before the chest is made, since the chest takes up its saved value as it starts.
  Preferences::SetInt(kSaved, 30);
  MakeChest(80);
  EXPECT_EQ(chest->value, 30);
  EXPECT_EQ(chest->text->text(), "30");
  EXPECT_FLOAT_EQ(Gauge(), 0.625f);

  // 30 - 8 leaves 22, so the gauge is at (80 - 22) / 80 = 0.725 after one frame, while the number
  // in the text is still counting down.
  chest->UpdateValue(8);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Gauge(), 0.725f);
  RunSeconds(0.2);
  // A false second argument saves nothing, so the stored 30 stands.
  chest->OnLevelCompleted(1, false, 0);
  EXPECT_EQ(Preferences::GetInt(kSaved), 30);
  chest->OnLevelCompleted(1, true, 0);
  // Caught mid-count, between 30 and 22: the win stores the number on display, not the final
  // value.
  const int shown = Preferences::GetInt(kSaved);
  EXPECT_LT(shown, 30);
  EXPECT_GT(shown, 22);
  EXPECT_EQ(std::to_string(shown), chest->text->text());
}

TEST_F(Chests, CountDoubleWhenColoursMerge) {
  flags->MERGE_COLOR_->value = true;
  MakeChest(150);
  // 150 is doubled to 300, so taking 100 fills a third of the gauge.
  EXPECT_EQ(chest->_savedValue, 300);
  EXPECT_EQ(chest->value, 300);
  chest->UpdateValue(100);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Gauge(), 1.0f / 3.0f);
}

TEST_F(Chests, OpenAtZeroDropTheirLookAndPayTheirStar) {
  flags->END_PACHINKO_->value = true;
  MakeChest(10);
  const Ref<CollectibleStar> star = chest->collectibleStar;
  // Takes exactly what is left, so the chest opens at zero and not below it.
  chest->UpdateValue(10);
  RunSeconds(1);
  EXPECT_TRUE(chest->opened);
  EXPECT_FALSE(chest->active);
  EXPECT_FALSE(chest->text->object()->activeSelf());
  EXPECT_FALSE(chest->wall->object()->activeSelf());
  EXPECT_FALSE(chest->gaugeParent->object()->activeSelf());
  EXPECT_TRUE(star->isCollected);
  EXPECT_EQ(coins, 4);
  EXPECT_EQ(Preferences::GetInt("ZOOM_CHEST_OPEN"), 1);
  EXPECT_EQ(Preferences::GetInt("ZOOM_CHEST_NUM"), 1);

  chest->OnLevelCompleted(1, true, 0);
  // The win after opening stores 0, which the next chest treats as a fresh start at its full 10,
  // not as already open.
  EXPECT_EQ(Preferences::GetInt(kSaved), 0);
  Destroy(chest->object());
  MakeChest(10);
  EXPECT_EQ(chest->value, 10);
  // Raises the stored count from 1 to 2 with no value taken off first.
  chest->BreakRope();
  EXPECT_EQ(Preferences::GetInt("ZOOM_CHEST_NUM"), 2);
}

TEST_F(Chests, StarsPayOnceToBalloonsAndAlwaysCallBack) {
  const Ref<CollectibleStar> star = Spawn("template: locks/Star\nwith: {amount: 3}")->GetComponent<CollectibleStar>();
  RunFrames(1);
  EXPECT_EQ(star->text->text(), "+3");
  int called = 0;
  const Callback<> count{nullptr, [&called] { ++called; }};
  star->Collect(count);
  // The second call pays nothing, so coins stay at 3, but its callback still runs; a caller
  // waiting on it is not left hanging.
  star->Collect(count);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(coins, 3);
  EXPECT_FALSE(star->object()->activeSelf());
}

TEST_F(Chests, StarsAreTakenByBalloonsAloneAndOnlyInRoomsWithoutTheirFlag) {
  // Without gravity the bodies stay on the star where they are spawned.
  Physics2D::setGravity({0, 0});
  const Ref<CollectibleStar> star = Spawn("template: locks/Star")->GetComponent<CollectibleStar>();
  Spawn("layer: Enemy\ncomponents: [Body2D, {CircleCollider2D: {radius: 0.3}}]");
  RunFrames(3);
  EXPECT_FALSE(star->isCollected);
  Spawn("layer: Balloon\ncomponents: [Body2D, {CircleCollider2D: {radius: 0.3}}]");
  RunFrames(3);
  EXPECT_TRUE(star->isCollected);
  EXPECT_EQ(coins, 5);

  // With the flag off, a star spawned on its own is destroyed, while the one inside the chest room
  // survives.
  flags->COLLECTIBLE_->value = false;
  const Ref<CollectibleStar> loose = Spawn("template: locks/Star")->GetComponent<CollectibleStar>();
  const Ref<CollectibleStar> kept = Spawn("template: locks/ChestRoom")->GetInChildren<CollectibleStar>();
  RunFrames(2);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace zeppit
