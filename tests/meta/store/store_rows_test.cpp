// The store's video rows, earned by touches on the home screen's store page.
#include "meta/store/store_video_btn.h"
#include "platform/device/localization.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::Contains;
using testing::Not;

/// With the shipped texts, whose English tells what the publisher's words on the rows mean.
using StoreRows = RuntimeTest;

TEST_F(StoreRows, EachRowCountsTheVideosItNeeds) {
  EXPECT_EQ(StoreVideoBtn::ProgressLabel(1, 0), "CLAIM");
  for (const auto& [row, watched, label] :
       std::vector<std::tuple<int, int, std::string>>{{2, 1, "CLAIM 1/2"}, {3, 2, "CLAIM 2/3"}, {6, 3, "CLAIM 3/5"}}) {
    EXPECT_EQ(StoreVideoBtn::ProgressLabel(row, watched), label);
  }
  EXPECT_EQ(StoreVideoBtn::VideosNeeded(6), 5);
  EXPECT_EQ(StoreVideoBtn::VideosNeeded(7), 0);
}

std::vector<nlohmann::json> GetButtons(const nlohmann::json& state) {
  std::vector<nlohmann::json> buttons;
  for (const auto& button : state["buttons"]) {
    if (button["name"] == "Get") buttons.push_back(button);
  }
  return buttons;
}

std::string TapOn(const nlohmann::json& button) {
  return "tap " + std::to_string(button["x"].get<double>()) + " " + std::to_string(button["y"].get<double>());
}

int Pref(const nlohmann::json& state, const std::string& key) { return state["prefs"]["int"].value(key, -1); }

bool Reachable(const nlohmann::json& state, std::string_view name) {
  return std::ranges::any_of(state["buttons"], [&](const nlohmann::json& button) { return button["name"] == name; });
}

class StoreTest : public Playtest {
 protected:
  /// The store page, at that level: through the store button of a level when `fromLevel` (with the record's defaults
  /// the game starts in a level), else through the home screen's tab.
  void ToTheStore(bool fromLevel, int level) {
    Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\npref int RaveloBoosterTutoSHRINK 1", level));
    if (fromLevel) {
      Do(R"(sdk '{"publisher": {"records": {"ABTestList": null}}}')");
      Do("until button Store\nclick Store\nuntil scene 4\nwait 1.5");
    } else {
      Do("until scene 4\nwait 1.5\nclick Store\nwait 1.5");
    }
  }
};

class StorePlay : public testing::WithParamInterface<bool>, public StoreTest {
 protected:
  void ToTheStore(int level = 5) { StoreTest::ToTheStore(GetParam(), level); }
};

TEST_P(StorePlay, AVideoEarnsTheFirstRowAndEveryRowWaitsForTheNextVideo) {
  ToTheStore();
  nlohmann::json state = Do("state");
  std::vector<nlohmann::json> rows = GetButtons(state);
  ASSERT_EQ(rows.size(), 6u) << state["texts"];
  EXPECT_THAT(state["texts"], Contains("CLAIM 0/5"));

  Do(TapOn(rows[0]) + "\nuntil text CLAIMED");
  state = Do("wait 0.1\nstate");
  EXPECT_TRUE(GetButtons(state).empty());
  EXPECT_EQ(Pref(state, "store_reward1"), StoreVideoBtn::kClaimed);
  for (const char* booster : {"FREEZE", "SHRINK", "STEEL"}) {
    EXPECT_EQ(Pref(state, std::string("RaveloBoosterCount") + booster), 4) << booster;
  }

  // The buttons come back together once the next video is ready; a claimed row asks for no video.
  state = Do("wait 1.5\nstate");
  rows = GetButtons(state);
  ASSERT_EQ(rows.size(), 6u);
  Do(TapOn(rows[0]) + "\nwait 3");
  EXPECT_EQ(Pref(Do("state"), "store_reward1"), StoreVideoBtn::kClaimed);

  Do(TapOn(rows[1]) + "\nuntil text 'CLAIM 1/2'\nwait 1.5");
  Do(TapOn(GetButtons(Do("state"))[1]) + "\nwait 3");
  state = Do("state");
  EXPECT_EQ(Pref(state, "store_reward2"), StoreVideoBtn::kClaimed);
  EXPECT_EQ(Pref(state, "RaveloBoosterCountSTEEL"), 6);
  EXPECT_THAT(state["texts"], Not(Contains("CLAIM 1/2")));
}

/// The label of the button of that object name, or nothing when it cannot be reached.
std::optional<std::string> LabelOf(const nlohmann::json& state, std::string_view name) {
  for (const auto& button : state["buttons"]) {
    if (button["name"] == name) return button["label"].get<std::string>();
  }
  return std::nullopt;
}

bool VideoMarkShown(std::string_view button) {
  const Ref<SceneObject> found = FindObject(fmt::format("{}/Icon", button));
  return found && found->activeInHierarchy();
}

TEST_P(StorePlay, TheDaysCoinsAreFreeOnceThenCostAVideo) {
  ToTheStore();
  EXPECT_EQ(LabelOf(Do("state"), "Take"), "FREE");
  EXPECT_FALSE(VideoMarkShown("Take"));
  Do("click FREE\nwait 2");
  nlohmann::json state = Do("state");
  EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 30);
  EXPECT_EQ(Pref(state, "FreeCoin"), 0);
  // The next press plays a video, and the button says so.
  EXPECT_TRUE(VideoMarkShown("Take"));
  EXPECT_EQ(LabelOf(state, "Take"), "CLAIM");
  EXPECT_THAT(state["texts"], Not(Contains("FREE")));
  Do("calls\nclick Take\nuntil text 60\nwait 2");
  EXPECT_THAT(Do("calls")["calls"], Contains(nlohmann::json{{"name", "OpenAd"}, {"args", {"shop_mfzs"}}}));
  state = Do("state");
  EXPECT_EQ(Pref(state, "Ravelo.Currency.Current"), 60);
  EXPECT_FALSE(LabelOf(state, "Take"));
}

/// A later visit on the same day, in each language: the coins cost a video from the start.
class LaterVisit : public testing::WithParamInterface<Language>, public StoreTest {};

TEST_P(LaterVisit, TheDaysSpentCoinsSayTheyCostAVideo) {
  options.language = GetParam();
  // The playtest's date is the 15th: the day of the last launch, so no new day renews the gift.
  Do("pref int day 15\npref int FreeCoin 0");
  ToTheStore(false, 5);
  const std::optional<std::string> label = LabelOf(Do("state"), "Take");
  ASSERT_TRUE(label);
  EXPECT_EQ(*label, Localization::Translate("CLAIM"));
  EXPECT_NE(*label, Localization::Translate("FREE"));
  EXPECT_TRUE(VideoMarkShown("Take"));
  Do("click Take\nwait 2");
  EXPECT_EQ(Pref(Do("state"), "Ravelo.Currency.Current"), 30);
}

INSTANTIATE_TEST_SUITE_P(Languages, LaterVisit,
                         testing::Values(Language::English, Language::French, Language::Japanese, Language::Korean,
                                         Language::Chinese),
                         [](const auto& info) { return std::string(LanguageCode(info.param)); });

TEST_P(StorePlay, TheBargainGivesTwoOfItsBoosterAndOffersTwoOthersAtMost) {
  ToTheStore(9);
  Do("click Deal\nwait 1\nclick Change\nuntil button Change\nclick Change\nwait 4");
  EXPECT_THAT(ErrorOf("click Change"), testing::HasSubstr("hidden"));
  Do("click Get\nwait 4");
  const nlohmann::json state = Do("state");
  int charges = 0;
  for (const char* booster : {"FREEZE", "SHRINK", "STEEL"}) {
    charges += std::max(3, Pref(state, std::string("RaveloBoosterCount") + booster));
  }
  EXPECT_EQ(charges, 11);
  EXPECT_THAT(state["texts"], Not(Contains("BARGAIN")));
}

struct DealCase {
  int level;
  bool videoReady;
  bool fromLevel;
  bool shown;
};

/// The bargain's entry on the store page, however the player comes to it.
class DealGate : public testing::WithParamInterface<DealCase>, public StoreTest {};

TEST_P(DealGate, TheBargainWaitsForTheNinthLevelAndAReadyVideo) {
  const DealCase& gate = GetParam();
  if (!gate.videoReady) Do(R"(sdk '{"regional": {"ads": "notReady"}}')");
  ToTheStore(gate.fromLevel, gate.level);
  nlohmann::json state = Do("state");
  ASSERT_THAT(state["texts"], Contains("STORE"));
  EXPECT_EQ(Reachable(state, "Deal"), gate.shown) << state["buttons"];
  // Away to the map and back asks again, with the same answer.
  state = Do("click Map\nwait 1.5\nclick Store\nwait 1.5\nstate");
  EXPECT_EQ(Reachable(state, "Deal"), gate.shown) << state["buttons"];
  if (gate.shown) {
    Do("click Deal\nwait 1");
    EXPECT_THAT(Field("texts"), Contains("BARGAIN"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DealGate,
                         testing::Values(DealCase{8, true, false, false}, DealCase{8, true, true, false},
                                         DealCase{9, true, false, true}, DealCase{9, true, true, true},
                                         DealCase{9, false, false, false}, DealCase{12, false, true, false}),
                         [](const auto& info) {
                           const DealCase& gate = info.param;
                           return fmt::format("Level{}{}{}", gate.level, gate.videoReady ? "Ready" : "NoVideo",
                                              gate.fromLevel ? "FromALevel" : "FromHome");
                         });

/// The start-of-level offer, which the shipped tuning keeps off, turned on.
class StartOffer : public Playtest {
 protected:
  StartOffer() : Playtest("start_offer") {}
};

TEST_F(StartOffer, AVideoOnALevelsStartScreenBuysAStepOfMovesOnceALevel) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterTutoSHRINK 1");
  Do("until scene 4\nwait 1.5\nclick PLAY\nuntil phase waiting\nwait 1.5");
  EXPECT_EQ(Field("moves"), 12);
  Do("click Offer\nwait 2");
  nlohmann::json state = Do("state");
  EXPECT_EQ(state["moves"], 13);
  EXPECT_EQ(Pref(state, "RaveloIncrementalLevelMOVES"), 1);
  EXPECT_THAT(ErrorOf("click Offer"), testing::HasSubstr("hidden"));

  // The next level offers it again.
  Do("win\nuntil button NEXT 15\nclick NEXT");
  PassSkinPopup([this] { return Field("phase") != "won"; });
  Do("until phase waiting 30\nwait 1.5");
  const int moves = Field("moves");
  Do("click Offer\nwait 2");
  EXPECT_EQ(Field("moves"), moves + 1);
  EXPECT_EQ(Pref(Do("state"), "RaveloIncrementalLevelMOVES"), 2);
}

INSTANTIATE_TEST_SUITE_P(Tunings, StorePlay, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Defaults" : "Shipped"; });

}  // namespace
}  // namespace zeppit
