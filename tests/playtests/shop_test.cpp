// Buying and wearing balloon skins in the shop, by touches, across restarts.
#include "meta/shop/shop.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/startup/ab_test_handler.h"
#include "gameplay/level/game_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_runtime_data.h"
#include "meta/shop/shop_screen.h"
#include "meta/shop/showcase.h"
#include "meta/skins/skin_progression_popup.h"
#include "meta/store/video_offers.h"
#include "meta/upgrades/incremental_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "support/game_process.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Not;

// The state is read through a const reference, where nlohmann::json's index operator needs an
// existing key, so a state without "buttons" must not be passed. The order and any repeated names
// are kept as the state lists them.
std::vector<std::string> ButtonNames(const nlohmann::json& state) {
  std::vector<std::string> names;
  for (const auto& button : state["buttons"]) names.push_back(button["name"]);
  return names;
}

// A purse that has not been saved yet counts as 0 coins. That default covers the currency key
// alone; the "int" group itself has to be in the prefs.
int Coins(const nlohmann::json& prefs) { return prefs["int"].value("Ravelo.Currency.Current", 0); }

/// The shop, with two buttons that open it as the home screen's do.
class ShopPlay : public Playtest {
 protected:
  ShopPlay() : Playtest("shop") {}
};

/// Also runs under the sanitizers.
using ShopSmoke = ShopPlay;

// The suite name is an alias of the ShopPlay fixture, so this test can be picked by the name
// ShopSmoke while it shares the same set-up. The numbers: 700 coins less the first price of 300
// leaves 400, and the price shown next is 450.
TEST_F(ShopSmoke, ABoughtColourIsWornAndAnOwnedOneCanBePutBackOn) {
  Do("pref int Ravelo.Currency.Current 700\nwait 3\nclick OpenColors\nwait 0.5");
  EXPECT_THAT(Field("texts"), Contains("300"));
  // A colour that is still locked is not among the buttons a player can press.
  EXPECT_THAT(ButtonNames(Do("state")), Not(Contains("Coral")));
  Do("click Price\nwait 3");
  // Which colour the purchase gives is not known beforehand, so the test keeps the item itself and
  // later uses its name to find its tile.
  const ItemPtr bought = Shop::GetSelectedItem(Shop::kColors);
  EXPECT_NE(bought->Name(), "Rainbow");
  EXPECT_EQ(Coins(Field("prefs")), 400);
  EXPECT_THAT(Field("texts"), Contains("450"));
  // The skin is read in two ways, through the instance and through the static getter, and both
  // must already agree on the new colour.
  EXPECT_EQ(ShopManager::Instance()->CurrentSkin().materials, ShopManager::GetCurrent().materials);

  EXPECT_TRUE(FindObject("ShopIsOpen"));
  Do("click Rainbow\nwait 0.3");
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kColors)->Name(), "Rainbow");
  // Rainbow is the colour with five materials, so the count shows that the worn skin followed the
  // selection and not just the selected item's name.
  EXPECT_EQ(ShopManager::Instance()->CurrentSkin().materials.size(), 5u);
  Do("click " + bought->Name() + "\nwait 0.3");
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kColors), bought);

  // Too poor for the next one: the button does nothing.
  Do("pref int Ravelo.Currency.Current 449\nclick Close\nwait 0.5");
  // The purse was set to 449, one coin short of the 450 asked, and the page is closed and opened
  // again before the price is pressed. ErrorOf is used for that press because a refusal is the
  // expected result here.
  EXPECT_FALSE(FindObject("ShopIsOpen"));
  Do("click OpenColors\nwait 0.5");
  EXPECT_THAT(ErrorOf("click Price"), testing::HasSubstr("not interactable"));
}

// Shape and colour each have their own price ladder starting at 300, so 1000 coins pay for the
// first step of both. The purchases are made while the level waits, before the balloon that is
// examined gets inflated.
TEST_F(ShopPlay, TheNextBalloonWearsTheBoughtShapeAndColour) {
  Do("pref int Ravelo.Currency.Current 1000\nwait 5");
  ASSERT_EQ(Field("phase"), "waiting");
  Do("click OpenShapes\nwait 0.5\nclick Price\nwait 3\nclick Colors\nwait 0.5\nclick Price\nwait 3\nclick Close\nwait "
     "1");
  // Taken after the shop is closed, this is the skin that the next balloon is compared with.
  const BalloonSkin skin = ShopManager::Instance()->CurrentSkin();
  // The level may offer no Play button that can be pressed; that is accepted here, and the test
  // then only gives the game half a second before it touches the field.
  if (!ErrorOf("click Play").empty()) Do("wait 0.5");
  Do("hold 0.5 0.75 1\nwait 1");
  ASSERT_FALSE(Field("balloons").empty());
  std::vector<Ref<MeshRenderer>> worn;
  for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
    // Balloons are recognised by the bought mesh itself, so a renderer that still has the old
    // shape is never counted. If none wears it, the assertion below stops the test before front()
    // is called on an empty list.
    if (renderer->sharedMesh() == skin.mesh) worn.push_back(renderer);
  }
  ASSERT_FALSE(worn.empty());
  EXPECT_EQ(worn.front()->sharedMaterial()->color(), skin.materials.front()->color());
}

// The purse holds exactly one first price of 300. Two unlocked colours at the end are therefore
// the one owned from the start and the one paid for; a second screen answering the same payment
// would make it three.
TEST_F(ShopPlay, ASecondShopScreenStandsAsideSoThatOnePaymentUnlocksOneItem) {
  Do("pref int Ravelo.Currency.Current 300\nwait 3");
  Instantiate(LoadResource<SceneObject>("shop/ShopScreen"));
  Do("wait 0.1");
  Do("click OpenColors\nwait 0.5\nclick Price\nwait 3");
  EXPECT_EQ(Shop::GetUnlockedItems(Shop::kColors).size(), 2u);
  // Inactive objects are counted as well, because a second shop that was merely hidden would still
  // be there to react.
  EXPECT_EQ(FindComponents<ShopVisual>(Inactive::Include).size(), 1u);
}

TEST_F(ShopPlay, TheVideoBadgeShowsOnlyOnAPageAfterTheFirst) {
  Do("wait 3\nclick OpenShapes\nwait 1.5");
  // The component is looked up afresh at each call. The answer is also false when there is no such
  // component, so the true result on the Colors page is what proves that the two false ones are
  // about the badge.
  const auto badgeShown = [] {
    const Ref<VideoReadySkin> ready = FindComponent<VideoReadySkin>(Inactive::Include);
    return ready && ready->transform()->Find("Badge")->object()->activeInHierarchy();
  };
  EXPECT_FALSE(badgeShown());
  Do("click Colors\nwait 1.5");
  EXPECT_TRUE(badgeShown());
  Do("click Shapes\nwait 1.5");
  EXPECT_FALSE(badgeShown());
}

// The shop and the popup are closed while the scene changes, hence the searches that include
// inactive objects. The payment hook must outlive the change too, or a purchase on the next scene
// would have nothing to ask.
TEST_F(ShopPlay, TheShopTheSkinPopupAndTheUpgradesOutliveTheMenuScene) {
  Do("wait 3");
  Scenes::Load(4);
  Do("until scene 4\nwait 0.5");
  EXPECT_TRUE(FindComponent<ShopVisual>(Inactive::Include));
  EXPECT_TRUE(FindComponent<SkinProgressionPopup>(Inactive::Include));
  EXPECT_TRUE(IncrementalManager::Instance());
  ASSERT_TRUE(ShopManager::Instance());
  EXPECT_TRUE(Shop::askToPay);
}

TEST_F(ShopPlay, TheRouletteRunsOverLockedTilesAndEndsOnTheOneBought) {
  // Half a second after the press the roulette is still running. The item is not yet taken off the
  // locked list, which therefore still holds 5, and the page buttons refuse touches until the
  // roulette ends.
  Do("pref int Ravelo.Currency.Current 5000\nwait 3\nclick OpenShapes\nwait 0.5\nclick Price\nwait 0.5");
  EXPECT_EQ(Shop::GetLockedItems(Shop::kShapes).size(), 5u);
  EXPECT_THAT(ErrorOf("click Shapes"), testing::HasSubstr("not interactable"));
  Do("wait 2");
  EXPECT_EQ(Shop::GetLockedItems(Shop::kShapes).size(), 4u);
  // Each later purchase takes one more, until the last skips the roulette.
  for (int price : {450, 600, 750, 900}) {
    // The price is checked before each press. It rises by 150 a purchase: after the first at 300
    // come 450, 600, 750 and 900, which take the four shapes still locked.
    EXPECT_THAT(Field("texts"), Contains(std::to_string(price)));
    Do("click Price\nwait 2.5");
  }
  EXPECT_TRUE(Shop::GetLockedItems(Shop::kShapes).empty());
  EXPECT_THAT(Field("texts"), Contains("All items unlocked!"));
  // The five prices add up to 3000, so 2000 coins remain. A payment taken twice, or one missed,
  // would show here.
  EXPECT_EQ(Coins(Field("prefs")), 5000 - 300 - 450 - 600 - 750 - 900);
}

// OpenSkin plays the part of a won level in this scene, and each opening adds a quarter to the
// bar. The shape on offer is the first locked one, so it is noted before anything is unlocked.
TEST_F(ShopPlay, FourWinsFillTheBarAndAVideoEarnsTheShapeOnOffer) {
  Do("wait 3");
  const ItemPtr offered = Shop::GetLockedItems(Shop::kShapes).front();
  for (const char* shown : {"25%", "50%", "75%"}) {
    Do("click OpenSkin\nwait 1.2");
    EXPECT_THAT(Field("texts"), Contains(shown));
    Do("click Continue\nwait 0.5");
  }
  Do("click OpenSkin\nwait 1.2");
  EXPECT_THAT(Field("texts"), Contains("100%"));
  // The way to decline is held back when the bar has just filled; the test that declines waits 2.8
  // seconds before it presses NoThanks.
  EXPECT_THAT(ButtonNames(Do("state")), Not(Contains("NoThanks")));
  Do("wait 1.5\nclick Unlock\nwait 2");
  EXPECT_TRUE(offered->IsMaxedOut());
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kShapes), offered);
  // Taking the shape empties the saved progress, so the next bar starts from nothing.
  EXPECT_EQ(Field("prefs")["int"]["RaveloSkinProgressionSave"], 0);
  EXPECT_THAT(ButtonNames(Do("state")), Not(Contains("Unlock")));
}

// A saved progress of 3 spares the test three openings: the next one fills the bar. Declining
// moves the saved step to 1 and leaves the list of locked shapes as it was, and the following win
// shows a new bar at 25%.
TEST_F(ShopPlay, DecliningAFullBarOffersTheNextShapeAfterTheNextWin) {
  Do("pref int RaveloSkinProgressionSave 3\nwait 3");
  const std::vector<ItemPtr> locked = Shop::GetLockedItems(Shop::kShapes);
  Do("click OpenSkin\nwait 2.8\nclick NoThanks\nwait 0.5");
  EXPECT_EQ(Field("prefs")["int"]["RaveloSkinProgressionStepSave"], 1);
  EXPECT_EQ(Shop::GetLockedItems(Shop::kShapes), locked);
  Do("click OpenSkin\nwait 1.2");
  EXPECT_THAT(Field("texts"), Contains("25%"));
}

TEST_F(ShopPlay, UpgradesAreBoughtWithCoinsAndEveryThirdStepWithAVideo) {
  Do("pref int Ravelo.Currency.Current 1000\nwait 3\ncalls");
  EXPECT_THAT(Field("texts"), Contains("+0 moves"));
  EXPECT_THAT(Field("texts"), Not(Contains("FREE")));
  // The first two steps cost 300 and 450, which takes the purse from 1000 to 250. FREE must not
  // appear before them, so that seeing it afterwards belongs to the third step.
  Do("click BuyTestMOVES\nwait 0.3\nclick BuyTestMOVES\nwait 0.3");
  EXPECT_THAT(Field("texts"), Contains("+2 moves"));
  EXPECT_EQ(Coins(Field("prefs")), 1000 - 300 - 450);
  // The third step is a video's, and costs nothing.
  EXPECT_THAT(Field("texts"), Contains("FREE"));
  Do("click BuyTestMOVES\nwait 2.5");
  EXPECT_THAT(Field("texts"), Contains("+3 moves"));
  EXPECT_EQ(Coins(Field("prefs")), 250);
  // The third coin purchase of the run brings an interstitial.
  Do("click BuyTestEARNINGS\nwait 2.5");
  EXPECT_EQ(Field("prefs")["int"]["RaveloIncrementalLevelEARNINGS"], 1);
  // The interstitial is looked for in the journal of SDK calls, since it leaves nothing in the
  // game's own state that the test could read.
  EXPECT_THAT(Do("calls")["calls"].dump(), testing::HasSubstr("level_up"));
  // Too poor for the next speed step: the button refuses.
  EXPECT_THAT(ErrorOf("click BuyTestSPEED"), testing::HasSubstr("not interactable"));
}

// The roulette is still turning 0.3 seconds after the press, so the purchase has to be saved
// before its animation ends. Otherwise the player would lose either the 300 coins or the item.
TEST(ShopRestart, APurchaseLeftDuringItsRouletteIsThereAfterTheGameIsKilledAway) {
  TemporaryFolder saves;
  {
    GameProcess game({"--data-dir", saves.path(), "--content", Overlay("shop")});
    game.Do("pref int Ravelo.Currency.Current 1000\nwait 3\nclick OpenShapes\nwait 0.5\nclick Price\nwait 0.3\npause");
    // SIGKILL cannot be caught, so no shutdown code gets to save anything. Whatever the second run
    // finds was on disk by the time the pause had been answered.
    game.Kill(SIGKILL);
  }
  DriverOptions options;
  options.dataFolder = saves.path();
  options.overlay = Overlay("shop");
  // The second run lives in the test's own process, which lets the checks below ask Shop directly.
  // The first process has to be gone by then, because both use the same save folder.
  Driver driver(options);
  driver.Run("wait 3");
  EXPECT_EQ(Coins(driver.Field("prefs")), 700);
  EXPECT_EQ(Shop::GetUnlockedItems(Shop::kShapes).size(), 2u);
  EXPECT_NE(Shop::GetSelectedItem(Shop::kShapes)->Name(), "Sphere");
}

/// The whole game, with nothing added.
using ShopInAPlainGame = Playtest;

TEST_F(ShopInAPlainGame, TheSkinWornIsReportedOnceAsALevelStartsAndNotAsItEnds) {
  Do("until phase waiting 60");
  // A third owned item is what makes the skin worth reporting.
  Shop::UnlockItem(Shop::GetLockedItems(Shop::kShapes).front(), true, true);
  // The first "calls" comes before the win, so that the journal read afterwards is about the level
  // from its start to its end.
  Do("calls\nwin\nuntil button Next 10");
  const std::string calls = Do("calls")["calls"].dump();
  size_t reports = 0;
  // Occurrences are counted in the journal's text. Each search resumes one character after the
  // last match, so it moves forward and ends at npos.
  for (size_t at = calls.find("StartWithSkin"); at != std::string::npos; at = calls.find("StartWithSkin", at + 1)) {
    ++reports;
  }
  EXPECT_EQ(reports, 1u) << calls;
}

/// The whole game, with nothing added: with the shipped tuning, or with the record's built-in defaults.
struct SkinByWins : Playtest, testing::WithParamInterface<bool> {
  SkinByWins() {
    // The answer for the SDK is set in the constructor, before the test body makes the first step
    // of the game. The flags would otherwise already have been read from the shipped record.
    if (GetParam()) Do(R"(sdk '{"publisher": {"records": {"ABTestList": null}}}')");
  }
};

TEST_P(SkinByWins, FourWonLevelsEarnAShapeForAVideo) {
  Do("wait 5");
  // This proves that the parameter took effect: the map is on with the shipped tuning and off with
  // the built-in defaults. Without it both runs could test the same tuning unnoticed.
  EXPECT_EQ(Flags::SAGA_MAP(), !GetParam());
  ASSERT_EQ(Field("phase"), "waiting");
  Do("wait 1.5");
  const ItemPtr offered = Shop::GetLockedItems(Shop::kShapes).front();
  for (const char* shown : {"25%", "50%", "75%"}) {
    Do("win\nuntil button Next 10\nclick Next");
    Do("until button Continue 10");
    EXPECT_THAT(Field("texts"), Contains(shown));
    const Ref<GameManager> old = GameManager::instance;
    Do("click Continue");
    // The old reference turns false once its object is destroyed. Waiting for that and for a new
    // instance keeps the next "until phase waiting" from being answered by the level that is on
    // its way out.
    ASSERT_TRUE(driver().WaitUntil([&] { return !old && GameManager::instance; }, 10));
    Do("until phase waiting\nwait 1.5");
  }
  Do("win\nuntil button Next 10\nclick Next\nuntil button Unlock 10\nclick Unlock\nwait 4");
  EXPECT_TRUE(offered->IsMaxedOut());
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kShapes), offered);
  // The cast is to a reference, so an offered item of another kind of config throws and fails the
  // test instead of giving a null mesh to compare.
  const auto& mesh = dynamic_cast<const ItemConfigCustomMesh&>(*offered->config).mesh;
  EXPECT_EQ(ShopManager::Instance()->CurrentSkin().mesh, mesh);
}

// testing::Bool() gives false and then true, which the generator turns into the readable names
// Shipped and Defaults.
INSTANTIATE_TEST_SUITE_P(Tunings, SkinByWins, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Defaults" : "Shipped"; });

TEST(ShopRestart, AShapeAndAColourBoughtAndWornAreThereAfterARestart) {
  TemporaryFolder saves;
  const std::vector<std::string> arguments{"--data-dir", saves.path(), "--content", Overlay("shop")};
  {
    GameProcess game(arguments);
    game.Do("pref int Ravelo.Currency.Current 1000\nwait 3\nclick OpenShapes\nwait 0.5\nclick Price\nwait 3");
    game.Do("click Colors\nwait 0.5\nclick Price\nwait 3\nclick Close\nwait 0.5");
    // Here the game ends in an orderly way, and the exit code must be 0. The log is printed with a
    // failure because the process is a separate one.
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  const auto saved = nlohmann::json::parse(*ReadFile(saves.path() / "ITEM_SAVE.json"))["itemProgresses"];
  std::vector<int> worn;
  for (const auto& record : saved) {
    if (record["isUsed"] == true) worn.push_back(record["configId"]);
  }
  // Exactly one shape and one colour may be in use. The file lists the shape first, which the
  // later checks rely on when they compare worn[0] with the shape and worn[1] with the colour.
  ASSERT_EQ(worn.size(), 2u);
  EXPECT_NE(worn[0], 0);
  EXPECT_NE(worn[1], 100);

  DriverOptions options;
  options.dataFolder = saves.path();
  options.overlay = Overlay("shop");
  Driver driver(options);
  driver.Run("wait 3");
  EXPECT_EQ(Coins(driver.Field("prefs")), 400);
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kShapes)->Id(), worn[0]);
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kColors)->Id(), worn[1]);
  const BalloonSkin skin = ShopManager::Instance()->CurrentSkin();
  ASSERT_TRUE(skin.mesh);
  EXPECT_NE(skin.mesh->name(), "SphereMesh");
  // One material instead of Rainbow's five shows that the bought colour, and not the starting one,
  // was restored.
  EXPECT_EQ(skin.materials.size(), 1u);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

struct ShopExtras : Playtest {
  ShopExtras() : Playtest("shop_extras", 93) {}
};

TEST_F(ShopExtras, HelpersOpenUnlockAndLockTheShopAndShowWhatWasUnlocked) {
  Do("wait 3");
  EXPECT_THAT(Field("texts"), Contains("COLORS"));
  // Before anything is unlocked there is no viewer to close, and the error names the button that
  // could not be pressed.
  EXPECT_THAT(ErrorOf("click CloseViewer"), testing::HasSubstr("CloseViewer"));
  const auto sparkleAlpha = [] { return FindComponent<SpriteRenderer>(Inactive::Include)->color().a; };
  EXPECT_EQ(sparkleAlpha(), 0);
  Do("click Unlock\nwait 0.5");
  EXPECT_TRUE(Shop::GetLockedItems().empty());
  EXPECT_EQ(sparkleAlpha(), 1);
  // The lock button waits for the A/B flags, which this scene has no handler to set.
  Do("click CloseViewer\nwait 0.5");
  EXPECT_EQ(sparkleAlpha(), 0);
  EXPECT_THAT(ErrorOf("click Lock"), testing::HasSubstr("hidden"));
  // The flag is set by hand in place of the handler. The short wait after it gives the lock button
  // time to notice and appear.
  ABTestHandlerInterface::isInit = true;
  Do("wait 0.1\nclick Lock\nwait 0.5");
  EXPECT_EQ(Shop::GetLockedItems().size(), 13u);
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kColors)->Name(), "Rainbow");
  EXPECT_FLOAT_EQ(FindObject("Turntable")->transform()->worldScale().x, 2);

  // The preview camera rises to the shape and zooms until the shape's reach fills its picture's shorter side.
  const Ref<Camera> preview = FindObject("PreviewCamera")->GetComponent<Camera>();
  const Bounds shape = FindObject("Star")->GetComponent<MeshRenderer>()->bounds();
  FillScreen::RecalculateSize(shape);
  EXPECT_FLOAT_EQ(preview->transform()->position().y, shape.center.y);
  EXPECT_FLOAT_EQ(preview->transform()->position().z, -10);
  // The reach is the length of the extents vector: extents of 3, 4 and 0 would give a size of 5.
  // Being a diagonal, it does not depend on which axis is the longest.
  EXPECT_NEAR(preview->orthographicSize, glm::length(shape.extents()), 1e-4);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

using testing::Contains;
namespace fs = std::filesystem;

struct ShopShapes : Playtest {
  ShopShapes() : Playtest("shop_extras", 92) {}
};

// The picture is not compared with a stored one. The file size is a rough measure: a blank picture
// compresses to very little, and a missing file makes file_size throw, which fails the test as
// well.
TEST_F(ShopShapes, EveryShapeDrawsInEveryColour) {
  TemporaryFolder folder;
  Do("wait 0.5\nshot " + (folder.path() / "shapes.png").string());
  EXPECT_GT(fs::file_size(folder.path() / "shapes.png"), 10'000u);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

/// The shop of the whole game, reached by touches from the home screen's skin page: there at once with the map of
/// the shipped tuning, and from a level's skin shortcut with the record's built-in defaults.
class ShopInTheGame : public testing::TestWithParam<bool> {
 protected:
  static constexpr const char* kDefaults = R"(sdk '{"publisher": {"records": {"ABTestList": null}}}')";
  // The text has no line break at its end, so callers add one before they append further commands.
  static constexpr const char* kLevelFive =
      "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\npref int RaveloBoosterTutoSHRINK 1\n"
      "pref int OfflineEarningsUpgradeButton_FIRST_TIME 1";
  std::string ToTheSkinPage() const {
    return GetParam() ? "until phase waiting\nuntil button Skins\nclick Skins\nuntil scene 4\nwait 1.5"
                      : "until scene 4\nwait 1.5\nclick Skins\nwait 1";
  }
};

TEST_P(ShopInTheGame, AShapeAndAColourBoughtOnTheHomeScreenDressTheBalloonsAfterARestart) {
  TemporaryFolder saves;
  {
    GameProcess game({"--data-dir", saves.path()});
    // The record is replaced before the first command that lets the game run on, since the tuning
    // decides which scene the start-up leads to.
    if (GetParam()) game.Do(kDefaults);
    game.Do(std::string(kLevelFive) + "\npref int Ravelo.Currency.Current 1000\n" + ToTheSkinPage());
    game.Do(
        "click SHAPES\nwait 1\nclick Price\nwait 3\nclick Colors\nwait 1\nclick Price\nwait 3\nclick Close\nwait 1");
    const nlohmann::json state = game.Do("click Map\nwait 1\nclick PLAY\nuntil phase waiting\nstate");
    EXPECT_EQ(Coins(state["prefs"]), 1000 - 300 - 300);
    ASSERT_EQ(game.Finish(), 0) << game.log();
  }
  const auto saved = nlohmann::json::parse(*ReadFile(saves.path() / "ITEM_SAVE.json"))["itemProgresses"];
  std::vector<int> worn;
  for (const auto& record : saved) {
    if (record["isUsed"] == true) worn.push_back(record["configId"]);
  }
  ASSERT_EQ(worn.size(), 2u);

  DriverOptions options;
  options.dataFolder = saves.path();
  Driver driver(options);
  if (GetParam()) driver.Run(kDefaults);
  const std::vector<std::string> toALevel =
      GetParam() ? std::vector<std::string>{"until phase waiting", "wait 1"}
                 : std::vector<std::string>{"until scene 4", "wait 1.5", "click PLAY", "until phase waiting", "wait 1"};
  // Run reports a failed command in its answer and does not fail the test itself. Sending the
  // lines one by one lets the assertion name the step that went wrong.
  for (const std::string& line : toALevel) ASSERT_TRUE(driver.Run(line)["ok"].get<bool>()) << line;
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kShapes)->Id(), worn[0]);
  EXPECT_EQ(Shop::GetSelectedItem(Shop::kColors)->Id(), worn[1]);
  const BalloonSkin skin = ShopManager::Instance()->CurrentSkin();
  ASSERT_TRUE(skin.mesh);
  EXPECT_NE(skin.mesh->name(), "SphereMesh");
  // The camera goes down to the first lock before the finger may inflate a balloon.
  for (const char* line : {"click Play", "wait 2", "down 0.5 0.5", "wait 0.5", "up", "wait 0.3"}) driver.Run(line);
  ASSERT_FALSE(driver.Field("balloons").empty());
  std::vector<Ref<MeshRenderer>> dressed;
  for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
    if (renderer->sharedMesh() == skin.mesh) dressed.push_back(renderer);
  }
  ASSERT_FALSE(dressed.empty());
  EXPECT_EQ(dressed.front()->sharedMaterial()->color(), skin.materials.front()->color());
}

// The level starts with 12 moves and each step adds one: two bought with coins make 14, the one
// from the video 15. The count must already change on the start screen and still be 15 in play,
// when the upgrade button is gone.
TEST_P(ShopInTheGame, UpgradesBoughtOnALevelsStartScreenCountInThatLevel) {
  TemporaryFolder saves;
  GameProcess game({"--data-dir", saves.path()});
  if (GetParam()) game.Do(kDefaults);
  game.Do(std::string(kLevelFive) + "\npref int Ravelo.Currency.Current 1000");
  nlohmann::json state = game.Do(std::string(GetParam() ? "" : "until scene 4\nwait 1.5\nclick PLAY\n") +
                                 "until phase waiting\nwait 1.5\nstate");
  EXPECT_EQ(state["moves"], 12);
  state = game.Do("click BuyMOVES\nwait 0.3\nclick BuyMOVES\nwait 0.3\nstate");
  EXPECT_EQ(state["moves"], 14);
  EXPECT_EQ(Coins(state["prefs"]), 1000 - 300 - 450);
  EXPECT_THAT(state["texts"], Contains("+2 moves"));
  // The third step is a video's.
  state = game.Do("click BuyMOVES\nwait 2.5\nstate");
  EXPECT_EQ(state["moves"], 15);
  EXPECT_EQ(Coins(state["prefs"]), 250);
  state = game.Do("click Play\nwait 1\nstate");
  EXPECT_EQ(state["phase"], "playing");
  EXPECT_EQ(state["moves"], 15);
  EXPECT_THAT(ButtonNames(state), Not(Contains("BuyMOVES")));
  ASSERT_EQ(game.Finish(), 0) << game.log();
}

INSTANTIATE_TEST_SUITE_P(Tunings, ShopInTheGame, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Defaults" : "Shipped"; });

}  // namespace
}  // namespace zeppit
