#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text is UTF-8, and nothing here depends on the locale.
namespace platform {

/// The whole text must be the number, but for white space round it and a sign. Out of range gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// A point is the decimal mark, and an exponent is allowed. Only finite numbers are read.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3", "1E+20", "NaN", "-Infinity".
std::string FloatText(float value);
std::string FloatText(double value);

/// One value for FormatIndexed or FormatValue: a number, a truth value ("True", "False") or text.
struct FormatArgument {
  template <std::integral T>
  FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool truth) : value(std::string(truth ? "True" : "False")) {}
  FormatArgument(char character) : value(std::string(1, character)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(std::string text) : value(std::move(text)) {}

  std::variant<std::int64_t, float, double, std::string> value;
};

/// Writes a number in a style: "F2" (decimals), "N0" (with thousands commas), "D3" (padded with zeros), "P0" (per
/// cent), "X2" (hexadecimal), or a picture such as "00", "0.0#" or "#,##0". Halves round away from zero. Text, and any
/// value with an empty style, is written plainly.
std::string FormatValue(const FormatArgument& argument, std::string_view style = {});

/// Fills "{0}", "{1:F2}" and "{0,5}" (padded to a width; negative pads on the right); "{{" and "}}" are braces.
/// Throws std::invalid_argument for a malformed pattern or an index without an argument.
std::string FormatIndexedList(std::string_view pattern, std::span<const FormatArgument> arguments);
template <typename... Arguments>
std::string FormatIndexed(std::string_view pattern, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
  return FormatIndexedList(pattern, {list.begin(), list.size()});
}

/// Without ASCII white space at either end.
std::string Trim(std::string_view text);
/// Empty or all white space.
bool IsBlank(std::string_view text);
/// Keeps empty pieces, so empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool ContainsText(std::string_view text, std::string_view piece);
/// These three know the ASCII letters only, and leave the rest as it is.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);
/// Counts characters, not bytes.
int Utf8Length(std::string_view text);
/// At most `count` characters from the character `start` on.
std::string Utf8Substring(std::string_view text, int start, int count);

/// The standard alphabet, padded.
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped; anything else out of place gives none.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace platform
