/*
 * Runs the game on a clock that moves only as commands ask for it. Run() splits a line, finds its
 * entry in the shared CommandTable, calls it and turns an exception into an error answer. Commands
 * come back to Wait() and WaitUntil(), which pass time through Step(), while Skip() shifts the
 * date alone. The constructor fixes the date, the seeds and the device before it builds the app.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/device/command_line.h"
#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/math/text.h"
#include "platform/render/screen.h"
#include "playtest/commands.h"

namespace zeppit {
namespace {

using nlohmann::json;

const CommandTable::Entry& FindCommand(const std::vector<std::string>& words) {
  const auto& commands = CommandTable::Shared().commands;
  const auto found = commands.find(words.empty() ? "" : words.front());
  if (found == commands.end()) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : commands) names.push_back(name);
    throw CommandFailed(fmt::format("There is no such command; there are {}.", Join(names, ", ")));
  }
  const std::string& usage = found->second.usage;
  const std::size_t most = std::ranges::count(usage, ' ') + 1;
  // Each bracket marks a word that may be left out: "until phase|scene|text|button VALUE [S]"
  // takes four words at most and three at least.
  const std::size_t least = most - std::ranges::count(usage, '[');
  if (words.size() < least || words.size() > most) throw CommandFailed(fmt::format("Usage: {}", usage));
  return found->second;
}

template <class T>
T Required(const std::optional<T>& parsed, const char* wanted) {
  if (!parsed) throw std::invalid_argument(wanted);
  return *parsed;
}

}  // namespace

void DriverOptions::AddTo(CommandLine& commandLine) {
  Options::AddTo(commandLine);
  commandLine.Option("--seed", "N", "What all randomness follows from (1)",
                     [this](const std::string& value) { seed = Required(ParseInt64(value), "a whole number"); });
  commandLine.Option("--date", "DATE", "The local time at launch (2030-01-15T12:00:00)",
                     [this](const std::string& value) {
                       date = Required(DateTime::Parse(value), "a date such as 2030-01-15T12:00:00");
                     });
  commandLine.Option("--scene", "N", "The scene to start in, for an overlay's own scenes (0)",
                     [this](const std::string& value) { firstScene = Required(ParseInt(value), "a scene's number"); });
}

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  // The folder is made only when none was given, and this object keeps it for as long as the app
  // may save.
  if (options_.dataFolder.empty()) options_.dataFolder = temporarySaves_.emplace().path();
  if (!options_.language) options_.language = Language::English;
  const glm::ivec2 size = options_.size.value_or(Options::kDefaultSize);
  Screen::Resize(size.x, size.y);
  // Must come before the app is built, so that its construction already sees the fixed clock and
  // seeds.
  MakeRepeatable();
  app_.emplace(options_);
}

Driver::~Driver() {
  // The app goes first, while the clock still works; the clock's function holds `this` and must
  // not outlive the driver.
  app_.reset();
  DateTime::UseClock({});
}

void Driver::MakeRepeatable() {
  // A TZ already set in the environment is kept. The zone has to be settled before the local date
  // is converted to UTC below.
  setenv("TZ", "UTC", /*replace=*/0);
  tzset();
  utcAtLaunch_ = options_.date.ToUtc();
  // Reads `utcAtLaunch_` on every call, so Skip takes effect at once. With a launch at 12:00:00
  // and 90 seconds run, it gives 12:01:30.
  DateTime::UseClock([this] { return utcAtLaunch_.AddSeconds(Time::real()); });
  Random::Shared().Seed(options_.seed);
  Device::SeedSecureRandom(static_cast<std::uint32_t>(options_.seed));
  Device::setFigures({.model = "Playtest", .operatingSystem = "Playtest", .systemMemory = 4096, .processorCount = 4});
}

json Driver::Run(std::string_view line) {
  // Remembered before the command runs: one during which the game quits can still succeed, and the
  // next that needs frames fails.
  quitBeforeCommand_ = app_->hasQuit();
  json answer;
  try {
    const std::vector<std::string> words = SplitWords(line);
    const CommandTable::Entry& entry = FindCommand(words);
    Command command{*this, {words.begin() + 1, words.end()}};
    entry.run(command);
    answer = std::move(command.answer);
    answer["ok"] = true;
  } catch (const std::exception& failure) {
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  quitBeforeCommand_ = false;
  return answer;
}

void Driver::Step(std::int64_t frames, double frameSeconds) {
  if (quitBeforeCommand_) throw CommandFailed("The game has quit.");
  for (; frames > 0 && !app_->hasQuit(); --frames) {
    app_->Start(options_.firstScene);
    if (app_->isPaused()) Time::Sleep(frameSeconds);
    app_->RunFrame(frameSeconds);
  }
}

std::int64_t Driver::FramesIn(double seconds) {
  // 0.05 s makes 3 frames; 0.001 s rounds to none and is raised to one; zero or less runs none.
  return seconds > 0 ? std::max<std::int64_t>(1, std::llround(seconds / kFrameSeconds)) : 0;
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  if (!app_->hasStarted()) Step();
  // The condition is tested before each frame and once more after the last, so a limit of 0 still
  // tests it once.
  for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft == 0 || app_->hasQuit()) return false;
    Step();
  }
  return true;
}

void Driver::Skip(double seconds) { utcAtLaunch_ = utcAtLaunch_.AddSeconds(seconds); }

json Driver::Field(std::string_view name) {
  const auto& fields = CommandTable::Shared().fields;
  const auto found = fields.find(name);
  if (found == fields.end()) throw CommandFailed(fmt::format("The state has no field \"{}\".", name));
  return found->second(*this);
}

json Driver::State() {
  json state = json::object();
  // A reader that throws fails the whole `state`, not just its own field.
  for (const auto& [name, read] : CommandTable::Shared().fields) state[name] = read(*this);
  return state;
}

}  // namespace zeppit
