/*
 * Packs bools, vectors and arrays into preference values and unpacks them again. An array setter
 * builds a block that starts with its kind byte, encodes it as Base64 and hands the text to Store;
 * the getter decodes it and checks kind and size before it reads elements. Strings differ: their
 * block holds only lengths, and their text follows it unencoded. Each setter and getter pair
 * shares one layout, so the two must change together, and a change makes existing saves
 * unreadable.
 */
#include "framework/values/preference_arrays.h"

#include "platform/math/text.h"
#include "platform/storage/preferences.h"

namespace zeppit::PreferenceArrays {
namespace {

constexpr size_t kWordSize = 4;
constexpr size_t kLongestEntry = 255;

// Shifts put the low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03
// 02 01.
void AppendWord(std::string& block, uint32_t word) {
  for (size_t i = 0; i < kWordSize; ++i) block.push_back(static_cast<char>(word >> (8 * i)));
}

// The caller must make sure that four bytes exist from `offset` on. The cast to uint8_t stops a
// negative char from spreading its sign over the higher bytes.
uint32_t WordAt(std::string_view block, size_t offset) {
  uint32_t word = 0;
  for (size_t i = 0; i < kWordSize; ++i) word |= uint32_t{static_cast<uint8_t>(block[offset + i])} << (8 * i);
  return word;
}

std::string NewBlock(ArrayType kind) { return std::string(1, static_cast<char>(kind)); }

bool Store(std::string_view key, std::string_view text) {
  Preferences::SetString(key, text);
  return true;
}

void LogCorrupt(std::string_view key) { Log::Error("Corrupt preference file for {}", key); }

/// The bytes of a Base64 text, of which there is at least the kind; none, with a log line, when it is corrupt.
std::optional<std::string> Decode(std::string_view key, std::string_view text) {
  std::optional<std::string> block = DecodeBase64(text);
  // An empty block counts as corrupt because later steps read its front byte and subtract one from
  // its size, which would wrap at zero.
  if (block && !block->empty()) return block;
  LogCorrupt(key);
  return std::nullopt;
}

// An absent key gives nothing without a log line, unlike a corrupt text.
std::optional<std::string> LoadBlock(std::string_view key) {
  return Preferences::HasKey(key) ? Decode(key, Preferences::GetString(key)) : std::nullopt;
}

bool IsKind(std::string_view block, ArrayType kind) { return block.front() == static_cast<char>(kind); }

/// An element's components, in the order in which they are stored.
template <class T>
auto ComponentsOf(T& element) {
  // The pointers lead into `element`, so they are valid only while it lives. Their order is part
  // of the saved format.
  if constexpr (std::is_arithmetic_v<T>) {
    return std::array{&element};
  } else if constexpr (std::same_as<T, Vector2>) {
    return std::array{&element.x, &element.y};
  } else if constexpr (std::same_as<T, Vector3>) {
    return std::array{&element.x, &element.y, &element.z};
  } else if constexpr (std::same_as<T, Quaternion>) {
    return std::array{&element.x, &element.y, &element.z, &element.w};
  } else {
    return std::array{&element.r, &element.g, &element.b, &element.a};
  }
}

template <class T>
bool SetNumbers(std::string_view key, ArrayType kind, const std::vector<T>& values) {
  std::string block = NewBlock(kind);
  for (T element : values) {
    // Each component must be four bytes wide for the bit_cast to compile. Two Vector2 elements
    // make 1 + 2 * 8 = 17 bytes.
    for (const auto* component : ComponentsOf(element)) AppendWord(block, std::bit_cast<uint32_t>(*component));
  }
  return Store(key, EncodeBase64(block));
}

template <class T>
std::vector<T> GetNumbers(std::string_view key, ArrayType kind) {
  const std::optional<std::string> block = LoadBlock(key);
  if (!block) return {};
  T element{};
  const auto components = ComponentsOf(element);
  // What follows the kind byte must be whole elements. For Vector3 the stride is 12, so 25 bytes
  // hold two elements and 24 bytes are corrupt. A lone kind byte passes as an empty array.
  if ((block->size() - 1) % (kWordSize * components.size()) != 0) {
    LogCorrupt(key);
    return {};
  }
  if (!IsKind(*block, kind)) {
    Log::Error("{} is not a {} array", key, NameOf(kind));
    return {};
  }
  std::vector<T> values;
  // `components` points into the one `element`, which is refilled on each pass and then copied
  // into the list by the loop's last clause. The inner loop moves `offset`.
  for (size_t offset = 1; offset < block->size(); values.push_back(element)) {
    for (auto* component : components) {
      *component = std::bit_cast<std::remove_reference_t<decltype(*component)>>(WordAt(*block, offset));
      offset += kWordSize;
    }
  }
  return values;
}

size_t Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (const char32_t character : DecodeUtf8(text)) units += Utf16Units(character);
  return units;
}

/// Takes that many UTF-16 units off the front of `text`; none when they are not there, or end inside a character.
std::optional<std::string> TakeUnits(std::u32string_view& text, size_t units) {
  size_t characters = 0;
  size_t taken = 0;
  while (taken < units && characters < text.size()) taken += Utf16Units(text[characters++]);
  // Overshooting means the cut falls inside a surrogate pair: asking for 1 unit when the first
  // character takes 2 fails, and `text` stays as it was.
  if (taken != units) return std::nullopt;
  std::string entry = EncodeUtf8(text.substr(0, characters));
  text.remove_prefix(characters);
  return entry;
}

}  // namespace

bool SetBool(std::string_view key, bool value) {
  Preferences::SetInt(key, value ? 1 : 0);
  return true;
}

bool GetBool(std::string_view key, bool defaultValue) { return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1; }

bool SetVector3(std::string_view key, Vector3 vector) { return SetFloatArray(key, {vector.x, vector.y, vector.z}); }

Vector3 GetVector3(std::string_view key, Vector3 defaultValue) {
  // Only an absent key gives the default; a corrupt or short array falls through to zero.
  if (!Preferences::HasKey(key)) return defaultValue;
  const std::vector<float> floats = GetFloatArray(key);
  return floats.size() < 3 ? kZero : Vector3{floats[0], floats[1], floats[2]};
}

#define ZEPPIT_NUMERIC_ARRAY(Name, Element, kind)                                   \
  bool Set##Name##Array(std::string_view key, const std::vector<Element>& values) { \
    return SetNumbers(key, ArrayType::kind, values);                                \
  }                                                                                 \
  std::vector<Element> Get##Name##Array(std::string_view key) { return GetNumbers<Element>(key, ArrayType::kind); }

// Each row gives the name used in the methods, the element type and the stored kind.
ZEPPIT_NUMERIC_ARRAY(Int, int, Int32)
ZEPPIT_NUMERIC_ARRAY(Float, float, Float)
ZEPPIT_NUMERIC_ARRAY(Vector2, Vector2, Vector2)
ZEPPIT_NUMERIC_ARRAY(Vector3, Vector3, Vector3)
ZEPPIT_NUMERIC_ARRAY(Quaternion, Quaternion, Quaternion)
ZEPPIT_NUMERIC_ARRAY(Color, Color, Color)

// Bools are their count as a word, then eight to a byte, lowest bit first.
bool SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  std::string block = NewBlock(ArrayType::Bool);
  // The count is needed because the last byte may be partly filled: 10 bools take two bytes and
  // leave six bits unused.
  AppendWord(block, static_cast<uint32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 8 == 0) block.push_back(0);
    // The shift binds tighter than the or, so index 9 sets bit 1 of the second byte.
    if (values[i]) block.back() = static_cast<char>(block.back() | 1 << i % 8);
  }
  return Store(key, EncodeBase64(block));
}

std::vector<bool> GetBoolArray(std::string_view key) {
  constexpr size_t kHeader = 1 + kWordSize;
  const std::optional<std::string> block = LoadBlock(key);
  if (!block) return {};
  if (!IsKind(*block, ArrayType::Bool)) {
    Log::Error("{} is not a Bool array", key);
    return {};
  }
  // The size test comes first so that the count can be read at all. A 7-byte block has two bytes
  // after its header, so a count up to 16 is accepted.
  if (block->size() < kHeader || WordAt(*block, 1) > (block->size() - kHeader) * 8) {
    LogCorrupt(key);
    return {};
  }
  std::vector<bool> values(WordAt(*block, 1));
  for (size_t i = 0; i < values.size(); ++i) values[i] = (*block)[kHeader + i / 8] >> i % 8 & 1;
  return values;
}

// Strings are a block of their lengths, "|", and then the entries run together.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::string block = NewBlock(ArrayType::String);
  for (const std::string& entry : values) {
    const size_t length = Utf16Length(entry);
    // The limit keeps each length within one byte. Returning before Store leaves the earlier value
    // untouched.
    if (length > kLongestEntry) {
      Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    block.push_back(static_cast<char>(length));
  }
  // {"ab", "c"} becomes the Base64 of the kind, 2 and 1, then "|abc".
  return Store(key, EncodeBase64(block) + "|" + Join(values, ""));
}

std::vector<std::string> GetStringArray(std::string_view key) {
  // Even a single byte, the kind of an empty array, takes four Base64 characters with padding.
  constexpr size_t kShortestHeader = 4;
  if (!Preferences::HasKey(key)) return {};
  const std::string text = Preferences::GetString(key);
  // Base64 contains no bar, so the first one is the separator even when entries hold bars
  // themselves.
  const size_t bar = text.find('|');
  if (bar == std::string::npos || bar < kShortestHeader) {
    LogCorrupt(key);
    return {};
  }
  const std::optional<std::string> block = Decode(key, text.substr(0, bar));
  if (!block) return {};
  if (!IsKind(*block, ArrayType::String)) {
    Log::Error("{} is not a string array", key);
    return {};
  }
  const std::u32string entries = DecodeUtf8(text.substr(bar + 1));
  // A view into `entries`, which must outlive it; each entry taken shortens it from the front.
  std::u32string_view rest = entries;
  std::vector<std::string> values;
  for (const char length : block->substr(1)) {
    // The cast restores lengths above 127, which a signed char would hold as negative.
    std::optional<std::string> entry = TakeUnits(rest, static_cast<uint8_t>(length));
    if (!entry) {
      LogCorrupt(key);
      return {};
    }
    values.push_back(std::move(*entry));
  }
  return values;
}

}  // namespace zeppit::PreferenceArrays
