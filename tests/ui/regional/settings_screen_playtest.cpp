// The settings screen as a player reads it on a small phone, in every language and on the channel with the most rows:
// every text legible, nothing over anything else, and the channel's contact text whole.
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/device/localization.h"
#include "support/playtest.h"
#include "ui/regional/home_buttons.h"

namespace zeppit {
namespace {

/// The contact text of each channel of the overlay: one in the publisher's language, one in English.
std::string_view ContactOf(std::string_view channel) {
  return channel == "oppo" ? "Write to us any time: help@lumenharbor.com"
                           : "客服邮箱：help@lumenharbor.com，客服QQ群：800123456";
}
/// The least em, in pixels, that reads comfortably at arm's length.
constexpr float kLegible = 14;

struct SettingsCase {
  Language language;
  std::string_view channel;
};

void PrintTo(const SettingsCase& screen, std::ostream* out) {
  *out << LanguageCode(screen.language) << " " << screen.channel;
}

class SettingsScreen : public testing::WithParamInterface<SettingsCase>, public Playtest {
 protected:
  SettingsScreen() : Playtest("contact_line") {
    options.size = glm::ivec2{540, 960};
    options.language = GetParam().language;
  }
};

/// Screen pixels to a unit of its own rectangle.
float PixelsPerUnit(const RectTransform& rect) {
  const Rect local = rect.rect();
  return local.height > 0 ? ScreenRect(rect).height / local.height : ScreenRect(rect).width / local.width;
}

std::string Describe(const Rect& rect) {
  return fmt::format("[{:.0f}, {:.0f}]–[{:.0f}, {:.0f}]", rect.x, rect.y, rect.xMax(), rect.yMax());
}

TEST_P(SettingsScreen, EveryTextIsLegibleAndNothingCoversAnything) {
  Do(fmt::format(R"(sdk '{{"regional": {{"channel": "{}"}}}}')", GetParam().channel));
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 9\nuntil scene 4 20\nwait 1.5\nclick Settings\nwait 1.5");
  const Ref<SettingPanel> panel = FindComponent<SettingPanel>();
  ASSERT_TRUE(panel);
  if (const char* folder = std::getenv("ZEPPIT_LOOK")) {
    Do(fmt::format("shot {}/settings-{}-{}.png", folder, LanguageCode(GetParam().language), GetParam().channel));
  }

  for (const Ref<Text>& text : panel->GetAllInChildren<Text>()) {
    if (!text->isVisible() || text->text().empty()) continue;
    EXPECT_GE(text->fontSize() * PixelsPerUnit(*text->rectTransform()), kLegible) << text->plainText();
  }
  const Ref<Text> contact = FindObject("Contact")->GetComponent<Text>();
  EXPECT_EQ(contact->text(), ContactOf(GetParam().channel));
  EXPECT_EQ(contact->layout().lineCount(), 2) << "it wraps rather than shrinks";

  // The rows, the contact line and the OK button each have a place of their own on the panel.
  std::vector<std::pair<std::string, Rect>> places;
  for (const Ref<Transform>& row : FindObject("Panel/Rows")->transform()->children()) {
    if (row->object()->activeInHierarchy() && row->name() != "Contact") {
      places.emplace_back(row->name(), ScreenRect(*row->rectTransform()));
    }
  }
  EXPECT_EQ(places.size(), GetParam().channel == "oppo" ? 7u : 6u);
  places.emplace_back("Contact", ScreenRect(*contact->rectTransform()));
  places.emplace_back("Done", ScreenRect(*FindObject("Panel/Done")->rectTransform()));
  const Rect board = ScreenRect(*FindObject("Settings/Dialog/Panel")->rectTransform());
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& [name, place] = places[i];
    EXPECT_TRUE(board.Contains(place.min()) && board.Contains(place.max() - Vector2(0.5f))) << name << Describe(place);
    for (size_t j = i + 1; j < places.size(); ++j) {
      EXPECT_FALSE(place.Overlaps(places[j].second))
          << name << Describe(place) << " and " << places[j].first << Describe(places[j].second);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SettingsScreen,
    testing::Values(SettingsCase{Language::English, "def"}, SettingsCase{Language::English, "oppo"},
                    SettingsCase{Language::French, "oppo"}, SettingsCase{Language::Japanese, "oppo"},
                    SettingsCase{Language::Korean, "def"}, SettingsCase{Language::Chinese, "def"}),
    [](const auto& info) { return fmt::format("{}_{}", LanguageCode(info.param.language), info.param.channel); });

}  // namespace
}  // namespace zeppit
