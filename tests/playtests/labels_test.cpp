// Every label of every screen, read in every language on a small phone: in the player's language, legible, whole in
// its box, and in the middle of the room that it is given.
#include "meta/leaderboard/leaderboard_layout.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/device/localization.h"
#include "platform/math/text.h"
#include "playtest/touches.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

/// The least em, in pixels, that reads comfortably at arm's length.
constexpr float kLegible = 14;
/// How far, in pixels, a label may stand from the middle of its room before it looks pushed aside.
constexpr float kOffCentre = 6;

/// A screen and the touches that lead to it. A step `tapon PATH` taps the middle of that object.
struct Screen {
  std::string_view name;
  std::vector<std::string_view> steps;
  bool offline = false;
};

constexpr std::string_view kHome = "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 9\nuntil scene 4 20\nwait 2";
constexpr std::string_view kLevel = "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 2\nuntil phase waiting 20\nwait 2";
/// The fourth level's start, where the skin carousel and the upgrades stand over the play button.
constexpr std::string_view kLaterLevel =
    "pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 9\nuntil scene 4 20\nwait 2\n"
    "click Play\nuntil phase waiting 20\nwait 2";
constexpr std::string_view kSmallBalloons =
    "hold 0.5 0.7 0.15\nwait 1.5\nhold 0.5 0.7 0.15\nwait 1.5\nhold 0.5 0.7 0.15\nwait 1.5\nhold 0.5 0.7 0.15\nwait "
    "1.5";
constexpr std::string_view kLost = "click Play\nwait 0.3\nlose\nuntil button Revive 10\nwait 1";

const Screen kScreens[] = {
    {"HomeMap", {kHome}},
    {"HomeRanks", {kHome, "click Ranks\nwait 1.5"}},
    {"HomeStore", {kHome, "click Store\nwait 1.5"}},
    {"HomeStoreTaken", {kHome, "click Store\nwait 1.5\ntapon Take\nwait 2"}},
    // The first row's bundle earned by its video: the row says so.
    {"HomeStoreClaimed", {kHome, "click Store\nwait 1.5\ntapon Store/Slot/Rows/Row1/Get\nwait 5"}},
    {"HomeGifts", {kHome, "click Gifts\nwait 1.5"}},
    {"HomeSkins", {kHome, "click Skins\nwait 1.5"}},
    {"ShopShapes", {kHome, "click Skins\nwait 1.5\ntapon Skins/Shapes/Open\nwait 1.5"}},
    {"ShopColors", {kHome, "click Skins\nwait 1.5\ntapon Skins/Colors/Open\nwait 1.5"}},
    {"DailyChests", {kHome, "click Gifts\nwait 1.5\nclick Open\nwait 1.5"}},
    {"DailyChestOpened", {kHome, "click Gifts\nwait 1.5\nclick Open\nwait 1.5\nclick Chest\nwait 2.5"}},
    {"OfflinePopup",
     {"pref int RaveloIncrementalLevelEARNINGS 2", kHome,
      "click Gifts\nwait 1.5\nskip 9000\nwait 1.5\n"
      "click Collect\nwait 1"}},
    {"Discount",
     {kHome, "click Store\nwait 1.5\nclick Ranks\nwait 1\nclick Store\nwait 1.5\ntapon Store/Deal\nwait 1.5"}},
    {"ShopBought",
     {kHome,
      "pref int Ravelo.Currency.Current 1000\nclick Skins\nwait 1.5\ntapon Skins/Colors/Open\n"
      "wait 1.5\nclick Price\nwait 4"}},
    {"Settings", {kHome, "click Settings\nwait 1.5"}},
    {"PrivacyPage", {kHome, "click Settings\nwait 1.5\nclick Privacy\nwait 1"}},
    // The studio's own video, asked for with no network: the offer to break a lock when moves run low.
    {"NoVideo",
     {R"(sdk '{"publisher": {"records": {"ABTestList": {"RV_SKIP_ON_PADLOCK": true}}}}')",
      "until phase waiting 20\nclick Play\nwait 1", kSmallBalloons, kSmallBalloons,
      "until button Button 3\nwait 0.5\n"
      "click Button\nwait 1"},
     true},
    {"QuitQuestion", {kHome, "back\nwait 1"}},
    {"FirstLevel", {"until phase waiting 20\nwait 2.5"}},
    {"LevelStart", {kLevel}},
    {"LaterLevelStart", {kLaterLevel}},
    {"LevelInPlay", {kLevel, "click Play\nwait 0.3\nhold 0.5 0.75 0.6\nwait 1"}},
    {"BoostersInPlay", {kLaterLevel, "click Play\nwait 3"}},
    {"FreezeUnlock", {"pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 3\nuntil phase waiting 20\nwait 2"}},
    {"ShrinkUnlock",
     {"pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 5\nuntil scene 4 20\nwait 2\nclick Play\n"
      "until phase waiting 20\nwait 2"}},
    {"SteelUnlock",
     {"pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 7\nuntil scene 4 20\nwait 2\nclick Play\n"
      "until phase waiting 20\nwait 2"}},
    {"LevelWon", {kLevel, "click Play\nwait 0.3\nwin\nuntil button Next 15\nwait 2"}},
    {"SkinPopup", {kLevel, "click Play\nwait 0.3\nwin\nuntil button Next 15\nwait 2\nclick Next\nwait 2"}},
    {"Revive", {kLevel, kLost}},
    {"GameOver", {kLevel, kLost, "wait 7"}},
    {"GameOverSkip", {kLevel, kLost, "wait 7\nclick Retry\nuntil phase waiting 10\nwait 1", kLost, "wait 7"}},
    // Survival offered, with its NEW badge, on the game-over panel of the level where it opens.
    {"GameOverSurvival",
     {R"(sdk '{"publisher": {"records": {"ABTestList": {"SURVIVAL_MODE": true, "SURVIVAL_MODE_LEVEL": 2}}}}')", kLevel,
      kLost, "wait 7"}},
    // Every upgrade bought to the top: the rows wear their MAX badge.
    {"UpgradesAtTop",
     {"pref int RaveloIncrementalLevelMOVES 12\npref int RaveloIncrementalLevelEARNINGS 12\n"
      "pref int RaveloIncrementalLevelSPEED 12",
      kLaterLevel}},
};

struct LabelCase {
  const Screen* screen;
  Language language;
};

void PrintTo(const LabelCase& shown, std::ostream* out) {
  *out << shown.screen->name << " " << LanguageCode(shown.language);
}

/// Screen pixels to a unit of its own rectangle.
float PixelsPerUnit(const RectTransform& rect) {
  const Rect local = rect.rect();
  return local.height > 0 ? ScreenRect(rect).height / local.height : ScreenRect(rect).width / local.width;
}

/// The scripts of a language that a player of another does not read.
bool ForeignLetter(char32_t letter, Language language) {
  const bool han = letter >= 0x4E00 && letter <= 0x9FFF;
  const bool kana = letter >= 0x3040 && letter <= 0x30FF;
  const bool hangul = letter >= 0xAC00 && letter <= 0xD7AF;
  switch (language) {
    case Language::Japanese:
      return hangul;
    case Language::Korean:
      return han || kana;
    case Language::Chinese:
      return kana || hangul;
    default:
      return han || kana || hangul;
  }
}

/// Whether something that a player sees stands on that strip of the screen, apart from the label itself.
bool SomethingShownIn(const Transform& within, const Text& label, const Rect& strip) {
  for (const Ref<Transform>& child : within.children()) {
    if (!child->object()->activeInHierarchy() || child.get() == label.transform()) continue;
    for (Component* component : child->object()->componentList()) {
      const auto* graphic = dynamic_cast<Graphic*>(component);
      const auto* text = dynamic_cast<Text*>(component);
      const bool shows = (graphic && graphic->enabled() && graphic->alpha() > 0.05f) || (text && text->isVisible());
      if (shows && child->asRect() && ScreenRect(*child->asRect()).Overlaps(strip)) return true;
    }
    if (SomethingShownIn(*child, label, strip)) return true;
  }
  return false;
}

/// A name on the leaderboard is no text to translate: the simulated players' names come from the edition's nickname
/// tables, and the player's own row reads "你" until they name themselves, in every language.
bool IsAPlayersName(const Text& text) {
  const Ref<Transform> parent = text.transform()->parent();
  for (Ref<Transform> up = parent; up; up = up->parent()) {
    if (up->object()->GetComponent<LeaderboardPlayerSlot>())
      return text.object()->name() == "Name" || (parent && parent->object()->name() == "You");
  }
  return false;
}

/// A picture that a player sees.
bool Shows(const Transform& transform) {
  const Image* picture = transform.object()->GetComponent<Image>();
  return picture && picture->enabled() && picture->alpha() >= 0.05f;
}

/// Whether it or something in it is a picture that lies under the whole of that rectangle of the screen.
bool LiesUnder(Transform& transform, const Rect& glyphs) {
  if (!transform.object()->activeInHierarchy() || !transform.asRect()) return false;
  const Rect place = ScreenRect(*transform.asRect());
  if (Shows(transform) && place.Contains(glyphs.min()) && place.Contains(glyphs.max())) return true;
  return std::ranges::any_of(transform.children(),
                             [&](const Ref<Transform>& child) { return LiesUnder(*child, glyphs); });
}

class Labels : public testing::WithParamInterface<LabelCase>, public Playtest {
 protected:
  Labels() {
    options.size = glm::ivec2{540, 960};
    options.language = GetParam().language;
    options.offline = GetParam().screen->offline;
  }

  void Reach() {
    for (std::string_view step : GetParam().screen->steps) {
      for (const std::string& line : SplitLines(step)) {
        if (!line.starts_with("tapon ")) {
          Do(line);
          continue;
        }
        const Ref<SceneObject> target = FindObject(line.substr(6));
        ASSERT_TRUE(target && target->transform()->asRect()) << line;
        const Vector2 where = ToScreenFraction(ScreenRect(*target->transform()->asRect()).center());
        Do(fmt::format("tap {} {}", where.x, where.y));
      }
    }
  }

  static std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
      const size_t end = std::min(text.find('\n', start), text.size());
      if (end > start) lines.emplace_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

  /// A text that the tables would have said otherwise, or in a script that its player does not read. In English too:
  /// the few terms not written in English have their English in its table.
  static void ExpectInTheLanguage(const Text& text, const std::string& where) {
    const Language language = GetParam().language;
    if (IsAPlayersName(text)) return;
    if (!text.term().empty()) EXPECT_TRUE(Localization::Find(text.term())) << where << " has no translation";
    const std::string shown = text.plainText();
    if (const std::optional<std::string> said = Localization::Find(shown); said && *said != shown)
      ADD_FAILURE() << where << " is left as written, where the tables say \"" << *said << '"';
    const std::u32string letters = DecodeUtf8(shown);
    EXPECT_TRUE(std::ranges::none_of(letters, [&](char32_t letter) { return ForeignLetter(letter, language); }))
        << where << " is in the script of another language";
  }

  /// Legible, whole, and in the middle of the room that it is given.
  static void ExpectReadable(const Text& text, const std::string& where) {
    const RectTransform& rect = *text.rectTransform();
    EXPECT_GE(text.fontSize() * PixelsPerUnit(rect), kLegible) << where << " is too small to read";
    const TextLayout& laid = text.layout();
    EXPECT_EQ(laid.missingGlyphs(), 0) << where << " has letters that no font has";
    const Vector2 box = text.box().size();
    for (const int axis : {0, 1}) {
      if (box[axis] > 0) EXPECT_LE(laid.size()[axis], box[axis] + 1) << where << " spills out of its box";
    }
    const Ref<Transform> parent = text.transform()->parent();
    if (!parent || !parent->asRect()) return;
    // Its words are not drawn under or over a picture beside them. One that lies behind the whole label is its
    // ground, and what is drawn before the ground is hidden behind it.
    const float pixels = PixelsPerUnit(rect);
    const Rect glyphs{ScreenRect(rect).x + laid.bounds().x * pixels, ScreenRect(rect).y + laid.bounds().y * pixels,
                      laid.bounds().width * pixels, laid.bounds().height * pixels};
    std::vector<std::pair<Ref<Transform>, Rect>> pictures;
    for (const Ref<Transform>& sibling : parent->children()) {
      if (sibling.get() == text.transform() || !sibling->object()->activeInHierarchy() || !sibling->asRect()) continue;
      if (LiesUnder(*sibling, glyphs)) {
        pictures.clear();
      } else if (Shows(*sibling)) {
        pictures.emplace_back(sibling, ScreenRect(*sibling->asRect()));
      }
    }
    for (const auto& [picture, place] : pictures) {
      const Rect shared = Rect::FromMinMax(glm::max(place.min(), glyphs.min()), glm::min(place.max(), glyphs.max()));
      EXPECT_FALSE(shared.width > 2 && shared.height > 2) << where << " runs into " << picture->name();
    }
    // A label on a button that sits to one side of it must give way to something beside it, not to an empty room.
    if (text.format().align != TextAlign::Center) return;
    const bool onAButton = parent->object()->GetComponent<Button>() ||
                           (parent->parent() && parent->parent()->object()->GetComponent<Button>());
    if (!onAButton) return;
    const Rect own = ScreenRect(rect);
    const Rect room = ScreenRect(*parent->asRect());
    const float left = own.x - room.x;
    const float right = room.xMax() - own.xMax();
    if (std::abs(left - right) <= kOffCentre) return;
    const Rect strip =
        left > right ? Rect{room.x, own.y, left, own.height} : Rect{own.xMax(), own.y, right, own.height};
    EXPECT_TRUE(SomethingShownIn(*parent, text, strip))
        << where << " keeps room at its " << (left > right ? "left" : "right") << " for something that is not shown";
  }
};

TEST_P(Labels, EveryLabelIsInThePlayersLanguageLegibleWholeAndCentred) {
  Reach();
  if (HasFatalFailure()) return;
  if (const char* folder = std::getenv("ZEPPIT_LOOK")) {
    Do(fmt::format("shot {}/{}-{}.png", folder, GetParam().screen->name, LanguageCode(GetParam().language)));
  }
  // Before the checks below, which look texts up themselves.
  if (GetParam().language != Language::English)
    EXPECT_FALSE(Logged("has no text for")) << "a text was shown untranslated";
  int seen = 0;
  for (Label* label : Label::All()) {
    const auto* text = dynamic_cast<Text*>(label);
    if (!text || !text->isVisible() || text->plainText().empty()) continue;
    ++seen;
    const std::string where = fmt::format("\"{}\" ({})", text->plainText(), text->object()->path());
    ExpectInTheLanguage(*text, where);
    ExpectReadable(*text, where);
  }
  EXPECT_GT(seen, 0) << "no label was seen, so the screen was not reached";
}

std::vector<LabelCase> EveryCase() {
  std::vector<LabelCase> cases;
  for (const Screen& screen : kScreens) {
    for (const Language language :
         {Language::English, Language::French, Language::Japanese, Language::Korean, Language::Chinese})
      cases.push_back({&screen, language});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, Labels, testing::ValuesIn(EveryCase()), [](const auto& info) {
  return fmt::format("{}_{}", info.param.screen->name, LanguageCode(info.param.language));
});

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

class FreeCoins : public Playtest {
 protected:
  FreeCoins() { options.size = glm::ivec2{540, 960}; }
};

// The store's free coins need no video, so their button shows no video icon: its word takes the whole face, in
// every language, rather than the room beside an icon that is not there.
TEST_F(FreeCoins, SayFreeInTheMiddleOfTheirButtonAndNearlyAsLargeInEveryLanguage) {
  Do(std::string(kHome) + "\nclick Store\nwait 1.5");
  const Ref<SceneObject> take = FindObject("Store/Slot/Rows/Coins/Take");
  ASSERT_TRUE(take);
  ASSERT_FALSE(take->transform()->Find("Icon")->object()->activeSelf()) << "the free gift shows no video icon";
  const Ref<Text> label = take->transform()->Find("Label")->object()->GetComponent<Text>();
  const float button = ScreenRect(*take->transform()->asRect()).center().x;
  float english = 0;
  for (const Language language :
       {Language::English, Language::French, Language::Japanese, Language::Korean, Language::Chinese}) {
    Localization::setLanguage(language);
    Do("wait 0.1");
    const float pixels = label->fontSize() * PixelsPerUnit(*label->rectTransform());
    if (language == Language::English) english = pixels;
    EXPECT_GE(pixels, 0.8f * english) << label->text();
    const Rect drawn = ScreenRect(*label->rectTransform());
    EXPECT_NEAR(drawn.x + label->layout().bounds().center().x * PixelsPerUnit(*label->rectTransform()), button, 2)
        << label->text();
  }
  Localization::setLanguage(Language::English);
}

}  // namespace
}  // namespace zeppit

namespace zeppit {
namespace {

struct UnlockCase {
  int level;
  std::string_view description;
  Language language;
};

void PrintTo(const UnlockCase& shown, std::ostream* out) {
  *out << "level " << shown.level << " " << LanguageCode(shown.language);
}

class BoosterUnlock : public testing::WithParamInterface<UnlockCase>, public Playtest {
 protected:
  BoosterUnlock() {
    options.size = glm::ivec2{540, 960};
    options.language = GetParam().language;
  }
};

// The booster that a level unlocks is described by its asset, whose words the popup shows in the player's language.
TEST_P(BoosterUnlock, DescribesTheBoosterInThePlayersLanguage) {
  const UnlockCase& shown = GetParam();
  Do(fmt::format("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL {}", shown.level));
  if (shown.level > 3) Do("until scene 4 20\nwait 2\nclick Play");
  Do("until phase waiting 20\nwait 2");
  const Ref<SceneObject> desc = FindObject("BoosterUnlock/Root/Panel/Desc");
  ASSERT_TRUE(desc && desc->activeInHierarchy()) << "the popup is not up";
  const std::string text = desc->GetComponent<Text>()->text();
  const std::optional<std::string> translated = Localization::Find(shown.description);
  ASSERT_TRUE(translated) << "the tables have no text for \"" << shown.description << '"';
  EXPECT_EQ(text, *translated);
  EXPECT_NE(text, shown.description);
}

std::vector<UnlockCase> EveryUnlock() {
  constexpr std::pair<int, std::string_view> kUnlocks[] = {
      {3, "Stops every enemy until your next balloon flies."},
      {5, "Halves every balloon in play, to make room."},
      {7, "Your next balloon is made of steel: enemies cannot pop it."},
  };
  std::vector<UnlockCase> cases;
  for (const auto& [level, description] : kUnlocks) {
    for (const Language language : {Language::French, Language::Japanese, Language::Korean, Language::Chinese})
      cases.push_back({level, description, language});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, BoosterUnlock, testing::ValuesIn(EveryUnlock()), [](const auto& info) {
  return fmt::format("Level{}_{}", info.param.level, LanguageCode(info.param.language));
});

}  // namespace
}  // namespace zeppit
