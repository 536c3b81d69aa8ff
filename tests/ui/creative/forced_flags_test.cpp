/*
 * Tests the rows that force game flags and the panel that lists them. A row is bound to one flag
 * by Init, and each click on it changes both the live flag and a stored preference. The panel is
 * opened and closed by the same call.
 */
#include "ui/creative/forced_flags.h"

#include "framework/values/preference_arrays.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class ForcedFlags : public RuntimeTest {};

TEST_F(ForcedFlags, ARowSwitchesItsFlagAndRemembersTheChoiceForTheNextStart) {
  const Ref<GlobalBool> flag = LoadResource<GlobalBool>("flags/BONUS_LEVEL");
  // Gives the flag a known start, whatever the content sets, so the first click must turn it on.
  flag->value = false;
  const Ref<ButtonSOCreativeTestApp> row =
      Spawn("{rect: {}, components: [Canvas], children: [{template: creative/FlagRow}]}")
          ->GetInChildren<ButtonSOCreativeTestApp>();
  row->Init(flag);
  EXPECT_EQ(row->text->text(), flag->name());
  EXPECT_FALSE(row->toggle->isOn());
  const std::string key = ButtonSOCreativeTestApp::KeyOf(*flag);
  // Each click flips the flag, so three clicks from off give on, off, on, and the stored value has
  // to follow every time.
  for (const bool on : {true, false, true}) {
    row->GetComponent<Button>()->Click();
    EXPECT_EQ(flag->value, on);
    EXPECT_EQ(PreferenceArrays::GetBool(key), on);
  }
  EXPECT_FALSE(PreferenceArrays::GetBool("FORCE_ZONING")) << "only a skin row forces the zoning";
}

TEST_F(ForcedFlags, TheirPanelOpensAndClosesAndListsEachFlagOnce) {
  const Ref<ButtonSOCreativeTestAppManager> manager =
      Spawn(
          "{rect: {}, components: [Canvas, {ButtonSOCreativeTestAppManager: {buttonSoPrefab: creative/FlagRow, "
          "container: ./List}}], children: [{name: List, rect: {}}]}")
          ->GetComponent<ButtonSOCreativeTestAppManager>();
  EXPECT_FALSE(manager->container->object()->activeSelf());
  manager->OnClicked();
  EXPECT_TRUE(manager->container->object()->activeSelf());
  manager->OnClicked();
  EXPECT_FALSE(manager->container->object()->activeSelf());
  // Counted after an opening and a closing, so rows added twice would show up here.
  EXPECT_EQ(manager->container->childCount(), static_cast<int>(manager->flags.size()));
}

}  // namespace
}  // namespace zeppit
