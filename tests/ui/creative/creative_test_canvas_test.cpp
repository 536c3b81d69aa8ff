/*
 * Checks the notation for capture colours, then the overlay itself in a scene of its own instead
 * of a level. The overlay tests press its buttons by command and read the outcome from the live
 * background, the overlay's fields and the stored preferences.
 */
#include "ui/creative/creative_test_canvas.h"

#include "framework/game/current_level.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/toggle.h"
#include "platform/render/label.h"
#include "support/playtest.h"
#include "ui/menu/canvas_background.h"

namespace zeppit {
namespace {

TEST(CreativeColors, ReadHtmlNotationWithOrWithoutTheHash) {
  struct Case {
    const char* text;
    std::optional<std::string> read;
  };
  // Leading hashes are dropped, even two of them, and the colour is written back in upper case.
  // With nothing left after the hashes there is no colour.
  const Case cases[] = {
      {"00ff00", "00FF00"}, {"#FFE900", "FFE900"}, {"##ff0013", "FF0013"}, {"", std::nullopt}, {"#", std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<Color> color = ParseCreativeColor(c.text);
    // Stops the test on a mismatch, so the expected text is known to exist when it is read below.
    ASSERT_EQ(color.has_value(), c.read.has_value()) << c.text;
    if (color) EXPECT_EQ(CreativeColorText(*color), *c.read) << c.text;
  }
}

class CaptureOverlay : public Playtest {
 protected:
  CaptureOverlay() : Playtest("dormant_screens", 88) {}
  static Ref<CreativeTestCanvas> Overlay() { return CreativeTestCanvas::Instance; }
  static VerticalGradient* Sky() { return FindComponent<CanvasBackground>()->gradientEffect.get(); }
};

TEST_F(CaptureOverlay, AGreenScreenPaintsTheWholeSkyGreenAndResetGivesItBack) {
  Do("wait 1");
  // Kept from before the restyling, as the value that Reset has to bring back.
  const Color top = Sky()->top;
  Do("click GreenScreen\nwait 0.2");
  EXPECT_EQ(CreativeColorText(Sky()->top), "00FF00");
  EXPECT_EQ(CreativeColorText(Sky()->bottom), "00FF00");
  EXPECT_TRUE(Overlay()->overrideGradientColorsToggle->isOn());
  EXPECT_TRUE(Overlay()->hideFog);
  Do("click Reset\nwait 0.2");
  EXPECT_EQ(Sky()->top, top);
}

TEST_F(CaptureOverlay, ThePickerNeverGoesBelowTheFirstLevelAndGoSetsTheLevel) {
  Do("wait 1");
  // Presses below level 1 are not saved up: six steps from 1 give 7, where counting down to -2
  // first would have given 4.
  for (int i = 0; i < 3; ++i) Do("click Previous");
  EXPECT_EQ(Overlay()->currentLevel, 1);
  for (int i = 0; i < 6; ++i) Do("click Next");
  EXPECT_EQ(Overlay()->textLevel->text(), "7");
  Do("click Apply\nwait 0.2");
  EXPECT_EQ(CurrentLevel::Get(), 7);
}

TEST_F(CaptureOverlay, ItsChoicesOutliveTheRun) {
  // Apply is not pressed, so the colour has to reach the preferences without it.
  Do("wait 1\nclick GreenScreen\nclick Exit\nwait 0.2");
  EXPECT_EQ(Field("prefs")["string"]["overrideGradientColorsTopColor"], "00ff00");
  EXPECT_FALSE(Overlay()->canvasGroup->object()->activeSelf());
}

TEST_F(CaptureOverlay, OutsideALevelTheSkinUnlockIsOnlyRemembered) {
  Do("pref int OnCLickedButtonUnlockAllLevelSkin 1\nwait 1\nclick UnlockSkins\nclick Exit\nwait 0.2");
  // Exit has hidden the overlay; showing it again checks that opening with the unlock already
  // stored raises no fault.
  Overlay()->Show();
  Do("wait 0.2");
  EXPECT_EQ(Field("prefs")["int"]["OnCLickedButtonUnlockAllLevelSkin"], 1);
  EXPECT_EQ(Field("faults"), 0);
}

}  // namespace
}  // namespace zeppit
