/*
 * Drives the developer cheats through the debug screen and checks what they do to the level, the
 * coins, a booster count and the frame rate display. The fixture spawns a currency manager and
 * then a cheats manager with four prefabs. Opening the debugger canvas and running frames puts an
 * entry for each prefab among the tools, so each test begins with those two steps. The tests then
 * find entries by object name, work their controls and read back labels or game state.
 */
#include "meta/cheats/cheats.h"

#include "framework/game/current_level.h"
#include "framework/wallet/currency_manager.h"
#include "gameplay/hud/booster_config.h"
#include "platform/canvas/button.h"
#include "platform/render/label.h"
#include "platform/sdk/debug_screen.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Cheats : public RuntimeTest {
 protected:
  Cheats() {
    Spawn("components: [CurrencyManager]");
    manager =
        Spawn(
            "components: [{CheatsManager: {CurrentLevel: settings/CurrentLevel, CheatsPrefabs: [cheats/LevelCheat, "
            "cheats/CoinsCheat, cheats/FreezeCheat, cheats/FrameRateCheat]}}]")
            ->GetComponent<CheatsManager>();
    RunFrames();
  }

  static Ref<Transform> Tools() { return FindComponent<DebugAccessButton>(Inactive::Include)->transform()->parent(); }
  static Ref<SceneObject> Entry(std::string_view name) {
    // Searches direct children only. No match gives an empty reference, which Text would go on to
    // use, so check Entry first where a name may be missing.
    for (const Ref<Transform>& child : Tools()->children()) {
      if (child->object()->name() == name) return child->object();
    }
    return {};
  }
  static std::string Text(std::string_view entry) {
    return Entry(entry)->GetInChildren<Label>(Inactive::Include)->text();
  }

  Ref<CheatsManager> manager;
};

TEST_F(Cheats, JoinTheDebugScreenOnceWhenItFirstOpens) {
  DebuggerCanvas::TryToOpen();
  RunFrames();
  EXPECT_EQ(Tools()->childCount(), 5) << "the cohort menu and four entries";
  EXPECT_TRUE(Entry("CoinsCheat"));
  FindComponent<HidePanel>(Inactive::Include)->Hide();
  DebuggerCanvas::TryToOpen();
  RunFrames();
  EXPECT_EQ(Tools()->childCount(), 5) << "a second opening adds nothing";
}

TEST_F(Cheats, StepTheLevelCoinsAndChargesButNeverBelowTheFloor) {
  DebuggerCanvas::TryToOpen();
  RunFrames();
  const Ref<GenericBoosterConfig> freeze = LoadResource<GenericBoosterConfig>("boosters/FREEZE");
  struct Case {
    std::string entry;
    void (*setUp)(CheatsManager&, GenericBoosterConfig&);
    bool more;
    const char* shown;
  };
  // Each row sets its own start, clicks once and compares the label. Coins move by a million: 300
  // goes up to 1000300, and down it stops at 0 instead of turning negative. Levels stop at 1. The
  // freeze entry is looked up as FREEZECheat, which is not the spelling of its prefab.
  const Case cases[] = {
      {"LevelCheat", [](CheatsManager& m, GenericBoosterConfig&) { m.SetLevel(4); }, true, "Level 5"},
      {"LevelCheat", [](CheatsManager& m, GenericBoosterConfig&) { m.SetLevel(1); }, false, "Level 1"},
      {"CoinsCheat", [](CheatsManager& m, GenericBoosterConfig&) { m.SetCoins(300); }, true, "Coins 1000300"},
      {"CoinsCheat", [](CheatsManager& m, GenericBoosterConfig&) { m.SetCoins(300); }, false, "Coins 0"},
      {"FREEZECheat", [](CheatsManager&, GenericBoosterConfig& b) { b.setCount(0); }, false, "FREEZE 0"},
      {"FREEZECheat", [](CheatsManager&, GenericBoosterConfig& b) { b.setCount(2); }, true, "FREEZE 3"},
      {"FREEZECheat", [](CheatsManager&, GenericBoosterConfig& b) { b.setCount(2); }, false, "FREEZE 1"},
  };
  for (const Case& c : cases) {
    c.setUp(*manager, *freeze);
    const Ref<SceneObject> entry = Entry(c.entry);
    ASSERT_TRUE(entry) << c.entry;
    entry->transform()->Find(c.more ? "More" : "Less")->object()->GetComponent<Button>()->Click();
    EXPECT_EQ(Text(c.entry), c.shown);
  }
  // These values are what the last level row and the last coins row leave behind, so reordering
  // the table can change them.
  EXPECT_EQ(CurrentLevel::Get(), 1);
  EXPECT_EQ(CurrencyManager::Instance()->CurrentCoins(), 0);
}

TEST_F(Cheats, TheFrameRateEntrySwitchesOneDisplayOnAndOff) {
  DebuggerCanvas::TryToOpen();
  RunFrames();
  const Ref<FPSButton> toggle = Entry("FrameRateCheat")->GetComponent<FPSButton>();
  EXPECT_FALSE(toggle->OnIcon->activeSelf());
  EXPECT_TRUE(toggle->OffIcon->activeSelf());
  // Three flips from off go on, off, on. A display made at each switch on would show up as two in
  // the count below.
  for (int flip = 0; flip < 3; ++flip) toggle->ToggleValueChanged();
  RunSeconds(1);
  EXPECT_TRUE(toggle->OnIcon->activeSelf());
  const auto displays = FindComponents<FrameRateDisplay>(Inactive::Include);
  ASSERT_EQ(displays.size(), 1u) << "made once and reused";
  EXPECT_EQ(displays[0]->text->text(), "60 FPS");
  toggle->ToggleValueChanged();
  EXPECT_FALSE(displays[0]->object()->activeInHierarchy());
}

}  // namespace
}  // namespace zeppit
