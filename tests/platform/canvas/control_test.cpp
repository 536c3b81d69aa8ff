/*
 * Checks buttons, toggles, sliders, text fields and scroll views by putting a finger on the screen
 * and watching state and events. A press belongs to the control it landed on, and a control that
 * has only just become reachable at a point ignores presses there for a first moment. Tests
 * therefore settle the canvas before tapping, or leave that out to test the rule itself. Objects
 * are found by name, so each case destroys its screen before the next one uses the same names.
 */
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_field.h"
#include "platform/canvas/toggle.h"
#include "platform/input/touch.h"

namespace platform {
namespace {

using testing::ElementsAre;
using ControlTest = CanvasFixture;

TEST_F(ControlTest, AButtonClicksOnlyWhenPressedAndLeftWhileItAnswers) {
  SpawnSettledCanvas(R"(
- name: Group
  components: [CanvasGroup]
  children: [{name: Go, components: [Button], children: [{rect: {size: [300, 300]}, components: [Image]}]}])");
  const auto button = Named<Button>("Go");
  int clicks = 0;
  button->onClick.Subscribe(nullptr, [&] { ++clicks; });

  // The button has no image of its own; its child takes the hit and passes it up. The image spans
  // x 195 to 345 in pixels, so a finger sliding from 330 to 220 never leaves it and the click
  // counts.
  Down({330, 480});
  RunFrames(10);
  EXPECT_LT(button->drawnScale().y, 0.95f);
  // Only the drawn scale shrinks while pressed; the transform stays untouched for layout and other
  // code.
  EXPECT_EQ(button->transform()->localScale(), kOne);
  Move({220, 480});
  Up();
  RunSeconds(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->drawnScale(), kOne2);

  // None of these may click: sliding off before release, landing outside and sliding on, losing
  // focus while pressed, input switched off while pressed, and a group that is not interactable.
  // The count is compared once at the end, so it must still be the 1 from above.
  Drag(kMiddle, {200, 0});
  Up();
  Drag({470, 480}, {-200, 0});
  Up();
  Down(kMiddle);
  Input::Push({.kind = WindowEvent::Kind::FocusLost});
  RunFrames();
  Down(kMiddle);
  CanvasInput::setEnabled(false);
  Up();
  EXPECT_FALSE(button->isPressed());
  CanvasInput::setEnabled(true);
  Named<CanvasGroup>("Group")->setInteractable(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, AButtonMayVanishUnderTheFinger) {
  SpawnSettledCanvas("- {name: Back, components: [Button]}\n- {name: Front, components: [Button]}");
  const auto back = Named<Button>("Back");
  int clicks = 0;
  back->onClick.Subscribe(nullptr, [&] {
    ++clicks;
    // The button is destroyed from inside its own click event, so its code must cope with being
    // gone once the handlers return.
    DestroyNow(back->object());
  });
  Down(kMiddle);
  // The finger landed on Front, so its release over Back is no click.
  DestroyNow(FindObject("Front"));
  Up();
  EXPECT_EQ(clicks, 0);
  // Back has only now become reachable under this point and needs its first moment to pass. The
  // first tap then clicks and destroys it, and the second finds nothing.
  Settle();
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, TogglesOfAGroupReportOnlyRealChanges) {
  SpawnSettledCanvas(R"(
- components: [ToggleGroup]
  children:
    - {name: A, components: [{Toggle: {group: .., isOn: true, onMark: ./Tick}}], children: [{name: Tick}]}
    - {name: B, rect: {pos: [200, 0]}, components: [{Toggle: {group: ..}}]})");
  std::vector<std::string> changes;
  for (const std::string name : {"A", "B"}) {
    Named<Toggle>(name)->onValueChanged.Subscribe(nullptr,
                                                  [&, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
  }
  // A is already on and its group keeps one toggle on, so neither this tap nor the call after it
  // changes anything or reports a change.
  Tap(kMiddle);
  Named<Toggle>("A")->setIsOn(true);
  Tap({370, 480});
  // Without Inactive::Include only active objects are found, so this asks whether the mark is
  // showing.
  EXPECT_FALSE(FindObject("Tick"));
  // Switches B off as well, silently on both sides. That is why the list has no "A+" or "B-"
  // before the final pair.
  Named<Toggle>("A")->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(FindObject("Tick"));
  EXPECT_FALSE(Named<Toggle>("B")->isOn());
  Named<Toggle>("B")->setIsOn(true);
  EXPECT_THAT(changes, ElementsAre("A-", "B+", "A-", "B+"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
  SpawnCanvas(R"(
- name: Size
  rect: {size: [400, 60]}
  components: [{Slider: {maxValue: 4, wholeNumbers: true, handle: ./Knob}}]
  children: [{name: Knob}])");
  const auto slider = Named<Slider>("Size");
  std::vector<float> values;
  slider->onValueChanged.Subscribe(nullptr, [&](float value) { values.push_back(value); });
  // In pixels the slider spans x 170 to 370, 50 for each whole step, and the finger starts at 2.
  // It ends far to the right and above, which still counts but is held at 4. Twenty moves give
  // only three events, since a value is reported when it changes.
  Drag(kMiddle, {250, 100}, 20);
  Up();
  // 9 is held at 4, which the slider already has, so no event follows. The silent change to 1
  // still moves the knob, to 170 + 50 = 220.
  slider->setValue(9);
  slider->SetValueWithoutNotify(1);
  EXPECT_THAT(Named<Transform>("Knob")->position(), IsAt(220, 480));
  slider->setValue(0);
  EXPECT_THAT(values, ElementsAre(2, 3, 4, 0));
}

TEST_F(ControlTest, ATextFieldTakesTheKeyboardFromATapUntilItIsLeft) {
  SpawnSettledCanvas(R"(
- name: Field
  components: [{TextField: {label: ./Label, characterLimit: 5}}]
  children: [{name: Label, components: [Text]}])");
  const auto field = Named<TextField>("Field");
  std::vector<std::string> ended;
  field->onEndEdit.Subscribe(nullptr, [&](const std::string& text) { ended.push_back(text); });
  std::vector<std::string> changed;
  field->onValueChanged.Subscribe(nullptr, [&](const std::string& text) { changed.push_back(text); });
  // No field has the keyboard yet, so this text must not turn up later.
  Input::PushText("lost");
  Tap(kMiddle);
  // The newline is dropped and the limit of five counts characters, not bytes: "<b>", é and 你 fit,
  // 好 does not. Backspace then removes 你 as a whole.
  Input::PushText("<b>\né你好");
  Input::Push({.kind = WindowEvent::Kind::Backspace});
  // Leaves the field and is used up by that, so the game sees no back press. The label shows the
  // typed "<b>" as plain text and not as markup.
  Input::PushBack();
  RunFrames();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_EQ(Named<Text>("Label")->plainText(), "<b>é");

  field->setText("");
  field->accepts = TextField::Accepts::Integer;
  Tap(kMiddle);
  // An integer takes a minus only in front and no letters, so "-12" remains. The tap outside the
  // field ends the edit.
  Input::PushText("-1x-2");
  Tap({10, 10});
  EXPECT_THAT(ended, ElementsAre("<b>é", "-12"));
  field->setText("-12");
  field->SetTextWithoutNotify("7");
  EXPECT_EQ(Named<Text>("Label")->plainText(), "7");
  EXPECT_THAT(changed, ElementsAre("<b>é你", "<b>é", "", "-12"));
}

TEST_F(ControlTest, AControlThatComesUpUnderAFingerAlreadyDownIsNotTouchedByIt) {
  int clicks = 0;
  // The state is compared as text, so that clicks, switches, focus, values and scroll positions
  // can share one loop.
  struct Case {
    const char* control;
    std::string yaml;  // an object named Control
    bool dragged;      // how a player works it: by a tap, or else by a drag
    std::function<std::string()> state;
  };
  const std::vector<Case> cases{
      {"a button", "{name: Control, components: [Button]}", false, [&] { return std::to_string(clicks); }},
      {"a toggle", "{name: Control, components: [Toggle]}", false,
       [] { return std::to_string(Named<Toggle>("Control")->isOn()); }},
      {"a text field", "{name: Control, components: [TextField]}", false,
       [] { return std::to_string(TextField::focused() == Named<TextField>("Control")); }},
      {"a slider",
       "{name: Control, rect: {size: [400, 60]}, components: [{Slider: {maxValue: 4, wholeNumbers: true}}]}", true,
       [] { return std::to_string(Named<Slider>("Control")->value()); }},
      {"a scroll view",
       "{name: Control, rect: {anchor: fill}, components: [{ScrollView: {content: ./Rows, horizontal: false}}], "
       "children: [{name: Rows, rect: {anchor: fill-top, size: [0, 3840], pivot: [0.5, 1]}}]}",
       true, [] { return std::to_string(Named<ScrollView>("Control")->content()->anchoredPosition().y); }},
  };
  // Lands in the middle, runs afterLanding while the finger is down, then drags if the case asks
  // for it and lifts. The 20 extra frames give a late reaction time to show.
  const auto work = [this](const Case& test, const std::function<void()>& afterLanding) {
    Down(kMiddle);
    afterLanding();
    for (int frame = 1; test.dragged && frame <= 5; ++frame)
      Move(kMiddle + Vector2{30, 30} * static_cast<float>(frame));
    Up();
    RunFrames(20);
  };
  for (const Case& test : cases) {
    for (const bool shownByTheTouch : {true, false}) {
      const std::string when =
          shownByTheTouch ? "the touch that brings it up" : "a finger that was down before it came";
      const Ref<SceneObject> screen =
          SpawnCanvas("- {name: Panel, active: false, rect: {anchor: fill}, children: [" + test.yaml + "]}");
      const Ref<SceneObject> panel = FindObject("Panel", Inactive::Include);
      if (const Ref<Button> button = Named<Button>("Control")) button->onClick.Subscribe(nullptr, [&] { ++clicks; });
      const std::string before = test.state();

      // In the first pass the panel comes up from the handler for the touch itself, before the
      // controls could have been pressed by it. In the second it stays hidden until the finger has
      // been down for a frame.
      const Subscription showing = Touch::start().Subscribe(nullptr, [&](const Gesture&) {
        if (shownByTheTouch) panel->SetActive(true);
      });
      work(test, [&] { panel->SetActive(true); });
      Touch::start().Unsubscribe(showing);
      EXPECT_EQ(test.state(), before) << test.control << " heard " << when;

      Settle();
      // The same gesture must now work. Without this check, a control that never reacts at all
      // would pass the one above.
      work(test, [] {});
      EXPECT_NE(test.state(), before) << test.control << " must hear a touch that lands on it";
      DestroyNow(screen);
    }
  }
}

TEST_F(ControlTest, AControlHearsNoPressInItsFirstMomentUnderAPointEvenWithTimeStopped) {
  // New comes up where Old stood, and a finger meant for Old lands there.
  constexpr const char* kOld = "{name: Old, rect: {size: [300, 300]}, components: [Button, Image]}";
  struct Case {
    const char* way;
    std::string yaml;
    std::function<void()> comeUp;
  };
  const auto newOne = [](std::string_view position = "[0, 0]") {
    return fmt::format("{{name: New, rect: {{pos: {}, size: [300, 300]}}, components: [Button, Image]}}", position);
  };
  // The ways differ in what makes New reachable: its own activation, a parent's, the loss of what
  // covered it, its canvas, its group or a move. When Old goes from above it, New was active all
  // along, so the first moment counts from when the point reaches it and not from when it was
  // activated.
  const std::vector<Case> cases{
      {"it takes the place of the old one", fmt::format("- {}\n- {}", kOld, newOne()),
       [] {
         FindObject("Old")->SetActive(false);
         FindObject("New", Inactive::Include)->SetActive(true);
       }},
      {"it is activated over the old one",
       fmt::format("- {}\n- {{name: Hidden, active: false, children: [{}]}}", kOld, newOne()),
       [] { FindObject("Hidden", Inactive::Include)->SetActive(true); }},
      {"the old one over it goes", fmt::format("- {}\n- {}", newOne(), kOld),
       [] { FindObject("Old")->SetActive(false); }},
      {"its canvas is enabled",
       fmt::format("- {}\n- {{name: Inner, components: [Canvas], children: [{}]}}", kOld, newOne()),
       [] { Named<Canvas>("Inner")->setEnabled(true); }},
      {"its group starts to take touches",
       fmt::format("- {}\n- {{name: Group, components: [{{CanvasGroup: {{blocksTouches: false}}}}], children: [{}]}}",
                   kOld, newOne()),
       [] { Named<CanvasGroup>("Group")->setBlocksTouches(true); }},
      {"it slides in under the point", fmt::format("- {}\n- {}", kOld, newOne("[0, 800]")),
       [] { Named<RectTransform>("New")->setAnchoredPosition(kZero2); }},
  };
  for (const bool timeStopped : {false, true}) {
    for (const Case& test : cases) {
      const std::string how = fmt::format("{}{}", test.way, timeStopped ? ", with time stopped" : "");
      const Ref<SceneObject> screen = SpawnCanvas(test.yaml);
      // Both switches are made after the spawn, as these cases need New out of reach before the
      // wait. The second that follows lets everything else settle, so only comeUp can start a new
      // first moment.
      if (FindObject("Inner")) Named<Canvas>("Inner")->setEnabled(false);
      if (std::string_view(test.way) == "it takes the place of the old one") FindObject("New")->SetActive(false);
      RunSeconds(1);
      int clicks = 0;
      Named<Button>("New")->onClick.Subscribe(nullptr, [&] { ++clicks; });
      // With the scale at 0 game time stands still, so a first moment measured in game time would
      // never end and the last tap would fail.
      Time::setScale(timeStopped ? 0 : 1);

      test.comeUp();
      Tap(kMiddle);
      EXPECT_EQ(clicks, 0) << how << ": a tap on the frame it came up";
      EXPECT_FALSE(CanvasInput::Settled(kMiddle)) << how;
      RunSeconds(0.25);
      Tap(kMiddle);
      EXPECT_EQ(clicks, 0) << how << ": a tap within its first moment";
      // The taps come at 0, at about 0.28 and at about 0.52 s; the first two are refused and the
      // last is heard. Refused taps do not start the moment over, or 0.2 s after the second would
      // be too short.
      RunSeconds(0.2);
      EXPECT_TRUE(CanvasInput::Settled(kMiddle)) << how;
      Tap(kMiddle);
      EXPECT_EQ(clicks, 1) << how << ": a deliberate tap after its first moment";
      Time::setScale(1);
      DestroyNow(screen);
    }
  }
}

}  // namespace
}  // namespace platform
