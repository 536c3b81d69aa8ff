/*
 * Turns JSON text into a tree of nodes and back, and gives checked access to the values in such a
 * tree. Numbers and truth values stay text after parsing; they are converted when a caller asks
 * for a certain type and so says what it expects. A value that does not suit ends in Fail, which
 * puts file, line and key before the sentence and throws. The quoted flag carries the difference
 * between the string "12" and the number 12 through a round trip.
 */
#include "platform/content/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestJson = 64;

// Counts the insertions, deletions and replacements that turn one name into the other, ignoring
// case, and keeps one row of the table instead of the whole. As a cell is overwritten, its old
// value moves into diagonal for the next column. "Dor" to "door" gives 1.
size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const unsigned char letter : from) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(to[i - 1]));
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (same ? 0 : 1)}));
    }
  }
  return row.back();
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Text left over is a failure too, so "12px" is refused rather than read as 12.
  return error == std::errc{} && end == text.data() + text.size();
}

Node FromJsonValue(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return Node::Text(json.get<std::string>());
  if (json.is_primitive()) return Node::Literal(json.dump());
  Node node{json.is_array() ? Node::Kind::List : Node::Kind::Map};
  for (auto item = json.begin(); item != json.end(); ++item) {
    node.items.push_back(FromJsonValue(*item));
    if (json.is_object()) node.items.back().key = item.key();
  }
  return node;
}

Json ToJsonValue(const Node& node) {
  if (node.isNull()) return nullptr;
  if (node.isScalar()) {
    // An unquoted text that parses as JSON is written as that value, so 12 stays a number; one
    // that does not, such as 0x1F, becomes a string.
    const Json literal = node.quoted ? Json(Json::value_t::discarded) : Json::parse(node.text, nullptr, false);
    return literal.is_discarded() ? Json(node.text) : literal;
  }
  Json json = node.isList() ? Json::array() : Json::object();
  for (const Node& item : node.items) (node.isList() ? json.emplace_back() : json[item.key]) = ToJsonValue(item);
  return json;
}

}  // namespace

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Node::key);
  return isMap() && found != items.end() ? &*found : nullptr;
}

const std::string& Node::AsText() const {
  if (isList() || isMap()) Fail("write a text here");
  return text;
}

bool Node::AsBool() const {
  if (!isScalar() || (text != "true" && text != "false")) Fail("write true or false here");
  return text == "true";
}

double Node::AsNumber() const {
  double number = 0.0;
  if (isScalar() && text.starts_with("0x")) return static_cast<double>(AsInteger(0, UINT32_MAX));
  // from_chars accepts "nan" as a double, hence the extra test.
  if (!isScalar() || !ParseWhole(text, number) || std::isnan(number)) Fail("write a number here");
  return number;
}

// Tries three spellings in turn: decimal, hexadecimal after 0x, and a real without a fraction, so
// "31", "0x1F" and "3.1e1" give 31. Both bounds are inclusive.
int64_t Node::AsInteger(int64_t lowest, int64_t highest) const {
  int64_t whole = 0;
  double real = 0.0;
  bool valid = isScalar() && ParseWhole(text, whole);
  if (!valid && text.starts_with("0x")) {
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), whole, 16);
    valid = error == std::errc{} && end == text.data() + text.size();
  } else if (!valid && ParseWhole(text, real) && real == std::trunc(real) && std::abs(real) < 1e15) {
    // Below 1e15 a double holds whole numbers exactly, and the cast cannot overflow.
    whole = static_cast<int64_t>(real);
    valid = true;
  }
  if (!valid || whole < lowest || whole > highest)
    Fail(fmt::format("write a whole number from {} to {} here", lowest, highest));
  return whole;
}

const std::vector<Node>& Node::AsList() const {
  if (!isList() && !isNull()) Fail("write a list here");
  return items;
}

const std::vector<Node>& Node::AsMap() const {
  if (!isMap() && !isNull()) Fail("write a map of names and values here");
  return items;
}

void Node::Fail(std::string_view sentence) const {
  const std::string place = file ? fmt::format("{}:{}: ", *file, line) : "";
  throw ContentError(place + (key.empty() ? "" : key + ": ") + std::string(sentence));
}

void Node::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& known) const {
  const auto nearest =
      std::ranges::min_element(known, {}, [&](const std::string& other) { return EditDistance(name, other); });
  // Has the place but not the key, since the sentence already quotes the name.
  const Node place{.file = file, .line = line};
  place.Fail(fmt::format("there is no {} \"{}\"{}", what, name,
                         nearest == known.end() ? "" : fmt::format("; the nearest is \"{}\"", *nearest)));
}

Node Node::Text(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text), .quoted = true}; }
Node Node::Literal(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }

Node ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // FromJsonValue recurses, so the depth is bounded while parsing, before it runs. ContentError
    // is no Json::exception and passes the catch below unchanged.
    if (depth > kDeepestJson) throw ContentError("the JSON is nested too deeply");
    return true;
  };
  try {
    return FromJsonValue(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw ContentError(error.what());
  }
}

std::string WriteJson(const Node& node, bool pretty) {
  // Replaces invalid UTF-8 instead of letting dump throw.
  return ToJsonValue(node).dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
