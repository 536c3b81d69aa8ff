/*
 * Checks parsing, number formats, splitting, UTF-8 and Base64 against literal results. Parsers and
 * decoders report bad input by an empty result, whereas a bad pattern for FormatIndexed throws.
 */
#include "platform/math/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(TextParsing, TakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
  EXPECT_EQ(ParseBool(" True"), true);
  // The last text is one more than the largest 32-bit int.
  for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextFormats, WriteNumbersInEachStyle) {
  // Halves are rounded on the decimal text, not the binary value: 2.675f is stored slightly below
  // 2.675 and still gives 2.68. A result that rounds to zero loses its minus sign.
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {
      {0.1f, "", "0.1"},        {100000.0f, "", "100000"}, {1e20f, "", "1E+20"},     {-0.0f, "", "0"},
      {NAN, "F2", "NaN"},       {2.675f, "F2", "2.68"},    {9.995, "F", "10.00"},    {-0.001f, "F1", "0.0"},
      {2.5f, "F0", "3"},        {3, "F1", "3.0"},          {-7, "D3", "-007"},       {1234567, "N0", "1,234,567"},
      {0.256f, "P0", "26%"},    {255, "X4", "00FF"},       {5, "00", "05"},          {1.5f, "0.0#", "1.5"},
      {1.256f, "0.##", "1.26"}, {0.5f, "#.0", ".5"},       {1200, "#,##0", "1,200"}, {2.0f, "x0.# s", "x2 s"},
      {true, "", "True"},       {"word", "F2", "word"}};
  for (const auto& [value, style, expected] : cases) EXPECT_EQ(FormatValue(value, style), expected) << style;
}

TEST(TextFormats, FillIndexedPatterns) {
  // Doubled braces stand for one brace. Widths count characters, not bytes, so the two-byte é gets
  // two spaces to fill three places.
  EXPECT_EQ(FormatIndexed("{1} {0:F2} {{{1}}} [{1,3}|{1,-3}]", 1.0f, "é"), "é 1.00 {é} [  é|é  ]");
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{0,}", "{-1}"}) {
    EXPECT_THROW(FormatIndexed(pattern, 1), std::invalid_argument) << pattern;
  }
}

TEST(TextPieces, SplitKeepsEmptyPieces) {
  EXPECT_EQ(Split(",a,,b", ','), (std::vector<std::string>{"", "a", "", "b"}));
  // Inserted text is not searched again, or a replacement that contains the searched text would
  // never end.
  EXPECT_EQ(ReplaceAll("a--b--", "--", "---"), "a---b---");
  EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
}

TEST(Utf8, CountsCharactersAndSurvivesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé气🎈"), U"aé气🎈");
  // A count beyond the end is cut to what is there.
  EXPECT_EQ(Utf8Substring("aé气🎈", 1, 9), "é气🎈");
  // Each byte of the broken sequence becomes one replacement character, and the z after it is
  // kept.
  EXPECT_EQ(DecodeUtf8("\xE6\xB0z"), U"\uFFFD\uFFFDz");
  // In order: a lone continuation byte, an overlong form, a surrogate and a sequence cut short.
  for (const char* text : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF0\x9F"}) EXPECT_FALSE(IsValidUtf8(text));
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesGarbage) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  // In order: padding missing, too much padding, data after the padding and a character outside
  // the alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
}  // namespace platform
