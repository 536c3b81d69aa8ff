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
  EXPECT_FALSE(Spawn("components: [GameCtrl]"));
  EXPECT_TRUE(first && GameCtrl::inst() == first);
  EXPECT_EQ(FindComponents<GameCtrl>().size(), 1u);
}

TEST_F(RegionalServices, ListsAndDictionariesTravelAsJsonRecords) {
  using Dictionary = Serialization<std::string, int>;
  EXPECT_EQ(ToJson(Serialization<int>({1, 2})), R"({"target":[1,2]})");
  EXPECT_EQ(ToJson(Dictionary({{"a", 1}, {"b", 2}})), R"({"keys":["a","b"],"values":[1,2]})");
  EXPECT_EQ(FromJson<Dictionary>(R"({"keys":["a","b","c"],"values":[1,2]})")->ToDictionary().size(), 2u);
  EXPECT_THROW(FromJson<Dictionary>(R"({"keys":["a","a"],"values":[1,2]})")->ToDictionary(), std::invalid_argument);
}

}  // namespace
}  // namespace zeppit
