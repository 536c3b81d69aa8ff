/*
 * Reads basic values from content nodes and writes them back as nodes. The codecs for vectors,
 * colours and rectangles hand pointers to their members to shared helpers, which accept a list or
 * a map, and write a map with the same member names. Vectors also take a single number, rotations
 * take angles, and colours take text. Choices are matched against names cut from the compiler's
 * spelling of each enumerator.
 */
#include "platform/content/codec.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "platform/content/internal/builder.h"
#include "platform/content/library.h"

namespace platform {
namespace {

constexpr std::array kAxes{"x", "y", "z", "w"};
constexpr std::array kChannels{"r", "g", "b", "a"};
constexpr std::array kRectMembers{"x", "y", "width", "height"};

using Names = std::array<const char*, 4>;

float ReadFloat(const Node& node) {
  const double number = node.AsNumber();
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Casting a double beyond the range of float is undefined, so 1e300 becomes the largest float.
  // Infinity has a float of its own and passes unchanged.
  return static_cast<float>(std::isinf(number) ? number : std::clamp(number, -kLargest, kLargest));
}

/// Reads a list of at least `fewest` numbers, or a map of them; those that are left out stay as they are.
void ReadNumbers(std::initializer_list<float*> numbers, size_t fewest, const Names& names, const Node& node) {
  const std::span<float* const> slots(numbers);
  if (node.isMap()) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (const Node* member = node.Find(names[i])) *slots[i] = ReadFloat(*member);
    }
    return;
  }
  // Checked before anything is stored, so a list of the wrong length leaves the value untouched.
  if (!node.isList() || node.items.size() < fewest || node.items.size() > slots.size()) {
    node.Fail(fmt::format("write a list of {} numbers here", slots.size()));
  }
  for (size_t i = 0; i < node.items.size(); ++i) *slots[i] = ReadFloat(node.items[i]);
}

void ReadVector(std::initializer_list<float*> axes, const Node& node) {
  // A single number goes to every axis: 2 becomes (2, 2, 2). A list needs only two, so [4, 5] read
  // into a Vector3 leaves its z alone.
  if (!node.isScalar()) return ReadNumbers(axes, 2, kAxes, node);
  for (float* axis : axes) *axis = ReadFloat(node);
}

Node WriteNumbers(std::initializer_list<float> numbers, const Names& names) {
  Node node{Node::Kind::Map};
  for (const float number : numbers) {
    // The count of members so far is the index of the next name, so it must be taken before the
    // member is added.
    const char* name = names[node.items.size()];
    node.items.emplace_back(Codec<float>::Write(number)).key = name;
  }
  return node;
}

Color ReadColorText(const Node& node) {
  // Takes "#RRGGBB" or a palette name, each with an optional alpha behind a slash: "#FF0000/0.5"
  // is red at half alpha. The slash overrides any alpha that the colour brings.
  const size_t slash = node.text.find('/');
  std::string name = node.text.substr(0, slash);
  if (!name.starts_with('#')) {
    const Node& palette = Content::Parse("colors.yaml");
    const Node* named = palette.Find(name);
    if (!named) node.FailUnknown("colour", name, KeysOf(palette));
    name = named->AsText();
  }
  std::optional<Color> color = ParseHtmlColor(name);
  if (!color) node.Fail("write a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
  if (slash != std::string::npos) {
    // A copy of the node with only the text after the slash, so that a bad alpha is still reported
    // at its place in the file.
    Node alpha = node;
    alpha.text.erase(0, slash + 1);
    color->a = ReadFloat(alpha);
  }
  return *color;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Compared as unsigned, because std::tolower is undefined for negative values, which bytes
  // beyond ASCII can be as plain char.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Object* Reader::Resolve(const Node&, const Wanted&) { return nullptr; }

void Codec<bool>::Read(bool& value, const Node& node, Reader&) { value = node.AsBool(); }
Node Codec<bool>::Write(const bool& value) { return Node::Literal(value ? "true" : "false"); }

void Codec<float>::Read(float& value, const Node& node, Reader&) { value = ReadFloat(node); }
Node Codec<float>::Write(const float& value) {
  // Infinity and NaN are written as 0, so they do not come back when the node is read.
  return Node::Literal(fmt::format("{}", std::isfinite(value) ? value : 0.0f));
}

void Codec<double>::Read(double& value, const Node& node, Reader&) { value = node.AsNumber(); }
Node Codec<double>::Write(const double& value) {
  return Node::Literal(fmt::format("{}", std::isfinite(value) ? value : 0.0));
}

void Codec<std::string>::Read(std::string& value, const Node& node, Reader&) { value = node.AsText(); }
Node Codec<std::string>::Write(const std::string& value) { return Node::Text(value); }

void Codec<Vector2>::Read(Vector2& v, const Node& node, Reader&) { ReadVector({&v.x, &v.y}, node); }
Node Codec<Vector2>::Write(const Vector2& v) { return WriteNumbers({v.x, v.y}, kAxes); }

void Codec<Vector3>::Read(Vector3& v, const Node& node, Reader&) { ReadVector({&v.x, &v.y, &v.z}, node); }
Node Codec<Vector3>::Write(const Vector3& v) { return WriteNumbers({v.x, v.y, v.z}, kAxes); }

void Codec<Vector4>::Read(Vector4& v, const Node& node, Reader&) { ReadVector({&v.x, &v.y, &v.z, &v.w}, node); }
Node Codec<Vector4>::Write(const Vector4& v) { return WriteNumbers({v.x, v.y, v.z, v.w}, kAxes); }

void Codec<Quaternion>::Read(Quaternion& q, const Node& node, Reader&) {
  // A map holds the four raw components. A list holds three angles, and a single number is the
  // angle about z alone: 45 is the same as [0, 0, 45].
  if (node.isMap()) return ReadNumbers({&q.x, &q.y, &q.z, &q.w}, 4, kAxes, node);
  Vector3 angles = kZero;
  if (node.isScalar()) {
    angles.z = ReadFloat(node);
  } else {
    ReadNumbers({&angles.x, &angles.y, &angles.z}, 3, kAxes, node);
  }
  q = Euler(angles);
}
Node Codec<Quaternion>::Write(const Quaternion& q) { return WriteNumbers({q.x, q.y, q.z, q.w}, kAxes); }

void Codec<Color>::Read(Color& color, const Node& node, Reader&) {
  // In YAML an unquoted # after a space begins a comment, so the value arrives here as null.
  if (node.isNull()) node.Fail("write a colour here; one that starts with # needs quotes");
  // A list or map begins from kBlack, so a channel that it leaves out comes from there and not
  // from the colour held before.
  color = node.isScalar() ? ReadColorText(node) : kBlack;
  if (!node.isScalar()) ReadNumbers({&color.r, &color.g, &color.b, &color.a}, 3, kChannels, node);
}
Node Codec<Color>::Write(const Color& color) { return WriteNumbers({color.r, color.g, color.b, color.a}, kChannels); }

void Codec<Rect>::Read(Rect& rect, const Node& node, Reader&) {
  ReadNumbers({&rect.x, &rect.y, &rect.width, &rect.height}, 4, kRectMembers, node);
}
Node Codec<Rect>::Write(const Rect& rect) {
  return WriteNumbers({rect.x, rect.y, rect.width, rect.height}, kRectMembers);
}

// The compiler spells a value "… [kValue = Shape::Round]", or "… [kValue = (Shape)7]" when it has no name.
std::vector<std::string> detail::EnumeratorNames(std::initializer_list<const char*> spellings) {
  std::vector<std::string> names;
  for (std::string_view spelling : spellings) {
    spelling.remove_suffix(1);
    // With the closing bracket gone, the last of these signs tells the two spellings apart:
    // "Shape::Round" ends in a colon and a name, "(Shape)7" in a parenthesis and a number. The
    // latter adds an empty name, which keeps later names at their index.
    const size_t separator = spelling.find_last_of(":) ");
    names.emplace_back(spelling[separator] == ':' ? spelling.substr(separator + 1) : "");
  }
  return names;
}

int detail::ReadEnumerator(const Node& node, const std::vector<std::string>& names) {
  const std::string& text = node.AsText();
  if (text.empty()) node.Fail("write the name of a choice here");
  // A number is taken as it stands, which lets a value without a name be read back after
  // NameOfEnumerator wrote it.
  if (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-') {
    return static_cast<int>(node.AsInteger(INT32_MIN, INT32_MAX));
  }
  // The exact spelling goes first, so that names which differ only in case stay distinct.
  auto found = std::ranges::find(names, text);
  if (found == names.end())
    found = std::ranges::find_if(names, [&](const auto& name) { return SameIgnoringCase(name, text); });
  // Names stand in order of value: the third one means kFirstEnumerator + 2.
  if (found != names.end()) return static_cast<int>(found - names.begin()) + kFirstEnumerator;
  std::vector<std::string> known = names;
  // Values without a name are no choice to suggest.
  std::erase(known, "");
  node.FailUnknown("choice", text, known);
}

std::string detail::NameOfEnumerator(int value, const std::vector<std::string>& names) {
  // Tested before the subtraction is used as an index; a value outside the range is written as its
  // number.
  const bool inRange = value >= kFirstEnumerator && value < kFirstEnumerator + kEnumeratorCount;
  return inRange && !names[value - kFirstEnumerator].empty() ? names[value - kFirstEnumerator] : std::to_string(value);
}

}  // namespace platform
