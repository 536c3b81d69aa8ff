#include "app/app.h"

#include <atomic>
#include <csignal>

#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/runtime.h"
#include "platform/scene/loop.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

namespace fs = std::filesystem;

std::atomic<bool> signalled = false;

void OpenContent(const fs::path& overlay) {
  if (overlay.empty()) return Content::Open({Folders::content()});
  Content::Open({Folders::content(), overlay});
  // A slip of the pen is best reported now, and not when the game first needs the file.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(overlay)) {
    if (entry.path().extension() == ".yaml") Content::Parse(entry.path().lexically_relative(overlay).string());
  }
}

/// The refusal names the file, since the SDK's own words only name the answer.
void MergeSdkFile(const fs::path& file) {
  try {
    SdkAnswers::Merge(ReadFile(file).value_or(""));
  } catch (const std::invalid_argument& refusal) {
    throw std::invalid_argument(fmt::format("{}: {}", file.string(), refusal.what()));
  }
}

}  // namespace

App::App(const Options& options) {
  Application::setDebugBuild(options.debug);
  Application::setNetworkReachable(!options.offline);
  Application::setSystemLanguage(options.language.value_or(LanguageOfEnvironment()));
  OpenContent(options.overlay);
  if (!options.sdkFile.empty()) MergeSdkFile(options.sdkFile);
  DataFolder::Open(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);
}

App::~App() {
  Guarded("quitting", [this] { Quit(); });
  DataFolder::Close();
}

void App::Start(int scene) {
  if (started_) return;
  Scenes::Load(scene);
  started_ = true;
}

void App::RunFrame(double seconds, const std::function<void()>& draw) {
  if (quit_) return;
  if (!paused_) Loop::RunFrame(seconds, draw);
  if (signalled || Application::quitRequested()) Quit();
}

void App::SetPaused(bool paused) {
  if (quit_ || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    Loop::ReportPause(true);
    Preferences::Save();
    soundWasPaused_ = Audio::paused();
    Audio::setPaused(true);
  } else {
    Audio::setPaused(soundWasPaused_);
    Loop::ReportPause(false);
  }
}

void App::Quit() {
  if (std::exchange(quit_, true)) return;
  // Saving before as well keeps the progress even if taking the scene down goes wrong.
  Preferences::Save();
  Loop::Quit();
  Preferences::Save();
}

void App::QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
  // A closed pipe or a file size limit then fails the write, and does not end the game unsaved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool App::wasSignalled() { return signalled; }

}  // namespace zeppit
