/*
 * Drops balls into a pachinko cup and checks its count, fill level, payment and saved progress.
 * The fixture turns gravity off, switches colour merging off and counts coin events, so a test
 * makes its cup, drops balls and reads the results. Drop runs the frames that the physics contacts
 * need, so results can be read right after it. With merging on, progress also passes through
 * preferences from one cup to the next.
 */
#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/locks/pachinko_cup.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// A shipped cup in a world without gravity, into which balls are dropped where its mouth is.
struct Cups : RuntimeTest {
  Cups() {
    Physics2D::setGravity({0, 0});
    flags->MERGE_COLOR_->value = false;
    const Ref<SceneObject> ear = Spawn("active: false");
    const auto listener = ear->AddComponent<LHGameEventListener>();
    listener->gameEvent = LoadResource<LHGameEvent>("events/CollectCoin");
    listener->response.Subscribe(ear, [this] { ++coins; });
    ear->SetActive(true);
  }
  Ref<PachinkoCup> MakeCup(int target, float multiplier) {
    // The ID of 7 is the ending of the preference key used in the merging test.
    return Spawn(fmt::format("template: locks/Cup\nwith: {{cupID: 7, targetValue: {}, multiplier: {}}}", target,
                             multiplier))
        ->GetComponent<PachinkoCup>();
  }
  void Drop(int balls, std::string_view layer = "Pachinko") {
    for (int i = 0; i < balls; ++i) {
      Spawn(
          fmt::format("layer: {}\nposition: [{}, -0.35]\ncomponents: [Body2D, {{CircleCollider2D: {{radius: 0.05}}}}]",
                      layer, -0.5f + 0.12f * static_cast<float>(i % 9)));
    }
    RunFrames(2);
  }
  /// The offset of the star's fill map: 1.5 when empty, 1 when full.
  static float Fill(const PachinkoCup& cup) {
    const Ref<MeshRenderer> star = cup.transform()->Find("Body/Star")->GetComponent<MeshRenderer>();
    return star->sharedMaterial()->GetTextureOffset("_DetailAlbedoMap").y;
  }

  Ref<Flags> flags = LoadResource<Flags>("settings/Flags");
  int coins = 0;
};

TEST_F(Cups, FillOnTheirTargetBallAndPayEachStartedCoinOnce) {
  const Ref<PachinkoCup> cup = MakeCup(5, 2.5f);
  RunFrames(1);
  EXPECT_EQ(Fill(*cup), 1.5f);
  // Balls on another layer enter the mouth but are not counted.
  Drop(2, "Balloon");
  EXPECT_EQ(cup->currentValue, 0);
  Drop(2);
  EXPECT_EQ(cup->currentValue, 2);
  // The offset falls from 1.5 by half the filled share: 1.5 - 0.5 * 2 / 5 = 1.3.
  EXPECT_FLOAT_EQ(Fill(*cup), 1.3f);
  EXPECT_FALSE(cup->filled);
  Drop(3);
  EXPECT_TRUE(cup->filled);
  EXPECT_EQ(cup->currentValue, 5);
  EXPECT_EQ(Fill(*cup), 1.0f);
  // A multiplier of 2.5 pays 3 coins, because a started coin counts as a whole one.
  EXPECT_EQ(coins, 3);
  EXPECT_TRUE(cup->transform()->Find("Sparkles")->object()->activeSelf());
  // A full cup takes no more: neither the count nor the coins move.
  Drop(2);
  EXPECT_EQ(coins, 3);
  EXPECT_EQ(cup->currentValue, 5);
}

TEST_F(Cups, KeepTheirBallsFromLevelToLevelWhenColoursMerge) {
  flags->MERGE_COLOR_->value = true;
  // Stored before the cup is made, since the value is checked with no frame run.
  Preferences::SetInt("PACHINKO_CUP_7", 40);
  const Ref<PachinkoCup> cup = MakeCup(100, 1);
  EXPECT_EQ(cup->currentValue, 40);
  EXPECT_FLOAT_EQ(Fill(*cup), 1.3f);
  Drop(1);
  EXPECT_EQ(Preferences::GetInt("PACHINKO_CUP_7"), 41);
  // Set by hand to one short of the target, so a single ball fills the cup.
  cup->currentValue = 99;
  Drop(1);
  EXPECT_TRUE(cup->filled);
  // Filling stores 0, so the next cup begins empty.
  EXPECT_EQ(Preferences::GetInt("PACHINKO_CUP_7"), 0);

  Destroy(cup->object());
  const Ref<PachinkoCup> fresh = MakeCup(100, 1);
  EXPECT_EQ(fresh->currentValue, 0);
  // The key itself must remain, holding 0, and not be deleted.
  EXPECT_TRUE(Preferences::HasKey("PACHINKO_CUP_7"));
}

}  // namespace
}  // namespace zeppit
