// The level and its end screens under each A/B flag that adds, moves or dims something there, beside the flags the
// game ships with: at the start, in play and at the end, no two controls lie over each other, and nothing dims the
// level while it is played.
#include "framework/values/global_values.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/control.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/text.h"
#include "platform/device/localization.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

/// Bigger than this share of the screen, a control is a catcher of taps anywhere, or a shade that closes its panel.
constexpr float kCatcherShare = 0.6f;
/// A dark picture with this much opacity over most of the screen is a dimming backdrop.
constexpr float kDimmingAlpha = 0.1f;
/// Rectangles may touch along an edge; more than this many pixels over each other is a fault.
constexpr float kOverlapPixels = 2;

float ScreenArea() { return Screen::size().x * Screen::size().y; }

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.0f}, {:.0f}]–[{:.0f}, {:.0f}]", rect.x, rect.y, rect.xMax(), rect.yMax());
}

/// Whether any picture or text of the tree shows.
bool ShowsAnything(const SceneObject& object) {
  for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
    const RectTransform* rect = graphic->rectTransform();
    if (graphic->enabled() && rect && graphic->alpha() * GroupState::Of(*rect).alpha > 0 && ShownRect(*rect)) {
      return true;
    }
  }
  for (const Ref<Text>& text : object.GetAllInChildren<Text>()) {
    if (text->isVisible() && !text->plainText().empty()) return true;
  }
  return false;
}

struct Place {
  Ref<Control> control;
  Rect rect;
};

/// Every control that a player can see, with the rectangle it takes on the screen, apart from the catchers of taps
/// anywhere.
std::vector<Place> VisibleControls() {
  std::vector<Place> places;
  for (const Ref<Control>& control : FindComponents<Control>()) {
    const RectTransform* rect = control->rectTransform();
    if (!rect || GroupState::Of(*rect).alpha <= 0 || !ShowsAnything(*control->object())) continue;
    const std::optional<Rect> shown = ShownRect(*rect);
    if (!shown || shown->width * shown->height >= kCatcherShare * ScreenArea()) continue;
    places.push_back({control, *shown});
  }
  return places;
}

/// Each pair of visible controls that lie over each other, one a line.
std::string Overlaps() {
  const std::vector<Place> places = VisibleControls();
  std::string faults;
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = i + 1; j < places.size(); ++j) {
      const Place& one = places[i];
      const Place& other = places[j];
      if (one.control->transform()->IsChildOf(other.control->transform()) ||
          other.control->transform()->IsChildOf(one.control->transform())) {
        continue;
      }
      const Rect both = one.rect.Intersection(other.rect);
      if (both.width <= kOverlapPixels || both.height <= kOverlapPixels) continue;
      faults += fmt::format("{} {} lies over {} {}\n", one.control->object()->path(), Describe(one.rect),
                            other.control->object()->path(), Describe(other.rect));
    }
  }
  return faults;
}

/// The dark, see-through pictures that lie over most of the screen, one a line.
std::string Dimmers() {
  std::string found;
  for (const Ref<Graphic>& graphic : FindComponents<Graphic>()) {
    const RectTransform* rect = graphic->rectTransform();
    const std::optional<Rect> shown = graphic->enabled() && rect ? ShownRect(*rect) : std::nullopt;
    if (!shown || shown->width * shown->height < kCatcherShare * ScreenArea()) continue;
    const Color color = graphic->color();
    const float opacity = color.a * GroupState::Of(*rect).alpha;
    const float lightness = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    if (opacity >= kDimmingAlpha && lightness < 0.5f) {
      found += fmt::format("{} at opacity {:.2f}\n", graphic->object()->path(), opacity);
    }
  }
  return found;
}

/// The mean lightness of the frame, 0 to 1.
float MeanLightness() {
  const Bitmap frame = Graphics::WindowScreenshot();
  double sum = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Color pixel = frame.At(x, y);
      sum += 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
    }
  }
  return static_cast<float>(sum / std::max(1, frame.width * frame.height));
}

struct FlagCase {
  std::string_view name;
  /// Members of the A/B record, over the shipped ones.
  std::string_view record;
  int level;
  /// How many times it is played down to a few moves and lost, each after a retry; none: won.
  int losses = 0;
  Language language = Language::English;
  /// A flag that no record switches, turned on as a build of the game would in its asset.
  std::string_view authored = {};
};

void PrintTo(const FlagCase& flags, std::ostream* out) { *out << flags.name; }

class FlagLayouts : public Playtest {
 protected:
  explicit FlagLayouts(Language language = Language::English) {
    options.size = glm::ivec2{540, 960};
    options.language = language;
  }

  /// Opens the level under these flags, and waits for it to be ready for its first tap.
  void Launch(std::string_view record, int level, std::string_view authored = {}) {
    driver();
    if (!authored.empty()) LoadAsset<GlobalBool>(fmt::format("flags/{}", authored))->value = true;
    Do(fmt::format(R"(sdk '{{"publisher": {{"records": {{"ABTestList": {{{}}}}}}}}}')", record));
    Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}\nadvance\nwait 1.5", level));
  }
  /// Small balloons wear the lock down until the moves run low.
  void PlayDownTo(int moves) {
    for (int i = 0; i < 60 && Field("phase") == "playing" && Field("moves").get<int>() > moves; ++i) {
      Do("hold 0.5 0.7 0.15\nwait 1.5");
    }
  }
  /// A screenshot that goes with the test, and one into the folder that ZEPPIT_LOOK names, for whoever looks.
  void Look(std::string_view name) {
    Do(Shot(fmt::format("{}.png", name)));
    if (const char* folder = std::getenv("ZEPPIT_LOOK")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
};

// With moves low, the offer to break the lock for a video comes up where a player can read and press it, clear of the
// booster buttons that stand at the bottom from the third level on.
TEST_F(FlagLayouts, TheOfferToBreakTheLockStandsClearOfTheBoostersAndBreaksIt) {
  Launch(R"("RV_SKIP_ON_PADLOCK": true)", 12);
  Do("hold 0.5 0.7 0.15\nwait 1.5");
  PlayDownTo(4);
  ASSERT_EQ(Field("moves"), 4);
  Do("until text \"BREAK IT\" 5\nwait 0.5");
  Look("break-it");
  const std::string overlaps = Overlaps();
  EXPECT_THAT(overlaps, testing::Not(testing::HasSubstr("SkipPadlock"))) << overlaps;
  const nlohmann::json locks = Field("locks");
  Do("click \"BREAK IT\"\nwait 3");
  EXPECT_TRUE(Field("phase") == "won" || Field("locks") != locks) << Field("locks");
}

// The first level of the easier onboarding starts without a tap and keeps its moves to itself; the backdrop that
// dims the level until it starts fades all the same.
TEST_F(FlagLayouts, TheFirstLevelOfTheEasierOnboardingIsPlayedInFullLight) {
  Launch(R"("EASIER_ONBOARDING": true)", 1);
  ASSERT_EQ(Field("phase"), "playing");
  Look("easier-onboarding");
  EXPECT_EQ(Dimmers(), "");
  EXPECT_GT(MeanLightness(), 0.6f);
  EXPECT_EQ(Field("moves"), 10);
}

class EachFlag : public FlagLayouts, public testing::WithParamInterface<FlagCase> {
 protected:
  EachFlag() : FlagLayouts(GetParam().language) {}

  /// Looks at the screen at one moment of the level.
  void Check(std::string_view moment, bool inPlay) {
    Look(fmt::format("{}-{}-{}", GetParam().name, LanguageCode(GetParam().language), moment));
    EXPECT_EQ(Overlaps(), "") << moment;
    if (inPlay) EXPECT_EQ(Dimmers(), "") << moment << ", with the frame's lightness at " << MeanLightness();
  }
};

TEST_P(EachFlag, NoControlLiesOverAnotherAndNothingDimsThePlay) {
  const FlagCase& flags = GetParam();
  Launch(flags.record, flags.level, flags.authored);
  Check("start", Field("phase") == "playing");
  Do("hold 0.5 0.7 0.15\nwait 1.5");
  Check("play", true);
  for (int loss = 1; loss <= flags.losses; ++loss) {
    if (loss > 1) Do("click Retry\nadvance\nhold 0.5 0.7 0.15\nwait 1.5");
    PlayDownTo(4);
    Do("wait 1");
    if (Field("phase") == "playing") Check(fmt::format("low{}", loss), true);
    Do("lose\nwait 1");
    Check(fmt::format("continue{}", loss), false);
    Do("wait 8");
    Check(fmt::format("over{}", loss), false);
  }
  if (flags.losses == 0) {
    Do("win\nwait 2");
    Check("won", false);
    Do("wait 4");
    Check("end", false);
  }
}

// The shipped flags are SAGA_MAP, BOOSTER_UI, DAILY_REWARD and CAMERA_UNZOOMED over the built-in record. Beside them,
// each flag that changes what lies on the level or its end screens when turned on, or when one that is on is turned
// off, and STARS, which no record switches; those that only change rules, sounds, colours, timings, ads, the camera's
// path or what lies round the levels are left to tests of their own.
INSTANTIATE_TEST_SUITE_P(
    Flags, EachFlag,
    testing::Values(
        // With the shipped RV_SKIP_2_FAILS, the second loss in a row offers to skip the level.
        FlagCase{"Shipped", "", 12}, FlagCase{"ShippedLostTwice", "", 12, 2},
        FlagCase{"SkipOnPadlock", R"("RV_SKIP_ON_PADLOCK": true)", 12, 1},
        FlagCase{"SkipOnPadlockFrench", R"("RV_SKIP_ON_PADLOCK": true)", 12, 1, Language::French},
        FlagCase{"HarderLevel", R"("HARDER_LEVEL_SMT": true, "RV_SKIP_ON_PADLOCK": true)", 15, 1},
        FlagCase{"EasierOnboarding", R"("EASIER_ONBOARDING": true)", 1},
        FlagCase{"EasierOnboardingFrench", R"("EASIER_ONBOARDING": true)", 1, 0, Language::French},
        FlagCase{"EasierOnboardingLater", R"("EASIER_ONBOARDING": true)", 12},
        FlagCase{"FreezeVideo", R"("FREEZE_RV": true)", 12, 1},
        FlagCase{"SkipOnPadlockBesideFreezeVideo", R"("RV_SKIP_ON_PADLOCK": true, "FREEZE_RV": true)", 12, 1},
        FlagCase{"SurvivalMode", R"("SURVIVAL_MODE": true)", 12, 1},
        FlagCase{"Collectibles", R"("COLLECTIBLE": true)", 12}, FlagCase{"Backgrounds", R"("BACKGROUNDS": true)", 12},
        FlagCase{"Inversion", R"("INVERSION": true)", 12}, FlagCase{"EndPachinko", R"("END_PACHINKO": true)", 12},
        FlagCase{"NoVideoMultiplier", R"("NO_RV_MULT": true)", 12},
        FlagCase{"InfiniteTransitions", R"("TRANSITIONS_INFINITE": true)", 12},
        FlagCase{"ReplayPerSection", R"("REPLAY_PER_SUBSECTION": true)", 12, 1},
        FlagCase{"NoIncremental", R"("INCREMENTAL": false)", 12},
        FlagCase{"NoIncrementalFrench", R"("INCREMENTAL": false)", 12, 0, Language::French},
        FlagCase{"NoLeaderboard", R"("LEADERBOARD": false)", 12},
        FlagCase{"NoRevivePopup", R"("REVIVE_POPUP": false)", 12, 1},
        FlagCase{"NoTransitions", R"("TRANSITIONS": false)", 12},
        FlagCase{"NoBoosters", R"("BOOSTER_UI": false)", 12, 1}, FlagCase{"NoSkinShop", R"("SKIN_SHOP": false)", 12},
        FlagCase{"NoEndChest", R"("END_CHEST": false)", 12}, FlagCase{"NoSagaMap", R"("SAGA_MAP": false)", 12},
        FlagCase{"CameraZoomed", R"("CAMERA_UNZOOMED": false)", 12},
        FlagCase{"Stars", "", 12, 0, Language::English, "STARS"},
        FlagCase{"StarsLost", "", 12, 1, Language::French, "STARS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeppit
