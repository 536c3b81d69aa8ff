/*
 * Turns YAML text into a tree of Node values. ParseYaml first checks that each line is acceptable
 * text, then runs a reader that pulls one parser event at a time and recurses through lists and
 * maps. The reading methods share one current event: ReadValue expects it to be the first event of
 * a value and leaves it on the last, so a caller must step on before it reads the next value.
 * Parser errors leave as ContentError with the file and line in front.
 */
#include <libfyaml.h>

#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/content/node.h"
#include "platform/math/text.h"

namespace platform {
namespace {

// A null token gives an empty string, so a value without an anchor has the anchor "". The length
// matters because the parser's text need not end in a zero byte.
std::string TextOf(fy_token* token) {
  size_t length = 0;
  const char* text = token ? fy_token_get_text(token, &length) : nullptr;
  return text ? std::string(text, length) : "";
}

const std::string* KeepFileName(std::string_view name) {
  // The set is never destroyed and its elements never move, so the returned pointer holds until
  // the program ends and nodes may outlive their reader. The same name gives the same pointer.
  static auto& names = *new std::set<std::string>;
  return &*names.emplace(name).first;
}

/// Builds nodes straight from the parser's events, which is much quicker than through its documents.
class YamlReader {
 public:
  YamlReader(std::string_view text, std::string_view fileName) : file_(KeepFileName(fileName)) {
    fy_diag_cfg diagnostics;
    fy_diag_cfg_default(&diagnostics);
    diagnostics.fp = nullptr;
    diagnostics.colorize = false;
    // The parser's messages gather in complaint_, whose address is held here, so the reader must
    // not move. The text itself is read in place and must outlive the reader.
    diagnostics.user = &complaint_;
    diagnostics.output_fn = [](fy_diag*, void* complaint, const char* piece, size_t length) {
      static_cast<std::string*>(complaint)->append(piece, length);
    };
    diagnostics_.reset(fy_diag_create(&diagnostics));
    const fy_parse_cfg settings{.diag = diagnostics_.get()};
    parser_.reset(fy_parser_create(&settings));
    fy_parser_set_string(parser_.get(), text.data(), text.size());
  }
  // The event goes back to its parser, so this has to happen before the members are destroyed.
  ~YamlReader() { FreeEvent(); }

  Node ReadDocument() {
    Node document{.file = file_, .line = 1};
    while (Next() != FYET_STREAM_END) {
      if (event_->type != FYET_DOCUMENT_START) continue;
      Next();
      document = ReadValue();
    }
    return document;
  }

 private:
  void FreeEvent() {
    if (event_) fy_parser_event_free(parser_.get(), std::exchange(event_, nullptr));
  }

  fy_event_type Next() {
    FreeEvent();
    // The previous event is freed by now, along with its tokens, so whatever is needed from it
    // must have been copied before this call. Marks count lines from 0, hence the 1 added below.
    event_ = fy_parser_parse(parser_.get());
    if (!event_) ThrowComplaint();
    if (const fy_mark* mark = fy_event_start_mark(event_)) line_ = mark->line + 1;
    return event_->type;
  }

  /// The parser says "<input>:line:column: error: sentence" and then quotes the line.
  [[noreturn]] void ThrowComplaint() const {
    const size_t place = complaint_.find(">:");
    if (place == std::string::npos) throw ContentError(fmt::format("{}:{}: this is not valid YAML", *file_, line_));
    // Keeps the part after ">" up to the line end: "<input>:3:5: error: bad" in a.yaml becomes
    // "a.yaml:3:5: error: bad". Without a line end, substr stops at the end of the text.
    throw ContentError(*file_ + complaint_.substr(place + 1, complaint_.find('\n', place) - place - 1));
  }

  Node ReadValue() {
    Node node{.file = file_, .line = line_};
    std::string anchor;
    switch (event_->type) {
      case FYET_SCALAR:
        // The anchor is copied first, here and below, because reading the children frees the event
        // that owns it.
        anchor = TextOf(event_->scalar.anchor);
        ReadScalar(node);
        break;
      case FYET_SEQUENCE_START:
        anchor = TextOf(event_->sequence_start.anchor);
        node.kind = Node::Kind::List;
        while (Next() != FYET_SEQUENCE_END) node.items.push_back(ReadValue());
        break;
      case FYET_MAPPING_START:
        anchor = TextOf(event_->mapping_start.anchor);
        ReadMap(node);
        break;
      default:
        // An alias ends up here and yields a copy of the anchored node, which keeps the line of
        // the original.
        const auto found = anchors_.find(TextOf(event_->alias.anchor));
        if (found == anchors_.end()) node.Fail("this alias has no anchor before it");
        return found->second;
    }
    // Recorded only once the value is complete, so an alias inside it cannot refer to it. An
    // anchor used again replaces the earlier one for the aliases that follow.
    if (!anchor.empty()) anchors_[anchor] = node;
    return node;
  }

  void ReadScalar(Node& node) const {
    fy_token* token = event_->scalar.value;
    node.text = TextOf(token);
    node.quoted = token && fy_token_scalar_style(token) != FYSS_PLAIN;
    // A plain null or nothing at all keeps the kind a new Node has, with empty text. Quoted, both
    // "null" and "" are scalars.
    if (node.quoted || (!node.text.empty() && node.text != "null")) {
      node.kind = Node::Kind::Scalar;
    } else {
      node.text.clear();
    }
  }

  void ReadMap(Node& node) {
    node.kind = Node::Kind::Map;
    while (Next() != FYET_MAPPING_END) {
      const Node key = ReadValue();
      if (node.Find(key.AsText())) key.Fail(fmt::format("\"{}\" is written twice", key.text));
      Next();
      Node& member = node.items.emplace_back(ReadValue());
      member.key = key.text;
      member.line = key.line;
    }
  }

  const std::string* file_;
  // Declared before the two handles because members are destroyed in reverse: the parser goes
  // first, then its diagnostics, then the string they write to.
  std::string complaint_;
  std::unique_ptr<fy_diag, decltype(&fy_diag_destroy)> diagnostics_{nullptr, fy_diag_destroy};
  std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> parser_{nullptr, fy_parser_destroy};
  fy_event* event_ = nullptr;
  int line_ = 1;
  std::map<std::string, Node> anchors_;
};

}  // namespace

namespace {

/// Content is UTF-8 text without control characters other than tabs and line ends. The parser is not handed anything
/// else: a stray byte in a directive sends it into a loop that never ends.
void CheckText(std::string_view text, std::string_view fileName) {
  int line = 1;
  for (std::string_view rest = text; !rest.empty(); ++line) {
    // Without a final line feed, find gives npos and the rest is the line. For "ab\ncd" the steps
    // remove 3 and then 2 characters.
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view written = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!IsValidUtf8(written)) throw ContentError(fmt::format("{}:{}: this line is not UTF-8 text", fileName, line));
    for (const char character : written) {
      // A plain char may be signed, and then the bytes of non-ASCII letters would be negative and
      // count as control characters.
      const auto byte = static_cast<unsigned char>(character);
      if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f) {
        throw ContentError(fmt::format("{}:{}: byte 0x{:02x} is not text", fileName, line, byte));
      }
    }
  }
}

}  // namespace

Node ParseYaml(std::string_view text, std::string_view fileName) {
  if (text.empty()) return Node{};
  CheckText(text, fileName);
  return YamlReader(text, fileName).ReadDocument();
}

}  // namespace platform
