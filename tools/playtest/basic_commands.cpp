// The commands and fields that need nothing of the game itself: time, preferences, pictures and the runtime's counts.
#include <algorithm>
#include <span>

#include "platform/canvas/canvas.h"
#include "platform/device/application.h"
#include "platform/math/text.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

using nlohmann::json;

// The usage lets through exactly three words after the name, so the indices 0 to 2 exist. A value
// that does not parse throws before anything is stored.
void SetPreference(Command& command) {
  const std::string& type = command.Text(0);
  const std::string& key = command.Text(1);
  if (type == "int") {
    Preferences::SetInt(key, command.Integer(2));
  } else if (type == "float") {
    const std::optional<float> value = ParseFloat(command.Text(2));
    if (!value) throw CommandFailed(fmt::format("\"{}\" is not a float.", command.Text(2)));
    Preferences::SetFloat(key, *value);
  } else if (type == "string") {
    Preferences::SetString(key, command.Text(2));
  } else {
    throw CommandFailed(fmt::format("A preference is an int, a float or a string, not \"{}\".", type));
  }
}

// The returned test holds `driver` and `value` by reference, so it must not outlive the command
// whose word it compares. An unknown kind throws here, before any frame has run.
std::function<bool()> Condition(Driver& driver, const std::string& kind, const std::string& value) {
  if (kind == "phase") return [&] { return driver.Field("phase") == value; };
  // dump() writes the field as JSON text, so a scene numbered 2 equals the word "2".
  if (kind == "scene") return [&] { return driver.Field("scene").dump() == value; };
  if (kind == "text") {
    return [&] {
      // Part of a shown text is enough, whereas a button must match by its whole name or its whole
      // label.
      return std::ranges::any_of(driver.Field("texts"),
                                 [&](const json& text) { return ContainsText(text.get<std::string>(), value); });
    };
  }
  if (kind == "button") {
    return [&] {
      return std::ranges::any_of(driver.Field("buttons"), [&](const json& button) {
        return button.at("name") == value || button.at("label") == value;
      });
    };
  }
  throw CommandFailed(fmt::format("One can wait for a phase, a scene, a text or a button, not for \"{}\".", kind));
}

void WaitUntil(Command& command) {
  const double seconds = command.Has(2) ? command.Seconds(2) : 30;
  if (!command.driver.WaitUntil(Condition(command.driver, command.Text(0), command.Text(1)), seconds)) {
    throw CommandFailed(fmt::format("No {} \"{}\" within {} seconds.", command.Text(0), command.Text(1), seconds));
  }
}

void Resize(Command& command) {
  const glm::ivec2 size(command.Integer(0), command.Integer(1));
  // Checked first, so that a refused size leaves the screen as it was.
  if (!Options::IsWindowSize(size)) throw CommandFailed("No window has that size.");
  Screen::Resize(size.x, size.y);
  // This command runs no frame, so the canvases are brought up to date here, before a `shot` or
  // `state` that may follow.
  Canvas::UpdateAll();
}

void ListTypes(Command& command) {
  // A reference into the answer: the loop fills the object in place.
  json& types = command.answer["types"] = json::object();
  for (const std::string& name : TypeInfo::Names()) {
    if (const TypeInfo* type = TypeInfo::Find(name); type->isComponent) types[name] = type->created;
  }
}

/// FNV-1a over every transform, depth first.
class PlacementHash {
 public:
  PlacementHash() {
    for (const Transform* root : RootTransforms()) Add(*root);
  }
  std::string text() const { return fmt::format("{:016x}", hash_); }

 private:
  void Add(const Transform& transform) {
    Mix(transform.object()->activeSelf());
    // The count tells apart trees that are visited in the same order: a parent with two children
    // mixes 2, 0, 0, a chain of three 1, 1, 0.
    Mix(transform.childCount());
    Mix(transform.localPosition());
    Mix(transform.localRotation());
    Mix(transform.localScale());
    for (const Transform* child : transform.childList()) Add(*child);
  }

  template <class T>
  void Mix(const T& value) {
    // Hashes the bytes as they lie in memory, so the smallest change in a float shows, and 0.0
    // differs from -0.0. A type with padding must not be passed, as its unused bytes could change
    // the hash. The product wraps at 64 bits, as the algorithm intends.
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
      hash_ = (hash_ ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
    }
  }

  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace

// FindCommand counts the spaces of the usage, so choices are joined by bars without spaces. Three
// spaces and no bracket here mean exactly four words, the name included.
REGISTER_COMMAND("pref int|float|string KEY VALUE", SetPreference);
REGISTER_COMMAND("wait S", [](Command& command) { command.driver.Wait(command.Seconds(0)); });
REGISTER_COMMAND("until phase|scene|text|button VALUE [S]", WaitUntil);
// Number, not Seconds, because a negative value moves the date back.
REGISTER_COMMAND("skip S", [](Command& command) { command.driver.Skip(command.Number(0)); });
REGISTER_COMMAND("pause", [](Command& command) { command.driver.app().SetPaused(true); });
REGISTER_COMMAND("resume", [](Command& command) { command.driver.app().SetPaused(false); });
REGISTER_COMMAND("resize W H", Resize);
REGISTER_COMMAND("shot FILE", [](Command& command) { Graphics::WindowScreenshot().SavePng(command.Text(0)); });
// Replaces the whole answer; Run adds "ok" afterwards.
REGISTER_COMMAND("state", [](Command& command) { command.answer = command.driver.State(); });
REGISTER_COMMAND("types", ListTypes);

// Readers are stored as plain function pointers, so these lambdas capture nothing and must return
// exactly json, hence the spelled-out type.
REGISTER_STATE_FIELD("frame", [](Driver&) -> json { return Time::frame(); });
REGISTER_STATE_FIELD("scene", [](Driver&) -> json { return Scenes::active(); });
REGISTER_STATE_FIELD("date", [](Driver&) -> json { return DateTime::Now().ToString("yyyy-MM-ddTHH:mm:ss"); });
REGISTER_STATE_FIELD("prefs", [](Driver&) { return Preferences::ToJson(); });
REGISTER_STATE_FIELD("objects", [](Driver&) -> json { return LiveObjectCount(); });
REGISTER_STATE_FIELD("faults", [](Driver&) -> json { return Log::faults(); });
// Walks the whole scene again whenever it is read, and so on every `state`.
REGISTER_STATE_FIELD("hash", [](Driver&) -> json { return PlacementHash().text(); });
REGISTER_STATE_FIELD("opened", [](Driver&) -> json { return Application::openedUrls(); });
REGISTER_STATE_FIELD("quit", [](Driver& driver) -> json { return driver.app().hasQuit(); });

}  // namespace zeppit
