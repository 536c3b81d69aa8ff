/*
 * Feeds window events to the input and compares the gestures heard with an expected sequence of
 * words. The fixture subscribes to six signals and appends each one's name to a shared string, so
 * both the kind and the order of the signals are tested. Heard() hands that string over between
 * the stages of a test.
 */
#include "platform/input/touch.h"

#include "platform/canvas/canvas_fixture.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

class TouchTest : public CanvasFixture {
 protected:
  TouchTest() {
    const std::pair<Signal<Gesture>*, const char*> signals[] = {
        {&Touch::start(), "start"}, {&Touch::down(), "down"},     {&Touch::held(), "held"},
        {&Touch::swipe(), "swipe"}, {&Touch::simpleTap(), "tap"}, {&Touch::up(), "up"}};
    for (const auto& [signal, name] : signals) {
      signal->Subscribe(nullptr, [this, name](const Gesture& gesture) {
        heard += heard.empty() ? name : std::string(" ") + name;
        last = gesture;
      });
    }
  }
  // Empties the record as it returns it, so the next check sees only what came afterwards.
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
  Gesture last;
};

TEST_F(TouchTest, TellsTapsFromSwipesAndHolds) {
  Down(kMiddle);
  Move({272, 480});
  Up();
  EXPECT_EQ(Heard(), "start down held held tap up");

  Down(kMiddle);
  Move({270, 500});
  Move({265, 530});
  // The delta is counted from the previous move, not from the start: 265 - 270 = -5 and 530 - 500
  // = 30.
  EXPECT_THAT(last.delta, IsAt(-5, 30));
  RunFrames();
  Up();
  // The frame in which the finger rests after the swipe gives "down held" again.
  EXPECT_EQ(Heard(), "start down held held swipe held swipe down held up");

  Down(kMiddle);
  RunSeconds(1);
  Heard();
  Up();
  EXPECT_EQ(Heard(), "up");
}

TEST_F(TouchTest, TapsWithinOneFrameAreAllHeard) {
  for (const float x : {100.0f, 400.0f}) {
    // Both taps are queued before any frame runs, yet each must give its full sequence.
    Input::PushFingerDown({x, 100});
    Input::PushFingerUp({x, 100});
  }
  RunFrames(5);
  EXPECT_EQ(Heard(), "start down held tap up start down held tap up");
}

TEST_F(TouchTest, ASecondFingerIsPassedOverAndLosingFocusLiftsTheFirst) {
  Down(kMiddle);
  Heard();
  for (const Kind kind : {Kind::FingerDown, Kind::FingerMove, Kind::FingerUp}) {
    Input::Push({.kind = kind, .finger = 1, .position = {5, 5}});
  }
  RunFrames();
  Input::Push({.kind = Kind::FocusLost});
  RunFrames();
  // The lost focus has already lifted the finger, so this adds no second "up".
  Up();
  EXPECT_EQ(Heard(), "down held up");
  EXPECT_EQ(last.position, kMiddle);
}

TEST_F(TouchTest, TheSwitchesKeepTouchesOutButNeverLeaveOneOpen) {
  SpawnCanvas("- {components: [Image]}");
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "start down held tap up");
  Touch::setDetectsInterface(true);
  Drag(kMiddle, {200, 0});
  Up();
  EXPECT_EQ(Heard(), "");

  // This touch starts beside the image, so it is still heard when it moves onto it.
  Down({10, 10});
  Move(kMiddle);
  // Switching off ends the open touch with an "up"; the release and the tap that follow are not
  // heard.
  Touch::setEnabled(false);
  RunFrames();
  Up();
  Tap({10, 10});
  EXPECT_EQ(Heard(), "start down held held swipe up");
}

TEST_F(TouchTest, TheBackKeyLastsOneFrame) {
  int presses = 0;
  Input::backKey().Subscribe(nullptr, [&] { ++presses; });
  Input::PushBack();
  RunFrames();
  EXPECT_TRUE(Input::backPressed());
  RunFrames();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace platform
