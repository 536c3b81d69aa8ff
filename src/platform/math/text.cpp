/*
 * Parses numbers, edits strings and converts UTF-8 and Base64. Malformed input to the parsers and
 * to DecodeBase64 gives an empty optional, while DecodeUtf8 substitutes a replacement character
 * and carries on. Both DecodeUtf8 and IsValidUtf8 read through TakeCharacter, so they agree on
 * what is malformed. Trimming and changes of case deal in ASCII only.
 */
#include "platform/math/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// A digit's position is its value, for encoding and decoding alike.
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xFFFD;

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars takes a minus but no plus. One plus is dropped, except in "+-5", which must
  // stay invalid.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number number{};
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number);
  // The whole text has to be used up, so "12px" fails. The isfinite test turns away "inf" and
  // "nan", which std::from_chars reads as floating-point values.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& letter : result) {
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
    // unchanged.
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return result;
}

// Leaves out the surrogates, which UTF-8 may not encode.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character off the front of non-empty text, or one byte where it is malformed.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  // Indexed by the number of following bytes. A smaller code was written with more bytes than it
  // needs and is refused.
  constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte goes for now; the following bytes are removed on success, so after a
  // failure reading resumes at the very next byte.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
  if (lead < 0xC0 || lead >= 0xF8 || text.size() < following) return std::nullopt;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes. E2 82 AC starts at 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  if (code < kSmallestOfLength[following] || !IsCharacter(code)) return std::nullopt;
  text.remove_prefix(following);
  return code;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string Trim(std::string_view text) {
  // Blank text has no first character to find, and substr would throw on npos.
  if (IsBlank(text)) return {};
  const size_t first = text.find_first_not_of(kWhiteSpace);
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhiteSpace) == text.npos; }

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece. An
  // empty separator is found at 0 without shortening the text, so it must not enter the loop.
  for (size_t at = text.find(separator); !separator.empty() && at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again: replacing "aa" with "b" in "aaa" gives "ba". An empty
  // `from` leaves the text as it was.
  return Join(Split(text, from), to);
}

bool ContainsText(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text).value_or(kReplacementCharacter);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}

std::string EncodeUtf8(char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  if (character < 0x80) return {static_cast<char>(character)};
  const int following = character < 0x800 ? 1 : (character < 0x10000 ? 2 : 3);
  // The shift puts the length marker 0xC0, 0xE0 or 0xF0 in the low byte, and the cast drops the
  // rest. For 0x20AC the bytes are E2, 82 and AC.
  std::string bytes{static_cast<char>(0xFF80 >> following | character >> 6 * following)};
  for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  return bytes;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCharacter(text)) return false;
  }
  return true;
}

// Counts code points, and each malformed byte as one.
int Utf8Length(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Utf8Substring(std::string_view text, int start, int count) {
  const std::u32string characters = DecodeUtf8(text);
  // The clamp matters because substr throws when the start is past the end; a count that is too
  // large is merely cut short. Malformed bytes come back as replacement characters.
  return EncodeUtf8(characters.substr(std::clamp(start, 0, static_cast<int>(characters.size())), std::max(count, 0)));
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Emits a digit for every six bits held; the mask hides bits already written. "A" (0x41) gives
    // Q with two bits left over, which are padded with zeros to another Q, making "QQ==".
    for (held += 8; held >= 6; held -= 6) text += kBase64Digits[bits >> (held - 6) & 63];
  }
  if (held > 0) text += kBase64Digits[bits << (6 - held) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char digit) { return kWhiteSpace.find(digit) != kWhiteSpace.npos; });
  // Checked before the padding is removed, so unpadded input is refused.
  if (digits.size() % 4 != 0) return std::nullopt;
  // At most two are removed; a further '=' fails the digit lookup below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  size_t bits = 0;
  int held = 0;
  for (const char digit : digits) {
    const size_t value = kBase64Digits.find(digit);
    if (value == kBase64Digits.npos) return std::nullopt;
    bits = bits << 6 | value;
    // Bits left over at the end are dropped: "QQ" holds 12 bits and yields the single byte 0x41.
    for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8));
  }
  return bytes;
}

}  // namespace platform
