/*
 * Checks that a singleton, whether a scene component or a plain class, exists once however it is
 * asked for, and that lists and dictionaries keep their JSON shape.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "regional/services/serialization.h"
#include "regional/startup/game_ctrl.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using RegionalServices = RuntimeTest;

TEST_F(RegionalServices, ADuplicateSingletonGoesAndTheInstanceStays) {
  const Ref<GameCtrl> first = GameCtrl::inst();
  EXPECT_EQ(first->name(), "KZ.GameCtrl");
  EXPECT_TRUE(IsKeptAlive(first));
  // The second GameCtrl does not survive its own spawning, so the handle tests false at once.
  EXPECT_FALSE(Spawn("components: [GameCtrl]"));
  EXPECT_TRUE(first && GameCtrl::inst() == first);
  EXPECT_EQ(FindComponents<GameCtrl>().size(), 1u);
}

/// Counts how often it is made.
class Bridge {
 public:
  static inline std::atomic<int> made = 0;

 private:
  friend class KZ::Singleton<Bridge>;
  Bridge() {
    // Holds the constructor open so that the other threads ask while the object is still being
    // made.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++made;
  }
};

TEST_F(RegionalServices, APlainSingletonIsMadeOnceWhateverThreadAsksFirst) {
  // Sized up front, so the references that the threads hold stay valid, and each thread writes its
  // own element.
  std::vector<const Bridge*> seen(8);
  std::vector<std::thread> threads;
  for (const Bridge*& each : seen) threads.emplace_back([&each] { each = &KZ::Singleton<Bridge>::inst(); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(Bridge::made, 1);
  EXPECT_EQ(std::ranges::count(seen, &KZ::Singleton<Bridge>::inst()), 8);
}

TEST_F(RegionalServices, ListsAndDictionariesTravelAsJsonRecords) {
  using Dictionary = Serialization<std::string, int>;
  EXPECT_EQ(ToJson(Serialization<int>({1, 2})), R"({"target":[1,2]})");
  EXPECT_EQ(ToJson(Dictionary({{"a", 1}, {"b", 2}})), R"({"keys":["a","b"],"values":[1,2]})");
  // The shorter list sets the size: three keys and two values give two entries.
  EXPECT_EQ(FromJson<Dictionary>(R"({"keys":["a","b","c"],"values":[1,2]})")->ToDictionary().size(), 2u);
  EXPECT_THROW(FromJson<Dictionary>(R"({"keys":["a","a"],"values":[1,2]})")->ToDictionary(), std::invalid_argument);
}

}  // namespace
}  // namespace zeppit
