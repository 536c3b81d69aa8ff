/*
 * Exercises a queue that runs coroutines in turn, one that holds animations until they complete,
 * and a bounded one filled from several threads. The first two are given a host component and move
 * on as the test runs frames, so the tests count frames and compare a trace of letters.
 */
#include "framework/utilities/queues.h"

#include <thread>

#include "support/runtime_test.h"

namespace zeppit {
namespace {

class QueueHost : public Component {};
REGISTER_TYPE(QueueHost);

class Queues : public RuntimeTest {
 protected:
  /// Writes its letter in each of `frames` frames.
  static Routine Write(std::string& trace, char letter, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      trace += letter;
      co_await NextFrame();
    }
  }
  // Returns a recipe, not a running routine: the routine is made when the queue calls it. It
  // writes to the fixture's trace, so the fixture must outlive the queue's work.
  CoroutineQueue::Action Writer(char letter, int frames) {
    return [this, letter, frames] { return Write(trace, letter, frames); };
  }

  Ref<SceneObject> owner = SceneObject::Create("Owner");
  // Needs owner to be built already, and members are built in the order they are declared.
  Component* host = owner->AddComponent<QueueHost>().get();
  std::string trace;
};

TEST_F(Queues, RoutinesRunOneAfterAnotherInTheirOrder) {
  CoroutineQueue queue(host);
  queue.EnqueueAction(Writer('a', 2));
  queue.EnqueueAction(Writer('b', 1));
  queue.EnqueueAction(Writer('c', 2));
  // The first routine has left the queue and is running, so two are waiting.
  EXPECT_EQ(queue.Count(), 2);
  RunFrames(10);
  EXPECT_EQ(trace, "aabcc");
  EXPECT_EQ(queue.Count(), 0);

  queue.EnqueueAction(Writer('d', 3));
  queue.EnqueueAction(Writer('e', 1));
  // The running routine still writes its three letters; the stop holds back the one behind it
  // until the next enqueue starts the loop again.
  queue.StopLoop();
  RunFrames(5);
  EXPECT_EQ(trace, "aabccddd");
  EXPECT_EQ(queue.Count(), 1);
  queue.EnqueueAction(Writer('f', 1));
  RunFrames(5);
  EXPECT_EQ(trace, "aabccdddef");
}

TEST_F(Queues, CompletedAnimationsLeaveOneAFrame) {
  ValueAnimationQueue queue(host);
  float first = 0, second = 0;
  const Tween endless = AnimateField(owner.get(), first, 1.0f, 0.1f).Loops(kForever);
  queue.EnqueueAction(endless);
  queue.EnqueueAction(AnimateField(owner.get(), first, 1.0f, 0.5f));
  const Tween twin = AnimateField(owner.get(), second, 1.0f, 0.5f);
  queue.EnqueueAction(twin);
  EXPECT_EQ(queue.Count(), 3);
  // Stops at the first frame that removes something; the limit of 100 keeps a failure from hanging
  // the test.
  for (int frame = 0; frame < 100 && queue.Count() == 3; ++frame) RunFrames();
  // Both completed in one frame, yet only one has gone.
  EXPECT_TRUE(twin.completed());
  EXPECT_EQ(queue.Count(), 2);
  RunFrames();
  EXPECT_EQ(queue.Count(), 1);
  RunSeconds(1);
  EXPECT_EQ(queue.Count(), 1);
  // An endless animation never completes, so it leaves only when it is taken out by hand. Being
  // first in line, it did not block the others.
  queue.DequeueAction(endless);
  EXPECT_EQ(queue.Count(), 0);
}

TEST_F(Queues, AFixedSizedQueueKeepsOnlyTheLatest) {
  for (const int limit : {3, 0}) {
    FixedSizedQueue<int> queue;
    queue.Limit = limit;
    for (int item = 1; item <= 5; ++item) queue.Enqueue(item);
    // Of 1 to 5, a limit of 3 drops 1 and 2 from the front, and a limit of 0 drops each item at
    // once.
    EXPECT_EQ(queue.GetReadOnlyCollection(), (limit == 3 ? std::vector{3, 4, 5} : std::vector<int>{}));
  }
  FixedSizedQueue<LogMessage> log;
  log.Limit = 50;
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 4; ++writer) {
    writers.emplace_back([&log] {
      for (int line = 0; line < 1000; ++line) log.Enqueue({.Condition = std::to_string(line)});
    });
  }
  // The writers hold a reference to log, so they must end before it is read. Their 4000 entries
  // must leave exactly 50, which needs adding and trimming to act as one step.
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(log.GetReadOnlyCollection().size(), 50u);
  log.Clear();
  EXPECT_TRUE(log.GetReadOnlyCollection().empty());
}

}  // namespace
}  // namespace zeppit
