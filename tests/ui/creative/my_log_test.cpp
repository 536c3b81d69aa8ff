/*
 * Checks that a log line starts with the class, method and line of its caller.
 */
#include "ui/creative/my_log.h"

#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Ledger {
 public:
  // The returned number is found by counting back one line from the return, so the logging call
  // must stay directly above it.
  static int Note(int coins) {
    MyLog::LogWarning("{} coins short", coins);
    return __LINE__ - 1;
  }
};

class MyLogLines : public RuntimeTest {};

TEST_F(MyLogLines, BeginWithTheClassMethodAndLineOfTheCall) {
  const int line = Ledger::Note(3);
  EXPECT_TRUE(Logged(fmt::format("Ledger.Note:{} 3 coins short", line)));
  MyLog::Log("plain");
  EXPECT_TRUE(
      Logged(fmt::format("MyLogLines_BeginWithTheClassMethodAndLineOfTheCall_Test.TestBody:{} plain", __LINE__ - 2)));
  // The last check counts back two lines to this call.
  const MyLog::CodePlace place = MyLog::GetCodeFileNameAndLineNum();
  EXPECT_EQ(place.methodName, "TestBody");
  EXPECT_EQ(place.line, __LINE__ - 2);
}

}  // namespace
}  // namespace zeppit
