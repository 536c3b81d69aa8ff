/*
 * Follows the way to the cohort button: a click on it fails until the contact line has been tapped
 * eleven times, after which it shows the group and asks the SDK for its menu.
 */
#include "gameplay/level/flag_switches.h"
#include "platform/render/label.h"
#include "platform/sdk/debug_screen.h"
#include "support/playtest.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

class CohortButton : public Playtest {};

TEST_F(CohortButton, ElevenTapsOnTheContactLineShowThePlayersGroupAndItsButtonOpensItsMenu) {
  Do("until phase waiting 20\nclick Settings\nwait 1");
  EXPECT_NE(ErrorOf("click Cohort"), "") << "hidden from players";
  for (int i = 0; i < 11; ++i) Do("click Contact");
  // The eleventh tap also opens the debug screen, so its panel is put away first.
  if (const Ref<HidePanel> panel = FindComponent<HidePanel>(Inactive::Include)) panel->Hide();
  Do("wait 0.5");

  const Ref<ButtonRaveloABtestDebugMenu> cohort = FindComponent<ButtonRaveloABtestDebugMenu>();
  ASSERT_TRUE(cohort);
  EXPECT_EQ(cohort->text->text(), "control");
  // Empties the journal, so the call found below comes from this click.
  TakeSdkCalls();
  Do("click Cohort");
  EXPECT_THAT(TakeSdkCalls(), testing::Contains(testing::StartsWith("ShowCohortDebugMenu")));
}

}  // namespace
}  // namespace zeppit
