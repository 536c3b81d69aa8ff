/*
 * Tests two hidden ways into the debug screen: repeated taps on one line, and a sequence of right
 * taps followed by left ones. The small fixtures spawn only the component concerned and click it
 * directly. The last fixture repeats both ways by command in the whole game, where changing level
 * matters too.
 */
#include "ui/creative/debug_entry_points.h"

#include "framework/values/preference_arrays.h"
#include "platform/canvas/button.h"
#include "platform/sdk/debug_screen.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

/// Whether the debug screen's panel is up.
bool DebugScreenOpen() {
  // Looks at the dialog's own active flag and includes inactive objects. A screen that was never
  // made counts as closed.
  const Ref<DebuggerCanvas> screen = FindComponent<DebuggerCanvas>(Inactive::Include);
  return screen && screen->transform()->Find("Dialog")->object()->activeSelf();
}

// Does nothing while there is no panel, so a test may call it before the screen has ever opened.
void CloseDebugScreen() {
  if (const Ref<HidePanel> panel = FindComponent<HidePanel>(Inactive::Include)) panel->Hide();
}

class TapCounter : public RuntimeTest {
 protected:
  Ref<ButtonEventHandler> Make() {
    const Ref<SceneObject> root = Spawn(
        "{rect: {size: 100}, components: [ButtonEventHandler: {buttonGive1000Coins: ./Coins}], children: [{name: "
        "Line, rect: {size: 100}, components: [Image, Button]}, {name: Coins, components: [ButtonGive1000Coins]}]}");
    // Runs a frame first, so the handler has been through its start before a test looks at it.
    RunFrames();
    return root->GetComponent<ButtonEventHandler>();
  }
  static void Tap(const Ref<ButtonEventHandler>& handler, int times) {
    // Clicks the child's button instead of calling the handler, so the link between the two is
    // tested as well.
    for (int i = 0; i < times; ++i) handler->transform()->Find("Line")->object()->GetComponent<Button>()->Click();
  }
};

TEST_F(TapCounter, TheEleventhTapAndEachAfterOpenTheDebugScreen) {
  const Ref<ButtonEventHandler> handler = Make();
  EXPECT_FALSE(handler->buttonGive1000Coins->object()->activeSelf()) << "the tools are off on this device";
  Tap(handler, 10);
  EXPECT_FALSE(DebugScreenOpen());
  Tap(handler, 1);
  EXPECT_TRUE(DebugScreenOpen());
  EXPECT_TRUE(handler->buttonGive1000Coins->object()->activeSelf());
  // Without closing it here, the screen would still be up from the eleventh tap and the twelfth
  // would prove nothing.
  CloseDebugScreen();
  Tap(handler, 1);
  EXPECT_TRUE(DebugScreenOpen()) << "and every tap after";
}

TEST_F(TapCounter, LeavingOrAResetStartsTheCountAgain) {
  const Ref<ButtonEventHandler> handler = Make();
  struct Case {
    const char* what;
    void (*interrupt)(ButtonEventHandler&);
  };
  const Case cases[] = {
      {"reset", [](ButtonEventHandler& h) { h.ResetCounter(); }},
      {"disabled", [](ButtonEventHandler& h) { h.setEnabled(false), h.setEnabled(true); }},
  };
  for (const Case& c : cases) {
    // Five taps and six more make eleven, which would open the screen if the interruption had not
    // cleared the first five.
    Tap(handler, 5);
    c.interrupt(*handler);
    Tap(handler, 6);
    EXPECT_FALSE(DebugScreenOpen()) << c.what;
    EXPECT_EQ(handler->taps(), 6) << c.what;
    // Clears the six taps so that the next case starts from zero.
    handler->ResetCounter();
  }
}

TEST_F(TapCounter, ShowsTheDebugButtonsOnlyWhereTheToolsAreOn) {
  // Set before the handler is made, so it finds the tools on from the start and needs no taps.
  PreferenceArrays::SetBool(ButtonEventHandler::kToolsKey, true);
  EXPECT_TRUE(Make()->buttonGive1000Coins->object()->activeSelf());
}

class HiddenGesture : public RuntimeTest {};

TEST_F(HiddenGesture, OpensAfterFiveRightTapsAndSixLeftOnesAndOnlyOnce) {
  struct Case {
    int right;
    int left;
    bool opens;
  };
  // The first two cases are one tap short, on the right and then on the left. The third is exact,
  // and the fourth shows that extra right taps do no harm.
  for (const Case& c : {Case{4, 20, false}, Case{5, 5, false}, Case{5, 6, true}, Case{9, 6, true}}) {
    CloseDebugScreen();
    // Each case gets a new gesture, because one that has opened the screen does not do so again.
    const Ref<HiddenMenuLogic> gesture = Spawn("components: [HiddenMenuLogic]")->GetComponent<HiddenMenuLogic>();
    gesture->OnGameManagerStarted();
    for (int i = 0; i < c.right; ++i) gesture->OnClickedButtonRight();
    for (int i = 0; i < c.left; ++i) gesture->OnClickedButtonLeft();
    EXPECT_EQ(DebugScreenOpen(), c.opens) << c.right << " right, " << c.left << " left";
    EXPECT_EQ(gesture->activated(), c.opens);
  }
  // Takes a gesture that has already opened the screen and starts it again. Twenty taps on each
  // side would be plenty for a new one, yet this one must stay quiet.
  const Ref<HiddenMenuLogic> gesture = FindComponents<HiddenMenuLogic>().back();
  CloseDebugScreen();
  gesture->OnGameManagerStarted();
  for (int i = 0; i < 20; ++i) gesture->OnClickedButtonRight(), gesture->OnClickedButtonLeft();
  EXPECT_FALSE(DebugScreenOpen()) << "it works once";
}

class DebugScreenByTouch : public Playtest {
 protected:
  bool Shows(std::string_view text) {
    for (const auto& shown : Field("texts")) {
      if (shown == text) return true;
    }
    return false;
  }
};

TEST_F(DebugScreenByTouch, ElevenTapsOnTheContactLineOpenTheDebugScreenWithTheCheats) {
  Do("until button Settings\nclick Settings\nwait 1");
  for (int i = 0; i < 10; ++i) Do("click Contact");
  Do("wait 0.5");
  // An error here means the screen's close button cannot be clicked, so the screen is not up.
  EXPECT_NE(ErrorOf("click CloseDebug"), "") << "ten taps do nothing";
  Do("click Contact\nwait 1");
  EXPECT_TRUE(Shows("Level 1"));
  EXPECT_TRUE(Shows("FREEZE 3"));
  Do("click More\nwait 0.2");  // the level's row comes first
  EXPECT_TRUE(Shows("Level 2"));
  Do("click CloseDebug\nwait 0.5");
  EXPECT_EQ(Field("faults").get<int>(), 0);
}

TEST_F(DebugScreenByTouch, TheSettingsTitleHidesAGestureThatANewLevelStartsAgain) {
  const auto taps = [this](const char* button, int count) {
    for (int i = 0; i < count; ++i) Do(fmt::format("click {}", button));
  };
  Do("until phase waiting\nclick Settings\nwait 0.5");
  // These five and the six left taps after the level change would complete the gesture if the
  // count outlived the level.
  taps("Right", 5);
  Do("click Done\nwait 0.3\nlose\nadvance\nclick Settings\nwait 0.5");
  taps("Left", 6);
  Do("wait 0.5");
  EXPECT_FALSE(Shows("Cohort")) << "the right taps were in the level before";
  taps("Right", 5);
  taps("Left", 6);
  Do("wait 0.5");
  EXPECT_TRUE(Shows("Cohort"));
  EXPECT_EQ(Field("faults").get<int>(), 0);
}

}  // namespace
}  // namespace zeppit
