/*
 * Runs coroutine tasks and timers frame by frame and reads the order of events from `trace`, where
 * each step and callback writes one letter. The expected strings therefore fix both what ran and
 * when.
 */
#include "regional/tasks/task.h"

#include "regional/tasks/game_timer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Tasks : public RuntimeTest {
 protected:
  /// Writes one letter a frame.
  Routine Spell(std::string word) {
    for (const char letter : word) {
      trace += letter;
      co_await NextFrame();
    }
  }
  Task::Handler Mark(char mark) {
    return {nullptr, [this, mark](Task&) { trace += mark; }};
  }
  GameTimer::Action Tick(char mark) {
    return {nullptr, [this, mark] { trace += mark; }};
  }

  std::string trace;
};

TEST_F(Tasks, StepsFromTheNextFrameAndHoldsWhilePaused) {
  // Created without starting, so OnStart can be attached first. The second Start changes nothing:
  // '>' is written once.
  const Task::Ptr task = Task::Create(Spell("abc"), Mark('.'), false)->OnStart(Mark('>'))->Start()->Start();
  // A blank name is ignored and the given one stays.
  EXPECT_EQ(task->SetName(" ")->Name(), "Task1");
  EXPECT_EQ(trace, ">");
  RunFrames();
  task->Pause();
  RunFrames(5);
  EXPECT_EQ(trace, ">a");
  EXPECT_TRUE(TaskManager::inst()->taskInfos.at(0).pause);
  task->Unpause();
  RunFrames(5);
  EXPECT_EQ(trace, ">abc.");
  EXPECT_TRUE(TaskManager::inst()->taskInfos.empty());
}

TEST_F(Tasks, AStoppedTaskNeverStepsNorContinues) {
  const Task::Ptr task = Task::Start(Spell("abc"), Mark('.'))->OnStop(Mark('!'));
  task->Then(Spell("xyz"));
  // Stopped before its first frame, so only '!' is written: no letters, no completion and no
  // continuation.
  task->Stop();
  RunFrames(10);
  EXPECT_EQ(trace, "!");
}

TEST_F(Tasks, ContinuationsAndJoinsWaitForCompletion) {
  const Task::Ptr first = Task::Start(Spell("abcd"));
  const Task::Ptr second = first->Then(Spell("efgh"));
  const Task::Ptr third = second->Then(Task::Create(Spell("ijkl"), false));
  Task::WhenAny({first, second, third})->OnComplete(Mark('1'));
  Task::WhenAny(5, {first, second, third})->OnComplete(Mark('*'));
  Task::WhenAll({third, first})->OnComplete(Mark('*'));
  Task::WhenAny({})->OnComplete(Mark('0'));
  RunFrames(30);
  // The empty join ends in the first frame, after 'a'. `first` ends after 'd', which gives '1'. A
  // count of 5 is cut to the three tasks, so both '*' wait for 'l'.
  EXPECT_EQ(trace, "a0bcd1efghijkl**");
}

TEST_F(Tasks, TimersFireTheirLoopsOnTheirOwnClockAndEndWithTheirObject) {
  const Ref<GameTimer> timers = GameTimer::inst();
  EXPECT_EQ(timers->AddTimer(0, Tick('0')), nullptr);
  timers->AddTimer(1, Tick('s'));
  timers->AddUnscaleTimer(1, 3, Tick('u'));
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  timers->AddFrameTimer(10, Tick('b'))->Bind(owner);
  // The owner goes before the tenth frame, so 'b' is never written.
  Destroy(owner);
  const GameTimer::Action endless = Tick('f');
  timers->AddFrameTimer(100, -1, endless);
  timers->WaitUtil([this] { return trace.size() == 1; }, Tick('w'));
  Time::setScale(0);
  RunSeconds(4);
  // Found again by the same action, which is why it was kept in a variable.
  EXPECT_EQ(timers->RemoveFrameTimer(endless), 1);
  Time::setScale(1);
  RunSeconds(4);
  // At scale 0 only 'u' and the frame timer run, 'f' at frames 100 and 200. 'w' follows the first
  // letter, and 's' waits until the scale is 1 again.
  EXPECT_EQ(trace, "uwfuufs");
}

}  // namespace
}  // namespace zeppit
