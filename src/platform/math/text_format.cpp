/*
 * Turns numbers into text in C#-like styles and fills patterns such as "{0,5:F2}". A float first
 * becomes its shortest decimal text, which is split into digit strings, and rounding, padding and
 * grouping then work on those strings, not on the binary value. FormatIndexedList cuts the pattern
 * into fields, FillField reads index, width and style, and FormatValue picks the writer by the
 * argument's type. Standard styles and pictures both end in Write, which takes its limits from a
 * Layout.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/math/text.h"

namespace platform {
namespace {

/// A number as the digits of its shortest text, so that 2.675 rounds as it reads and not as it is stored.
struct Decimal {
  // Set apart from the digits, so rounding acts on the magnitude alone and halves move away from
  // zero on both sides.
  bool negative = false;
  std::string whole;
  std::string fraction;
};

template <typename Number>
std::string FixedText(Number value) {
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest ones need over 320 characters.
  char buffer[400];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

template <typename Number>
std::string ShortestText(Number value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero as well, which would otherwise read "-0".
  if (value == 0) return "0";
  // Plain notation covers 0.0001 up to, but not including, 1E+15; outside it the exponent form is
  // used, with its "e" made upper-case.
  if (std::abs(value) >= Number(1e-4) && std::abs(value) < Number(1e15)) return FixedText(value);
  char buffer[32];
  return ToUpper({buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr});
}

// "-12.5" gives negative, "12" and "5"; "7" gives an empty fraction. WritePicture also uses this
// to cut a picture at its point, so the parts need not be digits.
Decimal ToDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  const std::vector<std::string> parts = Split(text.substr(negative ? 1 : 0), '.');
  return {negative, parts.front(), parts.size() > 1 ? parts.back() : ""};
}

// Moves the point two places by moving digits, so no binary error creeps in: "0" and "125" become
// "012" and "500". The extra zero in front is left for Rounded to strip.
Decimal TimesHundred(Decimal number) {
  number.fraction += "00";
  return {number.negative, number.whole + number.fraction.substr(0, 2), number.fraction.substr(2)};
}

/// Leaves exactly `places` decimals, and no leading zeros.
Decimal Rounded(Decimal number, size_t places) {
  // Keeps one digit more than asked for, padded if needed. That digit alone decides the rounding,
  // since a half already goes up.
  number.fraction.resize(places + 1, '0');
  // The "0" in front stops the carry loop and takes a carry out of the top digit: 9.96 to one
  // place is "099", which becomes "100" and so 10.0.
  std::string digits = "0" + number.whole + number.fraction.substr(0, places);
  if (number.fraction.back() >= '5') {
    auto digit = digits.rbegin();
    while (*digit == '9') *digit++ = '0';
    ++*digit;
  }
  const size_t firstNonZero = digits.find_first_not_of('0');
  const size_t point = digits.size() - places;
  // Stripping stops at the point, so 0.5 comes back with an empty whole part; Write puts the zero
  // back if the layout wants one.
  const size_t start = std::min(firstNonZero, point);
  // The sign is dropped when all digits rounded to zero: -0.04 to one place is "0.0", not "-0.0".
  return {number.negative && firstNonZero != digits.npos, digits.substr(start, point - start), digits.substr(point)};
}

struct Layout {
  size_t leastDigits = 1;
  size_t leastPlaces = 0;
  size_t mostPlaces = 0;
  bool grouped = false;
};

std::string Write(const Decimal& exact, const Layout& layout, std::string_view prefix = {}) {
  auto [negative, whole, fraction] = Rounded(exact, layout.mostPlaces);
  while (fraction.size() > layout.leastPlaces && fraction.ends_with('0')) fraction.pop_back();
  // Padding comes before grouping, so padded zeros get commas too.
  if (whole.size() < layout.leastDigits) whole.insert(0, layout.leastDigits - whole.size(), '0');
  // Commas go in from the right, so earlier positions stay valid: "1234567" becomes "1234,567",
  // then "1,234,567".
  for (size_t at = whole.size(); layout.grouped && at > 3;) whole.insert(at -= 3, ",");
  return fmt::format("{}{}{}{}{}", negative ? "-" : "", prefix, whole, fraction.empty() ? "" : ".", fraction);
}

std::string WritePicture(const Decimal& number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#.");
  if (first == picture.npos) return std::string(picture);
  const size_t end = std::max(picture.find_last_of("0#") + 1, first + 1);
  const Decimal places = ToDecimal(picture.substr(first, end - first));
  // Digits are compulsory from the first '0' on. "#.##" has none before the point, so 0.5 is
  // written ".5".
  const size_t firstZero = std::min(places.whole.find('0'), places.whole.size());
  const Layout layout{.leastDigits = ReplaceAll(places.whole.substr(firstZero), ",", "").size(),
                      .leastPlaces = places.fraction.rfind('0') + 1,
                      .mostPlaces = places.fraction.size(),
                      .grouped = ContainsText(places.whole, ",")};
  // The percent sign itself stays in the copied text: 0.125 in "0.0%" gives "12.5%".
  return Write(ContainsText(picture, "%") ? TimesHundred(number) : number, layout, picture.substr(0, first))
      .append(picture.substr(end));
}

/// The count after a style's letter: "F3" gives 3, "F" the fallback, and a picture none.
std::optional<size_t> CountOf(std::string_view style, size_t fallback) {
  // The style must not be empty, since substr(1) below would throw; the callers handle an empty
  // one first.
  if (style.size() == 1) return fallback;
  if (style.size() > 3 || style.find_first_not_of("0123456789", 1) != style.npos) return std::nullopt;
  return ParseInt(style.substr(1));
}

// A count alone does not make a standard style: "00" also yields one, but its first character
// matches no letter here, so it falls through to the picture.
std::string WriteStyled(const Decimal& number, std::string_view style) {
  const std::string letter = ToUpper(style.substr(0, 1));
  if (const std::optional<size_t> count = CountOf(style, letter == "D" ? 1 : 2)) {
    if (letter == "F" || letter == "N") return Write(number, {1, *count, *count, letter == "N"});
    if (letter == "P") return Write(TimesHundred(number), {1, *count, *count, true}) + "%";
    if (letter == "D") return Write(number, {.leastDigits = std::max<size_t>(*count, 1)});
  }
  return WritePicture(number, style);
}

struct StyledWriter {
  std::string operator()(const std::string& text) const { return text; }

  std::string operator()(std::int64_t number) const {
    if (style.empty()) return std::to_string(number);
    // Hexadecimal is offered for integers only and is handled before the decimal digits are made;
    // the letter's case sets the case of the digits, so 10 in "X2" is "0A" and in "x2" is "0a".
    if (const std::optional<size_t> width = CountOf(style, 1); width && (style[0] == 'X' || style[0] == 'x')) {
      const std::string digits = fmt::format("{:0{}x}", number, *width);
      return style[0] == 'X' ? ToUpper(digits) : digits;
    }
    return WriteStyled(ToDecimal(std::to_string(number)), style);
  }

  std::string operator()(std::floating_point auto number) const {
    // NaN and the infinities have no digits to lay out, so they ignore the style.
    if (style.empty() || !std::isfinite(number)) return ShortestText(number);
    return WriteStyled(ToDecimal(FixedText(number)), style);
  }

  std::string_view style;
};

/// `field` is what stands between the braces.
std::optional<std::string> FillField(std::string_view field, std::span<const FormatArgument> arguments) {
  constexpr int kWidest = 1000;
  // The colon is found first, so commas after it belong to the style: "0,8:#,##0" has width 8 and
  // style "#,##0".
  const size_t colon = field.find(':');
  const std::vector<std::string> numbers = Split(field.substr(0, colon), ',');
  const std::optional<int> index = ParseInt(numbers.front());
  const std::optional<int> width = numbers.size() == 1 ? 0 : ParseInt(numbers.back());
  if (numbers.size() > 2 || !index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  // The bound keeps a pattern from asking for huge padding, and keeps std::abs below away from the
  // lowest int, which has no positive counterpart.
  if (!width || *width < -kWidest || *width > kWidest) return std::nullopt;

  const std::string text = FormatValue(arguments[*index], colon == field.npos ? "" : field.substr(colon + 1));
  // Width counts characters, not bytes, and text that is already wider is left whole.
  const std::string padding(std::max(std::abs(*width) - Utf8Length(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FloatText(float value) { return ShortestText(value); }
std::string FloatText(double value) { return ShortestText(value); }

std::string FormatValue(const FormatArgument& argument, std::string_view style) {
  return std::visit(StyledWriter{style}, argument.value);
}

std::string FormatIndexedList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string result;
  for (std::string_view rest = pattern; !rest.empty();) {
    // Pairs are matched from the left before fields: "{{{0}}}" with 7 gives "{7}".
    const bool isEscape = rest.starts_with("{{") || rest.starts_with("}}");
    if (isEscape || (rest[0] != '{' && rest[0] != '}')) {
      result += rest[0];
      rest.remove_prefix(isEscape ? 2 : 1);
      continue;
    }
    const size_t close = rest.find('}');
    // A lone "}" has its close at 0 and an unclosed "{" has none; both end in the exception, as
    // does a field that FillField rejects.
    const auto text = close == 0 || close == rest.npos ? std::nullopt : FillField(rest.substr(1, close - 1), arguments);
    if (!text) {
      throw std::invalid_argument(fmt::format("\"{}\" cannot be filled with {} values.", pattern, arguments.size()));
    }
    // Filled text goes straight to the result and is not scanned again, so braces inside an
    // argument stay as they are.
    result += *text;
    rest.remove_prefix(close + 1);
  }
  return result;
}

}  // namespace platform
