// The regional pieces that no shipped screen holds, on a card over the level, by touches: the privacy and agreement
// pages, the contact line, the cross-promotion area, the testers' tools and the HUD's bubble switch.
#include "support/playtest.h"

namespace zeppit {
namespace {

class RegionalExtras : public Playtest {
 protected:
  RegionalExtras() : Playtest("regional_extras") {}

  /// Takes a screenshot into the folder that ZEPPIT_LOOK names, for whoever wants to see the screen.
  void Look(std::string_view name) {
    if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
  /// The names of the SDK calls since the last time.
  std::vector<std::string> Calls() {
    std::vector<std::string> names;
    const nlohmann::json answer = Do("calls");
    for (const nlohmann::json& call : answer["calls"]) names.push_back(call["name"]);
    return names;
  }
};

TEST_F(RegionalExtras, TheCardOpensThePagesShowsTheContactAndReachesTheTools) {
  Do("until button Privacy 20\nwait 0.5");
  EXPECT_THAT(Field("texts"), testing::Contains("Write to us: help@lumenharbor.com"));
  EXPECT_TRUE(FindObject("About/Card/PromoHolder/Promo")) << "the switch allows the cross-promotion";
  EXPECT_TRUE(FindObject("About/Card/PromoHolder/Promo/New"));
  EXPECT_FALSE(FindObject("About/Card/PromoHolder/Promo/Hot")) << "its flag is off";
  Look("regional-about");

  Calls();
  Do("click Privacy\nwait 0.2");
  EXPECT_THAT(Calls(), testing::Contains("OpenPrivacyPolicy"));
  // The publisher's page stands over the game until it is closed.
  Look("regional-privacy-page");
  Do("click CloseCard\nwait 0.3\nclick Agreement\nwait 0.2");
  const std::vector<std::string> agreement = Calls();
  EXPECT_THAT(agreement, testing::Contains("OpenUserAgreementByWeb"));
  EXPECT_THAT(agreement, testing::Not(testing::Contains("OpenPrivacyPolicy")));
  Do("click CloseCard\nwait 0.3");

  // This channel lets testers in.
  Do("click Tools\nwait 0.5");
  EXPECT_THAT(Field("texts"), testing::Contains("当前的广告状态为开"));
  Look("regional-tools");
  Do("click Close\nwait 0.5");
  EXPECT_FALSE(FindObject("About/Tools"));
  Do("click OK\nwait 0.3");
  EXPECT_FALSE(FindObject("About/Card"));
  Do("until button Play 5");
}

}  // namespace
}  // namespace zeppit
