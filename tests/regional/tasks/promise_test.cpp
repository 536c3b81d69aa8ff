/*
 * Settles promises by hand and reads the order of the callbacks from `trace`, where each handler
 * writes its mark and value. `later` keeps the resolve and reject functions in the order their
 * promises began, so an index into it picks the promise to settle.
 */
#include "regional/tasks/promise.h"

#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Promises : public RuntimeTest {
 protected:
  /// Writes its mark and the first value, if any.
  Promise::Settle Mark(char mark) {
    return [this, mark](const Promise::Values& values) {
      trace += mark;
      if (!values.empty()) trace += std::to_string(std::any_cast<int>(values[0]));
    };
  }
  /// A pending promise whose resolve and reject wait in `later`.
  Promise::Ptr Held() {
    return Promise::Create([this](Promise::Settle resolve, Promise::Settle reject) {
      later.push_back({std::move(resolve), std::move(reject)});
    });
  }

  std::string trace;
  std::vector<std::pair<Promise::Settle, Promise::Settle>> later;
};

TEST_F(Promises, AChainSettlesLinkByLinkAndALateThenHearsAtOnce) {
  const Promise::Ptr first = Held();
  EXPECT_EQ(first->status(), Promise::Status::Pending);
  const Promise::Ptr second = first->Then(Mark('a'), Mark('x'));
  // This handler takes resolve and reject itself, so `third` stays pending after it has run, until
  // later[1] is used.
  const Promise::Ptr third = second->Then([this](Promise::Settle resolve, Promise::Settle reject) {
    trace += 'h';
    later.push_back({std::move(resolve), std::move(reject)});
  });
  third->Then(Mark('b'), Mark('y'));
  // Not started yet, since the link before it is still pending.
  EXPECT_EQ(second->status(), Promise::Status::None);
  later[0].first({7});
  EXPECT_EQ(trace, "a7h");
  // `first` has resolved, but a link further down has not.
  EXPECT_FALSE(first->isResolvedRecursive());
  later[1].second({3});
  EXPECT_EQ(trace, "a7hy3");
  EXPECT_EQ(third->status(), Promise::Status::Rejected);

  const Promise::Ptr settled = Held();
  later[2].first({5});
  settled->Then(Mark('c'));
  EXPECT_EQ(trace, "a7hy3c5");
  EXPECT_TRUE(settled->isResolvedRecursive());
}

TEST_F(Promises, JoinsResolveTheFrameAfterTheirCountIsReachedAndARejectionHoldsThem) {
  EXPECT_EQ(Promise::Any({}), nullptr);
  Promise::All({})->Then(Mark('0'));
  EXPECT_EQ(trace, "0");

  const Promise::Ptr one = Held(), two = Held(), three = Held();
  Promise::All({one, two})->Then(Mark('A'));
  Promise::Any({one, two, three})->Then(Mark('1'));
  // Nine of two can never be reached, so the count is cut to two and this resolves with the
  // second.
  Promise::Any(9, {one, two})->Then(Mark('2'));
  Promise::All({three})->Then(Mark('R'));
  RunFrames(3);
  later[0].first({});
  RunFrames(2);
  EXPECT_EQ(trace, "01");
  later[2].second({});
  later[1].first({});
  RunFrames(2);
  // Both joins become ready with the same resolve and may come in either order. 'R' never appears,
  // because `three` was rejected.
  const auto joined = testing::AnyOf("01A2", "012A");
  EXPECT_THAT(trace, joined);
  RunFrames(20);
  EXPECT_THAT(trace, joined);
}

}  // namespace
}  // namespace zeppit
