// `monkey S`: a restless player who taps, holds and drags anywhere, presses whatever button is up, presses back,
// leaves and returns, and meets every answer the ad and video stand-ins can give, for S virtual seconds. Every choice
// comes from a generator seeded from the game's own, so a seed plays the same each time. It never confirms a quit:
// the buttons that would end the game are kept out of reach of its finger. A logged fault ends it with the action
// that came before.
#include <array>
#include <string_view>

#include "platform/canvas/button.h"
#include "platform/canvas/pointer.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/sdk/sdk_answers.h"
#include "playtest/commands.h"
#include "playtest/touches.h"
#include "ui/regional/exit_game_manager.h"

namespace zeppit {
namespace {

/// The type of the dialog in which a channel that has its own exit asks to quit.
constexpr std::string_view kChannelExit = "SdkExit";
/// In that dialog, the one button that keeps the game going.
constexpr std::string_view kChannelStay = "CloseCard";

constexpr std::array kAdOutcomes{"success", "failed", "notReady", "playAgain"};
constexpr std::array kVideoOutcomes{"watched", "dismissed", "unavailable"};

enum class Action { Press, Tap, Hold, Drag, Back, Wait, Pause, Answers };

/// How often each action comes up, out of the sum; pressing buttons leads, so that the monkey gets around the game.
struct Weighted {
  Action action;
  int weight;
};
constexpr std::array kActions{
    Weighted{Action::Press, 34}, Weighted{Action::Tap, 18},  Weighted{Action::Hold, 14}, Weighted{Action::Drag, 8},
    Weighted{Action::Back, 7},   Weighted{Action::Wait, 10}, Weighted{Action::Pause, 3}, Weighted{Action::Answers, 6},
};

/// While the game is away, the driver spends real time for each virtual frame, so pauses stay short.
constexpr float kLongestPause = 0.5f;
constexpr float kLongestHold = 3.0f;
constexpr float kLongestWait = 1.5f;
constexpr int kMostDragSteps = 8;
/// Tries to find a point that no quitting button covers.
constexpr int kPointTries = 8;

/// The buttons that would confirm quitting the game: the sure button of each in-game exit question, and every button
/// of a channel's exit dialog but its way back.
std::vector<Ref<Transform>> QuitButtons() {
  std::vector<Ref<Transform>> buttons;
  for (const Ref<ExitGamePanel>& panel : FindComponents<ExitGamePanel>(Inactive::Include)) {
    // The panel keeps its sure button to itself; the bot may look at anything, as its description shows it.
    Ref<Button> sure;
    if (const FieldInfo* field = panel->typeInfo()->FindField("sureBtn")) {
      field->Get(static_cast<const ExitGamePanel*>(panel.get()), &sure);
    }
    if (sure) buttons.push_back(sure->transform());
  }
  for (const Ref<Control>& control : FindComponents<Control>(Inactive::Include)) {
    if (control->name() == kChannelStay) continue;
    for (const Ref<Component>& owner : control->GetAllInParents<Component>(Inactive::Include)) {
      if (owner->typeInfo() && owner->typeInfo()->IsA(kChannelExit)) {
        buttons.push_back(control->transform());
        break;
      }
    }
  }
  return buttons;
}

class Monkey {
 public:
  Monkey(Driver& driver, double seconds)
      : driver_(driver),
        frames_(Driver::FramesIn(seconds)),
        random_(Random::Shared().NextBits()),
        faultsBefore_(Log::faults()) {}

  nlohmann::json Run() {
    if (!driver_.app().hasStarted()) driver_.Step();
    const int firstFrame = Time::frame();
    while ((Time::frame() - firstFrame) + awayFrames_ < frames_) {
      const Action action = NextAction();
      Act(action);
      ++actions_;
      if (Log::faults() > faultsBefore_) {
        throw CommandFailed(fmt::format("A fault was logged after {} ({} actions in).", last_, actions_));
      }
      if (driver_.app().hasQuit()) throw CommandFailed(fmt::format("The game quit after {}.", last_));
    }
    if (driver_.app().isPaused()) driver_.app().SetPaused(false);
    return {{"actions", actions_}, {"presses", presses_}};
  }

 private:
  Action NextAction() {
    int total = 0;
    for (const Weighted& each : kActions) total += each.weight;
    int roll = random_.Range(0, total);
    for (const Weighted& each : kActions) {
      if ((roll -= each.weight) < 0) return each.action;
    }
    return Action::Wait;
  }

  void Act(Action action) {
    switch (action) {
      case Action::Press:
        return Press();
      case Action::Tap:
        if (const std::optional<Vector2> point = SafePoint()) {
          last_ = fmt::format("a tap at ({:.2f}, {:.2f})", point->x, point->y);
          Tap(driver_, *point);
        }
        return;
      case Action::Hold:
        return HoldSomewhere();
      case Action::Drag:
        return Drag();
      case Action::Back:
        last_ = "the back key";
        Input::PushBack();
        return driver_.Step();
      case Action::Wait: {
        const float seconds = random_.Range(0.1f, kLongestWait);
        last_ = fmt::format("a wait of {:.2f} s", seconds);
        return driver_.Wait(seconds);
      }
      case Action::Pause:
        return PauseAndResume();
      case Action::Answers:
        return ChangeAnswers();
    }
  }

  bool Covered(Vector2 point, const std::vector<Ref<Transform>>& quitButtons) const {
    for (const Ref<SceneObject>& hit : CanvasInput::Raycast(ToScreenPixels(point))) {
      for (const Ref<Transform>& button : quitButtons) {
        if (button && hit->transform()->IsChildOf(button.get())) return true;
      }
    }
    return false;
  }

  /// A point anywhere on the screen, away from every quitting button; none when each try landed on one.
  std::optional<Vector2> SafePoint() {
    const std::vector<Ref<Transform>> quitButtons = QuitButtons();
    for (int tries = 0; tries < kPointTries; ++tries) {
      const Vector2 point(random_.Value(), random_.Value());
      if (!Covered(point, quitButtons)) return point;
    }
    return std::nullopt;
  }

  void Press() {
    const std::vector<Ref<Transform>> quitButtons = QuitButtons();
    std::vector<ReachableButton> buttons = ReachableButtons();
    std::erase_if(buttons,
                  [&](const ReachableButton& button) { return !button.control || Covered(button.point, quitButtons); });
    if (buttons.empty()) {
      last_ = "a look for a button";
      return driver_.Step();
    }
    const ReachableButton& button = random_.Pick(buttons);
    last_ = fmt::format("a press of \"{}\" ({})", button.control->name(), button.label);
    Tap(driver_, button.point);
    ++presses_;
  }

  void HoldSomewhere() {
    const std::optional<Vector2> point = SafePoint();
    if (!point) return;
    const float seconds = random_.Range(0.1f, kLongestHold);
    last_ = fmt::format("a hold of {:.2f} s at ({:.2f}, {:.2f})", seconds, point->x, point->y);
    FingerDown(driver_, *point);
    driver_.Wait(seconds - Driver::kFrameSeconds);
    LiftFinger(*point);
  }

  void Drag() {
    std::optional<Vector2> point = SafePoint();
    if (!point) return;
    last_ = fmt::format("a drag from ({:.2f}, {:.2f})", point->x, point->y);
    FingerDown(driver_, *point);
    const int steps = random_.Range(1, kMostDragSteps + 1);
    for (int step = 0; step < steps; ++step) {
      const std::optional<Vector2> next = SafePoint();
      if (!next) break;
      point = glm::mix(*point, *next, random_.Range(0.1f, 0.6f));
      FingerMove(driver_, *point);
      driver_.Wait(random_.Range(0.0f, 0.3f));
    }
    LiftFinger(*point);
  }

  /// Lets go where the finger is, unless a quitting button came up under it meanwhile: then it slides off first, as a
  /// player who changed their mind would.
  void LiftFinger(Vector2 point) {
    const std::vector<Ref<Transform>> quitButtons = QuitButtons();
    if (Covered(point, quitButtons)) {
      for (int tries = 0; tries < kPointTries && Covered(point, quitButtons); ++tries) {
        point = Vector2(random_.Value(), random_.Value());
      }
      FingerMove(driver_, point);
    }
    FingerUp(driver_);
  }

  void PauseAndResume() {
    const float seconds = random_.Range(Driver::kFrameSeconds, kLongestPause);
    last_ = fmt::format("leaving for {:.2f} s", seconds);
    const int frame = Time::frame();
    driver_.app().SetPaused(true);
    driver_.Wait(seconds);
    driver_.app().SetPaused(false);
    // Time passed away from the game moves no frames on.
    awayFrames_ += Driver::FramesIn(seconds) - (Time::frame() - frame);
    driver_.Step();
  }

  void ChangeAnswers() {
    const std::string_view ads = random_.Pick(kAdOutcomes);
    const std::string_view video = random_.Pick(kVideoOutcomes);
    last_ = fmt::format("ads answering \"{}\" and videos \"{}\"", ads, video);
    SdkAnswers::Merge(
        nlohmann::json{{"regional", {{"ads", std::string(ads)}}}, {"publisher", {{"video", std::string(video)}}}}
            .dump());
  }

  Driver& driver_;
  std::int64_t frames_;
  Random random_;
  int faultsBefore_;
  std::int64_t awayFrames_ = 0;
  int actions_ = 0;
  int presses_ = 0;
  std::string last_ = "nothing";
};

void RunMonkey(Command& command) { command.answer = Monkey(command.driver, command.Seconds(0)).Run(); }

}  // namespace

REGISTER_COMMAND("monkey S", RunMonkey);

}  // namespace zeppit
