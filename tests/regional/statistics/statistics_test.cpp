/*
 * Sends events through the statistics helpers and compares the SDK calls that come out, in order,
 * with those that should be dropped or trimmed first.
 */
#include "regional/statistics/du_dori_va.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

using RegionalStatistics = RuntimeTest;

TEST_F(RegionalStatistics, SendsWhatIsValidAndDropsTheRest) {
  GameTJ::Level_Fail();
  GameTJ::CustomEvent("bare", "  ");
  GameTJ::CustomEvent("labelled", "red");
  GameTJ::CustomEvent("nothing", GameTJ::Attributes{});
  // One empty key drops the whole event, with a line in the log.
  GameTJ::CustomEvent("blank key", GameTJ::Attributes{{"a", "1"}, {"", "2"}});
  GameTJ::CustomEvent("no value", GameTJ::Attributes{{"a", std::nullopt}});
  // Values are read in pairs: the second "size" replaces "small" with "large", and "color" has no
  // partner and is left out.
  GameTJ::CustomEvent("pairs", "size", "small", {"size", "large", "color"});
  DuDoriVa::SelfItem("level", 12, {"item_use", "3"});
  EXPECT_THAT(
      TakeSdkCalls(),
      testing::ElementsAre(R"(FailLevel[null,""])", R"(TJCustomEvent["bare"])", R"(TJCustomEvent["labelled","red"])",
                           R"(TJCustomEvent["no value",{"a":""}])", R"(TJCustomEvent["pairs",{"size":"large"}])",
                           R"(TJCustomEvent["self_item",{"item_use":"3","level":"12"}])"));
  EXPECT_TRUE(Logged("=======> [Invliad] CustomEvent blank key - a:1,:2"));
}

}  // namespace
}  // namespace zeppit
