#include "platform/storage/files.h"
#include "regional/ads/ad.h"
#include "regional/startup/game_test.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

using SdkPlaytest = Playtest;

TEST_F(SdkPlaytest, TheLaunchCallsTheSdkInOrderAndHeedsTheAnswersFile) {
  const TemporaryFolder folder;
  options.sdkFile = folder.path() / "answers.json";
  ReplaceFile(options.sdkFile, R"({"regional": {"channel": "oppo"}})");
  nlohmann::json calls = Do("wait 3\ncalls")["calls"];
  ASSERT_GE(calls.size(), 4u);
  calls.erase(calls.begin() + 4, calls.end());
  EXPECT_EQ(calls, R"([{"name": "GetCustomSwitch", "args": ["vlogo"]},
                       {"name": "TJCustomEvent", "args": ["app_loading_show"]},
                       {"name": "OpenAd", "args": ["banner"]},
                       {"name": "TJCustomEvent", "args": ["app_home_show"]}])"_json);
  EXPECT_TRUE(GameTest::isOppoChanel);
  EXPECT_TRUE(Do("calls")["calls"].empty());
}

TEST_F(SdkPlaytest, AnswersChangeWhileTheGameRunsAndAPlayerCanLeaveAnAd) {
  static int rewards = 0;
  const auto watch = [] { AD::OpenVideo(AD::AdNames::StoreCoinMfzs, [] { ++rewards; }); };
  Do("wait 3");
  watch();
  Do("until text 'stands in for an ad' 1\nwait 0.5\nclick CloseAd\nwait 3");
  Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  watch();
  Do("wait 3");
  EXPECT_EQ(rewards, 0);

  EXPECT_THAT(ErrorOf(R"(sdk '{"regional": {"ads": "sucess"}}')"), testing::HasSubstr("write one of success"));
  Do(R"(sdk '{"regional": {"ads": "success"}}')");
  watch();
  Do("wait 3");
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace zeppit
