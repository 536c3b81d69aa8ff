#pragma once

#include "platform/routines/routine.h"

namespace platform {

class Component;

/// Resumes the started routines and tasks, in the order in which they were started.
class Scheduler {
 public:
  enum class Moment { Frame, FixedStep, EndOfFrame };
  enum class Tie { WhileActive, WhileAlive };

  static RoutineHandle Start(const Object* owner, Tie tie, Routine routine);
  static void Resume(Moment moment);
  static void StopRoutines(Component& owner);
  static void StopRoutinesAndTasks(Component& owner);
  /// Ends the tasks whose owner is gone.
  static void StopOrphans();
  static void StopEverything();
  static void Stop(RunningRoutine& running);

 private:
  static void Step(RunningRoutine& running);
};

/// The loop's side of the clocks.
namespace Clock {

/// How near a time must come to count as reached: sixty frames of 1/60 make a whole second.
inline constexpr double kTolerance = 1e-6;

void BeginFrame(double seconds);
/// Enters the next fixed step that this frame owes; false, and back in the frame, when there is none.
bool NextFixedStep();
void NoteSceneLoad();
double scaledNow();
double unscaledNow();

}  // namespace Clock

}  // namespace platform
