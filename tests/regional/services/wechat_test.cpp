/*
 * Logs in against prepared SDK answers and follows the profile and its token to where they are
 * kept: the profile as a JSON string in the game data, the token in the credential store. A login
 * asks the SDK to log in, then for the user's details, and calls back some frames later. The tests
 * also look for the token in the log and in the saved files, where it must not appear.
 */
#include "regional/services/wechat.h"

#include "platform/device/credentials.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "regional/startup/game_data.h"
#include "regional/startup/game_test.h"
#include "support/runtime_test.h"
#include "support/sdk_calls.h"

namespace zeppit {
namespace {

constexpr const char* kToken = "tok-5e3ret";

const nlohmann::json kProfile = {
    {"openid", "o-42"}, {"accesstoken", kToken}, {"nickname", "小明"}, {"headimgUrl", "https://img/42.png"}};

class SocialLogin : public RuntimeTest {
 protected:
  Callback<> Count(int& calls) {
    return {nullptr, [&calls] { ++calls; }};
  }
  bool TokenLogged() const { return Logged(kToken); }

  int completions = 0;
};

TEST_F(SocialLogin, AGoodLoginKeepsTheProfileAndItsTokenApart) {
  AnswerRegional("login", kProfile);
  Wechat::Login(Count(completions));
  RunFrames(3);
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(Wechat::isLogined());
  EXPECT_EQ(Wechat::UserInfo()->accesstoken, kToken);
  EXPECT_EQ(Wechat::UserInfo()->nickname, "小明");
  EXPECT_EQ(Wechat::strUserInfo(),
            R"({"openid":"o-42","accesstoken":"","nickname":"小明","headimgUrl":"https://img/42.png"})");
  EXPECT_EQ(platform::Credentials::Read(Wechat::tokenEntry), kToken);
  EXPECT_FALSE(TokenLogged());
  EXPECT_TRUE(Logged("@@@@ Wechat : 微信信息 openId:o-42"));
  EXPECT_THAT(TakeSdkCalls(), testing::ElementsAre("Login[1]", "GetUserInfo[1]"));

  // Already logged in, so the callback runs inside the call, with no frames and no SDK calls.
  Wechat::Login(Count(completions));
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(TakeSdkCalls().empty());
}

TEST_F(SocialLogin, AFailedOrBlankAnswerEndsTheAttemptWithoutAProfile) {
  // A value put there beforehand shows that a failed attempt does not overwrite the save.
  GameData::SetString("wechat_userinfo", "kept");
  // No answer at all, a blank openid and an empty token each count as a failure, but the caller
  // still hears that the attempt has ended.
  const std::vector<nlohmann::json> answers = {
      nullptr, {{"openid", " "}, {"accesstoken", kToken}}, {{"openid", "o-1"}, {"accesstoken", ""}}};
  for (const nlohmann::json& answer : answers) {
    AnswerRegional("login", answer);
    completions = 0;
    Wechat::Login(Count(completions));
    RunFrames(3);
    EXPECT_EQ(completions, 1) << answer;
    EXPECT_FALSE(Wechat::isLogined()) << answer;
    EXPECT_EQ(Wechat::strUserInfo(), "kept") << answer;
  }
  EXPECT_TRUE(Logged("@@@@ Wechat : 微信登录返回False"));
  EXPECT_FALSE(TokenLogged());
}

TEST_F(SocialLogin, AnOldSaveMovesItsTokenIntoTheKeyring) {
  // This save still has the token inside its JSON. Reading it is enough to move the token out and
  // leave an empty field behind.
  GameData::SetString("wechat_userinfo", kProfile.dump());
  EXPECT_TRUE(Wechat::isLogined());
  EXPECT_EQ(Wechat::UserInfo()->accesstoken, kToken);
  EXPECT_EQ(nlohmann::json::parse(Wechat::strUserInfo())["accesstoken"], "");
  EXPECT_EQ(platform::Credentials::Read(Wechat::tokenEntry), kToken);
}

TEST_F(SocialLogin, NoSaveEverHoldsTheToken) {
  const TemporaryFolder saves;
  DataFolder::Open(saves.path());
  AnswerRegional("login", kProfile);
  Wechat::Login(Count(completions));
  RunFrames(3);
  // A second way for the token to reach the save: setting the whole profile as a string.
  Wechat::setStrUserInfo(kProfile.dump());
  GameData::SetInt("later", 1);
  EXPECT_TRUE(Wechat::isLogined());
  for (const auto& file : std::filesystem::recursive_directory_iterator(saves.path())) {
    if (file.is_regular_file()) EXPECT_THAT(ReadFile(file).value_or(""), testing::Not(testing::HasSubstr(kToken)));
  }
  // Proves that the profile did reach the disk. Without this the search above would also pass on
  // an empty folder.
  EXPECT_THAT(ReadFile(saves.path() / "preferences.json").value_or(""), testing::HasSubstr("o-42"));
  // Closed before `saves` goes out of scope and takes the folder with it.
  DataFolder::Close();
}

TEST_F(SocialLogin, OnlyTheLatestCallerHearsAndOnlyOnce) {
  AnswerRegional("login", kProfile);
  int first = 0;
  Wechat::Login(Count(first));
  // Replaces the callback of the attempt still under way. Both attempts run through the SDK to the
  // end, hence two calls of each kind but one completion.
  Wechat::Login(Count(completions));
  RunFrames(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(TakeSdkCalls(), testing::ElementsAre("Login[1]", "Login[1]", "GetUserInfo[1]", "GetUserInfo[1]"));
}

TEST_F(SocialLogin, TheTestLoginNeedsTheTestTools) {
  // With the test tools off, the call does nothing and does not even call back.
  Wechat::Login_Test(Count(completions));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(Wechat::isLogined());
  GameTest::setIsEnabled(true);
  Wechat::Login_Test(Count(completions));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Wechat::UserInfo()->nickname, "我的昵称");
  EXPECT_TRUE(Wechat::isLogined());
}

TEST_F(SocialLogin, AnUnreadableSaveLogsOutAndIsKept) {
  GameData::SetString("wechat_userinfo", "{not json");
  EXPECT_FALSE(Wechat::isLogined());
  EXPECT_EQ(Wechat::strUserInfo(), "{not json");
}

}  // namespace
}  // namespace zeppit
