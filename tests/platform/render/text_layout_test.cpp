/*
 * Lays out text without drawing it and checks tags, line breaks, automatic size and translation.
 * The first tests build a TextLayout directly from a text, a style and an area and look at its
 * pieces and lines. The later ones go through a Label, whose layout must be up to date as soon as
 * its text has changed.
 */
#include "platform/render/text_layout.h"

#include "platform/device/localization.h"
#include "platform/render/internal/context.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using TextLayoutTest = RuntimeTest;

TEST_F(TextLayoutTest, KnownTagsActAndOthersStayText) {
  // A tag with an unknown name or a value that can't be read is left as written, and so is a lone
  // bracket, even right before a tag that does count.
  const std::pair<const char*, const char*> kCases[] = {{R"(<sprite name="CoinUI">5<sprite=0>)", "5"},
                                                        {"<size=+10>A</size><br><b>B", "A\nB"},
                                                        {"1 < 2 <what> <size=big>", "1 < 2 <what> <size=big>"},
                                                        {"<<color=#FF0000>a<", "<a<"},
                                                        {"<sprite=../x>", "<sprite=../x>"}};
  for (const auto& [written, plain] : kCases) EXPECT_EQ(StripTags(written), plain);

  const TextLayout layout(R"(a<size=+10>é<size=50%>c</size>d</size><sprite name="CoinUI">)",
                          {.size = 40, .letterCase = TextCase::Upper}, {});
  std::vector<float> sizes;
  for (const auto& piece : layout.pieces()) sizes.push_back(piece.size);
  // A percentage refers to the base size, 50% of 40 = 20, and not to the 50 around it. Closing a
  // tag returns to the size before it, so sizes nest: d has 50 again and the sprite 40.
  EXPECT_THAT(sizes, testing::ElementsAre(40, 50, 20, 50, 40));
  EXPECT_EQ(layout.pieces()[1].code, U'É');
  EXPECT_TRUE(layout.pieces().back().sprite);
  EXPECT_EQ(TextLayout("<br>", {.tags = false}, {}).pieces().size(), 4u);
}

TEST_F(TextLayoutTest, LinesBreakAtSpacesAndBetweenIdeographs) {
  // At size 10 four ideographs fit into 41, so nine of them take 4 + 4 + 1. An empty text still
  // counts as one line, and a word without spaces that is too long is split.
  const std::pair<const char*, int> kCases[] = {
      {"", 1},           {"pop", 1},     {"balloon balloon", 2}, {"a\n\nb", 3}, {"关卡完成关卡完成关", 3},
      {"关卡完成。", 2}, {"WWWWWWWW", 2}};
  for (const auto& [text, lines] : kCases) {
    const TextLayout layout(text, {.size = 10, .wrap = true}, {41, 0});
    EXPECT_EQ(layout.lineCount(), lines) << text;
    EXPECT_LE(layout.size().x, 41) << text;
    EXPECT_EQ(layout.missingGlyphs(), 0) << text;
  }
  const TextLayout stop("关卡完成。", {.size = 10, .wrap = true}, {41, 0});
  // Four ideographs would fit and leave the stop alone on the second line, so the fourth moves
  // down together with it.
  EXPECT_EQ(stop.pieces()[3].pen.y, stop.pieces()[4].pen.y) << "a full stop never begins a line";
}

TEST_F(TextLayoutTest, AutomaticSizeIsReadBackAtOnceWithoutAGraphicsCard) {
  const auto label =
      Spawn("components: [{WorldText: {text: '9', fontSize: 10, size: [12, 20], wrap: true}}]")->GetComponent<Label>();
  label->setAutoSize(true);
  // The single digit fits at the full size, so nothing shrinks yet.
  EXPECT_EQ(label->fontSize(), 10);
  label->setText("1000");
  EXPECT_EQ(label->layout().lineCount(), 1) << "a word shrinks before it is split";
  // The text is shrunk until it just fills the width of 12, and no further than needed.
  EXPECT_NEAR(label->layout().size().x, 11.9f, 0.11f);
  EXPECT_LT(label->fontSize(), 8);
  // Measuring text must not open a graphics context, so layouts also work where there is none.
  EXPECT_EQ(gl::contextNumber(), 0);
}

TEST_F(TextLayoutTest, ATermFollowsTheLanguageInCopiesTooUntilTextIsSet) {
  Content::AddFile("text/fr/label_test.yaml", "Windmill: Moulin");
  Localization::setLanguage(Language::English);
  // The label under test is a copy, so the term itself has to be carried over and not just the
  // text it gave at the time.
  const auto label = Instantiate(Spawn("components: [{WorldText: {term: Windmill}}]"))->GetComponent<Label>();
  EXPECT_EQ(label->text(), "Windmill");
  Localization::setLanguage(Language::French);
  EXPECT_EQ(label->text(), "Moulin");
  // Setting a text drops the term, so the change of language after it leaves the 7 in place.
  label->setText("7");
  Localization::setLanguage(Language::English);
  EXPECT_EQ(label->text(), "7");
}

}  // namespace
}  // namespace platform
