#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Broken content or a broken record; the text names file and line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value of a parsed YAML or JSON document.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  bool isNull() const { return kind == Kind::Null; }
  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  /// The member of a map; none when it is missing.
  const Node* Find(std::string_view name) const;

  /// Each of these fails with a sentence when the node is of another kind. A null is an empty text, list or map.
  const std::string& AsText() const;
  bool AsBool() const;
  double AsNumber() const;
  int64_t AsInteger(int64_t lowest, int64_t highest) const;
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;

  /// Throws a `ContentError` that names this node's file and line.
  [[noreturn]] void Fail(std::string_view sentence) const;
  /// The same for a name that is not known, with the nearest one that is.
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string>& known) const;

  static Node Text(std::string text);
  /// A number or a truth value, as it is written.
  static Node Literal(std::string text);

  Kind kind = Kind::Null;
  /// This node's name in the map that holds it.
  std::string key;
  std::string text;
  bool quoted = false;
  /// The items of a list or the members of a map, in the order written.
  std::vector<Node> items;
  /// One pointer a file, which lasts for the run.
  const std::string* file = nullptr;
  int line = 0;
};

/// Throws a `ContentError` on bad syntax or a duplicate key.
Node ParseYaml(std::string_view text, std::string_view fileName);
/// Throws a `ContentError` on bad syntax.
Node ParseJson(std::string_view text);
std::string WriteJson(const Node& node, bool pretty = false);

}  // namespace platform
