/*
 * Drives a set of widgets with the commands a player's hand would give and reads back the texts,
 * buttons and errors. One test asks for presses that must be refused and checks the reason given;
 * the other types, toggles, scrolls and swipes. Each command starts from what the ones before it
 * left on screen.
 */
#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct WidgetsPlaytest : Playtest {
  WidgetsPlaytest() : Playtest("widgets", 91) {}

  std::vector<std::string> Texts() { return Field("texts"); }
};

TEST_F(WidgetsPlaytest, ClicksOnlyWhatAPlayerCouldAndSaysWhyNot) {
  Do("until button OPEN\nclick WORLD");
  EXPECT_THAT(ErrorOf("click Locked"), HasSubstr("not interactable"));
  EXPECT_THAT(ErrorOf("click Close"), HasSubstr("hidden"));
  EXPECT_THAT(ErrorOf("click Last"), HasSubstr("hidden"));
  EXPECT_THAT(ErrorOf("click Nothing"), HasSubstr("no button"));
  // The card above it takes no touches, so a press would reach the button; but no player sees it there.
  EXPECT_THAT(ErrorOf("click UNDER"), HasSubstr("drawn under Card/Cover"));

  Do("resize 720 960\nclick Open\nuntil text CLOSE");
  EXPECT_THAT(ErrorOf("click OPEN"), HasSubstr("covered by Widgets/Popup"));
  EXPECT_EQ(Field("buttons"), nlohmann::json::parse(R"([{"name": "Close", "label": "CLOSE", "x": 0.5, "y": 0.5}])"));
  // A tap in the popup's first moment would not count, hence the wait; the centre is where Close
  // was just listed.
  Do("wait 0.4\ntap 0.5 0.5");
  EXPECT_THAT(Texts(), Not(Contains("CLOSE")));
}

TEST_F(WidgetsPlaytest, TypesTogglesScrollsAndSwipes) {
  // Backspace takes off one letter: 'Zep pitt' becomes 'Zep pit'.
  Do("until text 'Your name'\nclick Name\ntype 'Zep pitt'\nkey backspace\nback");
  EXPECT_THAT(Texts(), Contains("Zep pit"));
  Do("click Second");
  EXPECT_EQ(FindObject("Star")->transform()->parent()->name(), "Second");
  Do("down 0.5 0.85\nmove 0.5 0.6\nup\nwait 1\nclick LAST");
  EXPECT_THAT(Texts(), Not(Contains("Row 1")));
  Do("down 0.8 0.7\nmove 0.3 0.7\nup\nwait 1");
  EXPECT_THAT(Texts(), testing::AllOf(Contains("C"), Not(Contains("LAST"))));
}

}  // namespace
}  // namespace zeppit
