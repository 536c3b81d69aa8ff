/*
 * Checks the reading of HTML colours and the conversion to HSV and back.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Colors, ReadEveryHtmlFormAndRefuseTheRest) {
  // Short forms double each digit, so #f80 becomes FF8800, and a missing alpha becomes FF.
  const std::pair<const char*, const char*> forms[] = {{"#f80", "FF8800FF"},
                                                       {"#f804", "FF880044"},
                                                       {"#12aBcD", "12ABCDFF"},
                                                       {"#12abcd80", "12ABCD80"},
                                                       {"Red", "FF0000FF"}};
  for (const auto& [text, digits] : forms) EXPECT_EQ(ToHtmlRgba(ParseHtmlColor(text).value()), digits);
  for (const char* text : {"", "#", "ff8800", "#ff880", "#gg8800", "#-18800"})
    EXPECT_FALSE(ParseHtmlColor(text)) << text;
}

TEST(Colors, SurviveTheTripThroughHsv) {
  EXPECT_FLOAT_EQ(ToHsv(kBlue).h, 2 / 3.0f);
  // Hue is a fraction of a full turn and wraps: 1.5 is read as 0.5, which is cyan.
  EXPECT_TRUE(Near(FromHsv({1.5f, 1, 1}), kCyan));
  // Black and gray have no hue of their own, so they must come back without one.
  for (const Color color : {kBlack, kGray, Color(0.9f, 0.1f, 0.4f), Color(0.2f, 0.8f, 0.5f), Color(0.3f, 0.1f, 0.7f)}) {
    EXPECT_TRUE(Near(FromHsv(ToHsv(color)), color)) << ToHtmlRgb(color);
  }
}

}  // namespace
}  // namespace platform
